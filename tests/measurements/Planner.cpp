// The measurement types of the tests, and the dialog's widgets.
#include "Planner.h"

#include "dialogs/popCreateMeasurements.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTableView>

// Prepares the measurement types the tests rely on and turns each user action on the dialog into
// clicks on its real widgets. The SQL is appended to that of the small network, with the caller's
// statements last so that they can alter or delete what was set up before. Widgets are looked up
// by object name at each call. The readers flatten models and labels into strings that a test can
// compare in one line.
QStringList NetworkWithTypes(const QStringList& more)
{
    QStringList sql = SmallNetworkSql();
    sql << "DELETE FROM EquipmentMeas"
        << "INSERT INTO MeasurementCategory(KeyLink, nameLat, description) VALUES ('CAT', 'K1', 'Первая')";
    // The name is a plain 'x' and the readable text goes into description, so a dialog that showed
    // the wrong field would fail the comparisons. OR REPLACE lets a key that is already present be
    // redefined.
    const QString type =
        "INSERT OR REPLACE INTO %1Type(KeyLink, name_, description) VALUES ('%2', 'x', '%3')";
    sql << type.arg("Analog", "I", "Ток") << type.arg("Analog", "HEAT", "Нагрев")
        << type.arg("Analog", "LOAD", "Нагрузка") << type.arg("Discrete", "POS", "Положение")
        << type.arg("Discrete", wheelOutPositionType, "Тележка")
        << type.arg("Accumulator", wheelOutCounterType, "Выкаты")
        << type.arg("StringMeasurement", "NOTE", "Заметка");
    // The key is class plus type, cut to 32 characters, for example PowerTransformerLOAD, so later
    // statements and tests can address a row directly. A class that Cim_Nodes lacks inserts no row
    // and raises no error.
    const QString link = "INSERT INTO EquipmentMeas(KeyLink, Cim_NodesKey, MeasTypeKey, work_) SELECT "
                         "substr('%1%2', 1, 32), KeyLink, '%2', %3 FROM Cim_Nodes WHERE className = '%1'";
    sql << link.arg("Breaker", "I", "1") << link.arg("Breaker", "POS", "1")
        << link.arg("Breaker", wheelOutCounterType, "1") << link.arg("Breaker", wheelOutPositionType, "0")
        << link.arg("Breaker", "NOTE", "0") << link.arg("Disconnector", "POS", "1")
        << link.arg("PowerTransformer", "HEAT", "1") << link.arg("PowerTransformer", "LOAD", "1")
        << link.arg("Substation", "LOAD", "1");
    // The last two updates give the existing measurements of В-1 their types; through them the
    // dialog can recognise these as present and not plan them again.
    sql << "UPDATE EquipmentMeas SET params = 'SecondaryTransformer=True' WHERE KeyLink = "
           "'PowerTransformerLOAD'"
        << "UPDATE EquipmentMeas SET MeasCategoryKey = 'CAT' WHERE MeasTypeKey = 'I'"
        << "UPDATE Analog SET AnalogTypeKey = 'I' WHERE KeyLink = 'I_N1'"
        << "UPDATE Discrete SET DiscreteTypeKey = 'POS' WHERE KeyLink = 'POS_N1'";
    return sql + more;
}

namespace {

QStringList Column(const QAbstractItemModel* model, const QModelIndex& parent = {})
{
    QStringList texts;
    for (int row = 0; row < model->rowCount(parent); ++row)
        texts << model->index(row, 0, parent).data().toString();
    return texts;
}

QPushButton* Button(const QWidget* dialog, QDialogButtonBox::StandardButton which)
{
    // Looks at direct children only, because the device chooser sits below the dialog and has a
    // button box of its own.
    return dialog->findChild<QDialogButtonBox*>({}, Qt::FindDirectChildrenOnly)->button(which);
}

QString ShownText(const QLabel* label)
{
    // A hidden label counts as empty, whatever text it still holds.
    return label->isVisible() ? label->text() : QString();
}

} // namespace

QDialog* Planner::dialog() const
{
    return m_desk.child<CPopCreateMeasurements>();
}

