// Lets the user pick one of the existing RTUs.
#pragma once

#include <QDialog>
#include <QModelIndex>

#include <memory>

class CTQArray;
class Ui_CPopSelectRTU;
class ValuesListModel;

class CPopSelectRTU : public QDialog {
    Q_OBJECT
public:
    explicit CPopSelectRTU(QWidget* parent);
    ~CPopSelectRTU() override;

    // Lists the table's RTUs, which it copies, and shows the chooser.
    void SetModel(const CTQArray& table, const QString& currentKey);
    bool GetSelectedValue(QString* key, QString* name) const; // false changes neither
    void Clear();

signals:
    void SignOK();
    void SignReject();

public slots:
    void OndoubleClicked(const QModelIndex&) { On_Accept(); } // on any cell
    void On_Accept();
    void On_Reject();

private:
    std::unique_ptr<Ui_CPopSelectRTU> ui;
    ValuesListModel* m_values;
};
