// The real window on generated networks. Every figure is a ratio within this one run; the times include the
// events, the layout and the painting that the work causes.
#include "Desk.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QLoggingCategory>
#include <QStandardItemModel>

#include <chrono>
#include <iostream>
#include <malloc.h>

namespace {

constexpr int smallSize = 10;
// 25 times the small size: a cost that does not depend on the size gives a ratio near 1, a
// proportional one a ratio near 25.
constexpr int largeSize = 250;
// Also the number of unopened substations that each Network keeps, as every repetition of
// OpenOneMore uses one up.
constexpr int repeats = 7;

template <class Work>
double Seconds(const Work& work)
{
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// `measure` takes the number of the repetition and gives seconds.
template <class Measure>
double Median(int count, const Measure& measure)
{
    std::vector<double> times;
    for (int i = 0; i < count; ++i)
        times.push_back(measure(i));
    std::sort(times.begin(), times.end());
    // The middle of an odd count, the upper middle of an even one: the fourth smallest of 7, the
    // third of 4. The count must be at least 1.
    return times[times.size() / 2];
}

double HeapInUse()
{
    const auto heap = mallinfo2();
    // As a double, so that a difference of two readings can be negative instead of wrapping round.
    return double(heap.uordblks + heap.hblkhd);
}

QString Substation(int number)
{
    // Padded to four digits, so 7 becomes "ПС 0007"; the numbers start at 1.
    return QString("ПС %1").arg(number, 4, 10, QChar('0'));
}

ModelContent Generated(int substations, int equipment = 200)
{
    return {ModelContent::Generated, substations, equipment};
}

// A window with `opened` substations open, and a few more to open.
struct Network {
    explicit Network(int openedCount)
        : opened(openedCount), rig(Generated(opened + repeats)), heapBefore(HeapInUse()),
          desk(rig, Desk::Plain)
    {
        for (int number = 1; number <= opened; ++number)
            desk.open(Substation(number));
        objects = desk.window().m_Equipment.Count() + desk.window().m_Measurement.Count();
        heapOfWindow = HeapInUse() - heapBefore;
    }

    // In view, so that both sizes paint what changes.
    QModelIndex Show(const QModelIndex& index)
    {
        desk.tree()->scrollTo(index, QAbstractItemView::PositionAtCenter);
        // Handles the events of the scrolling here, before the caller starts its clock.
        Rig::Settle();
        return index;
    }

    QModelIndex Breaker(int number)
    {
        myCimNode* found = nullptr;
        desk.model().GetNode(desk.at(Substation(1)))->ForEach([&](myCimNode* node) {
            // Only breakers count down, because && skips the decrement for other classes. For 2
            // the first two breakers see 2 and 1 and the third sees 0; later ones see negative
            // numbers and do not match.
            if (node->Class() == "Breaker" && number-- == 0)
                found = node;
        });
        return desk.model().GetIndex(found);
    }

    // The order of the members matters: heapBefore is read after the rig is built and before the
    // desk, so heapOfWindow leaves the rig out. On destruction the desk goes before the rig it was
    // given.
    int opened;
    Rig rig;
    double heapBefore;
    Desk desk;
    int objects = 0;
    double heapOfWindow = 0;
};

std::unique_ptr<Network> networks[2];

Network& Of(int size)
{
    // Any size but largeSize lands in slot 0, where the first caller decides the size, so pass
    // only the two constants. A network is built on first use and then shared, with whatever the
    // benchmarks before have changed in it.
    std::unique_ptr<Network>& network = networks[size == largeSize];
    if (!network)
        network = std::make_unique<Network>(size);
    return *network;
}

void Report(benchmark::State& state, double seconds, double reference)
{
    // The work has been measured already; the loop only hands over the result, and relies on Once
    // for its single iteration.
    for (auto _ : state)
        state.SetIterationTime(seconds);
    state.counters = {{"reference_ms", reference * 1000}, {"ratio", seconds / reference}};
}

template <class Measure>
void LargeAgainstSmall(benchmark::State& state, int count, const Measure& measure)
{
    const auto on = [&](Network& network) {
        return Median(count, [&](int i) { return measure(network, i); });
    };
    // The small network is the reference: a median of 2 ms there and 3 ms in the large one give a
    // ratio of 1.5.
    const double small = on(Of(smallSize));
    Report(state, on(Of(largeSize)), small);
}

void CopyNames(const myCimNode* node, QStandardItem* item)
{
    for (const auto& child : node->children) {
        auto* copy = new QStandardItem(GetName(child.get()));
        // The copy gets its children before it is appended, so the model is not notified for each
        // of them. appendRow takes ownership.
        CopyNames(child.get(), copy);
        item->appendRow(copy);
    }
}

void MemoryPerObject(benchmark::State& state)
{
    const Network& large = Of(largeSize);
    for (auto _ : state)
        state.SetIterationTime(0);
    // Both figures date from the network's construction, so substations that OpenOneMore adds
    // later do not distort them.
    state.counters = {{"objects", large.objects}, {"bytes_per_object", large.heapOfWindow / large.objects}};
}

void OpenOneMore(benchmark::State& state)
{
    LargeAgainstSmall(state, repeats, [](Network& network, int i) {
        // Each repetition takes a substation not opened before: 251 to 257 in the large network. A
        // second run in the same process would find them open.
        const QModelIndex index = network.Show(network.desk.at(Substation(network.opened + 1 + i)));
        return Seconds([&] {
            network.desk.tree()->expand(index);
            Rig::Settle();
        });
    });
}

// With the argument 1 each new name also takes the object to the other end of its siblings.
void RenameEvent(benchmark::State& state)
{
    LargeAgainstSmall(state, 31, [&](Network& network, int i) {
        // Looked up anew each time, since the rename before may have moved rows.
        const QModelIndex index = network.Show(network.Breaker(0));
        // The number makes every name new, so that no repetition is without a change. With the
        // argument 1 the names alternate: "Я-0", "В-1", "Я-2".
        const QString name = (state.range(0) && i % 2 == 0 ? "Я-" : "В-") + QString::number(i);
        network.rig.Write(
            {"update IdentifiedObject " + index.data(CimKeyRole).toString() + "; name_=" + name});
        // The write itself stays outside the clock; what is timed is the window's handling of the
        // pending events.
        return Seconds(Rig::Settle);
    });
}

void SelectOne(benchmark::State& state)
{
    LargeAgainstSmall(state, 31, [](Network& network, int i) {
        // Another breaker each time, as selecting the current one again would leave little to do.
        // The first substation must therefore hold at least 31.
        const QModelIndex index = network.Show(network.Breaker(i));
        return Seconds([&] { network.desk.selectIndex(index); });
    });
}

void FindLastByKey(benchmark::State& state)
{
    constexpr int lookUps = 10000;
    const CimConfTreeModel& model = Of(largeSize).desk.model();
    const myCimNode* last = model.GetRootNode();
    // Following the last child down to a leaf gives the node that a depth-first scan reaches last,
    // the longest way for match.
    while (!last->children.empty())
        last = last->children.back().get();
    const QString key = last->Key();

    // One indexed lookup is too short for the clock, so many are timed together and divided below.
    const double indexed = Seconds([&] {
        for (int i = 0; i < lookUps; ++i)
            benchmark::DoNotOptimize(model.MatchByKey(key));
    });
    const double scanned = Seconds([&] {
        model.match(model.index(0, 0), CimKeyRole, key, 1,
                    Qt::MatchFixedString | Qt::MatchWrap | Qt::MatchRecursive);
    });
    Report(state, indexed / lookUps, scanned);
    // Added after Report, which assigns the whole set of counters and would discard it.
    state.counters["times_faster"] = scanned / (indexed / lookUps);
}

void SortWholeTree(benchmark::State& state)
{
    Desk& desk = Of(largeSize).desk;
    QStandardItemModel names;
    CopyNames(desk.model().GetRootNode(), names.invisibleRootItem());
    // The direction alternates so that each sort has to turn the order round instead of meeting
    // sorted rows.
    const auto order = [](int i) { return i % 2 ? Qt::AscendingOrder : Qt::DescendingOrder; };
    const double own = Median(4, [&](int i) {
        return Seconds([&] {
            desk.tree()->sortByColumn(0, order(i));
            Rig::Settle();
        });
    });
    Report(state, own, Median(4, [&](int i) { return Seconds([&] { names.sort(0, order(i)); }); }));
}

void SearchWithoutHit(benchmark::State& state)
{
    const QString text = "такого нет";
    Desk& desk = Of(largeSize).desk;
    QStandardItemModel names;
    CopyNames(desk.model().GetRootNode(), names.invisibleRootItem());
    const auto match = [&] {
        // With -1 hits and a text that should not occur, the match has to visit every item.
        names.match(names.index(0, 0), Qt::DisplayRole, text, -1, Qt::MatchContains | Qt::MatchRecursive);
    };
    Report(state, Median(3, [&](int) { return Seconds([&] { desk.find(text); }); }),
           Median(3, [&](int) { return Seconds(match); }));
}

void ExpandAll(benchmark::State& state)
{
    const auto on = [](int substations) {
        Rig rig(Generated(substations));
        return Median(3, [&](int) {
            // A new desk for each repetition, built outside the clock, because an expanded tree
            // would leave nothing to expand.
            Desk desk(rig, Desk::Plain);
            return Seconds([&] { desk.trigger("Раскрыть все объекты"); });
        });
    };
    const double ten = on(10);
    Report(state, on(100), ten);
}

void PasteSubstation(benchmark::State& state)
{
    const auto on = [&](int equipment) {
        Rig rig(Generated(1, equipment));
        Desk desk(rig, Desk::Plain);
        desk.select(Substation(1));
        desk.trigger("Копировать (CTRL+C)");
        // The copied substation is current, so its parent becomes the target of the paste.
        desk.selectIndex(desk.tree()->currentIndex().parent());
        const double seconds =
            Median(3, [&](int) { return Seconds([&] { desk.trigger("Вставить (CTRL+V)"); }); });
        // One substation and three pastes make 4. Without this check a paste that did nothing
        // would pass as a very fast one.
        if (desk.window().m_Substation.Count() != 4)
            state.SkipWithError("the paste failed");
        return seconds;
    };
    const double usual = on(200);
    Report(state, on(2000), usual);
}

void Once(benchmark::internal::Benchmark* benchmark)
{
    benchmark->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);
}

} // namespace

// By default they run in this order, and those after OpenOneMore see its additional substations
// open.
BENCHMARK(ExpandAll)->Apply(Once);
BENCHMARK(PasteSubstation)->Apply(Once);
BENCHMARK(MemoryPerObject)->Apply(Once);
BENCHMARK(OpenOneMore)->Apply(Once);
BENCHMARK(RenameEvent)->Arg(0)->Arg(1)->Apply(Once);
BENCHMARK(SelectOne)->Apply(Once);
BENCHMARK(FindLastByKey)->Apply(Once);
BENCHMARK(SortWholeTree)->Apply(Once);
BENCHMARK(SearchWithoutHit)->Apply(Once);

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    // Has to be set before QApplication is constructed, which picks the platform; a choice from
    // the environment is kept.
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    const QApplication application(argc, argv);
    QLoggingCategory::setFilterRules("*.debug=false");
    // The offscreen platform complains about every window-manager feature that it lacks.
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString& text) {
        if (!text.startsWith("This plugin does not support"))
            std::cerr << text.toStdString() << '\n';
    });
    benchmark::RunSpecifiedBenchmarks();
    // The windows must go while the application object still exists; left to static destruction,
    // they would outlive it.
    for (auto& network : networks)
        network.reset();
}
