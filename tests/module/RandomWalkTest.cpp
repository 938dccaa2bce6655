// Two windows on one server do everything at random, with late events and failing requests in between, and
// two other clients change the model beside them. A seed replays its walk exactly: the same choices, the same
// keys, the same model. ZEV_WALK_SEED and ZEV_WALK_STEPS make it a longer walk, ZEV_WALK_CHECK sets the steps
// between checks, which is also the longest that a window lags behind, and ZEV_WALK_TRACE prints each step
// with the keys that it touched.
#include "TerminalPage.h"
#include "WindowTest.h"

#include <QCryptographicHash>
#include <QMimeData>
#include <QRadioButton>

#include <algorithm>
#include <iostream>
#include <random>

namespace {

// Keeps the network near its first size, and interesting: it starts afresh after this many steps.
constexpr int stepsPerNetwork = 400;
// Measured in rows of a window's outline. Above it Delete() may pick any node, Carry() cuts and
// does not copy, and Plan() does nothing, so that the tree can shrink again.
constexpr int largeNetwork = 250;

int StepsPerCheck()
{
    // Read once and kept, so that a walk and its replay use the same spacing. At least 1, because
    // Walk() divides by it.
    static const int steps = qEnvironmentVariableIsSet("ZEV_WALK_CHECK")
                                 ? qMax(1, qEnvironmentVariableIntValue("ZEV_WALK_CHECK"))
                                 : 50;
    return steps;
}

// New objects take their keys from the walk's seed, so that a replay touches the same keys.
class SeededKeys {
public:
    // The source installed here holds this object's address, so the object must outlive the
    // windows that make keys; Walk() creates it before its walkers for that reason, and the
    // destructor takes the source out again.
    explicit SeededKeys(unsigned seed) : m_random(seed)
    {
        SetGuidSource([this] {
            // Two draws of 64 bits, each padded to 16 digits, give 32 digits: 0xAB becomes
            // 00000000000000AB. Without the padding the length would vary.
            return QByteArray::number(qulonglong(m_random()), 16).rightJustified(16, '0').toUpper() +
                   QByteArray::number(qulonglong(m_random()), 16).rightJustified(16, '0').toUpper();
        });
    }
    ~SeededKeys() { SetGuidSource({}); }

private:
    std::mt19937_64 m_random;
};

// One network with two windows on it. Step() makes one random move and Check() brings both windows
// up to date with the model. The generator and the trace belong to the caller and carry on into
// the next Walker.
class Walker {
public:
    Walker(std::mt19937& random, QStringList& trace) : m_random(random), m_trace(trace)
    {
        // A loaded machine must not fail a script that the walk did not mean to fail.
        m_rig.Server().SetScriptTimeLimit(600000);
    }

    void Step(int step);
    void Check();
    // A window's list of sent requests goes with it when Reopen() replaces it, so m_saves holds
    // the count of the closed windows, taken just before.
    int Saves() const
    {
        return m_saves + m_desks[0]->link().sent.count("update") + m_desks[1]->link().sent.count("update");
    }

private:
    // Takes the remainder itself, because the standard distributions may give other numbers with
    // another library, and a seed would then walk elsewhere. count must be above zero.
    int Below(int count) { return int(m_random() % unsigned(count)); }
    void Touch(const QString& what)
    {
        if (!what.isEmpty())
            m_touched << what;
    }
    // A folder is told by its object's key and its caption.
    void Touch(const QModelIndex& index)
    {
        const QString key = index.data(CimKeyRole).toString();
        if (index.isValid())
            Touch(key.isEmpty() ? index.parent().data(CimKeyRole).toString() + '/' + index.data().toString()
                                : key);
    }
    void Trace(const QString& line);
    bool Chance(int percent) { return Below(100) < percent; }
    template <class Fits>
    QModelIndex Pick(const Fits& fits);
    QModelIndex PickAny()
    {
        return Pick([](const myCimNode*) { return true; });
    }
    void FillAndLeave();
    void AnswerAll();

