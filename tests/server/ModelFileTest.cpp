// Creating and opening model files, and the soundness of what they are made with.
#include "Probe.h"

namespace {

// The tests open damaged or foreign files, try to create a file where one exists, and check the
// networks that new files are filled with. Refusals are judged by their message and by the bytes
// on disk, which are read here and come back empty if the file cannot be opened. The contents are
// judged by queries that list offenders, so an empty answer means success. The last test turns the
// rig's own check on models broken in known ways.
QByteArray Content(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QString Complaint(const QString& path)
{
    const QByteArray before = Content(path);
    // The folder is compared too, because SQLite may leave a journal beside a file it has opened.
    const QStringList neighbours = QFileInfo(path).dir().entryList();
    QString error;
    EXPECT_EQ(ModelServer::Open(path, &error), nullptr);
    EXPECT_TRUE(Content(path) == before);
    EXPECT_EQ(QFileInfo(path).dir().entryList(), neighbours);
    EXPECT_FALSE(error.contains('\n'));
    // Keeps what stands between the closing quote of the path and the first colon: "«/tmp/model»
    // повреждён: details" gives "повреждён".
    return error.section("» ", 1).section(':', 0, 0);
}

TEST(ModelFile, BadOneGetsOneLineAndIsLeftUntouched)
{
    const Rig rig;
    const QTemporaryDir folder;
    const auto complaintAbout = [&folder](const QByteArray& bytes) {
        QFile file(folder.filePath("model"));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        // Closing writes out the buffer; without it Open could see a shorter file.
        file.close();
        return Complaint(file.fileName());
    };
    const QByteArray good = Content(rig.Path());
    // The rig's own server holds this file.
    EXPECT_EQ(Complaint(rig.Path()), "уже открыт");
    EXPECT_EQ(Complaint(folder.filePath("missing")), "не найден");
    EXPECT_EQ(complaintAbout(""), "не является моделью сети");
    EXPECT_EQ(complaintAbout(good.left(good.size() / 2)), "повреждён");
    // Bytes 8192 to 12287 are overwritten. The length and the SQLite header at the start stay
    // right, so only a look at the content can find this.
    EXPECT_EQ(complaintAbout(QByteArray(good).replace(8192, 4096, QByteArray(4096, 'x'))), "повреждён");

    // SQLite itself accepts these changes, even text in an integer column, so opening has to check
    // the version, the tables and columns, the ancestry of tables and the types of values.
    const std::pair<const char*, const char*> spoilers[] = {
        {"PRAGMA application_id = 7", "не является моделью сети"},
        {"PRAGMA user_version = 2", "записан другой версией программы"},
        {"DROP TABLE Terminal", "повреждён"},
        {"ALTER TABLE Bay ADD extra", "повреждён"},
        {"UPDATE Tables SET parent = 'T_Bay' WHERE nameLat = 'IdentifiedObject'", "повреждён"},
        {"UPDATE Measurement SET locId = 'два'", "повреждён"},
    };
    for (const auto& [sql, complaint] : spoilers) {
        const Rig spoilt;
        spoilt.Query(sql);
        // The bytes are judged as a copy under another path, since the spoilt rig still has its
        // own file open.
        EXPECT_EQ(complaintAbout(Content(spoilt.Path())), complaint) << sql;
    }
}

TEST(ModelFile, IsNeverOverwritten)
{
    const Rig rig;
    const QByteArray before = Content(rig.Path());
    QString error;
    EXPECT_FALSE(CreateModelFile(rig.Path(), {}, &error));
    EXPECT_TRUE(error.contains("уже есть"));
    EXPECT_TRUE(Content(rig.Path()) == before);
    // A path below an ordinary file cannot be created, which must give a refusal as well.
    EXPECT_FALSE(CreateModelFile(rig.Path() + "/below", {}, &error));
}

TEST(ModelFile, DemoNetworkIsSoundAndConnected)
{
    const Rig rig(ModelContent{});
    EXPECT_EQ(rig.Problems(), QStringList());
    // A node with a single terminal would connect nothing.
    EXPECT_EQ(rig.Query("SELECT ConnectivityNodeKey FROM Terminal GROUP BY 1 HAVING count(*) < 2"), "");
    // Lists the tables that have a parent and no children, less the classes in use, so the demo
    // must hold an object of each. The inner NOT NULL matters: NOT IN over a list with a null is
    // never true, and the query would be empty whatever the model held.
    EXPECT_EQ(rig.Query("SELECT nameLat FROM Tables WHERE parent NOT NULL AND KeyLink NOT IN "
                        "(SELECT parent FROM Tables WHERE parent NOT NULL) EXCEPT SELECT ClassName FROM "
                        "IdentifiedObject"),
              "");
    // EXCEPT works from left to right, leaving the types found in none of the four tables.
    EXPECT_EQ(rig.Query("SELECT MeasTypeKey FROM EquipmentMeas EXCEPT SELECT KeyLink FROM AnalogType "
                        "EXCEPT SELECT KeyLink FROM DiscreteType EXCEPT SELECT KeyLink FROM AccumulatorType "
                        "EXCEPT SELECT KeyLink FROM StringMeasurementType"),
              "");
}

TEST(ModelFile, GeneratedNetworkHasTheSizeAskedFor)
{
    const Rig rig(ModelContent{ModelContent::Generated, 2, 13});
    EXPECT_EQ(rig.Problems(), QStringList());
    // 2 times 13 is 26 pieces of equipment, and with nine measurements to each that makes 234.
    EXPECT_EQ(rig.Query("SELECT count(*) FROM Equipment UNION ALL SELECT count(*) FROM Measurement"),
              "26, 234");
    EXPECT_EQ(rig.Query("SELECT name_ FROM IdentifiedObject GROUP BY 1 HAVING count(*) > 1"), "");
}

// The other tests lean on this check, so it must be able to fail.
TEST(Rig, SeesProblems)
{
    // Each statement breaks one rule, and the report must hold that one problem and nothing else.
    const std::pair<const char*, const char*> spoilers[] = {
        {"DELETE FROM Terminal WHERE KeyLink = 'Q_N1_T1'", "dangling Measurement.TerminalKey of I_N1"},
        {"DELETE FROM Analog WHERE KeyLink = 'I_S1'", "half an object: I_S1 in Analog"},
        {"INSERT INTO Disconnector(KeyLink) VALUES('Q_N2')", "half an object: Q_N2 in Disconnector"},
        {"UPDATE Measurement SET locId = 8 WHERE locId = 20", "duplicate number 8"},
        {"UPDATE IdentifiedObject SET AssetKey = NULL", "orphaned asset ASSET_N1"},
        {"UPDATE Equipment SET EquipmentContainerKey = 'L_1' WHERE KeyLink = 'T1'", "misplaced T1"},
        {"UPDATE Region SET RegionKey = KeyLink WHERE KeyLink = 'R_WEST'", "no way to the top from R_WEST"},
    };
    for (const auto& [sql, problem] : spoilers)
        EXPECT_EQ(Rig(SmallNetworkSql() << sql).Problems(), QStringList{problem});
}

} // namespace
