// The host's command line.
#pragma once

#include "ModelServer.h"

#include <QStringList>

#include <optional>

struct HostOptions {
    enum Action { Open, Create, Help };
    Action action = Open;
    QString path; // empty: the user's own model
    ModelContent content;
    bool printTree = false;
};

// No value, and one line for the user in `error`, for arguments that make no sense.
std::optional<HostOptions> ParseHostOptions(const QStringList& arguments, QString* error);
QString HostUsage();
