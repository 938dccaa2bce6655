// Drives the window through its views, actions and dialogs.
#include "Desk.h"

#include <QAbstractItemModelTester>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QPushButton>
#include <QTest>

namespace {

// The sheet models keep a row's field path under this role, and field() finds rows by it; the
// number has to agree with theirs.
constexpr int fieldPathRole = Qt::UserRole + 1;

// With throughFolders a folder's own name is replaced, in place, by the names below it, however
// deep the folders nest. Otherwise folders are listed like other rows.
QStringList Names(const myCimNode* parent, bool throughFolders)
{
    QStringList names;
    for (const auto& child : parent->children)
        names << (throughFolders && child->IsFolder() ? Names(child.get(), true)
                                                      : QStringList{GetName(child.get())});
    return names;
}

// Looks through the direct children first and descends only when none fits, so a near row wins
// over a deeper one of the same name. Without anyDepth it descends into folders alone, which is
// why a path may leave them out but may not skip a container.
myCimNode* Below(const myCimNode* parent, const QString& name, bool anyDepth)
{
    for (const auto& child : parent->children)
        if (GetName(child.get()) == name)
            return child.get();
    for (const auto& child : parent->children)
        if (myCimNode* found = anyDepth || child->IsFolder() ? Below(child.get(), name, anyDepth) : nullptr)
            return found;
    return nullptr;
}

// Fills two results at once: inOrder gets the entries as the user reads them, with the submenu in
// front, and the map gets the actions by their bare text. Of two entries with the same text the
// map keeps one.
QMap<QString, QAction*> Entries(QMenu* menu, QStringList& inOrder, const QString& prefix = {})
{
    QMap<QString, QAction*> entries;
    for (QAction* action : menu->actions()) {
        if (action->menu()) {
            entries.insert(Entries(action->menu(), inOrder, action->text() + '/'));
        } else {
            inOrder << prefix + action->text();
            entries.insert(action->text(), action);
        }
    }
    return entries;
}

} // namespace

// The session, the app and the window are built in this order because each uses the one before;
// the members are declared in that order, so the window is also the first to go.
Desk::Desk(Rig& rig, int options)
    : m_client(rig.Connect()), m_app(m_client.session.get()),
      m_window(std::make_unique<CZevCimConfig>(&m_app)), m_options(options)
{
    m_window->show();
    if (!(options & NotStarted))
        start();
}

Desk::~Desk() = default;

// With NotStarted the constructor leaves this call to the test, which can first prepare the link
// or the window.
void Desk::start()
{
    m_window->ModuleStart();
    // The model is the tester's parent, so the tester is deleted with it. It reports by warnings
    // and does not stop the test.
    if (m_options & WithModelTester)
        new QAbstractItemModelTester(&model(), QAbstractItemModelTester::FailureReportingMode::Warning,
                                     &model());
    Rig::Settle();
}

// Walks down from the root one name at a time. For "A/B" it seeks A at any depth, then B among A's
// rows and through its folders. An empty path stays at the root. After a miss the node is null, so
// the remaining names are reported as well.
QModelIndex Desk::at(const QString& path)
{
    myCimNode* node = model().GetRootNode();
    for (const QString& name : path.split('/', Qt::SkipEmptyParts)) {
        // Rows that are not loaded cannot be found, so the container is expanded before its
        // children are searched.
        if (node && !node->loaded)
            tree()->expand(model().GetIndex(node));
        // Only the root has no parent, so this allows any depth for the first name alone.
        node = node ? Below(node, name, !node->parent) : nullptr;
        if (!node)
            qWarning("no such row: %s", qUtf8Printable(path));
    }
    return model().GetIndex(node);
}

void Desk::select(const QString& path)
{
    selectIndex(at(path));
}

void Desk::selectIndex(const QModelIndex& index)
{
    tree()->selectionModel()->setCurrentIndex(index, QItemSelectionModel::ClearAndSelect);
    Rig::Settle();
}

// The first path replaces the old selection and the others add to it, so the last one ends up
// current. The list must not be empty.
void Desk::selectAll(const QStringList& paths)
{
    select(paths.first());
    for (const QString& path : paths.mid(1))
        tree()->selectionModel()->setCurrentIndex(at(path), QItemSelectionModel::Select);
    Rig::Settle();
}

void Desk::open(const QString& path)
{
    // Expanding can load rows and shift others, which plain indexes would not survive. The
    // outermost container is opened first.
    QList<QPersistentModelIndex> chain;
    for (QModelIndex index = at(path); index.isValid(); index = index.parent())
        chain.prepend(index);
    for (const QPersistentModelIndex& index : chain)
        tree()->expand(index);
    Rig::Settle();
}

