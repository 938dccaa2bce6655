// Runs a test program inside a headless Qt application. A Qt warning fails the test that caused it.
#include <gtest/gtest.h>

#include <QApplication>
#include <QHash>
#include <QTemporaryDir>

namespace {

void FailOnWarning(QtMsgType type, const QMessageLogContext&, const QString& text)
{
    // The offscreen platform complains about every window-manager feature that it lacks.
    if (type != QtDebugMsg && type != QtInfoMsg && !text.startsWith("This plugin does not support"))
        ADD_FAILURE() << "Qt warning: " << text.toStdString();
}

} // namespace

int main(int argc, char** argv)
{
    // Every run of a test program iterates its hashes in the same order, so that a random walk replays.
    qSetGlobalQHashSeed(0);
    testing::InitGoogleTest(&argc, argv);
    const QTemporaryDir runtime;
    qputenv("XDG_RUNTIME_DIR", runtime.path().toLocal8Bit());
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    // The offscreen platform never frees its screen. While this points to it, it is not reported as a leak.
    [[maybe_unused]] static QScreen* volatile screen = QApplication::primaryScreen();
    qInstallMessageHandler(FailOnWarning);
    return RUN_ALL_TESTS();
}
