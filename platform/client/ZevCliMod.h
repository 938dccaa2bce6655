// The application object that the host hands to a module, and the base of a module's window.
#pragma once

#include "PopMessageBox.h"
#include "ZevCliSes.h"

#include <QMainWindow>

// Joins a module window to its host in both directions. The host drives the window through virtual
// methods that a module overrides, and the window reaches the server through its subscription.
// MessageOn tells the module that messages wait, and MessageGet then hands them one by one to
// MessageData.
class QLibrary;

// A request to the host; valid during CZevCliMod::doCall.
struct DoCallBlock {
    int32_t flag;
    // Both strings are borrowed pointers, so a receiver that needs them after the call has to copy
    // them.
    const char* command;
    const char* argument;
};

class CZevCliApp : public QObject {
    Q_OBJECT
public:
    explicit CZevCliApp(CZevCliSes* session, QObject* parent = nullptr);
    CZevCliSes* Session() const { return m_session; }

signals:
    // Carries the strings as QString, so they outlive the call that caused the signal.
    void commandRequested(const QString& command, const QString& argument, int flag);

private:
    CZevCliSes* m_session;
};

class CZevCliMod : public QMainWindow {
    Q_OBJECT
public:
    static constexpr int callHostCommand = 64;

    explicit CZevCliMod(CZevCliApp* app);
    ~CZevCliMod() override;

    // Called by the host
    void SetOrigin(QLibrary* library, const QString& moduleName);
    bool IsEdit() const { return m_isEdit; }
    virtual void LogFile(int level, QString source, QString text);
    virtual int ModuleStart();
    virtual int ModuleStop();
    virtual int MessageOn(); // messages wait
    virtual int MessageData(TQXCliParam* message);
    virtual void SetError(QString text);
    virtual bool SetParamMod(QString name, QString value);
    virtual bool GetParamMod(QString name, QString& value);
    virtual bool SetParamCommand(QString text);
    virtual bool SetParamProfile(QString text);
    virtual QString GetParamProfile();
    virtual bool SetParamState(QString text);
    virtual QString GetParamState();
    virtual void ParentResizeOn(int width, int height);
    virtual QStringList GetAlarmsList();
    virtual void AppIdleEvent();
    virtual void ModSesReconnect();
    virtual void ModDataEditPost();
    virtual void ModDataEditCancel();

    // Called by the module
    CZevCliAbo* Subscription() const { return m_abo; }
    void setModuleStyle();
    void SetModTitle(const QString& title, const QString& text);
    void SetIsEdit(bool edit);
    int MessageGet(); // hands every waiting message to MessageData; never nested; their count
    void doCall(int code, const DoCallBlock* block);
    void PopMessageBoxCreate()
    {
        // Makes the box once only; a second call keeps the existing one with whatever was set on
        // it.
        if (!m_messageBox)
            m_messageBox = new CPopMessageBox(this);
    }

public slots:
    virtual void slot_modNotify(QString name, QVariant value);
    virtual void slot_toolFinished();
    virtual void slot_popMessageBoxClicked(QAbstractButton* button); // closes the box
    virtual void slot_endRestructure();

protected:
    CZevCliApp* m_app;
    CZevCliAbo* m_abo;
    QLibrary* m_library = nullptr;
    QString m_moduleName;
    QString m_modTitle;
    // Null until PopMessageBoxCreate has run, so a derived class has to call that before it uses
    // the box.
    CPopMessageBox* m_messageBox = nullptr;

private:
    bool m_isEdit = false;
    // A member and not a local variable, so that a MessageGet called from inside MessageData can
    // see the delivery already running.
    bool m_deliveringMessages = false;
    QMap<QString, QString> m_parameters;
};
