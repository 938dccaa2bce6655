// Asks to which terminal of their new equipment moved measurements belong.
#pragma once

#include "PopTemplate.h"

#include <QPersistentModelIndex>

#include <memory>

class Ui_CPopSelectTerminal;

class CPopSelectTerminal : public CPopTemplate {
    Q_OBJECT
public:
    explicit CPopSelectTerminal(QWidget* parent);
    ~CPopSelectTerminal() override;

    void Init(const QModelIndex& target, const QString& message, const QStringList& terminals); // "T1=key"
    void Clear() {}

signals:
    void SignOK(QModelIndex target, QString terminalKey); // the target is invalid when its row has gone
    void SignCancel();                                    // however the dialog is left without OK

public slots:
    void On_Accept();
    void On_Reject();

private:
    void SetReturnedTerminal();

    std::unique_ptr<Ui_CPopSelectTerminal> ui;
    QStringList m_items;
    QString m_terminalKey;
    QPersistentModelIndex m_target;
};
