// Loading, embedding and closing the module.
#include "HostWindow.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDir>
#include <QMessageBox>
#include <QScreen>
#include <QStatusBar>

namespace {

// Runs one module inside a main window. StartModule loads the library, obtains the module from its
// entry function, embeds it and starts it; closeEvent asks about unsaved edits, stores the state
// and stops it. Geometry and module state pass from one run to the next through m_settings, and
// the module's commands arrive through m_app.
constexpr char moduleName[] = "config";
constexpr char geometrySetting[] = "window/geometry";
constexpr char stateSetting[] = "config/state";
constexpr QSize firstSize(1280, 760);

using ModuleEntry = void* (*)(CZevCliApp* app, const char* moduleName);

} // namespace

HostWindow::HostWindow(CZevCliSes* session)
    : m_settings("zevhost", "zevhost"),
      m_library(QDir::cleanPath(QApplication::applicationDirPath() + "/../lib/libZevCim.so.2")),
      m_app(session)
{
    // The first call creates the bar, so it is part of the layout from the start and does not
    // appear only with the first command.
    statusBar();
    connect(&m_app, &CZevCliApp::commandRequested, this, &HostWindow::ShowCommand);
    // With nothing saved the array is empty and restoreGeometry returns false, so the first run
    // gets firstSize, cut to the screen.
    if (!restoreGeometry(m_settings.value(geometrySetting).toByteArray()))
        resize(firstSize.boundedTo(screen()->availableSize()));
}

HostWindow::~HostWindow() = default;

bool HostWindow::StartModule(QString* error)
{
    // resolve() loads the library when needed and returns null both when that fails and when the
    // symbol is missing.
    const auto entry = reinterpret_cast<ModuleEntry>(m_library.resolve("CppCliModule"));
    if (!entry) {
        *error = "не удалось загрузить модуль: " + m_library.errorString();
        return false;
    }
    m_module.reset(static_cast<CZevCliMod*>(entry(&m_app, moduleName)));
    if (!m_module) {
        *error = QString("в библиотеке %1 нет модуля «%2»").arg(m_library.fileName(), moduleName);
        return false;
    }
    m_module->SetOrigin(&m_library, moduleName);
    // Plain widget flags make the module an ordinary child, not a window of its own.
    m_module->setWindowFlags(Qt::Widget);
    setCentralWidget(m_module.get());
    if (!m_module->ModuleStart()) {
        *error = "модуль не запустился";
        return false;
    }
    // The state is handed over once the module has started, and closeEvent reads it back before
    // ModuleStop.
    m_module->SetParamState(m_settings.value(stateSetting).toString());

    setWindowIcon(m_module->windowIcon());
    setWindowTitle(m_module->windowTitle());
    // The signal reports later changes only, hence the direct copy above.
    connect(m_module.get(), &QWidget::windowTitleChanged, this, &QWidget::setWindowTitle);
    return true;
}

void HostWindow::closeEvent(QCloseEvent* event)
{
    // Without a module the event stays accepted, and the window closes with nothing stored.
    if (!m_module)
        return;
    if (m_module->IsEdit() && !UserGivesUpEdits()) {
        // Nothing has been stored or stopped at this point, so the module simply runs on.
        event->ignore();
        return;
    }
    m_settings.setValue(geometrySetting, saveGeometry());
    m_settings.setValue(stateSetting, m_module->GetParamState());
    m_module->ModuleStop();
}

// This host has no other modules and no forms, so it tells what it was asked for.
void HostWindow::ShowCommand(const QString& command, const QString& argument)
{
    static const QMap<QString, QString> captions = {{"RUN_MOD", "Запрошен модуль"},
                                                    {"RUN_FILE", "Запрошена форма"}};
    // An unlisted command gets the general caption, and the command itself is always shown in
    // brackets.
    statusBar()->showMessage(
        QString("%1 (%2): %3").arg(captions.value(command, "Запрос"), command, argument));
}

bool HostWindow::UserGivesUpEdits()
{
    // No is the default button, and any answer but Yes keeps the window open.
    return QMessageBox::question(this, windowTitle(),
                                 "Есть несохранённые изменения. Закрыть окно без сохранения?",
                                 QMessageBox::Yes | QMessageBox::No, QMessageBox::No) == QMessageBox::Yes;
}