QString Desk::current() const
{
    return tree()->currentIndex().data().toString();
}

QString Desk::selection() const
{
    QStringList names;
    for (const QModelIndex& index : tree()->selectionModel()->selectedIndexes())
        names << index.data().toString();
    // Sorted, so that the result does not depend on the order in which the rows were selected.
    names.sort();
    return names.join(", ");
}

QString Desk::rowsIn(const QString& path)
{
    open(path);
    // The path is resolved again, because events handled inside open() may have changed the tree.
    const myCimNode* node = model().GetNode(at(path));
    return node ? Names(node, false).join(", ") : QString();
}

QString Desk::objectsIn(const QString& path)
{
    open(path);
    const myCimNode* node = model().GetNode(at(path));
    return node ? Names(node, true).join(", ") : QString();
}

QStringList Desk::outline() const
{
    QStringList lines;
    if (myCimNode* root = model().GetRootNode())
        root->ForEach([&](const myCimNode* node) {
            // Folders have no record and are left out. An object without an owner gets a line that
            // ends after the "<".
            if (node->record)
                lines << QString("%1 %2 %3 < %4")
                             .arg(node->Key(), node->Class(), GetName(node),
                                  node->Owner() ? node->Owner()->Key() : "");
        });
    lines.sort();
    return lines;
}

// Checks the rules that the tree must keep after any change and returns a line for each breach; an
// empty list means that they hold.
QStringList Desk::inconsistencies() const
{
    QStringList problems;
    int objects = 0;
    if (myCimNode* root = model().GetRootNode())
        root->ForEach([&](const myCimNode* node) {
            const auto require = [&](bool condition, const char* what) {
                if (!condition)
                    problems << GetName(node) + ": " + what;
            };
            // The lower-case name is stored for sorting, so a rename has to refresh it too.
            require(node->lowerName == GetName(node).toLower(), "sorted by an old name");
            require(IsSorted(node->children, model().sortOrder), "rows out of order");
            require(!node->parent || node->parent->children.at(node->row).get() == node, "wrong row");
            require(!node->IsFolder() || !node->children.empty(), "empty folder");
            if (node->record) {
                ++objects;
                require(model().NodeByKey(node->Key()) == node, "not indexed");
                // Compares the pointers: the node must share the record of the table, and an equal
                // copy would not do.
                require(m_window->FindObject(node->Key()).record == node->record, "not its table's record");
            }
        });
    const CimStore& store = *m_window;
    // The checks above start from nodes and cannot notice a record that has none, so the totals
    // are compared. Ten records with nine nodes would show up only here.
    if (objects != store.m_Region.Count() + store.m_Line.Count() + store.m_Substation.Count() +
                       store.m_Equipment.Count() + store.m_Measurement.Count())
        problems << "records without a node";
    return problems;
}

QAction* Desk::action(const QString& text) const
{
    for (QAction* action : m_window->findChildren<QAction*>())
        if (action->text() == text || action->toolTip() == text)
            return action;
    // Ends the process, so callers may use the result without testing it for null.
    qFatal("no such action: %s", qUtf8Printable(text));
}

void Desk::trigger(const QString& text)
{
    // A disabled action is passed over silently, just as a click on it would do nothing.
    if (action(text)->isEnabled())
        action(text)->trigger();
    Rig::Settle();
}

void Desk::press(const QKeySequence& keys)
{
    // Shortcuts depend on the active window and the focus, so both are set before the keys are
    // sent.
    QApplication::setActiveWindow(m_window.get());
    tree()->setFocus();
    QTest::keySequence(tree(), keys);
    Rig::Settle();
}

QStringList Desk::createMenu()
{
    QMenu* menu = child<QMenu>("menuCreate");
    // The signal lets the window fill the menu as if the user had opened it, without showing a
    // popup.
    emit menu->aboutToShow();
    QStringList entries;
    Entries(menu, entries);
    return entries;
}

void Desk::create(const QString& entry)
{
    createMenu();
    QStringList entries;
    const auto actions = Entries(child<QMenu>("menuCreate"), entries);
    // Entries are matched by their own text without regard to case, so the submenu is not part of
    // the name here.
    const auto found = std::find_if(actions.begin(), actions.end(), [&](const QAction* action) {
        return action->text().compare(entry, Qt::CaseInsensitive) == 0;
    });
    if (found == actions.end())
        qWarning("no entry %s among %s", qUtf8Printable(entry), qUtf8Printable(entries.join(", ")));
    else
        (*found)->trigger();
    Rig::Settle();
}

