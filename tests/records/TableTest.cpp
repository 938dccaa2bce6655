// Tables: the order of keys, the life of records, and values.
#include "CTQArray.h"
#include "Win1251.h"

#include <gtest/gtest.h>

#include <QStringList>
#include <QTextCodec>

#include <cmath>
#include <random>

namespace {

// The fixture gives a test an empty table of five fields and five keys. The tests change it
// through CTQArray and through the TQ functions on the same t.table, so both views must agree. A
// record is known by its pointer: what Add returns is compared with what Find, Seek, Records and
// RecPost return later. The last test stands apart and holds the Windows-1251 conversions against
// Qt's codec.
struct Table : testing::Test {
    Table()
    {
        t.AddFields({{"KeyLink", fldChar},
                     {"parent", fldChar},
                     {"name_", fldMemo},
                     {"n", fldInt32},
                     {"u", fldDouble}});
        // Tests name keys by their place here: 0 KeyLink, 1 parent, 2 name_ without regard to
        // case, 3 parent then n, 4 u. A change of this order breaks the bare numbers in Records,
        // Run and Seek.
        t.SetKeys({"KeyLink", "parent", {"name_", keyNoCase}, "parent;n", "u"});
    }

    std::string Keys(const std::vector<TQRData*>& records) const
    {
        QStringList keys;
        for (TQRData* record : records)
            keys << t.Text(record, "KeyLink");
        return keys.join(' ').toStdString();
    }

