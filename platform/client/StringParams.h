// A text of named values, in which a value may hold any character.
#pragma once

#include <QMap>
#include <QStringList>

class CStringParams {
public:
    explicit CStringParams(QChar quote) : m_quote(quote) {}

    void setValue(const QString& key, const QString& value);
    QString getValue(const QString& key, const QString& fallback) const;
    QStringList getKeys() const;
    void setParams(const QString& text, QChar separator);
    QString getParams(QChar separator) const;

private:
    QChar m_quote;
    QMap<QString, QString> m_values;
};
