// The find bar: search by name, by key and by number, also inside what is not loaded yet.
#include "module/CZevCimConfig.h"

#include "models/TreeNavigation.h"
#include "ui_ZevCimConfig.h"

#include <QLineEdit>
#include <QRadioButton>

// Runs the three searches of the find bar. FindValue picks one by the checked radio button and
// then hands the hit to GoTo or tells that nothing was found. The number search turns the number
// into a key and goes on as the key search, which loads the container of a key that the model does
// not hold yet. The name search steps through the tree from row to row and loads a container
// before stepping past it if its records hold the text. These records stay in the m_psrPreload
// fields, and m_findLastHit keeps the row where the next name search goes on.
void CZevCimConfig::ExecActFind(const QModelIndex& current)
{
    if (current.isValid())
        m_toolBarFind->show();
}

void CZevCimConfig::ExecFindClose()
{
    m_toolBarFind->hide();
}

void CZevCimConfig::ExecFindActGroup(QAction* action)
{
    FindValue(action == m_actFindNext);
}

// The direction matters to the name search alone; a key or a number leads to one row whichever
// button was pressed.
void CZevCimConfig::FindValue(bool forward)
{
    const QString text = lE_Find->text();
    QModelIndex hit;
    bool found = false;
    if (radioButton_KeyLink->isChecked())
        found = FindKeyLink(text, hit);
    else if (radioButton_LocID->isChecked())
        found = FindLocId(text, hit);
    else
        found = FindName(text, CurrentIndex(), hit, forward);

    if (found)
        GoTo(hit);
    else
        ShowMessage(tr("Результат поиска"), tr("Искомый элемент не найден"));
}

bool CZevCimConfig::FindKeyLink(const QString& key, QModelIndex& out)
{
    // A key that the model already holds needs no container, so the pointer stays null.
    const myCimNode* container = m_model->MatchByKey(key).isValid() ? nullptr : ContainerOfKey(key);
    if (AddEquipmAndMeasForPSR(m_model->GetIndex(container), nullptr, false))
        ui->tV_CimConfig->expand(m_model->GetIndex(container));
    // Asked again, because the load above may have brought the row in. If it did not, the invalid
    // index tells the caller that there is no hit.
    out = m_model->MatchByKey(key);
    return out.isValid();
}

bool CZevCimConfig::FindLocId(const QString& text, QModelIndex& out)
{
    bool isNumber = false;
    text.toInt(&isNumber);
    CTQArray answer;
    // toInt refuses words, empty text and numbers beyond the int range, such as 3000000000, so
    // these end here without a request. The text 12 is asked for as #12.
    if (!isNumber || !GetRecByKey(m_session, '#' + text, answer))
        return false;
    const QString key = answer.Text(answer.First(), "KeyLink");
    return !key.isEmpty() && FindKeyLink(key, out);
}

