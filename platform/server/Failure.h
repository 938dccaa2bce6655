// Why the server cannot do what it was asked. Thrown inside the server, caught at its interface.
#pragma once

#include "Wire.h"

#include <QString>

namespace server {

struct Failure {
    QString text;
    WireStatus status = wireRefused;
};

inline Failure BadRequest(const QString& text)
{
    return {text, wireBadRequest};
}

} // namespace server
