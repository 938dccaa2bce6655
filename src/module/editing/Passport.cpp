// Fills the passport for a folder, a new object, a stored one or several.
#include "module/CZevCimConfig.h"

#include "data/EditChanges.h"
#include "data/MultiPaspCim.h"
#include "ui_ZevCimConfig.h"

namespace {

// Shows the selected objects in the passport and decides which fields can be edited and which
// pages appear. ShowInPassport is the centre: it clears the view for mixed classes, shows a
// summary for a folder, and passes new and stored objects to their own loaders. m_passportKeys
// lists the objects shown and is empty if there are none, which event handling and object creation
// rely on. The refills triggered by events keep away from unsaved edits.
const QString propertiesPage = "Свойства";
const QString terminalsPage = "Терминалы";
const QString assetPage = "Паспортные данные";

} // namespace

// Brings the passport up to date with the server, but never over unsaved edits.
void CZevCimConfig::RefillPassport()
{
    if (!HasEdits())
        ShowSelection();
}

void CZevCimConfig::RefillAfterEvents()
{
    // The refill comes first because it makes some measurement fields editable again, which the
    // next step may have to lock.
    RefillPassport();
    if (!HasEdits() && m_passportKeys.size() == 1)
        UpdateZevPassportMeas(m_passportKeys.first());
}

// A change of what the passport shows refills it, values included, once the run of events is over.
void CZevCimConfig::UpdatePassportMeas(const TEventNciParse& event)
{
    // The asset's key is compared too, since its data has a page of its own in the same passport.
    if (m_passportKeys.contains(event.uuid) || event.uuid == m_passport.AssetKey())
        m_refillTimer.start();
}

void CZevCimConfig::UpdateZevPassportMeas(const QString& key)
{
    // Locks PSRKey and TerminalKey as well, the two fields that ShowInPassport opens for every
    // measurement.
    if (CheckAgregatedMeas(m_Measurement.Find(key), m_Measurement, m_MeasurementArchGroup, nullptr))
        ProtectFields({"Measurement.RemoteUnitKey", "Measurement.primaryLocId", "Measurement.UnitKey",
                       "Measurement.PSRKey", "Measurement.TerminalKey",
                       "Measurement.MeasurementArchGroupKey"});
}

void CZevCimConfig::UpdateZevPassport(const QModelIndex& index)
{
    // Other rows are ignored: the passport is refilled only if this one is the whole selection.
    if (!HasEdits() && SelectedIndexes() == QModelIndexList{index})
        ShowInPassport({m_model->GetNode(index)});
}

void CZevCimConfig::ClearPassport()
{
    m_passport.ClearPassport();
    m_passportKeys.clear();
    SetVisTabsPassport({propertiesPage});
    PrepareSubParam(0);
}

void CZevCimConfig::ShowInPassport(const Nodes& nodes)
{
    myCimNode* first = nodes.empty() ? nullptr : nodes.front();
    const QString className = first ? first->Class() : QString();
    // True for an empty list as well, which then takes the branch for nothing to show.
    const bool oneClass = std::all_of(nodes.begin(), nodes.end(),
                                      [&](const myCimNode* node) { return node->Class() == className; });
    emit resizePassp();
    if (!oneClass) {
        m_passport.ClearPassport();
        m_passportKeys.clear();
        return;
    }
    if (!first || !first->record) {
        ClearPassport();
        if (first)
            m_passport.SetDeclare(first->label, int(first->children.size()), tr("Наименование"));
        return;
    }

    // The keys must be in place before the loaders run, as ShowStoredObjects takes its objects
    // from this list.
    m_passportKeys.clear();
    for (const myCimNode* node : nodes)
        m_passportKeys << node->Key();
    m_editedAsGroup = nodes.size() > 1;
    // The loaders receive this list by reference and add or remove fields for their case, so it is
    // applied only after they return.
    QStringList noEditable = ProtectedFields(className);
    if (!(first->unsaved ? ShowNewObject(first, noEditable) : ShowStoredObjects(noEditable))) {
        ClearPassport();
        return;
    }
    // Opening comes before ProtectFields, so that the protected list is applied last.
    if (ItIsMeas(className))
        m_passport.SetEditableFields({"Measurement.PSRKey", "Measurement.TerminalKey"});
    ProtectFields(noEditable);
    FieldIsChanged(className);

    QStringList pages{propertiesPage};
    if (GetTerminalsAtClassName(className) != 0 && ShowTerminals(first, nodes.size() == 1))
        pages << terminalsPage;
    if (HasAsset(className, m_CimNodes))
        pages << assetPage;
    SetVisTabsPassport(pages);
}

