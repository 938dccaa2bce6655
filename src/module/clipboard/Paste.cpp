// Paste: where a document may go, and copying or moving its objects there.
#include "module/CZevCimConfig.h"

#include "data/PasteChanges.h"
#include "DocumentWriter.h"
#include "models/TreeBuilding.h"
#include "ui_ZevCimConfig.h"

#include <QClipboard>
#include <QMimeData>

// Takes object descriptions off the clipboard, decides whether they fit under a tree node, and
// copies or moves them there. A clipboard change is parsed into m_clipboardXml and a flag that is
// true for a copy and false for a cut; the paste commands and the paste itself both read these
// two. A copy goes straight to ParseUpLevelXml. A move first drops out if nothing would change
// place, then settles the terminal question, which may hold the document back until an answer
// comes. ParseUpLevelXml tests the fit again, collects the changes and saves them together.
void CZevCimConfig::onDataChanged_clipboard()
{
    const QMimeData* mime = m_clipboard->mimeData();
    if (!mime || !mime->hasFormat(cimListFormat))
        return;
    const QByteArray payload = mime->data(cimListFormat);
    m_clipboardFlag = payload.startsWith('1');
    m_clipboardXml = ParseClipboardXml(PayloadXml(payload));
    m_cutPending = false;
    // The cut has been pasted, in this window or in another.
    if (payload == "0") {
        m_model->cutKeys.clear();
        ui->tV_CimConfig->viewport()->update();
    }
    if (m_clipboardFlag) {
        // A new copy starts the suffix count afresh and forgets the last target, so its first
        // paste under another parent can keep the names.
        m_copyCounter = 0;
        m_lastPasteTargetKey.clear();
    }
    CheckEnabledPaste(CurrentIndex());
}

void CZevCimConfig::CheckEnabledPaste(const QModelIndex& index)
{
    const bool enable = !IsEdit() && CanPaste(m_clipboardXml, index, m_clipboardFlag);
    m_btnPaste->setEnabled(enable);
    m_actPaste->setEnabled(enable);
    m_actPasteNoTopo->setEnabled(enable);
}

bool CZevCimConfig::CheckIndexPaste(const QModelIndex& index, const QString& className, const QString& key,
                                    const QString& baseVoltage) const
{
    if (className.isEmpty() || SameName(className, "PowerTransformerEnd"))
        return false;
    // With no target node only a region fits, as it alone can stand at the top of the tree.
    if (!index.isValid())
        return className == "Region";

    const myCimNode* target = m_model->GetNode(index);
    // The key test refuses a region pasted into itself, for a copy as well as a move.
    if (target->isRegion)
        return IsLineOrSubstation(className) || (SameName(className, "Region") && key != target->Key());
    if (target->IsFolder())
        return target->label == FolderCaption(className, {});
    if (!ItIsEquipm(target->Class(), m_CimNodes))
        return false;
    // Measurements fit under any equipment, whatever its voltage, so they leave before the voltage
    // test.
    if (ItIsMeas(className))
        return true;

    // The document holds the voltage to six digits.
    const double targetVoltage = QString::number(target->nominalVoltage, 'g', 6).toDouble();
    // An empty or unreadable voltage becomes 0, and 0 on either side matches anything. Rounding
    // the target first makes a stored 10.4999999 equal to a document's "10.5".
    const double voltage = baseVoltage.toDouble();
    return MayHold(target->Class(), className) &&
           (voltage == 0 || targetVoltage == 0 || voltage == targetVoltage);
}

// Every top-level object must fit, and none may move into its own subtree.
bool CZevCimConfig::CanPaste(const ClipElement& document, const QModelIndex& target, bool copy) const
{
    const auto fits = [&](const ClipElement& element) {
        if (KindOfClass(*this, element.tag) == ElementKind::Other)
            return true;
        // A copy leaves this null, so the subtree test concerns moves only. Measurements at the
        // top level of the document are refused for a copy but may be moved.
        const myCimNode* moved = copy ? nullptr : m_model->NodeByKey(element["KeyLink"]);
        return !(copy && ItIsMeas(element.tag)) && !(moved && m_model->GetNode(target)->IsWithin(moved)) &&
               CheckIndexPaste(target, element.tag, element["KeyLink"], element["BaseVoltage"]);
    };
    // all_of is true for a document without children, so for an empty one the table name decides.
    return !GetTopTableName(*this, document).isEmpty() &&
           std::all_of(document.children.begin(), document.children.end(), fits);
}

// Whether a move would leave every object where it is.
bool CZevCimConfig::CheckIsParent(const ClipElement& document, const QModelIndex& target) const
{
    // An object pasted onto itself counts as staying, just like one pasted onto its present
    // parent. An object without a valid index in the tree counts as moving.
    return std::all_of(document.children.begin(), document.children.end(), [&](const ClipElement& element) {
        const QModelIndex index = m_model->GetIndex(m_model->NodeByKey(element["KeyLink"]));
        return index.isValid() && (index == target || index.parent() == target);
    });
}

