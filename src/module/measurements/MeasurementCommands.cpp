// The measurement commands: opening the dialog that plans signals, and saving its plan.
#include "module/CZevCimConfig.h"

#include "dialogs/popCreateMeasurements.h"

void CZevCimConfig::ExecMeasActGroup(QAction* action)
{
    if (action == m_actArchGroups)
        ExecSelectMeasArchGroup();
    else if (action == m_actCreateMeas)
        ExecCreateMeasurements(CurrentIndex());
    else if (action == m_actRenameMeas)
        ExecRenameMeasurements(CurrentIndex());
}

void CZevCimConfig::ExecCreateMeasurements(const QPersistentModelIndex& index)
{
    // The dialog tells of a load that failed, and can try it again.
    if (IsLineOrSubstation(index.data(CimClassRole).toString()))
        AddEquipmAndMeasForPSR(index, nullptr, false);
    if (m_popCreateMeas->Init(index))
        m_popCreateMeas->show();
}

void CZevCimConfig::OnCreateMeasurements_SignOK()
{
    const PlannedOperationsLog& log = m_popCreateMeas->Log();
    if (!log.HasRecords())
        return;
    if (const std::optional<ChangeSet> changes = PrepareSaveCreateMeasurements(*this, log))
        Save(*changes, true);
    else
        ShowSaveError();
}
