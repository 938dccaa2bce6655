// Turns the objects of a clipboard document into one change set. The document only names them and carries
// their links; their values are read from the server. False from any step means that nothing may be saved.
#pragma once

#include "CimStore.h"
#include "ClipboardDocument.h"

#include <QMap>
#include <QSet>

#include <functional>

class PasteChanges {
public:
    using Rename = std::function<void(QString& name)>;

    explicit PasteChanges(const CimStore& store) : m_store(store) {}

    // A new object under `parentKey` for the element and for each one nested in it. `rename` may be empty.
    bool Copy(const ClipElement& element, const QString& parentKey, bool withTopology, const Rename& rename);
    // Gives the element's object another parent; a measurement takes those nested in it along.
    bool Move(const ClipElement& element, const QString& parentKey, const QString& terminalKey);
    // Takes the document's terminals off the nodes that they share with equipment outside it.
    bool CutOuterLinks(const ClipElement& document);

    const ChangeSet& Changes() const { return m_changes; }

private:
    bool ReadSource(const ClipElement& element, CTQArray& source);
    bool ParseSubLevelXml(const ClipElement& element, const QString& newKey, bool withTopology);
    bool AddAsset(const QString& assetKey);
    bool AddTerminals(const ClipElement& element, const QString& newKey, bool withTopology);
    bool TerminalNumbers(const ClipElement& element, QMap<int, QString>& sourceKeys) const;
    bool PrepareSaveGroupCopyORCut(const QString& className, const CTQArray& source,
                                   CTQArray::Values overrides);
    bool FetchTerminals(const ClipElement& element, CTQArray& terminals, QSet<QString>& equipment) const;

    const CimStore& m_store;
    ChangeSet m_changes;
    QSet<QString> m_takenKeys;
    QHash<QString, QString> m_topoNewNodeKeys; // by the source's node
    QHash<QString, QString> m_newTerminalKeys; // by the source transformer's terminal
};
