// Posts records in random order into a table with four keys and seeks each, beside in-memory SQLite with
// the same indexes. "post_ratio" and "seek_ratio" are the table's time over SQLite's; the limit is 1.5.
#include "CTQArray.h"

#include <benchmark/benchmark.h>
#include <malloc.h>
#include <sqlite3.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <random>
#include <stdexcept>

namespace {

// A measurement as the window holds it. The first four fields are the keys: two unique ones, one that
// nine records share and one that a thousand do.
const std::vector<FieldSpec> fields = {
    {"KeyLink", fldChar},     {"locId", fldInt32},   {"PSRKey", fldChar},       {"RemoteUnitKey", fldChar},
    {"TerminalKey", fldChar}, {"UnitKey", fldChar},  {"ClassName", fldMemo},    {"name_", fldMemo},
    {"work_", fldBool},       {"StateRtu", fldBool}, {"primaryLocId", fldInt32}};
// The first keyCount fields become the keys in field order, so a key's number is also its field's
// number. Measure relies on this when it seeks key number `key` with row[key].
constexpr int keyCount = 4;

// An empty text marks a number, so a cell cannot hold an empty string: it would be stored as the
// integer 0.
struct Cell {
    Cell(std::string value) : text(std::move(value)) {}
    Cell(int value) : number(value) {}
    std::string text; // empty for a number
    int number = 0;
};
using Row = std::array<Cell, 11>;

// The same seed gives the same key, which is how MakeRows lets several records share one.
std::string RandomKey(uint64_t seed)
{
    // The multiplication spreads neighbouring seeds over 64 bits and the shift keeps the upper 31,
    // so that consecutive seeds do not start the generator in neighbouring states.
    std::minstd_rand random(uint32_t(seed * 0x9E3779B97F4A7C15 >> 33));
    std::string key(32, '0');
    std::generate(key.begin(), key.end(), [&] { return "0123456789ABCDEF"[random() >> 8 & 15]; });
    return key;
}

std::vector<Row> MakeRows(int count)
{
    std::vector<Row> rows;
    for (int i = 0; i < count; ++i) {
        // Each key column draws its seeds from its own range, so that columns do not share keys by
        // design. With a count of 500000, KeyLink uses 0 to 499999, PSRKey 500000 to 555555 and
        // RemoteUnitKey 1000000 to 1000499.
        rows.push_back({RandomKey(i), i, RandomKey(count + i / 9), RandomKey(2 * count + i / 1000),
                        RandomKey(3 * count + i / 9), RandomKey(4 * count + i % 9), std::string("Analog"),
                        "Phase current number " + std::to_string(i), 1, 0, i / 2});
    }
    return rows;
}

void Require(bool condition)
{
    // Callers make the call under test inside the argument, so this must stay a function: an
    // assert would drop the calls themselves from a build with NDEBUG.
    if (!condition)
        throw std::runtime_error("a call failed or a record was not found");
}

class Table {
public:
    Table()
    {
        m_array.AddFields(fields);
        for (int key = 0; key < keyCount; ++key)
            m_array.KeyAdd(fields[key].name);
    }

    void Post(const Row& row)
    {
        TQRData* record = m_array.NewRecord();
        for (int i = 0; i < int(row.size()); ++i)
            m_array.SetVal(record, i, ToValue(row[i]));
        Require(m_array.RecPost(record));
    }

    void Seek(int key, const Cell& cell)
    {
        const TQRVar value = ToValue(cell);
        int position = 0;
        // Reading name_ makes the table reach the record's data, as column 0 does for SQLite. For
        // a shared key any of its records will do, so only the presence of the text is checked.
        Require(TQRGetTextPtr(m_array.Field("name_"), TQARecSeekV(m_array.table, key, &value, &position)));
    }

private:
    static TQRVar ToValue(const Cell& cell)
    {
        TQRVar value;
        value.isNull = false;
        // The type follows the cell and not the field: a fldChar key goes in as fldMemo, a boolean
        // as fldInt32.
        value.type = cell.text.empty() ? fldInt32 : fldMemo;
        value.int32 =
            cell.text.empty() ? cell.number : int32_t(cell.text.size()); // a text's length lies here too
        // The text is borrowed from the cell, so the value may be used only while the cell lives
        // unchanged.
        value.text = cell.text.data();
        return value;
    }

    CTQArray m_array;
};

class Sqlite {
public:
    Sqlite()
    {
        Require(sqlite3_open(":memory:", &m_db) == SQLITE_OK);
        std::string columns, places;
        for (const FieldSpec& field : fields) {
            columns += std::string(",") + field.name;
            places += ",?";
        }
        // The list was built with a comma before each name, and substr(1) drops the first one.
        Execute("PRAGMA journal_mode = OFF; CREATE TABLE t(" + columns.substr(1) + ")");
        // The indexes are created while the table is empty, so each insert pays for keeping all
        // four up to date, as a post into Table does.
        for (int key = 0; key < keyCount; ++key) {
            const std::string name = fields[key].name;
            Execute("CREATE INDEX by_" + name + " ON t(" + name + ")");
            m_seeks[key] = Prepare("SELECT name_ FROM t WHERE " + name + " = ? LIMIT 1");
        }
        m_insert = Prepare("INSERT INTO t VALUES(" + places.substr(1) + ")");
        // One transaction spans all the posts and seeks; otherwise each insert would be a
        // transaction of its own.
        Execute("BEGIN");
    }

