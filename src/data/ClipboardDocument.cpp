// Reads the clipboard's payload and answers questions about its document.
#include "ClipboardDocument.h"

#include "CimStore.h"

#include <QXmlStreamReader>

namespace {

// Turns the text of a clipboard or drag into a tree of elements and works out from it the class,
// node keys and terminal key that a paste needs. PayloadXml extracts the text, ParseClipboardXml
// builds the tree, and the queries then read the root's children without changing them.
// GetTopTableName passes those children one after another through Judge, carrying the current top
// class along, so the order of the elements matters. A failed parse gives an element with no
// children, for which the queries find nothing.
constexpr size_t maxDepth = 200;

// Unpasteable ends the walk and discards the top found so far; the other two let it go on.
enum class Verdict { KeepTop, BecomeTop, Unpasteable };

Verdict JudgeEquipment(const CimStore& store, const QString& top, const QString& tag)
{
    if (store.MayHold(top, tag))
        return Verdict::KeepTop;
    // Splitting compares whole class names, so a name that is merely part of a longer one does not
    // match.
    if (store.GetChildsAtClassName(tag).split(',').contains(top))
        return Verdict::BecomeTop;

    const QStringList parents = store.GetParentsAtClassName(tag).split(',');
    const QStringList topParents = store.GetParentsAtClassName(top).split(',');
    const bool same = std::all_of(parents.begin(), parents.end(),
                                  [&](const QString& parent) { return topParents.contains(parent); });
    // With equally many possible parents the sets must agree: A,B against B,A keeps the top, while
    // A,C against A,B is unpasteable.
    return parents.size() < topParents.size() || (parents.size() == topParents.size() && same)
               ? Verdict::KeepTop
               : Verdict::Unpasteable;
}

// What a further top-level element does to the class that stands for those before it.
Verdict Judge(const CimStore& store, const QString& top, const ClipElement& element)
{
    const ElementKind kind = KindOfClass(store, element.tag);
    const bool measurement = kind == ElementKind::Measurement;
    if (measurement && element.Has("primaryLocId"))
        return Verdict::Unpasteable;
    // This must come before the test for an empty top, or an element of kind Other could become
    // the top. An equal tag also stops here, so the first element of a class stays the one whose
    // key is reported.
    if (kind == ElementKind::Other || element.tag == top)
        return Verdict::KeepTop;
    if (top.isEmpty())
        return Verdict::BecomeTop;
    // Measurements and anything else exclude each other, whichever comes first.
    if (measurement != ItIsMeas(top))
        return Verdict::Unpasteable;
    if (kind == ElementKind::Equipment)
        return JudgeEquipment(store, top, element.tag);
    // Left here are containers and measurements of a class other than the top's. The later one
    // takes over unless the top is already a Region.
    return top == "Region" ? Verdict::KeepTop : Verdict::BecomeTop;
}

void GetSubConnectivityNodeKeysFromXml(const CimStore& store, const ClipElement& element, QString& result)
{
    for (const ClipElement& child : element.children) {
        const ElementKind kind = KindOfClass(store, child.tag);
        if (kind == ElementKind::Equipment && child.Has("ConnectivityNodeKeys")) {
            result = child["ConnectivityNodeKeys"];
            return;
        }
        // Containers and equipment without node keys are searched in depth; measurements and other
        // elements are not entered.
        if (kind == ElementKind::Equipment || kind == ElementKind::Container)
            GetSubConnectivityNodeKeysFromXml(store, child, result);
    }
}

} // namespace

QString PayloadXml(const QByteArray& payload)
{
    // The first byte is not part of the text. Passing a bare pointer makes the conversion stop at
    // the first zero byte, so padding after it is dropped.
    return QString::fromUtf8(payload.mid(1).constData());
}

ClipElement ParseClipboardXml(const QString& xml)
{
    ClipElement document;
    // The path from the nameless holder down to the innermost open element. It starts at size 1,
    // so the depth limit counts the holder too.
    std::vector<ClipElement*> open{&document};
    QXmlStreamReader reader(xml);
    while (!reader.atEnd()) {
        reader.readNext();
        // Entities can blow a short text up beyond any memory, and the writer declares none.
        if (open.size() > maxDepth || (reader.isDTD() && !reader.entityDeclarations().isEmpty()))
            return {};
        if (reader.isStartElement()) {
            // Growing this vector may move earlier siblings, but those are closed by now and no
            // pointer in the path refers to them.
            ClipElement& element = open.back()->children.emplace_back();
            element.tag = reader.name().toString();
            for (const QXmlStreamAttribute& attribute : reader.attributes())
                element.attributes.insert(attribute.name().toString(), attribute.value().toString());
            open.push_back(&element);
        } else if (reader.isEndElement()) {
            open.pop_back();
        }
    }
    // An error also ends the loop, so a tree built halfway is thrown away here.
    return reader.hasError() || document.children.empty() ? ClipElement() : std::move(document.children[0]);
}

ElementKind KindOfClass(const CimStore& store, const QString& className)
{
    // The container test goes first, so a class that is also in m_classNames still counts as a
    // container.
    if (IsRegionLineOrSubstation(className))
        return ElementKind::Container;
    if (store.m_classNames.contains(className, Qt::CaseInsensitive))
        return ElementKind::Equipment;
    return ItIsMeas(className) ? ElementKind::Measurement : ElementKind::Other;
}

QString GetTopTableName(const CimStore& store, const ClipElement& document, QString* key,
                        QString* baseVoltage)
{
    const ClipElement* top = nullptr;
    for (const ClipElement& element : document.children) {
        const Verdict verdict = Judge(store, top ? top->tag : QString(), element);
        if (verdict == Verdict::BecomeTop)
            top = &element;
        if (verdict == Verdict::Unpasteable) {
            top = nullptr;
            break;
        }
    }
    if (key)
        *key = top ? (*top)["KeyLink"] : QString();
    // A missing attribute, like a missing top, gives "0"; an attribute that is present but empty
    // stays empty.
    if (baseVoltage)
        *baseVoltage = top && top->Has("BaseVoltage") ? (*top)["BaseVoltage"] : "0";
    return top ? top->tag : QString();
}

QString GetConnectivityNodeKeysFromXml(const CimStore& store, const ClipElement& document)
{
    QString result;
    for (const ClipElement& element : document.children) {
        // Keys on the top-level element itself win over those of its descendants, even when the
        // attribute is empty.
        if (element.Has("ConnectivityNodeKeys"))
            return element["ConnectivityNodeKeys"];
        GetSubConnectivityNodeKeysFromXml(store, element, result);
        if (!result.isEmpty())
            break;
    }
    return result;
}

QString GetTerminalKeyFromXml(const ClipElement& document)
{
    for (const ClipElement& element : document.children)
        if (ItIsMeas(element.tag) && !element["TerminalKey"].isEmpty())
            return element["TerminalKey"];
    return {};
}
