// The model server: answers requests from a model file and announces every change as events.
#pragma once

#include <QByteArray>
#include <QString>

#include <functional>
#include <memory>

struct ModelContent {
    enum Kind { Demo, Empty, Generated };
    Kind kind = Demo;
    int substations = 0;              // Generated
    int equipmentPerSubstation = 200; // Generated; each piece has 9 measurements
};

// Writes a new model file and never overwrites one. On failure `error` is one line for the user.
bool CreateModelFile(const QString& path, const ModelContent& content, QString* error);

class ModelServer {
public:
    using EventSink = std::function<void(const QByteArray& event)>;

    // Null, with one line in `error`, for a file that is missing, damaged, foreign or already opened.
    static std::unique_ptr<ModelServer> Open(const QString& path, QString* error);
    ~ModelServer();

    int Connect(EventSink sink); // the session's number
    void Disconnect(int session);
    // Takes a packed WireMessage and gives the packed WireReply. Events go to the sinks before it returns.
    QByteArray Handle(int session, const QByteArray& message);

    QList<int> SubscribedValues(int session) const;
    void SetScriptTimeLimit(int ms);

private:
    ModelServer();
    struct State;
    std::unique_ptr<State> d;
};
