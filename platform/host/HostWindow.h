// The host's window: one module, its saved state, and a status bar for what it asks of the host.
#pragma once

#include "ZevCliMod.h"

#include <QLibrary>
#include <QSettings>

class HostWindow : public QMainWindow {
public:
    explicit HostWindow(CZevCliSes* session);
    ~HostWindow() override;

    bool StartModule(QString* error); // on failure `error` is one line for the user
    CZevCliMod* Module() const { return m_module.get(); }

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void ShowCommand(const QString& command, const QString& argument);
    bool UserGivesUpEdits();

    QSettings m_settings;
    QLibrary m_library;
    CZevCliApp m_app;
    std::unique_ptr<CZevCliMod> m_module; // last, since it uses the two above until it is gone
};
