// zevhost: writes a model file, or serves one and shows the configurator on it.
#include "HostOptions.h"
#include "HostWindow.h"
#include "LocalLink.h"

#include <QApplication>
#include <QDir>
#include <QLibraryInfo>
#include <QLoggingCategory>
#include <QStandardPaths>
#include <QTextCodec>
#include <QTimer>
#include <QTranslator>
#include <QTreeView>

#include <cstdio>

namespace {

// Runs one of three paths chosen in main: print the help, write a model file, or open one and show
// the module's window on it. The file is opened before a missing display is reported, so a bad
// file is named first. The server belongs to main and outlives the session and window that
// ShowModule builds on it. Failures go through Fail, whose result becomes the exit code.
constexpr int usageFailure = 2;

int Fail(const QString& line, int code = EXIT_FAILURE)
{
    std::fprintf(stderr, "zevhost: %s\n", qUtf8Printable(QString(line).replace('\n', ' ')));
    return code;
}

bool HasDisplay()
{
    const auto isSet = [](const char* name) { return !qEnvironmentVariableIsEmpty(name); };
    // QT_QPA_PLATFORM counts too, since a platform such as offscreen needs no display server. A
    // variable set to an empty text counts as unset.
    return isSet("DISPLAY") || isSet("WAYLAND_DISPLAY") || isSet("QT_QPA_PLATFORM");
}

std::unique_ptr<ModelServer> OpenModel(QString path, QString* error)
{
    if (path.isEmpty()) {
        const QDir folder(QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + "/zevhost");
        path = folder.filePath("model.sqlite");
        // The folder must be there before CreateModelFile can write into it. Only the default
        // model is created on first use; a path from the user goes straight to ModelServer::Open.
        folder.mkpath(".");
        if (!QFileInfo::exists(path) && !CreateModelFile(path, {}, error))
            return nullptr;
    }
    return ModelServer::Open(path, error);
}

void PrintRows(const QAbstractItemModel& model, const QModelIndex& parent, int depth)
{
    for (int row = 0; row < model.rowCount(parent); ++row) {
        const QModelIndex index = model.index(row, 0, parent);
        // Padding an empty text to the width 2 * depth makes the indent: depth 3 gives six spaces.
        std::printf("%*s%s\n", 2 * depth, "", qUtf8Printable(index.data().toString()));
        PrintRows(model, index, depth + 1);
    }
}

// The object tree is the leftmost one on the screen; the passport and the hidden popups have trees too.
int PrintTree(const CZevCliMod& module)
{
    // Sorted by x in the module's coordinates, so first() is the leftmost view. Of two views with
    // the same left edge, the one found later replaces the other.
    QMap<int, const QTreeView*> byLeftEdge;
    for (const QTreeView* view : module.findChildren<QTreeView*>()) {
        if (view->isVisible() && view->model())
            byLeftEdge.insert(view->mapTo(&module, QPoint()).x(), view);
    }
    if (byLeftEdge.isEmpty())
        return Fail("в окне модуля нет дерева");
    PrintRows(*byLeftEdge.first()->model(), byLeftEdge.first()->rootIndex(), 0);
    return EXIT_SUCCESS;
}

int ShowModule(ModelServer& server, bool printTree)
{
    QApplication::setStyle("Fusion");
    QLocale::setDefault(QLocale::Russian);
    // Must live until exec returns, because installTranslator keeps only the pointer.
    QTranslator russian;
    if (russian.load("qtbase_ru", QLibraryInfo::location(QLibraryInfo::TranslationsPath)))
        QApplication::installTranslator(&russian);

    // Declared before the window, so that it is destroyed after the window that uses it.
    CZevCliSes session(std::make_unique<LocalLink>(server));
    HostWindow window(&session);
    if (QString error; !window.StartModule(&error))
        return Fail(error);
    window.show();
    // The timer fires inside exec, once the window has been shown; an exit called before exec
    // would not end the loop.
    if (printTree)
        QTimer::singleShot(0, &window, [&] { QApplication::exit(PrintTree(*window.Module())); });
    return QApplication::exec();
}

} // namespace

int main(int argc, char** argv)
{
    // File names may be Russian in the "C" locale too.
    QTextCodec::setCodecForLocale(QTextCodec::codecForName("UTF-8"));
    QLoggingCategory::setFilterRules("*.debug=false"); // QT_LOGGING_RULES overrides this

    QStringList arguments;
    std::copy(argv, argv + argc, std::back_inserter(arguments));
    QString error;
    const auto options = ParseHostOptions(arguments, &error);
    if (!options)
        return Fail(error, usageFailure);
    if (options->action == HostOptions::Help)
        return std::puts(qUtf8Printable(HostUsage())) < 0;

    // Without a display a QApplication would abort, before a bad model file could be reported.
    const bool showsWindow = options->action == HostOptions::Open && HasDisplay();
    const auto application = showsWindow ? std::make_unique<QApplication>(argc, argv)
                                         : std::make_unique<QCoreApplication>(argc, argv);
    if (options->action == HostOptions::Create)
        return CreateModelFile(options->path, options->content, &error) ? EXIT_SUCCESS : Fail(error);

    const auto server = OpenModel(options->path, &error);
    if (!server)
        return Fail(error);
    if (!showsWindow)
        return Fail("нет дисплея, на котором можно показать окно: не задана переменная DISPLAY");
    return ShowModule(*server, options->printTree);
}