bool CZevCimConfig::ShowNewObject(myCimNode* node, QStringList& noEditable)
{
    const QString className = node->Class();
    // The base voltage of a voltage level can be entered while the level is new. The same goes for
    // a winding numbered above 1; the first winding gets no such exception.
    if (SameName(className, "VoltageLevel"))
        noEditable.removeAll("VoltageLevel.BaseVoltageKey");
    if (node->endNumber > 1)
        noEditable.removeAll("PowerTransformerEnd.BaseVoltageKey");

    ChangeSet initial;
    // Without m_newKeys the object stands alone. With them it is a transformer whose parts share
    // one passport.
    if (m_newKeys.isEmpty()) {
        PrepareCtqArrayForPassport(*this, node->Key(), node->endNumber, initial);
        return m_passport.SetObjectNew(node->Key(), className, m_session, std::move(initial),
                                       HasAsset(className, m_CimNodes));
    }
    // The parts are already loaded, so this only switches to the selected one; passing no initial
    // values keeps what has been entered.
    if (m_newObjectInPassp)
        return m_passport.SetObjPowerTransfNew(node->Key(), className, m_newKeys, m_session, {}, false);

    // On first showing, the values of all parts are prepared together, so the user can then move
    // between them. The flag goes up only if both the objects and their terminals were accepted.
    for (const myCimNode* part : NodesOfKeys(m_newKeys))
        PrepareCtqArrayForPassport(*this, part->Key(), part->endNumber, initial);
    m_newObjectInPassp = m_passport.SetObjPowerTransfNew(node->Key(), className, m_newKeys, m_session,
                                                         std::move(initial), true) &&
                         m_passport.SetTerminalsForPowerTransf(m_newKeys.first(), m_newKeys, m_session);
    return m_newObjectInPassp;
}

bool CZevCimConfig::ShowStoredObjects(QStringList& noEditable)
{
    const QString key = m_passportKeys.first();
    // An empty model counts as a failure, and the caller then clears the passport.
    if (!getLiteModel(m_session, key, m_liteModel) || m_liteModel.IsEmpty())
        return false;

    const bool measurement = m_Measurement.Find(key);
    if (m_passportKeys.size() > 1) {
        // With several objects shown, locId is locked; the first object's model serves as the base
        // for the group.
        noEditable << "Measurement.locId";
        TMultiPaspCim several(*this, m_passportKeys, m_liteModel);
        return several.Load() && m_passport.SetObject(key, &m_liteModel, m_session, nullptr, &several,
                                                      measurement, !measurement);
    }
    QByteArray hint;
    // A missing value is no error: the passport then gets a null pointer. An empty value that is
    // not null is still passed on. The bytes belong to hint, which must live until SetObject
    // returns.
    const bool hinted = measurement && GetValue(m_session, key, hint) && !hint.isNull();
    return m_passport.SetObject(key, &m_liteModel, m_session, hinted ? hint.constData() : nullptr, nullptr,
                                measurement, !measurement);
}

// False when the terminals cannot be had: the page would show them as missing.
bool CZevCimConfig::ShowTerminals(myCimNode* node, bool single)
{
    // Connecting needs exactly one object, and one that is already stored. The jump stays off
    // until a row is clicked.
    ui->toolBut_connect->setEnabled(single && !node->unsaved);
    ui->toolBut_disconnect->setEnabled(single && !node->unsaved);
    ui->toolBut_gotoEquipm->setEnabled(false);
    // ShowNewObject has already supplied the terminals for all parts of a new transformer.
    if (m_newObjectInPassp)
        return true;
    // An unsaved object has no terminals to request, so loading is skipped and its terminal count
    // is passed instead.
    return (node->unsaved || LoadTerminals(node)) &&
           m_passport.SetObjectTerminal(node->Key(), &m_Terminal, m_session, node->unsaved,
                                        node->terminalCount);
}

void CZevCimConfig::ProtectFields(const QStringList& paths)
{
    // Only those of the paths that the passport really shows are locked, and with none of them
    // shown the passport is not touched.
    QStringList shown;
    CheckFieldsAtPassport(m_passport.GetPassportFields(), paths, shown);
    if (!shown.isEmpty())
        m_passport.SetNoEditableFields(shown, true);
}

void CZevCimConfig::SetVisTabsPassport(const QStringList& titles)
{
    QTabWidget* tabs = ui->tabWidget_prop;
    QStringList shown;
    for (int i = 0; i < tabs->count(); ++i)
        shown << tabs->tabText(i);
    // Taking the pages out would cost them the focus and make them flicker.
    if (shown == titles)
        return;

    // Removing a tab does not delete its page, so the pages kept in m_tabsByTitle can be added
    // again.
    ClearTabWidgetPassp();
    for (const QString& title : titles)
        if (QWidget* page = m_tabsByTitle.value(title))
            tabs->addTab(page, title);
    // The remembered title changes only on a click, not when tabs are rebuilt, so the page the
    // user last chose returns as soon as an object has it.
    if (titles.contains(m_currentTabTitle))
        tabs->setCurrentIndex(titles.indexOf(m_currentTabTitle));
}

void CZevCimConfig::ClearTabWidgetPassp()
{
    // Runs backwards because each removal shifts the indexes of the tabs after it.
    for (int i = ui->tabWidget_prop->count() - 1; i >= 0; --i)
        ui->tabWidget_prop->removeTab(i);
}

void CZevCimConfig::OntabBarClicked(int index)
{
    m_currentTabTitle = ui->tabWidget_prop->tabText(index);
}

void CZevCimConfig::FieldIsChanged(const QString& className)
{
    // Only a measurement has a locId to subscribe to; for other classes the subscription is
    // emptied. Text that is not a number becomes 0, with the same effect.
    QString locId;
    if (!ItIsMeas(className))
        PrepareSubParam(0);
    else if (m_passport.GetValueProp("Measurement", "locId", locId))
        PrepareSubParam(locId.toInt());
}

void CZevCimConfig::PrepareSubParam(int locId)
{
    // Passes a list of at most one id: 57 gives its address and a count of 1, while 0 or less
    // gives a null pointer and a count of 0.
    m_abo->SubParam(locId < 1 ? nullptr : &locId, locId < 1 ? 0 : 1);
}
