// The host as a process: its command line, bad model files, and the module that it loads.
#include "Rig.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QProcess>
#include <QScopeGuard>
#include <QSqlDatabase>
#include <QSqlQuery>

namespace {

struct Outcome {
    int code; // -1 for a crash or a hang
    QString out;
    QString err;
};

// A file that cannot be opened gives "no file", which keeps it apart from an empty one.
QByteArray Content(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : "no file";
}

int Substations(const QString& path)
{
    // The guard is declared first and therefore runs last: Qt wants the query and the database
    // object gone before the connection is removed.
    const auto forget = qScopeGuard([&] { QSqlDatabase::removeDatabase(path); });
    QSqlDatabase database = QSqlDatabase::addDatabase("QSQLITE", path);
    database.setDatabaseName(path);
    database.open();
    QSqlQuery query("SELECT count(*) FROM Substation", database);
    // A failed query gives -1, which no count can equal.
    return query.next() ? query.value(0).toInt() : -1;
}

// Runs the host as a separate process inside a temporary directory of its own, with a changed copy
// of the environment. Each test gets a new directory, so files do not pass from one to another.
struct Host : testing::Test {
    Host()
    {
        // Without these the host finds no display, whatever the machine running the tests has, and
        // logging rules cannot add lines to the error output that ExpectRefusal counts.
        for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM", "QT_LOGGING_RULES"})
            environment.remove(name);
        // The user's own model is looked for under the data directory, so this keeps it inside the
        // temporary one.
        environment.insert("XDG_DATA_HOME", home.filePath("data"));
        environment.insert("XDG_CONFIG_HOME", home.filePath("config"));
    }

    Outcome Execute(const QStringList& arguments, const QString& program = ZEVHOST) const
    {
        QProcess process;
        process.setProcessEnvironment(environment);
        process.setWorkingDirectory(home.path());
        process.start(program, arguments);
        // The limit is five minutes. A program that could not be started also ends up as -1,
        // because waitForFinished returns false for it.
        const bool ended = process.waitForFinished(300000) && process.exitStatus() == QProcess::NormalExit;
        return {ended ? process.exitCode() : -1, process.readAllStandardOutput(),
                process.readAllStandardError()};
    }

    // A refusal is an exit code above 0 and a single line on the error output that starts with the
    // program's name. The -1 of a crash or hang does not pass, and an empty mention matches any
    // line.
    void ExpectRefusal(const QStringList& arguments, const QString& mention = "") const
    {
        const Outcome outcome = Execute(arguments);
        SCOPED_TRACE((arguments.join(' ') + ": " + outcome.err).toStdString());
        EXPECT_GT(outcome.code, 0);
        EXPECT_EQ(outcome.err.count('\n'), 1);
        EXPECT_TRUE(outcome.err.startsWith("zevhost: ") && outcome.err.contains(mention));
    }

    QString Tree(const QStringList& arguments)
    {
        // The minimal platform needs no display. It stays in the environment for later runs within
        // the same test.
        environment.insert("QT_QPA_PLATFORM", "minimal");
        const Outcome outcome = Execute(arguments + QStringList("--print-tree"));
        EXPECT_EQ(outcome.code, 0) << outcome.err.toStdString();
        return outcome.out;
    }

    QTemporaryDir home;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
};

TEST_F(Host, SenselessArgumentsGetOneLineAndWriteNothing)
{
    // Each line is split at the spaces into arguments. The list mixes unknown words, missing or
    // empty values, options that exclude each other, and counts that are zero or no number.
    for (const QString line : {"--unknown", "stray", "--model", "--empty", "--create a --model b",
                               "--create=", "--create a --empty --substations 1",
                               "--create a --substations 0", "--create a --substations many"})
        ExpectRefusal(line.split(' '), "--help");
    // Several of these lines name a file to create, so an empty directory shows that the arguments
    // were refused before anything was written.
    EXPECT_TRUE(QDir(home.path()).isEmpty());
    EXPECT_TRUE(Execute({"--help"}).out.contains("--substations"));
}

TEST_F(Host, CreatesEachKindOfModelWithoutADisplayAndNeverOverwrites)
{
    ASSERT_EQ(Execute({"--create", "demo"}).code, 0);
    ASSERT_EQ(Execute({"--create", "empty", "--empty"}).code, 0);
    ASSERT_EQ(Execute({"--create", "generated", "--substations", "1"}).code, 0);
    const QByteArray empty = Content(home.filePath("empty"));
    EXPECT_GT(Substations(home.filePath("demo")), 1);
    EXPECT_EQ(Substations(home.filePath("empty")), 0);
    EXPECT_EQ(Substations(home.filePath("generated")), 1);

    // The second attempt on the same name must be refused, and the bytes must equal those read
    // before it.
    ExpectRefusal({"--create", "empty"}, "empty");
    EXPECT_TRUE(Content(home.filePath("empty")) == empty);
    // Creating worked without a display, but showing a model needs one, and the message has to
    // name the variable.
    ExpectRefusal({"--model", "demo"}, "DISPLAY");
}

TEST_F(Host, ABadModelFileGetsOneLineAndIsLeftUntouched)
{
    ASSERT_EQ(Execute({"--create", "good", "--empty"}).code, 0);
    const QByteArray good = Content(home.filePath("good"));
    // Three kinds of damage: no bytes at all, plain text, and the first half of a real model,
    // whose beginning is still valid.
    const QMap<QString, QByteArray> files = {
        {"blank", ""}, {"text", "Not a model."}, {"cut", good.left(good.size() / 2)}};
    for (const QString& name : files.keys()) {
        QFile file(home.filePath(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(files[name]);
        file.close();
        ExpectRefusal({"--model", name}, name);
        EXPECT_TRUE(Content(file.fileName()) == files[name]);
    }
    ExpectRefusal({"--model", "нет такой"}, "нет такой");
    // The missing model must not have been created by the attempt to open it, and no side files
    // may be left next to the others.
    EXPECT_EQ(QDir(home.path()).entryList(QDir::Files), QStringList({"blank", "cut", "good", "text"}));

    // This rig keeps its model open while the host is asked for the same file, which has to be
    // refused as well.
    const Rig opened;
    ExpectRefusal({"--model", opened.Path()}, opened.Path());
}

TEST_F(Host, ShowsTheGivenModelOrTheUsersOwn)
{
    const Rig rig;
    ASSERT_TRUE(QFile::copy(rig.Path(), home.filePath("small")));
    const QString small = Tree({"--model", "small"});
    EXPECT_TRUE(small.contains("Северные сети\n") && small.contains("Западные сети\n"))
        << small.toStdString();

    // Without arguments the host makes and shows the user's own model, which must differ from the
    // small one and lie under XDG_DATA_HOME.
    const QString demo = Tree({});
    EXPECT_TRUE(!demo.isEmpty() && demo != small);
    EXPECT_TRUE(QFile::exists(home.filePath("data/zevhost/model.sqlite")));
}

TEST_F(Host, TheModuleExportsItsEntryPointAlone)
{
    // Here the program run is nm, which lists the names of the dynamic symbols that the module
    // defines, one per line. One more exported name would add a line.
    const Outcome symbols = Execute({"-D", "--defined-only", "--just-symbols", ZEVCIM}, "nm");
    EXPECT_EQ(symbols.out, "CppCliModule\n");
}

} // namespace