bool Desk::drag(const QStringList& paths, const QString& target)
{
    // Persistent, because resolving the dragged paths may open containers and move the target's
    // row.
    const QPersistentModelIndex targetIndex = at(target);
    QModelIndexList indexes;
    for (const QString& path : paths)
        indexes << at(path);
    return dragIndexes(indexes, targetIndex);
}

bool Desk::dragIndexes(const QModelIndexList& indexes, const QModelIndex& target)
{
    const QPersistentModelIndex parent = target;
    const std::unique_ptr<QMimeData> data(model().mimeData(indexes));
    // Asks for the drop flag first, as a view would before offering a drop. Row and column -1 mean
    // a drop on the parent itself, not between its rows.
    const bool dropped = data && model().flags(parent).testFlag(Qt::ItemIsDropEnabled) &&
                         model().dropMimeData(data.get(), Qt::MoveAction, -1, -1, parent);
    Rig::Settle();
    return dropped;
}

QString Desk::find(const QString& text, bool forward)
{
    auto* line = child<QLineEdit>("lE_Find");
    // The same text is not entered again, so a repeated call continues the search from the current
    // row. insert() acts like typing, whereas setText() does not emit textEdited.
    if (line->text() != text) {
        line->clear();
        line->insert(text);
    }
    trigger(forward ? "Найти следующее" : "Найти предыдущее");
    // An open message here means that the search gave no row; it is confirmed so that it does not
    // block the next step.
    if (!message().isEmpty()) {
        answer(true);
        return {};
    }
    const QString key = tree()->currentIndex().data(CimKeyRole).toString();
    return key.isEmpty() ? current() : key;
}

QModelIndex Desk::field(const QString& path, const char* view) const
{
    const QAbstractItemModel* sheet = child<QTreeView>(view)->model();
    // Searches all levels from the first row. Without a match value(0) is an invalid index and so
    // is its sibling, which makes shown() empty and editable() false.
    return sheet->match(sheet->index(0, 0), fieldPathRole, path, 1, Qt::MatchExactly | Qt::MatchRecursive)
        .value(0)
        .siblingAtColumn(1);
}

QString Desk::shown(const QString& path, const char* view) const
{
    return field(path, view).data().toString();
}

bool Desk::enter(const QString& path, const QVariant& value, const char* view)
{
    // Goes straight to the model, without an editor widget; the result tells whether the model
    // took the value.
    const bool taken = child<QTreeView>(view)->model()->setData(field(path, view), value, Qt::EditRole);
    Rig::Settle();
    return taken;
}

bool Desk::editable(const QString& path) const
{
    // A yes/no field is changed by its check box and need not have the editable flag.
    return field(path).flags() & (Qt::ItemIsEditable | Qt::ItemIsUserCheckable);
}

QString Desk::pages() const
{
    const auto* tabs = child<QTabWidget>("tabWidget_prop");
    QStringList titles;
    for (int i = 0; i < tabs->count(); ++i)
        titles << tabs->tabText(i);
    return titles.join(", ");
}

QString Desk::message() const
{
    // The cast relies on dialog() having checked the class by name; null passes through it.
    const auto* box = static_cast<CPopMessageBox*>(dialog("CPopMessageBox"));
    return box ? box->Text() : QString();
}

void Desk::answer(bool yes)
{
    const QDialog* box = dialog("CPopMessageBox");
    if (auto* button = box ? box->findChild<QAbstractButton*>(yes ? "accept" : "reject") : nullptr)
        button->click();
    else
        qWarning("no question to answer");
    Rig::Settle();
}

QDialog* Desk::dialog(const char* className) const
{
    for (QDialog* dialog : m_window->findChildren<QDialog*>())
        if (dialog->inherits(className) && dialog->isVisible())
            return dialog;
    return nullptr;
}

void Desk::answerDialog(const char* className, bool ok)
{
    const QDialog* open = dialog(className);
    if (!open) {
        qWarning("%s is not open", className);
        return;
    }
    // Only the dialog's own button box is wanted, not one that belongs to a widget inside it.
    const auto* box = open->findChild<QDialogButtonBox*>(QString(), Qt::FindDirectChildrenOnly);
    for (QAbstractButton* button : box->buttons())
        if (box->buttonRole(button) == (ok ? QDialogButtonBox::AcceptRole : QDialogButtonBox::RejectRole))
            button->click();
    Rig::Settle();
}
