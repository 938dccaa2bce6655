// Runs the clients' scripts, `name(parameters) { body }`, against the model.
#pragma once

#include <QByteArray>

#include <memory>

struct CVar;

namespace server {

class Model;

class ScriptRunner {
public:
    explicit ScriptRunner(const Model& model);
    ~ScriptRunner();

    QByteArray Run(const QString& text, const CVar& arguments); // the packed value; throws a Failure

    int timeLimitMs = 5000;

private:
    struct Engine;

    const Model& m_model;
    std::unique_ptr<Engine> m_engine;
};

QByteArray PackValue(const CVar& value);

} // namespace server