    CTQArray t;
};

TEST_F(Table, KeysPutNullsFirstAndEqualValuesInOrderOfArrival)
{
    // The records arrive as c a d b e, which decides the order of equal values below. A field may
    // be given by position, and 0 is KeyLink.
    t.Add({{0, "c"}, {"parent", "SAME_HEAD_2"}, {"name_", "ЯЧЕЙКА Ё"}, {"n", 2}, {"u", 0.4}});
    t.Add({{0, "a"}, {"parent", "SAME_HEAD_2"}, {"name_", "ячейка ё"}, {"n", -1}, {"u", -10}});
    t.Add({{0, "d"}, {"parent", ""}, {"name_", "Шина"}, {"u", NAN}});
    t.Add({{0, "b"}, {"name_", "автомат"}, {"u", -0.0}});
    t.Add({{0, "e"}, {"parent", "SAME_HEAD_1"}});

    // Null comes before empty text: b has no parent, d has "". Then SAME_HEAD_1 precedes
    // SAME_HEAD_2, where c and a are equal and stay as they arrived.
    EXPECT_EQ(Keys(t.Records(1)), "b d e c a");
    EXPECT_EQ(Keys(t.Records(2)), "e b d c a");
    // The second field of the key parts c and a here: -1 goes before 2.
    EXPECT_EQ(Keys(t.Records(3)), "b d e a c");
    // The null of e comes first and the NaN of d last, with -10, -0.0 and 0.4 between.
    EXPECT_EQ(Keys(t.Records(4)), "e a b c d");
    EXPECT_EQ(Keys(t.Run(1, {})), "b");
    EXPECT_EQ(Keys(t.Run(1, "")), "d");
    EXPECT_EQ(Keys(t.Run(2, "Ячейка Ё")), "c a");
    // Zero finds the record that holds -0.0, so the two zeros count as equal.
    EXPECT_EQ(Keys(t.Run(4, 0)), "b");
    EXPECT_EQ(t.Seek(3, {"SAME_HEAD_2", "2"}), t.Find("c"));
    // Text that is no number matches nothing in the integer part of the key.
    EXPECT_FALSE(t.Seek(3, {"SAME_HEAD_2", "два"}));

    TQAKeySetOptions(t.table, 2, 0);
    t.Update(t.Find("b"), {{"name_", "бак"}}); // the key is still in its old order
    TQARecSort(t.table, 2);
    // With case counted, capitals go before small letters: Шина, ЯЧЕЙКА, then бак, ячейка.
    EXPECT_EQ(Keys(t.Records(2)), "e d c b a");
}

TEST_F(Table, RandomChangesKeepAKeyEqualToASortedList)
{
    // The fixed seed repeats the same steps in each run, so a failure can be reproduced.
    std::mt19937 random(7);
    const auto anyParent = [&] { return QString("CONTAINER_%1").arg(random() % 10); };
    // The model of the table: live records in order of arrival. Only adding and deleting touch it,
    // so an updated record keeps its place among equals.
    std::vector<TQRData*> arrived;
    for (int step = 0; step < 1500; ++step) {
        const size_t at = arrived.empty() ? 0 : random() % arrived.size();
        // 0 and 1 add, 2 updates, 3 posts a draft, 4 deletes. Adding is twice as likely as
        // deleting, so the table grows. An empty list forces 0, as the other actions need a
        // record.
        const auto action = arrived.empty() ? 0 : random() % 5;
        if (action < 2) {
            arrived.push_back(t.Add({{0, step}, {"parent", anyParent()}}));
        } else if (action == 2) {
            t.Update(arrived[at], {{"parent", anyParent()}});
        } else if (action == 3) {
            TQRData* draft = TQARecEdit(arrived[at]);
            t.Set(draft, "parent", anyParent());
            ASSERT_EQ(t.RecPost(draft), arrived[at]);
        } else {
            t.RecDel(arrived[at]);
            arrived.erase(arrived.begin() + long(at));
        }
    }
    const auto byParent = [&](TQRData* a, TQRData* b) { return t.Text(a, 1) < t.Text(b, 1); };
    // The sort must be stable: with ten parents among hundreds of records, ties are the main thing
    // compared.
    std::stable_sort(arrived.begin(), arrived.end(), byParent);
    ASSERT_EQ(t.Records(1), arrived);
    for (int i = 0; i < t.Count(); ++i) {
        TQRVar parent;
        t.GetVal(arrived[i], "parent", parent);
        // A seek must land on the first of equal records, not on just any of them.
        const auto first = std::lower_bound(arrived.begin(), arrived.end(), arrived[i], byParent);
        int position = -1;
        ASSERT_EQ(TQARecSeekV(t.table, 1, &parent, &position), *first);
        ASSERT_EQ(position, first - arrived.begin());
        ASSERT_EQ(TQARec(t.table, 1, i), arrived[i]);
    }
    EXPECT_FALSE(TQARec(t.table, 1, t.Count()));
}

TEST_F(Table, AMissTellsWhereTheValueWouldStand)
{
    // A stored KeyLink is cut to 32 characters, so full finds the record added as full + "cut". A
    // sought value is not cut, and one of 33 characters finds nothing.
    const QString full(32, 'b');
    t.Add({{0, "a"}});
    t.Add({{0, full + "cut"}});
    t.Add({{0, "c"}});
    EXPECT_TRUE(t.Find(full));
    EXPECT_FALSE(t.Find(full + "b"));

    TQRVar sought;
    t.GetVal(t.Find(full), 0, sought);
    // Shortened to "b", the value stands after "a" and before the 32 letters b, hence position 1.
    sought.length = 1;
    int position = -1;
    EXPECT_FALSE(TQARecSeekV(t.table, 0, &sought, &position));
    EXPECT_EQ(position, 1);
}

TEST_F(Table, ADraftChangesNothingUntilPostedAndNothingAfterItsRecordIsGone)
{
    TQRData* stored = t.Add({{0, "a"}, {"n", 1}}, recInsert);
    TQRData* posted = t.EditOrNew("a", recUpdate);
    TQRData* stale = t.EditOrNew("a");
    t.NewRecord(); // abandoned
    t.Set(posted, "n", 2);
    EXPECT_EQ(t.Int(stored, "n"), 1);
    EXPECT_EQ(t.RecPost(posted), stored);
    EXPECT_EQ(t.Int(stored, "n"), 2);
    // A record still flagged as inserted stays so when an update is posted to it.
    EXPECT_EQ(TQRGetFlags(stored), recInsert);

    t.RecDel(stored);
    // No record has the key "b", so this draft is a new one and posting it adds a record.
    t.RecPost(t.EditOrNew("b"));
    EXPECT_FALSE(t.RecPost(stale));
    EXPECT_EQ(Keys(t.Records()), "b");
}

TEST_F(Table, ForeignRecordsMissingFieldsAndNullsAreHarmless)
{
    TQRData* record = t.Add({{0, "a"}});
    CTQArray other;
    other.CopyFrom(t, copyStructure);
    EXPECT_FALSE(other.RecPost(t.NewRecord()));
    other.RecDel(record);
    EXPECT_EQ(other.status, tqForeignRecord);
    other.CopyFrom(nullptr, copyRecords);
    EXPECT_EQ(other.status, tqNoTable);

    t.SetF(record, "absent", 1);
    t.Update(nullptr, {{"n", 1}});
    t.RecDel(nullptr);
    TQRVar value;
    t.GetVal(record, "absent", value);
    EXPECT_TRUE(value.isNull && value.type == fldNone);
    EXPECT_FALSE(t.Value(nullptr, "n").isValid());
    EXPECT_EQ(t.Count(), 1);

    // Building stops at the absent field: KeyLink is kept as key 0 and "parent" is not tried.
    t.SetKeys({"KeyLink", "absent", "parent"});
    EXPECT_EQ(t.status, tqNoField);
    EXPECT_EQ(TQAKeyCount(t.table), 1) << "\"parent\" must not become key 1";
}

TEST_F(Table, WritingConvertsOrRefusesAndLeavesTheOtherFieldsAlone)
{
    // Each record starts with 7 in n and u and "7" in name_, so reading 7 back means the write was
    // refused. Empty text makes a number null. A null QString makes empty text, while an invalid
    // QVariant makes null.
    const struct {
        const char* field;
        QVariant written, read;
    } cases[] = {{"n", "42", 42},
                 {"n", true, 1},
                 {"n", "", {}},
                 {"n", "много", 7},
                 {"n", 1LL << 40, 7},
                 {"n", 1e300, 7},
                 {"u", "0.4", 0.4},
                 {"NAME_", 0.4, "0.4"},
                 {"name_", QString(), ""},
                 {"name_", {}, {}},
                 {"name_", QByteArray("a\0b", 3), QString::fromLatin1("a\0b", 3)}};
    for (const auto& c : cases) {
        TQRData* record = t.Add({{"u", 7}, {"n", 7}, {"name_", "7"}, {0, "key"}});
        t.Set(record, c.field, c.written);
        EXPECT_EQ(t.Value(record, c.field), c.read) << c.field << " = " << c.written.toString().toStdString();
        EXPECT_EQ(t.IsNull(record, c.field), !c.read.isValid());
        EXPECT_TRUE(t.Text(record, 0) == "key" && t.IsNull(record, "parent") &&
                    !t.IsMarked(record, "parent"));
        // Add marked the fields it was given, and a later Set, even a refused one, leaves the mark
        // in place.
        EXPECT_TRUE(t.IsMarked(record, c.field));
    }
}

TEST_F(Table, AFieldAddedLaterTakesAValueReadFromTheSameRecord)
{
    TQRData* record = t.Add({{0, "a"}, {"name_", "Выключатель"}});
    t.AddFields({{"copy", fldMemo}});
    t.KeyAdd("copy");
    EXPECT_TRUE(t.IsNull(record, "copy"));
    TQRVar name;
    t.GetVal(record, "name_", name);
    t.SetVal(record, "copy", name);
    // Key 5 was built while the field was null, so SetVal has to move the record within it.
    EXPECT_EQ(t.Seek(5, {"Выключатель"}), record);
}

TEST_F(Table, CopiesAndAssignmentCarryWhatTheyPromise)
{
    TQRData* source = t.Add({{0, "a"}, {"n", 5}}, recUpdate);
    CTQArray copy;
    // The same copy is filled from the richest mode to the poorest, so anything left over from the
    // mode before would show.
    for (const TQCopyMode mode : {copyChanges, copyRecords, copyStructure}) {
        copy.CopyFrom(t, mode);
        EXPECT_EQ(TQAKeyOptions(copy.table, 2), keyNoCase);
        EXPECT_EQ(copy.Int(copy.Find("a"), "n"), mode == copyStructure ? 0 : 5);
        EXPECT_EQ(copy.IsMarked(copy.First(), "n"), mode == copyChanges);
        EXPECT_EQ(TQRGetFlags(copy.First()), mode == copyChanges ? recUpdate : 0);
    }

    CTQArray other;
    other.AddFields({{"own", fldInt32}, {"N", fldInt64}, {"name_", fldMemo}});
    TQRData* record = other.Add({{"own", 1}, {"name_", "old"}});
    // Fields are matched by name without regard to case, with their marks: n goes into the wider
    // N. The null name_ of the source replaces "old", and own, which the source lacks, stays.
    other.Assign(record, t, source);
    EXPECT_TRUE(other.Int(record, "own") == 1 && other.Int(record, "n") == 5 && other.IsMarked(record, "n"));
    EXPECT_TRUE(other.IsNull(record, "name_") && !other.IsMarked(record, "name_"));
}

TEST(Win1251, AgreesWithTheCodec)
{
    QByteArray all;
    for (int code = 0; code < 256; ++code) {
        if (code != 0x98) // has no character
            all += char(code);
    }
    // The size is passed because the first byte is zero and would end a plain C string.
    const QString text = Win1251Codec()->toUnicode(all.constData(), all.size());
    EXPECT_EQ(FromWin1251(all.constData(), all.size()), text);
    EXPECT_EQ(ToWin1251(text), all);
    EXPECT_TRUE(FitsWin1251(text));
    EXPECT_FALSE(FitsWin1251("10 Ω"));
    EXPECT_EQ(ToWin1251("Ω中"), "??");
}

} // namespace
