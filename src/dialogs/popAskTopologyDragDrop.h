// Asks whether dragged equipment keeps its topological links.
#pragma once

#include "PopTemplate.h"

#include <QPersistentModelIndex>

#include <memory>

class Ui_CPopAskTopologyDragDrop;

class CPopAskTopologyDragDrop : public CPopTemplate {
    Q_OBJECT
public:
    explicit CPopAskTopologyDragDrop(QWidget* parent);
    ~CPopAskTopologyDragDrop() override;

    void Init(const QModelIndex& target, const QString& message);

signals:
    void SignOK(QModelIndex target, bool withTopology); // the target is invalid when its row has gone
    void SignCancel();                                  // however the dialog is left without OK

public slots:
    void On_Accept();
    void On_Reject();

private:
    std::unique_ptr<Ui_CPopAskTopologyDragDrop> ui;
    QPersistentModelIndex m_target;
};