// The persistent index keeps following the target row if the model changes during the steps below.
// withTopology matters to a copy only; a move from here always passes true.
void CZevCimConfig::ExecActPaste(const QPersistentModelIndex& target, bool withTopology)
{
    if (!target.isValid() || m_clipboardXml.children.empty())
        return;
    if (!AddEquipmAndMeasForPSR(target, nullptr, false)) {
        ShowSaveError();
        return;
    }
    if (m_clipboardFlag) {
        ParseUpLevelXml(m_clipboardXml, target, true, {}, withTopology);
        return;
    }
    if (CheckIsParent(m_clipboardXml, target))
        return;

    QString terminalKey;
    // Asked parks the document until the user answers, and Settled moves it at once. With any
    // other result nothing is moved and the cut stays on the clipboard.
    const TerminalChoice choice = GetTerminalKey(m_clipboardXml, target, terminalKey);
    if (choice == TerminalChoice::Asked) {
        KeepPending(m_clipboardXml, target, false);
    } else if (choice == TerminalChoice::Settled) {
        ParseUpLevelXml(m_clipboardXml, target, false, terminalKey, true);
        FinishCut();
    }
}

void CZevCimConfig::FinishCut()
{
    m_clipboard->setMimeData(MakeMimeData(false, {}));
}

void CZevCimConfig::ParseUpLevelXml(const ClipElement& document, const QModelIndex& target, bool copy,
                                    const QString& terminalKey, bool withTopology)
{
    const myCimNode* node = m_model->GetNode(target);
    // A folder has no record of its own, so the object that owns it becomes the new parent.
    const myCimNode* holder = node && !node->record ? node->Owner() : node;
    const QString targetKey = holder ? holder->Key() : QString();

    PasteChanges paste(*this);
    const auto add = [&](const ClipElement& element) {
        if (!copy)
            return paste.Move(element, targetKey, terminalKey);
        const char* parentField =
            IsRegionLineOrSubstation(element.tag) ? "RegionKey" : "EquipmentContainerKey";
        // A copy is renamed when it lands beside its original or goes to the same target again.
        // Copied from S1, an object keeps its name on the first paste into S2 and is a candidate
        // for a suffix on the second.
        const bool rename = element[parentField] == targetKey || m_lastPasteTargetKey == targetKey;
        return paste.Copy(element, targetKey, withTopology, [&](QString& name) {
            if (rename)
                ChangeNameCopy(name, targetKey, element.tag);
        });
    };
    // The tests run in this order and stop at the first failure. The changes gathered so far live
    // only in the local paste object, so returning here sends none of them.
    if (!CanPaste(document, target, copy) ||
        !std::all_of(document.children.begin(), document.children.end(), add) ||
        (!copy && !withTopology && !paste.CutOuterLinks(document))) {
        ShowSaveError();
        return;
    }

    if (m_lastPasteTargetKey.isEmpty()) {
        m_lastPasteTargetKey = targetKey;
    } else if (m_lastPasteTargetKey != targetKey) {
        m_lastPasteTargetKey.clear();
        m_copyCounter = 0;
    }
    Save(paste.Changes(), copy);
}

void CZevCimConfig::ChangeNameCopy(QString& name, const QString& parentKey, const QString& className)
{
    constexpr int attempts = 10;
    // Builds on the unchanged name, so suffixes do not pile up: T1 gives "T1-копия", then
    // "T1-копия(2)".
    const auto nextCandidate = [&] {
        return name + (++m_copyCounter == 1 ? tr("-копия") : tr("-копия(%1)").arg(m_copyCounter));
    };
    const myCimNode* scope = m_model->NodeByKey(parentKey);
    if (parentKey.isEmpty())
        name = nextCandidate();
    if (!scope)
        return;

    // If the parent shows this class in a folder, the siblings to compare with are in that folder,
    // not directly below the parent.
    const QString folder = FolderCaption(className, scope->Class());
    if (int position = 0; !folder.isEmpty() && ExistFold(scope->children, folder, position))
        scope = scope->children[position].get();

    QString candidate = name;
    const auto isCandidate = [&](const auto& sibling) { return GetName(sibling.get()) == candidate; };
    // The first round tries the name as it is, so a free name gets no suffix; the other nine
    // rounds try suffixed ones.
    for (int i = 0; i < attempts; ++i, candidate = nextCandidate()) {
        if (std::none_of(scope->children.begin(), scope->children.end(), isCandidate)) {
            name = candidate;
            return;
        }
    }
}
