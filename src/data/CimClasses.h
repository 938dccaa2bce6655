// The classes and folder captions that the module knows by name.
#pragma once

#include <QString>

inline bool SameName(const QString& name, const char* other)
{
    return name.compare(QLatin1String(other), Qt::CaseInsensitive) == 0;
}

inline bool ItIsMeas(const QString& className)
{
    return SameName(className, "Analog") || SameName(className, "Discrete") ||
           SameName(className, "Accumulator") || SameName(className, "StringMeasurement");
}

// The containers whose content is fetched on demand.
inline bool IsLineOrSubstation(const QString& className)
{
    return SameName(className, "Line") || SameName(className, "Substation");
}

inline bool IsRegionLineOrSubstation(const QString& className)
{
    return SameName(className, "Region") || IsLineOrSubstation(className);
}

inline const QString linesFolder = QStringLiteral("Линии");
inline const QString substationsFolder = QStringLiteral("Подстанции");
inline const QString measurementsFolder = QStringLiteral("Измерения");