    void Open() { m_desk->tree()->expand(PickAny()); }
    void Sort() { m_desk->tree()->sortByColumn(0, Chance(50) ? Qt::AscendingOrder : Qt::DescendingOrder); }
    void Search() { m_desk->find(QStringList{"в", "1", "ток", "копия", "нет такого"}[Below(5)], Chance(50)); }
    void Select();
    void Create();
    void Edit();
    void Delete();
    void Carry();
    void Drag();
    void Connect();
    void Plan();
    void Churn();
    void Client();
    void Reopen();

    // The blocks of the other client that edits
    QString AnyRow(const QString& sql);
    QString NewKey();
    QStringList NewMeasurement(const QString& key, const QString& object);
    QStringList Deletion(const QString& keyAndClass, const QString& rootTable);
    void Send(const QString& what, const QStringList& lines);
    void RenameAny();
    void AddMeasurement();
    void AddBay();
    void DeleteMeasurement();
    void DeleteSwitch();
    void MoveBay();
    void Cancel() { m_desk->cancel(); }
    void Lag()
    {
        // A hold outlasts the step: it ends when a later draw lets go in this window, or at
        // Check() at the latest.
        const bool hold = Chance(50);
        Touch(hold ? "hold" : "let go");
        m_desk->link().HoldEvents(hold);
    }
    void Spoil()
    {
        // Nothing is sent here, so the fault strikes a later request of this window, unless
        // Check() heals the link first.
        const int nth = 1 + Below(6), fault = Below(4);
        Touch(QString("fault %1 at %2").arg(fault).arg(nth));
        m_desk->link().FailNth(nth, Fault(fault));
    }

