// A read-only, sortable view of a table's records, one column per field.
#pragma once

#include "ACellValue.h"

#include <QObject>

class QTreeView;
class QVBoxLayout;

struct TColumnParam {
    QString caption;
    int width = 100;
    bool shown = true;
    const ACellValue* cell = nullptr; // not owned
    int contentWidth = 0;             // what the caption and the longest text need; set by LoadData
};

class ZevTabGroup_Lite : public QObject {
    Q_OBJECT
public:
    explicit ZevTabGroup_Lite(QWidget* parent);

    void BindVBoxlLayout(QVBoxLayout* layout, bool selectRows);
    QTreeView* View() const { return m_view; }

    void Initialization(const CTQArray* table);      // fresh columns and no rows
    TColumnParam* GetColumnParam(const char* field); // null for an unknown field
    void OnCheckSettingSections();                   // applies what was changed there

    void LoadData(const TQList& records); // they must stay in the table until the next load
    void SetSortByColumn(const QString& caption, Qt::SortOrder order);

private:
    class Model;

    QTreeView* m_view;
    Model* m_model;
};
