// Packed tables, record texts, script values and messages: round trips and damaged bytes.
#include "CTQArray.h"
#include "Wire.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

// Packs tables, records, script values and messages, reads them back and checks that damaged bytes
// are refused. The shared table holds one inserted and one deleted record, with marked, empty and
// null cells and a number beyond 32 bits, so that a round trip has each of these to lose.
struct Packing : testing::Test {
    Packing()
    {
        t.AddFields(
            {{"KeyLink", fldChar}, {"name_", fldMemo}, {"on", fldBool}, {"big", fldInt64}, {"u", fldDouble}});
        t.SetKeys({"KeyLink", {"name_;on", keyNoCase}});
        t.Add({{0, "b"}, {"name_", "Шина"}, {"on", true}, {"big", 1LL << 40}, {"u", 0.4}}, recInsert);
        // The name is set but empty, while "u" is never set and stays null.
        t.Add({{0, "a"}, {"name_", ""}}, recDelete);
    }

    QByteArray PackedValue() const
    {
        CVar value;
        CVarSetArr(&value, 3);
        // The length is given because the text has a zero byte in the middle.
        CVarSetStr(&value.items[0], "a\0b", 3);
        CVarSetInt(&value.items[1], -5);
        value.items[2].type = varTable;
        // The table still belongs to t, so the deleter does nothing.
        value.items[2].table = {t.table, [](TQArray*) {}};
        return QByteArray::fromStdString(CVarToBuff(&value));
    }

    CTQArray t;
};

TEST_F(Packing, ATableComesBackWithOrWithoutItsChanges)
{
    CTQArray back;
    ASSERT_TRUE(back.Unpack(t.Pack()));
    EXPECT_EQ(back.Pack(), t.Pack());
    // Key 1 ignores case, so "ШИНА" finds "Шина".
    EXPECT_EQ(back.Int(back.Seek(1, {"ШИНА", true}), "big"), 1LL << 40);
    // "a" was added second but comes first by KeyLink.
    EXPECT_TRUE(TQRGetFlags(back.First()) == recDelete && back.IsMarked(back.First(), "name_"));
    EXPECT_TRUE(!back.IsNull(back.First(), "name_") && back.IsNull(back.First(), "u"));

    // Packed with 0, the records keep their values but lose flags and marks.
    ASSERT_TRUE(back.Unpack(t.Pack(), 0));
    EXPECT_TRUE(TQRGetFlags(back.First()) == 0 && !back.IsMarked(back.First(), "name_"));
}

TEST_F(Packing, ATableWithoutKeysGetsOneThatListsButDoesNotFind)
{
    TQAClearKey(t.table);
    // Records are listed through a key, so without one the table seems empty though its rows are
    // still packed.
    EXPECT_FALSE(t.HasRecords());
    ASSERT_TRUE(t.Unpack(t.Pack()));
    EXPECT_EQ(t.Count(), 2);
    // The key it gets keeps the order of adding: "b" comes before "a".
    EXPECT_EQ(t.Text(t.First(), 0), "b");
    EXPECT_FALSE(t.Find("a")) << "the first record is not the one asked for";
}

TEST_F(Packing, ARecordTextStandsAlone)
{
    ASSERT_EQ(TQRRecPack(t.table, t.Find("b"), 1, 1), tqOk);
    TQRRec rec;
    TQRTyp typ;
    ASSERT_EQ(TQRRecSet(&rec, TQRPacked(t.Find("b"), nullptr)), tqOk);
    ASSERT_EQ(TQRTypGen(&typ, "NCI", &rec), tqOk);
    // Only "b" was packed, so "a" has no text.
    EXPECT_FALSE(TQRPacked(t.Find("a"), nullptr));
    EXPECT_NE(TQRRecSet(std::make_unique<TQRRec>().get(), t.Pack()), tqOk) << "two rows are no record";

    // The record and its type must stay readable after the table has lost its rows.
    t.Clear();
    ASSERT_EQ(typ.count, 5);
    EXPECT_STREQ(TQRGetTextPtr(typ.fields, rec.data), "b");
    EXPECT_TRUE(TQRIsUser(typ.fields + 4, rec.data));
}

