// The level of a key, 1 at the top. Each key is walked once, however many of its descendants are asked about.
#pragma once

#include <QHash>
#include <QStringList>

#include <functional>

namespace server {

class Depths {
public:
    static constexpr int circular = -1;

    // `parentOf` gives the empty text at the top.
    explicit Depths(std::function<QString(const QString&)> parentOf) : m_parentOf(std::move(parentOf)) {}

    int Of(const QString& key)
    {
        QStringList path;
        QString top = key;
        for (; !top.isEmpty() && !m_known.contains(top); top = m_parentOf(top)) {
            m_known.insert(top, circular); // which it is, should the walk come back to it
            path.prepend(top);
        }
        int depth = top.isEmpty() ? 0 : m_known[top];
        if (depth == circular)
            return circular;
        for (const QString& step : qAsConst(path))
            m_known[step] = ++depth;
        return depth;
    }

private:
    std::function<QString(const QString&)> m_parentOf;
    QHash<QString, int> m_known;
};

} // namespace server