// Walks the tree from the start to its end and then once more from its other end, so it meets every node.
bool CZevCimConfig::FindName(const QString& text, const QModelIndex& start, QModelIndex& out, bool forward)
{
    if (text.isEmpty() || !start.isValid())
        return false;

    const QString lowerText = text.toLower();
    // Holds the containers asked about during this call, so that going round the tree does not
    // fetch the records of the same one twice.
    QSet<const myCimNode*> tested;
    const auto load = [&](const QModelIndex& index) {
        const myCimNode* node = m_model->GetNode(index);
        if (!index.isValid() || node->loaded || tested.contains(node))
            return index;
        tested << node;
        LoadIfHoldsName(index, text);
        // Loading may change the rows, so the index is made anew from the node and the caller goes
        // on with that one.
        return m_model->GetIndex(node);
    };
    const auto next = [&](const QModelIndex& index) {
        // The load comes before the step, so that rows just added are the next ones visited. An
        // invalid index means that the end was passed, and the walk starts over at the first top
        // row.
        return index.isValid() ? GetNextIndex(load(index)) : m_model->index(0, 0);
    };
    const auto previous = [&](const QModelIndex& index) {
        // Before a first child comes its parent. For the first top row the parent is invalid,
        // which counts as an end. An invalid index has row -1 and so goes on to the lines below.
        if (index.row() == 0)
            return index.parent();
        return index.isValid() ? GetLastLoadedDescendant(GetPrevIndex(index), load)
                               : GetLastIndexOfTree(load);
    };

    // Persistent, because loads during the walk can insert rows and a plain index would then point
    // elsewhere.
    const QPersistentModelIndex origin = m_findLastHit.isValid() ? QModelIndex(m_findLastHit) : start;
    QModelIndex index = origin;
    // The first end leads round to the other side of the tree, the second one stops the walk. This
    // bounds the loop even if the origin has gone meanwhile.
    for (int ends = 0; ends < 2;) {
        index = forward ? next(index) : previous(index);
        if (!index.isValid()) {
            ++ends;
        } else if (m_model->GetNode(index)->lowerName.contains(lowerText)) {
            // A hit with a Container() is where the next search starts; any other hit clears the
            // field, and the next search starts from the row that the caller passes.
            m_findLastHit = m_model->GetNode(index)->Container() ? index : QModelIndex();
            out = index;
            return true;
        } else if (origin == index) {
            // The origin's own name was compared just above, so a sole match is found again, and
            // the walk stops here after a full round without one.
            break;
        }
    }
    return false;
}

QModelIndex CZevCimConfig::GetLastIndexOfTree(const ContainerLoad& load)
{
    // Used when the caller passes an empty function: each container on the way down is then
    // loaded, whatever names it holds.
    const ContainerLoad loadWhole = [this](const QModelIndex& index) {
        const myCimNode* node = m_model->GetNode(index);
        AddEquipmAndMeasForPSR(index, nullptr, false);
        return m_model->GetIndex(node);
    };
    return GetLastLoadedDescendant(m_model->index(m_model->rowCount() - 1, 0), load ? load : loadWhole);
}

// What a line or substation holds comes after it, so each one on the way down is loaded before the next step.
QModelIndex CZevCimConfig::GetLastLoadedDescendant(QModelIndex index, const ContainerLoad& load)
{
    // An invalid index, as for an empty tree, skips the loop and is returned as it came.
    while (index.isValid()) {
        if (IsLineOrSubstation(index.data(CimClassRole).toString()))
            index = load(index);
        const int rows = m_model->rowCount(index);
        if (rows == 0)
            break;
        index = m_model->index(rows - 1, 0, index);
    }
    return index;
}

void CZevCimConfig::LoadIfHoldsName(const QModelIndex& index, const QString& text)
{
    bool found = false;
    IsValueAtEquipment(GetKeyLinkByModelIndex(index), text, found);
    if (found)
        AddEquipmAndMeasForPSR(index, nullptr, true);
}

// Whether the loaded container would show the text, in the name of an object or of a folder.
void CZevCimConfig::IsValueAtEquipment(const QString& containerKey, const QString& text, bool& found)
{
    // Cleared first and set after a successful fill, so that the key does not name a container
    // whose records failed to arrive.
    m_psrPreloadKey.clear();
    found = false;
    if (!FillEquipmentAndMeas(m_session, m_psrPreloadEquipment, m_psrPreloadMeasurements, containerKey))
        return;
    m_psrPreloadKey = containerKey;

    const CTQArray& owners = m_psrPreloadEquipment;
    for (const CTQArray* nested : {&m_psrPreloadEquipment, &m_psrPreloadMeasurements}) {
        for (TQRData* record : TakenRecords(*nested)) {
            // Owners are looked up among the equipment for both tables, because the caption of a
            // folder depends on the owner's class as well as the record's own.
            const QString ownerClass = owners.Text(owners.Find(nested->Text(record, "_owner")), "ClassName");
            found = nested->Text(record, "name_").contains(text, Qt::CaseInsensitive) ||
                    FolderCaption(nested->Text(record, "ClassName"), ownerClass)
                        .contains(text, Qt::CaseInsensitive);
            if (found)
                return;
        }
    }
}