    std::mt19937& m_random;
    QStringList& m_trace;
    QStringList m_touched;
    // Declared before the windows, so that it is built first and destroyed last; they use it for
    // their whole life.
    Rig m_rig;
    std::unique_ptr<Desk> m_desks[2]{std::make_unique<Desk>(m_rig),
                                     std::make_unique<Desk>(m_rig, Desk::Plain)};
    int m_saves = 0;
    // The window of the current step; null until Step() sets it. Carry() and Reopen() may turn it
    // to the other window.
    Desk* m_desk = nullptr;
};

template <class Fits>
QModelIndex Walker::Pick(const Fits& fits)
{
    // The root has no parent and is left out. A predicate that uses Chance() draws numbers node by
    // node, so the order of ForEach() is part of the walk. If nothing fits, no choice is drawn.
    std::vector<const myCimNode*> nodes;
    if (myCimNode* root = m_desk->model().GetRootNode())
        root->ForEach([&](const myCimNode* node) {
            if (node->parent && fits(node))
                nodes.push_back(node);
        });
    const QModelIndex picked =
        m_desk->model().GetIndex(nodes.empty() ? nullptr : nodes[Below(int(nodes.size()))]);
    Touch(picked);
    return picked;
}

void Walker::Select()
{
    m_desk->selectIndex(PickAny());
    const QVariant className = m_desk->tree()->currentIndex().data(CimClassRole);
    while (Chance(20))
        m_desk->tree()->selectionModel()->select(
            Pick([&](const myCimNode* node) { return Chance(10) || node->Class() == className; }),
            QItemSelectionModel::Select);
}

void Walker::FillAndLeave()
{
    for (const char* table : {"Equipment", "VoltageLevel", "PowerTransformerEnd"})
        m_desk->enter(table + QString(".BaseVoltageKey"), Chance(70) ? "BV_110" : "BV_10");
    // The suffix is a string of Below(2) characters, so either nothing or one digit from 0 to 8:
    // "Ток" stays or becomes "Ток7". Names repeat often and may be empty.
    if (Chance(70))
        m_desk->rename(QStringList{"", "А", "б, в", "Ток", "Я"}[Below(5)] +
                       QString(Below(2), QChar('0' + Below(9))));
}

void Walker::Create()
{
    m_desk->selectIndex(PickAny());
    const QStringList entries = m_desk->createMenu();
    if (entries.isEmpty() || m_desk->window().IsEdit())
        return;
    m_desk->create(entries[Below(entries.size())].section('/', -1));
    FillAndLeave();
    // Persistent, so that it still points to the new object if rows move while the forms are
    // filled.
    const QPersistentModelIndex created = m_desk->tree()->currentIndex();
    Touch("new " + created.data(CimKeyRole).toString());
    // A new object can bring parts with it, such as the windings of a transformer, each with
    // fields of its own.
    for (int row = 0; m_desk->window().IsEdit() && row < m_desk->model().rowCount(created); ++row) {
        m_desk->selectIndex(m_desk->model().index(row, 0, created));
        FillAndLeave();
    }
    // One in five stays open, so that later steps meet a window in the middle of an edit.
    if (Chance(80))
        m_desk->save();
}

void Walker::Edit()
{
    Select();
    FillAndLeave();
    if (Chance(30))
        m_desk->enter(Chance(50) ? "Measurement.locId" : "Measurement.primaryLocId",
                      QString::number(Below(12)));
    // Any node may be given as the parent, even one of a class that does not fit.
    if (Chance(20))
        for (const char* path : {"Equipment.EquipmentContainerKey", "Region.RegionKey", "Measurement.PSRKey"})
            m_desk->enter(path, PickAny().data(CimKeyRole));
    if (Chance(70))
        m_desk->save();
}

void Walker::Delete()
{
    const bool large = m_desk->outline().size() > largeNetwork;
    // In a small tree a node without a Container() is let through by a one in twenty chance, which
    // spares the network. The question that follows is left to AnswerAll().
    m_desk->selectIndex(Pick([&](const myCimNode* node) { return large || node->Container() || Chance(5); }));
    m_desk->trigger("Удалить");
}

void Walker::Carry()
{
    Select();
    const QModelIndex source = m_desk->tree()->currentIndex();
    // Read before the cut and before the window changes. The target is sought among nodes of this
    // class, so that a paste has a fitting place to go.
    const myCimNode* owner = source.isValid() ? m_desk->model().GetNode(source)->Owner() : nullptr;
    const QString ownerClass = owner ? owner->Class() : "Region";
    m_desk->trigger(Chance(50) || m_desk->outline().size() > largeNetwork ? cut : copy);
    // The window is drawn again in one case of five, and half of those draws give the same one, so
    // about one paste in ten happens in another window than its copy.
    m_desk = Chance(80) ? m_desk : m_desks[Below(2)].get();
    m_desk->selectIndex(
        Pick([&](const myCimNode* node) { return node->Class() == ownerClass || Chance(3); }));
    m_desk->trigger(Chance(70) ? paste : "Вставить без топологических связей");
}

void Walker::Drag()
{
    const QPersistentModelIndex source = PickAny();
    if (!source.isValid())
        return;
    // Starting the drag tells the rows whether they take it.
    delete m_desk->model().mimeData({source});
    const QModelIndex target = Pick([&](const myCimNode* node) {
        return m_desk->model().flags(m_desk->model().GetIndex(node)).testFlag(Qt::ItemIsDropEnabled);
    });
    if (source.isValid())
        m_desk->dragIndexes({source}, Chance(90) ? target : QModelIndex());
}

void Walker::Connect()
{
    CZevCimConfig& window = m_desk->window();
    m_desk->selectIndex(
        Pick([&](const myCimNode* node) { return window.GetTerminalsAtClassName(node->Class()); }));
    const auto terminals = window.m_Terminal.Run(ByParent, window.m_passport.CurrentKey());
    if (terminals.empty())
        return;
    const QString terminal = window.m_Terminal.Text(terminals[Below(int(terminals.size()))], 0);
    Touch(terminal);
    ClickOnTerminal(*m_desk, terminal, Chance(60) ? "toolBut_connect" : "toolBut_disconnect");
    if (!m_desk->message().isEmpty())
        m_desk->answer(true);
    // The other end comes from the server's table, so this window may not have loaded it. Sorting
    // by rowid lets a replay draw the same key.
    if (const QStringList all = m_rig.Rows("SELECT KeyLink FROM Terminal ORDER BY rowid"); !all.isEmpty()) {
        const QString chosen = all[Below(all.size())];
        Touch(chosen);
        ChooseTerminal(*m_desk, chosen);
    }
    if (Chance(70))
        m_desk->save();
}

void Walker::Plan()
{
    if (m_desk->outline().size() > largeNetwork)
        return;
    m_desk->selectIndex(PickAny());
    m_desk->trigger("Создать сигналы");
    if (const QDialog* dialog = m_desk->dialog("CPopCreateMeasurements"))
        dialog->findChild<QAbstractButton*>("toolBut_Reload")->click();
}

// One other client moves things about faster than the windows hear of it.
void Walker::Churn()
{
    // A table, its field that names the parent, and the table the parent is drawn from. Equipment
    // has three kinds of parent in one field.
    static const char* const links[][3] = {
        {"Equipment", "EquipmentContainerKey", "Bay"},
        {"Equipment", "EquipmentContainerKey", "Line"},
        {"Equipment", "EquipmentContainerKey", "Substation"},
        {"Bay", "VoltageLevelKey", "VoltageLevel"},
        {"VoltageLevel", "SubstationKey", "Substation"},
        {"Measurement", "PSRKey", "Equipment"},
        {"Measurement", "PSRKey", "Substation"},
        {"RatioTapChanger", "PowerTransformerEndKey", "PowerTransformerEnd"}};
    const auto anyOf = [&](const QString& table) {
        const QString key = AnyRow("SELECT KeyLink FROM " + table + " ORDER BY rowid");
        return key.isEmpty() ? "none" : key;
    };
    // About six objects move per step (0.85 / 0.15). The inner loop sends the same one on to
    // further parents with no settling in between, so a window can hear of a place already left.
    while (Chance(85)) {
        const auto& [table, field, parents] = links[Below(std::size(links))];
        const QString key = anyOf(table);
        do {
            const QString parent = anyOf(parents);
            Touch(key + '>' + parent);
            m_rig.Write({QString("update %1 %2; %3=%4").arg(table, key, field, parent)});
        } while (Chance(40));
    }
}

// A row of the query, its columns joined by '|'; empty when there is none.
QString Walker::AnyRow(const QString& sql)
{
    // The query has to sort its rows, or a replay could get another one from the same number.
    const QStringList rows = m_rig.Rows(sql);
    return rows.isEmpty() ? QString() : rows[Below(rows.size())];
}

QString Walker::NewKey()
{
    QString key;
    // Four draws of 32 bits, padded to eight digits each, make a 32-digit key. It comes from the
    // walk's generator because these rows are written without a window.
    for (int part = 0; part < 4; ++part)
        key += QString::number(m_random(), 16).rightJustified(8, '0').toUpper();
    return key;
}

QStringList Walker::NewMeasurement(const QString& key, const QString& object)
{
    const bool analog = Chance(60);
    const QString className = analog ? "Analog" : "Discrete";
    // One key ties the three rows together. The locId is one above the highest stored: 8 after 7,
    // and 1 in an empty table.
    return {QString("insert IdentifiedObject %1; ClassName=%2; name_=%3")
                .arg(key, className, analog ? "Ток" : "Положение"),
            QString("insert Measurement %1; PSRKey=%2; locId=%3; MeasurementCategoryKey=%4")
                .arg(key, object, m_rig.Query("SELECT COALESCE(MAX(locId), 0) + 1 FROM Measurement"),
                     analog ? "MC_TI" : "MC_TS"),
            QString("insert %1 %2").arg(className, key)};
}

// An object's rows from the class table to the root one; "key|class" names it.
QStringList Walker::Deletion(const QString& keyAndClass, const QString& rootTable)
{
    // With "K|Analog" and "Measurement" the lines delete K from Analog, then from Measurement,
    // then from IdentifiedObject, so the row common to all classes goes last.
    const QString key = keyAndClass.section('|', 0, 0), className = keyAndClass.section('|', 1);
    QStringList lines;
    for (const QString& table : {className, rootTable, QString("IdentifiedObject")})
        lines << QString("delete %1 %2").arg(table, key);
    return lines;
}

void Walker::Send(const QString& what, const QStringList& lines)
{
    Touch(what);
    // A refusal is no failure here, since keys are drawn without regard to whether the change is
    // allowed. It enters the trace, so a replay must be refused at the same place.
    if (!m_rig.Write(lines))
        Touch("refused");
}

void Walker::RenameAny()
{
    const QString key = AnyRow("SELECT KeyLink FROM IdentifiedObject ORDER BY rowid");
    const QString name = QStringList{"", "Новое имя", "б, в", "Ток 2", "Я"}[Below(5)];
    Send("name " + key, {QString("update IdentifiedObject %1; name_=%2").arg(key, name)});
}

void Walker::AddMeasurement()
{
    const QString object = AnyRow("SELECT KeyLink FROM Equipment ORDER BY rowid");
    if (object.isEmpty())
        return;
    const QString key = NewKey();
    Send("+" + key + '>' + object, NewMeasurement(key, object));
}

// A bay with a breaker and its measurement, in one block whose lines come in any order.
void Walker::AddBay()
{
    const QString level = AnyRow("SELECT KeyLink || '|' || COALESCE(BaseVoltageKey, '') FROM VoltageLevel "
                                 "ORDER BY rowid");
    if (level.isEmpty())
        return;
    const QString bay = NewKey(), breaker = NewKey(), terminal = NewKey(), measurement = NewKey();
    QStringList lines{
        QString("insert IdentifiedObject %1; ClassName=Bay; name_=Ячейка %2").arg(bay).arg(Below(30)),
        QString("insert Bay %1; VoltageLevelKey=%2; xrb_cellNumber=%3")
            .arg(bay, level.section('|', 0, 0))
            .arg(Below(30)),
        QString("insert IdentifiedObject %1; ClassName=Breaker; name_=В-%2").arg(breaker).arg(Below(30)),
        QString("insert Equipment %1; EquipmentContainerKey=%2; BaseVoltageKey=%3")
            .arg(breaker, bay, level.section('|', 1)),
        QString("insert Breaker %1").arg(breaker),
        QString("insert Terminal %1; ConductingEquipmentKey=%2; sequencenumber=1; earthingCapability=0")
            .arg(terminal, breaker)};
    lines << NewMeasurement(measurement, breaker);
    // Nine lines in random order, so the terminal may come before its breaker and the breaker
    // before its bay. The shuffle draws from the walk's generator and repeats with the seed.
    std::shuffle(lines.begin(), lines.end(), m_random);
    Send(QString("+bay %1 %2 %3>%4").arg(bay, breaker, measurement, level.section('|', 0, 0)), lines);
}

void Walker::DeleteMeasurement()
{
    const QString measurement = AnyRow("SELECT m.KeyLink || '|' || i.ClassName FROM Measurement m "
                                       "JOIN IdentifiedObject i ON i.KeyLink = m.KeyLink ORDER BY m.rowid");
    if (!measurement.isEmpty())
        Send("-" + measurement.section('|', 0, 0), Deletion(measurement, "Measurement"));
}

void Walker::DeleteSwitch()
{
    const QString device = AnyRow("SELECT e.KeyLink || '|' || i.ClassName FROM Equipment e "
                                  "JOIN IdentifiedObject i ON i.KeyLink = e.KeyLink "
                                  "WHERE i.ClassName IN ('Breaker', 'Disconnector') ORDER BY e.rowid");
    if (device.isEmpty())
        return;
    QStringList lines;
    // The measurements go in the same block and before the device, so that none of them is left
    // pointing to a deleted object.
    for (const QString& measurement :
         m_rig.Rows(QString("SELECT m.KeyLink || '|' || i.ClassName FROM Measurement m "
                            "JOIN IdentifiedObject i ON i.KeyLink = m.KeyLink WHERE m.PSRKey = '%1' "
                            "ORDER BY m.rowid")
                        .arg(device.section('|', 0, 0))))
        lines << Deletion(measurement, "Measurement");
    Send("-" + device.section('|', 0, 0), lines + Deletion(device, "Equipment"));
}

void Walker::MoveBay()
{
    const QString bay = AnyRow("SELECT KeyLink FROM Bay ORDER BY rowid");
    const QString level = AnyRow("SELECT KeyLink FROM VoltageLevel ORDER BY rowid");
    if (!bay.isEmpty() && !level.isEmpty())
        Send(bay + '>' + level, {QString("update Bay %1; VoltageLevelKey=%2").arg(bay, level)});
}

// And another edits the model as an engineer would.
void Walker::Client()
{
    static void (Walker::*const blocks[])() = {&Walker::RenameAny,    &Walker::AddMeasurement,
                                               &Walker::AddBay,       &Walker::DeleteMeasurement,
                                               &Walker::DeleteSwitch, &Walker::MoveBay};
    // At least one block, and with 60 % another each time: 1 / 0.4, or two and a half on average.
    do
        (this->*blocks[Below(std::size(blocks))])();
    while (Chance(60));
}

// A new window has everything unopened again.
void Walker::Reopen()
{
    if (!Chance(30))
        return;
    std::unique_ptr<Desk>& slot = m_desks[Below(2)];
    Touch(QString("window %1").arg(&slot - m_desks));
    m_saves += slot->link().sent.count("update");
    // The new window is built while the old one still lives. m_desk may have pointed to the old
    // one, so it is set anew.
    slot = std::make_unique<Desk>(m_rig, &slot == m_desks ? Desk::WithModelTester : Desk::Plain);
    m_desk = slot.get();
}

// Some questions stay open while other things happen.
void Walker::AnswerAll()
{
    if (!m_desk->message().isEmpty() && Chance(85))
        m_desk->answer(true);
    if (const QDialog* question = m_desk->dialog("CPopAskTopologyDragDrop"); question && Chance(50))
        question->findChild<QRadioButton*>("rB_Without")->click();
    for (const char* name : {"CPopAskTopologyDragDrop", "CPopSelectTerminal", "CPopCreateMeasurements"})
        if (m_desk->dialog(name) && Chance(70))
            m_desk->answerDialog(name, Chance(80));
    if (m_desk->window().IsEdit() && m_desk->dialog("CPopMessageBoxErrors")) {
        m_desk->dialog("CPopMessageBoxErrors")->close();
        m_desk->cancel();
    }
}

void Walker::Trace(const QString& line)
{
    // Kept even when not printed, because the test compares the traces of two walks. The flush
    // leaves the last step readable if the process dies.
    m_trace << line;
    if (qEnvironmentVariableIsSet("ZEV_WALK_TRACE"))
        std::cerr << line.toStdString() << std::endl;
}

void Walker::Step(int step)
{
    // A name listed twice has twice the weight: open comes up in 2 of 23 draws, sort in 1. Adding,
    // removing or reordering rows gives each seed another walk.
    static const std::pair<const char*, void (Walker::*)()> moves[] = {
        {"open", &Walker::Open},     {"open", &Walker::Open},       {"sort", &Walker::Sort},
        {"search", &Walker::Search}, {"select", &Walker::Select},   {"create", &Walker::Create},
        {"create", &Walker::Create}, {"edit", &Walker::Edit},       {"edit", &Walker::Edit},
        {"cancel", &Walker::Cancel}, {"delete", &Walker::Delete},   {"carry", &Walker::Carry},
        {"carry", &Walker::Carry},   {"drag", &Walker::Drag},       {"drag", &Walker::Drag},
        {"plan", &Walker::Plan},     {"connect", &Walker::Connect}, {"lag", &Walker::Lag},
        {"spoil", &Walker::Spoil},   {"churn", &Walker::Churn},     {"client", &Walker::Client},
        {"client", &Walker::Client}, {"reopen", &Walker::Reopen}};
    // The trace shows this number even if the move goes on to another window; the questions
    // answered and the check below then concern that one.
    const int window = Below(2);
    m_desk = m_desks[window].get();
    const auto& [name, move] = moves[Below(std::size(moves))];
    m_touched.clear();
    (this->*move)();
    AnswerAll();
    Rig::Settle();
    Trace(QString("%1 %2 %3 %4").arg(step).arg(window).arg(name, m_touched.join(' ')).trimmed());
    EXPECT_EQ(m_desk->inconsistencies(), QStringList()) << name;
}

void Walker::Check()
{
    // Both links are put right before anything is compared, and settling waits for both, because a
    // late change from one window must reach the other too.
    for (const auto& desk : m_desks) {
        desk->link().Heal();
        desk->link().DeliverLate();
        desk->link().HoldEvents(false);
    }
    Rig::Settle();
    for (const auto& window : m_desks) {
        Desk& desk = *window;
        SCOPED_TRACE(QString("window %1").arg(&window - m_desks).toStdString());
        desk.cancel();
        // A container that could not be kept in step is fetched again at its next use.
        for (const QString& line : desk.outline())
            if (const QModelIndex index = desk.model().MatchByKey(line.section(' ', 0, 0));
                desk.model().rowCount(index))
                desk.window().AddEquipmAndMeasForPSR(index, nullptr, false);
        ExpectInStep(desk, m_rig);
    }
    EXPECT_EQ(m_rig.Problems(), QStringList());
    // The whole dump shrinks to one line of the trace, so two walks with equal choices but unequal
    // data still differ.
    Trace("model " +
          QCryptographicHash::hash(m_rig.Dump().join('\n').toUtf8(), QCryptographicHash::Md5).toHex());
}

// Walks from a seed and gives the trace of every step.
QStringList Walk(unsigned seed, int steps)
{
    const SeededKeys keys(seed);
    std::mt19937 random(seed);
    QStringList trace;
    int saves = 0;
    const int perCheck = StepsPerCheck();
    // A network ends at a check, so that no lag outlasts it.
    const int perNetwork = (stepsPerNetwork + perCheck - 1) / perCheck * perCheck;
    // The steps per network are rounded up to a multiple of perCheck: 50 gives 400, 150 gives (400
    // + 149) / 150 * 150 = 450. The inner loop advances step; the outer one brings a new network.
    for (int step = 0; step < steps;) {
        Walker walker(random, trace);
        do {
            walker.Step(++step);
            if (step % perCheck == 0)
                walker.Check();
            // Stops at the first failure, because later steps would build on a broken state; seed
            // and step are what a replay needs.
            if (testing::Test::HasFailure()) {
                ADD_FAILURE() << "seed " << seed << ", at step " << step;
                return trace;
            }
        } while (step < steps && step % perNetwork != 0);
        saves += walker.Saves();
    }
    std::cout << "seed " << seed << ": " << steps << " steps sent " << saves << " blocks\n";
    // Guards against a walk in which little happens: 200 steps must send more than 20 blocks.
    EXPECT_GT(saves, steps / 10);
    return trace;
}

} // namespace

TEST(RandomWalk, WindowsAndModelStaySound)
{
    if (qEnvironmentVariableIsSet("ZEV_WALK_SEED")) {
        const int steps = qEnvironmentVariableIsSet("ZEV_WALK_STEPS")
                              ? qEnvironmentVariableIntValue("ZEV_WALK_STEPS")
                              : 400;
        Walk(unsigned(qEnvironmentVariableIntValue("ZEV_WALK_SEED")), steps);
        return;
    }
    // Two short walks, each taken twice: a failure found by a seed can be traced back.
    for (const unsigned seed : {1u, 2u}) {
        const QStringList first = Walk(seed, 200);
        // A failed walk returns early with a short trace, so comparing it would add nothing.
        ASSERT_FALSE(testing::Test::HasFailure());
        EXPECT_EQ(Walk(seed, 200), first) << "seed " << seed;
    }
}
