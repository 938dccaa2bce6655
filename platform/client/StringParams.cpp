// The text form of named values: key="value" entries, in which a quote inside quotes is doubled.
#include "StringParams.h"

void CStringParams::setValue(const QString& key, const QString& value)
{
    m_values.insert(key, value);
}

QString CStringParams::getValue(const QString& key, const QString& fallback) const
{
    return m_values.value(key, fallback);
}

QStringList CStringParams::getKeys() const
{
    return m_values.keys();
}

// Replaces all earlier values. With the quote " and the separator ; the text a="x;y";b=1 gives a
// the value x;y and b the value 1.
void CStringParams::setParams(const QString& text, QChar separator)
{
    m_values.clear();
    for (int at = 0; at < text.size(); ++at) {
        QString key, value;
        QString* part = &key;
        for (bool quoted = false; at < text.size() && (quoted || text[at] != separator); ++at) {
            // Tested before the single quote, or a doubled one would end the quoted part. Inside
            // quotes the pair adds one quote and is stepped over.
            if (quoted && text[at] == m_quote && at + 1 < text.size() && text[at + 1] == m_quote)
                *part += text[++at];
            else if (text[at] == m_quote)
                quoted = !quoted;
            else if (!quoted && part == &key && text[at] == '=')
                part = &value;
            else
                *part += text[at];
        }
        // Skips empty entries, as between two separators. A key without = gets an empty value, and
        // a repeated key keeps its last one.
        if (part == &value || !key.isEmpty())
            m_values.insert(key, value);
    }
}

QString CStringParams::getParams(QChar separator) const
{
    const auto quoted = [this](QString text) {
        return m_quote + text.replace(m_quote, QString(2, m_quote)) + m_quote;
    };
    QStringList entries;
    for (auto entry = m_values.begin(); entry != m_values.end(); ++entry) {
        const QString& key = entry.key();
        // A key is quoted only if setParams would otherwise split or misread it; values are always
        // quoted.
        const bool plain = !key.contains(m_quote) && !key.contains(separator) && !key.contains('=');
        entries << (plain ? key : quoted(key)) + '=' + quoted(entry.value());
    }
    return entries.join(separator);
}
