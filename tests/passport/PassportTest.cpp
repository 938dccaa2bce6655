// The fixture of the passport's tests.
#include "PassportTest.h"

#include "passport/Requests.h"

#include <QAbstractItemModelTester>
#include <QCompleter>
#include <QTest>

namespace {

// Builds a passport on three tree views and gives the tests short ways to fill it, edit it and
// save it. Show fills it from the stored model and terminal table, ShowNew from first values in a
// ChangeSet. Edits go in either through the model with Enter or through a real editor with Click
// and Type. Marked then lists what the passport holds as changed, and Save sends the same change
// set to the server.
QTreeView* AddPage(QTabWidget& tabs, const char* name)
{
    auto* view = new QTreeView;
    view->setObjectName(name);
    tabs.addTab(view, name);
    return view;
}

} // namespace

// The tabs are declared before the view pointers, so they exist when AddPage runs. The passport is
// declared after the views and the client, and is therefore destroyed before them.
PassportTest::PassportTest()
    : properties(AddPage(tabs, "tV_Prop")), terminals(AddPage(tabs, "tV_Terminals")),
      asset(AddPage(tabs, "tV_Asset"))
{
    passport.BindModelsTabWidg(&tabs, nullptr);
    // The views have models to test only after the binding above. Each tester is a child of its
    // model and keeps checking it for as long as the model lives.
    for (QTreeView* view : {properties, terminals, asset})
        new QAbstractItemModelTester(view->model(), QAbstractItemModelTester::FailureReportingMode::Warning,
                                     view->model());
    QObject::connect(&passport, &ZevPassport::ZevPasspChanged, [this] { ++changeSignals; });
    QObject::connect(&passport, &ZevPassport::ZevPasspMessage,
                     [this](const QString& text) { messages << text; });
    tabs.resize(500, 800);
    tabs.show();
    // Focus and key handling depend on an active window. A constructor can't use ASSERT_TRUE,
    // which returns from the function.
    EXPECT_TRUE(QTest::qWaitForWindowActive(&tabs));
}

CLiteModel PassportTest::Model(const QString& key)
{
    const QByteArray bytes = passport::FetchBytes(Session(), {"LiteModel", "obj=" + key.toUtf8()}).value();
    CLiteModel model;
    EXPECT_TRUE(model.LoadFromBuff(bytes.constData(), bytes.size()));
    return model;
}

void PassportTest::LoadTerminals()
{
    storedTerminals.Clear();
    // Only the structure is taken from the fetched table; the rows come from the query below, so
    // each call picks up what has been saved since.
    storedTerminals.CopyFrom(*passport::Fetch(Session(), passport::TableRecords("Terminal")), copyStructure);
    storedTerminals.AddFields({{"ClassName", fldMemo}, {"name_", fldMemo}});
    storedTerminals.SetKeys({"KeyLink", "ConductingEquipmentKey", "ConnectivityNodeKey"});
    // ClassName and name_ are those of the equipment, not of the terminal, because the join goes
    // through ConductingEquipmentKey.
    for (const QString& row :
         rig.Rows("SELECT t.KeyLink, ConductingEquipmentKey, IFNULL(ConnectivityNodeKey, ''), "
                  "sequencenumber, connected, ClassName, name_ FROM Terminal t "
                  "JOIN IdentifiedObject o ON o.KeyLink = ConductingEquipmentKey")) {
        const QStringList column = row.split('|');
        // IFNULL turns a missing node into an empty column, and here it becomes a null value
        // again, so a free terminal has no node rather than one with an empty key.
        storedTerminals.Add({{"KeyLink", column[0]},
                             {"ConductingEquipmentKey", column[1]},
                             {"ConnectivityNodeKey", column[2].isEmpty() ? QVariant() : column[2]},
                             {"sequencenumber", column[3].toInt()},
                             {"connected", column[4] == "1"},
                             {"ClassName", column[5]},
                             {"name_", column[6]}});
    }
}

bool PassportTest::Show(const QString& key, multiPasp* several)
{
    LoadTerminals();
    const CLiteModel model = Model(key);
    // The terminals are filled only if the object was. The model lives until Show returns, while
    // storedTerminals stays with the fixture for later calls.
    return passport.SetObject(key, &model, Session(), nullptr, several, false, true) &&
           passport.SetObjectTerminal(key, &storedTerminals, Session(), false, 0);
}

