// The payload of the clipboard and of a drag, read as outside input, and the questions asked of it.
#pragma once

#include <QHash>
#include <QString>

#include <vector>

class CimStore;

inline const QString cimListFormat = QStringLiteral("ZevCimList");

struct ClipElement {
    QString tag;
    QHash<QString, QString> attributes;
    std::vector<ClipElement> children;

    QString operator[](const char* name) const { return attributes.value(QLatin1String(name)); }
    bool Has(const char* name) const { return attributes.contains(QLatin1String(name)); }
};

QString PayloadXml(const QByteArray& payload);
// The root element; without children when the text is malformed or absurdly deep.
ClipElement ParseClipboardXml(const QString& xml);

enum class ElementKind { Container, Equipment, Measurement, Other };
ElementKind KindOfClass(const CimStore& store, const QString& className);

// The class that stands for all top-level elements; empty when their mix cannot be pasted anywhere.
QString GetTopTableName(const CimStore& store, const ClipElement& document, QString* key = nullptr,
                        QString* baseVoltage = nullptr);
QString GetConnectivityNodeKeysFromXml(const CimStore& store, const ClipElement& document);
QString GetTerminalKeyFromXml(const ClipElement& document);
