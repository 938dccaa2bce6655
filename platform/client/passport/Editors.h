// The in-place editors of a page. One that the user has not touched commits nothing.
#pragma once

#include "PropTreeModel.h"

#include <QLineEdit>

namespace passport {

class ValueEditor : public QLineEdit {
    Q_OBJECT
public:
    // Null, with a message, when the field's list cannot be fetched.
    static ValueEditor* Create(PropTreeModel& model, const QModelIndex& index, QWidget* parent);
    ValueEditor(PropTreeModel& model, const QModelIndex& index, QWidget* parent);

    bool IsOpen() const { return m_index.isValid() && !isHidden(); }
    void ShowValue(); // unless something was typed
    bool Commit();
    bool IsRefused() const { return m_refused; } // the user has been told so about the present text

signals:
    void chosen(); // a value was picked, which ends the editing

protected:
    virtual QString FirstText() const;
    virtual bool Store();
    bool Enter(const QString& typed);
    void Pick(const QString& text);
    QAction* AddDropDown();

    PropTreeModel& m_model;
    const FieldInfo& m_field;
    QPersistentModelIndex m_index;

private:
    bool m_touched = false;
    bool m_refused = false;
};

} // namespace passport