// Each call adds one record to the same "Equipment" entry, so a transformer and its windings can
// share one ChangeSet.
void PassportTest::AddFirstValues(ChangeSet& initial, const QString& key, const QStringList& values)
{
    CTQArray structure;
    structure.AddFields({{"KeyLink", fldChar},
                         {"name_", fldMemo},
                         {"EquipmentContainerKey", fldChar},
                         {"BaseVoltageKey", fldChar},
                         {"PowerTransformerKey", fldChar},
                         {"endNumber", fldInt32}});
    CTQArray& rows = initial.Entry("Equipment", structure);
    TQRData* row = rows.Add({{"KeyLink", key}});
    // Splits at the first "=" only: "name_=В-4" sets name_ to "В-4", and "name_=a=b" would set it
    // to "a=b".
    for (const QString& item : values)
        rows.Set(row, qPrintable(item.section('=', 0, 0)), item.section('=', 1));
}

bool PassportTest::ShowNew(const QString& className, const QStringList& values)
{
    ChangeSet initial;
    AddFirstValues(initial, "NEW", values);
    return passport.SetObjectNew("NEW", className, Session(), std::move(initial), true);
}

// Searches column 0 for the path and returns the value cell beside it. An unknown path fails the
// test and gives an invalid index.
QModelIndex PassportTest::Field(const QTreeView* view, const QString& path)
{
    const QAbstractItemModel* model = view->model();
    const QModelIndexList found =
        model->match(model->index(0, 0), Qt::UserRole + 1, path, 1, Qt::MatchExactly | Qt::MatchRecursive);
    EXPECT_FALSE(found.isEmpty()) << qPrintable(path);
    return found.value(0).siblingAtColumn(1);
}

bool PassportTest::Enter(const QString& path, const QVariant& value)
{
    return properties->model()->setData(Field(path), value);
}

bool PassportTest::IsEditable(const QString& path) const
{
    // A check box field can be changed without being editable as text, so either flag counts.
    return Field(path).flags() & (Qt::ItemIsEditable | Qt::ItemIsUserCheckable);
}

QLineEdit* PassportTest::Click(const QString& path)
{
    // A row outside the visible part has its rectangle outside the viewport, and the click would
    // miss it.
    properties->scrollTo(Field(path));
    QTest::mouseClick(properties->viewport(), Qt::LeftButton, {},
                      properties->visualRect(Field(path)).center());
    Rig::Settle();
    return Editor();
}

QLineEdit* PassportTest::Editor() const
{
    for (QLineEdit* editor : properties->findChildren<QLineEdit*>()) {
        // An editor that was closed can remain a hidden child until its deferred deletion, so
        // hidden ones don't count.
        if (editor->isVisible())
            return editor;
    }
    return nullptr;
}

QStringList PassportTest::Offered(const QString& path)
{
    QStringList names;
    if (const QLineEdit* editor = Click(path)) {
        // The completion model holds the rows left after filtering, which is what the user sees in
        // the list.
        const QAbstractItemModel* list = editor->findChild<QCompleter*>()->completionModel();
        for (int row = 0; row < list->rowCount(); ++row)
            names << list->index(row, 0).data().toString();
    }
    // Closes the editor, so that the next Click starts from a page without one.
    passport.FinishEditing();
    return names;
}

void PassportTest::Type(QWidget* widget, const QString& text)
{
    // A line edit inserts the text of the event, not its key code, so one code serves all
    // characters, Cyrillic included.
    for (const QChar character : text)
        QTest::sendKeyEvent(QTest::Click, widget, Qt::Key_A, character, Qt::NoModifier);
}

QStringList PassportTest::Marked() const
{
    QStringList lines;
    const ChangeSet changes = passport.GetNewValuesFull();
    for (const QString& table : changes.tables) {
        const CTQArray& rows = *changes.Find(table);
        for (const TQRData* row : rows.Records()) {
            for (int field = 0; field < rows.FieldCount(); ++field) {
                // A record whose cells are all unmarked adds no line, even though it is part of
                // the change set.
                if (rows.IsMarked(row, field))
                    lines << QString("%1 %2 %3=%4")
                                 .arg(table, rows.Text(row, 0), rows.FieldName(field),
                                      rows.Value(row, field).toString());
            }
        }
    }
    return lines;
}

bool PassportTest::Save()
{
    const ChangeSet changes = passport.GetNewValuesFull();
    Session()->BlockBeg();
    for (const QString& table : changes.tables)
        Session()->SqlUpdate(qPrintable(table), *changes.Find(table), true, nullptr);
    TQXCliParam* answer = nullptr;
    // Starts as a failure, so that a block without an answer isn't taken for a saved one.
    int32_t status = -1;
    if (Session()->BlockEnd(true, &answer) && Session()->WaitResult(&answer, -1))
        TQRGetAsInt32(answer->Field(0), answer->rec.data, &status);
    Session()->PrmFree(answer);
    if (status != 0)
        return false;
    // Reached only after success; a failed save keeps the edits. The saved values become the ones
    // a later ClearChanges() goes back to.
    passport.ClearChanges(passport.PropertyModel());
    passport.ClearChanges(passport.AssetModel());
    passport.ClearChanges(passport.TerminalModel());
    return true;
}
