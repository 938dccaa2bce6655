// Writes tree nodes as the clipboard document. Its use: collect the topology of every selected node, prepare
// it, then add the nodes.
#pragma once

#include "data/CimStore.h"
#include "models/CimNode.h"

#include <QDomDocument>
#include <QSet>

#include <functional>

class QMimeData;

class DocumentWriter {
public:
    using LoadTerminals = std::function<bool(myCimNode*)>;

    // The key of each written object is added to `cutKeys`, which may be null.
    DocumentWriter(const CimStore& store, bool cut, QSet<QString>* cutKeys);

    bool CollectTopology(myCimNode* selected, const LoadTerminals& load);
    void PrepareTopology();
    void AddToXmlClipBoard(myCimNode* selected);
    QString Text() const { return m_document.toString(1); }

private:
    std::vector<myCimNode*> ObjectsOf(myCimNode* selected) const;
    std::vector<myCimNode*> ObjectsIn(const myCimNode* node) const;
    bool CollectSubTopology(const std::vector<myCimNode*>& objects, const LoadTerminals& load);
    void GetTopology(const QString& equipmentKey);
    void CheckAndAddSubNodes(const std::vector<myCimNode*>& objects, QDomElement parent);
    void DescribeEquipment(const myCimNode* node, QDomElement& element) const;
    bool GetListConnectivNodeKeyByKeyLink(const QString& equipmentKey, QString& linkList) const;

    const CimStore& m_store;
    QSet<QString>* m_cutKeys;
    QDomDocument m_document;
    CTQArray m_topoTerminals;
    bool m_containerMet = false;
};

QMimeData* MakeMimeData(bool copy, const QString& xml);