TEST_F(Packing, AScriptValueComesBackUnlessItIsNestedWithoutEnd)
{
    CVar value;
    ASSERT_EQ(CVarFromBuff(&value, PackedValue()), tqOk);
    ASSERT_EQ(value.items.size(), 3u);
    EXPECT_EQ(value.items[0].text, std::string("a\0b", 3));
    EXPECT_EQ(value.items[1].integer, -5);
    EXPECT_EQ(TQARecCount(value.items[2].table.get(), 0), 2);

    CVar* inner = &value;
    // Puts 100 arrays inside one another. Packing them works, but reading gives up at such depth.
    for (int depth = 0; depth < 100; ++depth, inner = &inner->items[0])
        CVarSetArr(inner, 1);
    EXPECT_EQ(CVarFromBuff(&value, CVarToBuff(&value).c_str()), tqDamaged);
}

TEST_F(Packing, DamagedBytesLeaveTheTableAsItWas)
{
    const QByteArray before = t.Pack();
    QByteArray lastCellTooLong = before;
    lastCellTooLong.back() = 'x';
    EXPECT_FALSE(t.Unpack(lastCellTooLong));
    for (const char* text : {"", "0000", "00000100", "not a table", static_cast<const char*>(nullptr)})
        EXPECT_EQ(TQXArrayUnPack(t.table, text, 1), tqDamaged);
    EXPECT_EQ(t.Pack(), before);
}

// Each reader packs again what it has read, and gives nothing for what it refuses. The sanitizers watch
// over the bytes, which lie in a buffer of their exact size.
TEST_F(Packing, NoDamageMakesAReaderLeaveItsBytes)
{
    const auto repack = [](auto unpack) {
        // A refused text gives an empty result, which the loops below take as the sign of refusal.
        return
            [unpack](const QByteArray& bytes) { return unpack(bytes) ? Pack(*unpack(bytes)) : QByteArray(); };
    };
    const auto table = [](const QByteArray& bytes) {
        CTQArray read;
        if (!read.Unpack(bytes))
            return QByteArray();
        for (int field = 0; field < read.FieldCount(); ++field)
            read.Value(read.First(), field);
        return read.Pack();
    };
    const auto value = [](const QByteArray& bytes) {
        CVar read;
        // CVarFromBuff is given no length, so the size has to be checked first.
        const bool ok = TQXPackedFits(bytes.constData(), bytes.size()) && CVarFromBuff(&read, bytes) == tqOk;
        return ok ? QByteArray::fromStdString(CVarToBuff(&read)) : QByteArray();
    };
    const std::pair<QByteArray, std::function<QByteArray(const QByteArray&)>> formats[] = {
        {t.Pack(), table},
        {PackedValue(), value},
        {Pack(WireMessage{7, {{WireRequest::Update, "Bay", "data"}, {}}}), repack(UnpackMessage)},
        {Pack(WireReply{7, wireRefused, {{wireRefused, "why", "payload"}}}), repack(UnpackReply)},
        {Pack(WireEvent{nciAdded, "key", "tbl=Bay,", "record"}), repack(UnpackEvent)},
        {Pack(WireTables{{"Bay", "1"}, {"Line", "2"}}), repack(UnpackTables)}};

    for (const auto& [whole, read] : formats) {
        EXPECT_EQ(read(whole), whole);
        for (int at = 0; at < whole.size(); ++at) {
            // Each shorter beginning, the empty one included, must be refused. The vector holds
            // exactly these bytes and fromRawData doesn't copy them, so a read past the end leaves
            // the buffer.
            const std::vector<char> cut(whole.begin(), whole.begin() + at);
            EXPECT_TRUE(read(QByteArray::fromRawData(cut.data(), at)).isEmpty());
            for (const char byte : {'\0', '\x09', '\x7F', '\xFF'}) {
                std::vector<char> spoilt(whole.begin(), whole.end());
                spoilt[size_t(at)] = byte;
                // The result isn't compared, since a changed byte can still make a valid text.
                read(QByteArray::fromRawData(spoilt.data(), whole.size()));
            }
        }
    }
}

} // namespace