    ~Sqlite()
    {
        // sqlite3_close refuses a connection that still has statements. Asking for the first
        // remaining one each time finds them all without a list here.
        while (sqlite3_stmt* statement = sqlite3_next_stmt(m_db, nullptr))
            sqlite3_finalize(statement);
        sqlite3_close(m_db);
    }

    void Post(const Row& row)
    {
        // SQLite counts parameters from 1, fields here count from 0.
        for (int i = 0; i < int(row.size()); ++i)
            Bind(m_insert, i + 1, row[i]);
        Require(sqlite3_step(m_insert) == SQLITE_DONE);
        // A statement that has been stepped takes no new bindings until it is reset.
        sqlite3_reset(m_insert);
    }

    void Seek(int key, const Cell& cell)
    {
        Bind(m_seeks[key], 1, cell);
        Require(sqlite3_step(m_seeks[key]) == SQLITE_ROW && sqlite3_column_text(m_seeks[key], 0));
        sqlite3_reset(m_seeks[key]);
    }

private:
    static void Bind(sqlite3_stmt* statement, int place, const Cell& cell)
    {
        // SQLITE_STATIC makes SQLite read the cell's own bytes without copying, so the row must
        // stay in place until the step is done.
        if (cell.text.empty())
            sqlite3_bind_int(statement, place, cell.number);
        else
            sqlite3_bind_text(statement, place, cell.text.data(), int(cell.text.size()), SQLITE_STATIC);
    }

    void Execute(const std::string& sql)
    {
        Require(sqlite3_exec(m_db, sql.c_str(), nullptr, nullptr, nullptr) == SQLITE_OK);
    }

    sqlite3_stmt* Prepare(const std::string& sql)
    {
        sqlite3_stmt* statement = nullptr;
        Require(sqlite3_prepare_v2(m_db, sql.c_str(), -1, &statement, nullptr) == SQLITE_OK);
        return statement;
    }

    sqlite3* m_db = nullptr;
    sqlite3_stmt* m_insert = nullptr;
    std::array<sqlite3_stmt*, keyCount> m_seeks{};
};

template <typename Action>
double Seconds(const std::vector<Row>& rows, Action action)
{
    const auto start = std::chrono::steady_clock::now();
    std::for_each(rows.begin(), rows.end(), action);
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

size_t HeapInUse()
{
    const auto heap = mallinfo2();
    // Large blocks are mapped separately and counted in hblkhd only, so both figures are needed.
    return heap.uordblks + heap.hblkhd;
}

struct Cost {
    double post;
    double seek;
    double bytesPerRecord;
};

template <typename Store>
Cost Measure(std::vector<Row>& rows)
{
    std::mt19937 random(1);
    // The call before left the rows shuffled. Sorting by the unique locId and seeding the
    // generator with a constant gives both stores the same order of posts and of seeks.
    std::sort(rows.begin(), rows.end(), [](const Row& a, const Row& b) { return a[1].number < b[1].number; });
    std::shuffle(rows.begin(), rows.end(), random);

    Cost cost{};
    // Taken before the store is constructed, so that its fixed memory counts too.
    const size_t heapBefore = HeapInUse();
    Store store;
    cost.post = Seconds(rows, [&](const Row& row) { store.Post(row); });
    cost.bytesPerRecord = double(HeapInUse() - heapBefore) / double(rows.size());

    // A new order, so that the seeks do not follow the order in which the records were allocated.
    std::shuffle(rows.begin(), rows.end(), random);
    cost.seek = Seconds(rows, [&](const Row& row) {
        for (int key = 0; key < keyCount; ++key)
            store.Seek(key, row[key]);
    });
    return cost;
}

void PostAndSeek(benchmark::State& state)
{
    std::vector<Row> rows = MakeRows(int(state.range(0)));
    for (auto _ : state) {
        const Cost table = Measure<Table>(rows);
        const Cost sqlite = Measure<Sqlite>(rows);
        // Only the table's time is reported as the iteration's; SQLite's enters through the
        // ratios.
        state.SetIterationTime(table.post + table.seek);
        state.counters = {{"post_s", table.post},
                          {"post_ratio", table.post / sqlite.post},
                          {"seek_s", table.seek},
                          {"seek_ratio", table.seek / sqlite.seek},
                          {"bytes_per_record", table.bytesPerRecord}};
    }
}

} // namespace

BENCHMARK(PostAndSeek)->Arg(500000)->Iterations(1)->UseManualTime()->Unit(benchmark::kSecond);
BENCHMARK_MAIN();
