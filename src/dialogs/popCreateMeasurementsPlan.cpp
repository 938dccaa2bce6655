// The measurement dialog's rebuild: which signals the container's equipment lacks, and their numbers.
#include "popCreateMeasurements.h"

#include "data/FreeLocIds.h"
#include "module/CZevCimConfig.h"
#include "ui_popCreateMeasurements.h"

namespace {

// True when the leaf's type is still to be created.
bool checkExistMeas(const myCimMeasNode* leaf, const QStringList& present)
{
    // The counter of roll-outs is offered for as long as the trolley's position is not measured.
    if (SameName(leaf->TypeKey(), wheelOutCounterType) && !present.contains(wheelOutPositionType))
        return true;
    // Once the position is measured, the counter is treated like the other types and offered only
    // if it is absent itself.
    return !present.contains(leaf->TypeKey());
}

} // namespace

// Rebuilds the plan from the present equipment, RTUs and ticks. Settings and leaves are remembered
// only after a full success, so after any failure OK stays off.
void CPopCreateMeasurements::ExecActReload()
{
    myCimNode* container = Container();
    if (!container)
        return;
    // Also clears the last failure, which Problem() would otherwise report below and so block the
    // retry.
    Clear();
    m_containerName = GetName(container);
    // No result is taken here: if the container is still not loaded, Problem() finds that out and
    // no plan is built.
    if (!container->loaded)
        m_mainWindow->AddEquipmAndMeasForPSR(m_mainWindow->m_model->GetIndex(container), nullptr, false);
    // Another client may have deleted the chosen RTU since the dialog was prepared.
    m_mainWindow->RefreshRemoteUnits();

    if (Problem().isEmpty()) {
        if (BuildPlan(container)) {
            m_reloadSettings = CurrentSettings();
            m_reloadLeaves = m_measModel->CheckedLeaves();
            // A new RTU is a record of the log as well. With 13 records, one of them the RTU, the
            // label says 1 device and 12 signals.
            const int devices = m_createNew ? 1 : 0;
            ui->label_count->setText(QString(" Новых устройств: %1, новых сигналов: %2")
                                         .arg(devices)
                                         .arg(m_log.Count() - devices));
            ExecActLog();
        } else {
            // Objects before the failed one may have left records; a partial plan is not kept.
            m_log.ClearRecords();
            m_failure = "План не построен: не удалось получить данные с сервера. Нажмите «Обновить», чтобы "
                        "повторить.";
        }
    }
    // The container or the RTU may have another name by now. This also rechecks OK, which the new
    // plan switches on.
    ShowRTU();
}

bool CPopCreateMeasurements::BuildPlan(myCimNode* container)
{
    PlanTarget target{m_container, m_containerName, m_rtuKey, m_mainWindow->GetNameRTUByKeyLink(m_rtuKey)};
    if (m_createNew)
        m_log.AddRecordRTUToLogCTQArray(target);

    // One pool serves the whole container; a pool for each object would begin at the start number
    // every time.
    LocIdPool numbers(m_mainWindow->m_session, ui->spinBox_StartNumber->value());
    // The walk is not broken off at a failure; the flag makes it pass over the remaining nodes.
    bool complete = true;
    container->ForEach([&](const myCimNode* node) {
        // Of an unopened line or substation not even its own measurements are known.
        if (complete && node->record && node->loaded && !node->unsaved)
            complete = PlanObject(node, target, numbers);
    });
    return complete;
}

// False means that an answer was not to be had and ends the whole plan. An object with nothing to
// create gives true.
bool CPopCreateMeasurements::PlanObject(const myCimNode* object, const PlanTarget& target, LocIdPool& numbers)
{
    const QString key = object->Key();
    const QString className = object->Class();
    // No value means unknown, which differs from a plain no. Only transformers are asked about;
    // other classes are false at once.
    const std::optional<bool> ownNeeds =
        SameName(className, "PowerTransformer") ? m_mainWindow->IsSecondaryPowerTransf(key) : false;
    if (!ownNeeds)
        return false;
    const myCimMeasNode* classNode = m_measModel->ClassNode(className, *ownNeeds);
    if (!classNode)
        return true;

    const QStringList present = m_mainWindow->GetMeasurements(key);
    const QString name = m_mainWindow->GetNameEquipmByKeyLink(className, key);
    for (const auto& leaf : classNode->children) {
        if (leaf->checkState == Qt::Unchecked || !checkExistMeas(leaf.get(), present))
            continue;
        // Only types marked wheelOut need this question; the others fit without asking.
        const std::optional<bool> fits = leaf->wheelOut ? m_mainWindow->HasWheelOutPosition(key) : true;
        if (!fits)
            return false;
        if (!*fits)
            continue;
        // The number is taken after all the checks, so a skipped type uses none up: of three
        // ticked types with one already present, two numbers are taken.
        const std::optional<int> locId = numbers.GetLocId(leaf->measClass);
        if (!locId)
            return false;
        m_log.AddRecordToLogCTQArray(target, {leaf->measClass, key, name, leaf->TypeKey(),
                                              leaf->CategoryKey(), leaf->Description(), *locId});
    }
    return true;
}