void Planner::open(const QString& path)
{
    // The menu command works on the selected node, so selecting comes first.
    m_desk.select(path);
    m_desk.trigger("Создать сигналы");
}

void Planner::click(const char* button)
{
    // Qt ignores click() on a disabled button. The same holds in ok(), which then does nothing and
    // reports nothing, so a test that depends on OK has to check okIsOn or the outcome.
    child<QAbstractButton>(button)->click();
    Rig::Settle();
}

void Planner::ok()
{
    Button(dialog(), QDialogButtonBox::Ok)->click();
    Rig::Settle();
}

void Planner::setStart(int number)
{
    child<QSpinBox>("spinBox_StartNumber")->setValue(number);
}

void Planner::tick(const QString& className, const QString& type, bool on)
{
    QAbstractItemModel* model = child<QTreeView>("tV_Meas")->model();
    // Finds the first node whose text equals the class name at any depth. An unknown class or type
    // ends in an invalid index, for which setData returns false.
    QModelIndex index =
        model->match(model->index(0, 0), Qt::DisplayRole, className, 1, Qt::MatchRecursive).value(0);
    if (!type.isEmpty())
        index = model->index(Column(model, index).indexOf(type), 0, index);
    // A failed ASSERT leaves only this function; the calling test runs on.
    ASSERT_TRUE(model->setData(index, on ? Qt::Checked : Qt::Unchecked, Qt::CheckStateRole));
}

void Planner::chooseRTU(const QString& name)
{
    click("toolBut_lE_RTU");
    auto* list = child<QTableView>("lV_values");
    list->selectRow(Column(list->model()).indexOf(name));
    // The list's window is the chooser, so this presses the chooser's OK and not that of the
    // measurement dialog.
    Button(list->window(), QDialogButtonBox::Ok)->click();
}

QStringList Planner::rtus()
{
    click("toolBut_lE_RTU");
    auto* list = child<QTableView>("lV_values");
    // Leaves by Cancel so that asking for the list changes no choice; the model can still be read
    // afterwards.
    Button(list->window(), QDialogButtonBox::Cancel)->click();
    return Column(list->model());
}

bool Planner::okIsOn() const
{
    return Button(dialog(), QDialogButtonBox::Ok)->isEnabled();
}

QString Planner::problem() const
{
    return ShownText(child<QLabel>("label_problem"));
}

QString Planner::counts() const
{
    return ShownText(child<QLabel>("label_count")).trimmed();
}

QString Planner::rtu() const
{
    return child<QLineEdit>("lineEdit_RTU")->text();
}

QStringList Planner::candidates() const
{
    const QAbstractItemModel* model = child<QTreeView>("tV_Meas")->model();
    const auto marked = [](const QModelIndex& index) {
        // The check state is the position in the string: unchecked 0, partial 1, checked 2.
        return QString("-~+").at(index.data(Qt::CheckStateRole).toInt()) + index.data().toString();
    };
    QStringList classes;
    // The top level holds groups, which are not reported; classes are their children. For an empty
    // group the first index is invalid and the inner loop does not run.
    for (int group = 0; group < model->rowCount(); ++group)
        for (QModelIndex node = model->index(0, 0, model->index(group, 0)); node.isValid();
             node = node.siblingAtRow(node.row() + 1)) {
            classes << marked(node) + ':';
            for (int row = 0; row < model->rowCount(node); ++row)
                classes.last() += ' ' + marked(model->index(row, 0, node));
        }
    return classes;
}

QStringList Planner::log() const
{
    const auto* view = child<QTreeView>("tV_Log");
    QStringList rows;
    for (int row = 0; row < view->model()->rowCount(); ++row) {
        QStringList cells;
        // Column 0 and hidden columns are left out, which gives the four parts device, equipment,
        // name and number, in the order the view shows its rows.
        for (int column = 1; column < view->model()->columnCount(); ++column)
            if (!view->isColumnHidden(column))
                cells << view->model()->index(row, column).data().toString();
        rows << cells.join('|');
    }
    return rows;
}
