// Builds the candidate tree: a group per table type, a node per class, a leaf per measurement type.
#include "CimMeasTreeBuilding.h"

#include "data/CimStore.h"

#include <QDebug>

#include <algorithm>

namespace {

using Node = std::unique_ptr<myCimMeasNode>;

// Builds a tree of measurement types that can be chosen for equipment below a given class.
// InitTreeCimMeas first collects the reachable classes, then groups them by caption, and fills the
// tree from the bottom up: leaves go into a class node, class nodes into a group, groups into the
// root. A branch is attached only once it is complete, because its check state is worked out from
// its children at that moment and empty branches are dropped. Leaves point into the store's
// tables, so those records must outlive the tree.
Node NewNode(const QString& display, const QString& className = {})
{
    auto node = std::make_unique<myCimMeasNode>();
    node->display = display;
    node->measClass = className;
    return node;
}

void Append(myCimMeasNode& parent, Node child)
{
    child->parent = &parent;
    // Taken before the push, so the current size is the child's own row.
    child->row = int(parent.children.size());
    parent.children.push_back(std::move(child));
}

Qt::CheckState GetChecked(const myCimMeasNode& node)
{
    // Needs at least one child; AppendUnlessEmpty makes sure of that. Checked, Checked, Unchecked
    // gives PartiallyChecked, and so does one partially checked child among checked ones.
    const Qt::CheckState first = node.children.front()->checkState;
    const bool alike = std::all_of(node.children.begin(), node.children.end(),
                                   [first](const Node& child) { return child->checkState == first; });
    return alike ? first : Qt::PartiallyChecked;
}

void AppendUnlessEmpty(myCimMeasNode& parent, Node child)
{
    if (child->children.empty())
        return;
    child->checkState = GetChecked(*child);
    Append(parent, std::move(child));
}

// Collects "class,terminals" items, each class once.
void GetChildClassByCategory(const CimStore& store, const QString& className, QStringList& entries)
{
    QStringList children;
    GetChildsEquipm(className, store.m_CimNodes, store.m_CimTree, children, true);
    for (const QString& entry : qAsConst(children)) {
        // Also ends the recursion when classes can contain each other: an entry is recorded before
        // its children are visited, so meeting it again goes no deeper.
        if (entries.contains(entry))
            continue;
        entries << entry;
        GetChildClassByCategory(store, entry.section(',', 0, 0), entries);
    }
}

// The measurement class of a type, and where the type's record is. Empty when no type table holds it.
QString GetTableType(const QString& typeKey, const CimStore& store, const CTQArray*& typeTable,
                     const TQRData*& typeRecord)
{
    const std::pair<const char*, const CTQArray*> typeTables[] = {
        {"Accumulator", &store.m_AccumulatorType},
        {"Analog", &store.m_AnalogType},
        {"Discrete", &store.m_DiscreteType},
        {"StringMeasurement", &store.m_StringMeasurementType},
    };
    // The first table that holds the key decides the class. Without a hit the output pointers are
    // left as they were.
    for (const auto& [measClass, table] : typeTables)
        if (const TQRData* record = table->Find(typeKey)) {
            typeTable = table;
            typeRecord = record;
            return measClass;
        }
    return {};
}

// Gives a class node its leaves.
void AddMeasToSubMenu(myCimMeasNode& classNode, const CimStore& store)
{
    const QString& className = classNode.measClass;
    const bool transformer = SameName(className, "PowerTransformer");
    const QString classKey = store.m_CimNodes.Text(store.m_CimNodes.Seek(ByName, {className}), "KeyLink");
    const CTQArray& links = store.m_EquipmentMeas;
    for (const TQRData* link : links.Run(ByParent, classKey)) {
        const bool secondary = SameName(links.Text(link, "params"), "SecondaryTransformer=True");
        // A power transformer has two class nodes, and each takes only the links whose mark
        // matches its own flag. Other classes take all their links.
        if (transformer && secondary != classNode.secondaryTransformer)
            continue;
        Node leaf = NewNode({});
        leaf->linkTable = &links;
        leaf->linkRecord = link;
        leaf->measClass = GetTableType(leaf->TypeKey(), store, leaf->typeTable, leaf->typeRecord);
        // A link whose type is in none of the four tables gets no leaf.
        if (leaf->measClass.isEmpty())
            continue;
        // The starting tick comes from the link record; the states of the class node and group
        // follow from it later.
        leaf->checkState = links.Bool(link, "work_") ? Qt::Checked : Qt::Unchecked;
        leaf->wheelOut = !transformer && leaf->TypeKey() == wheelOutCounterType;
        Append(classNode, std::move(leaf));
    }
}

// Gives a group its class nodes.
void AddSubMenuToTreeView(myCimMeasNode& group, const CimStore& store, const QStringList& classNames)
{
    const auto add = [&](const QString& caption, const QString& className, bool secondary) {
        Node node = NewNode(caption, className);
        node->secondaryTransformer = secondary;
        // The leaves must be in place before the next call, which drops a node without children.
        AddMeasToSubMenu(*node, store);
        AppendUnlessEmpty(group, std::move(node));
    };
    for (const QString& className : classNames) {
        add(store.GetRusClassName(className), className, false);
        // The same class is added a second time with the flag set, which is how the two nodes are
        // told apart later.
        if (SameName(className, "PowerTransformer"))
            add("Трансформатор собственных нужд", className, true);
    }
}

} // namespace

std::unique_ptr<myCimMeasNode> InitTreeCimMeas(const CimStore& store, const QString& className)
{
    QStringList entries, paths;
    GetChildClassByCategory(store, className, entries);
    qDebug() << "InitTreeCimMeas" << className << "ChildClassNames.count()=" << entries.count();
    GetTablesType(entries, store.m_Tables, store.m_TablesType, paths);
    if (paths.isEmpty())
        return nullptr;

    // A path is "caption,class,terminals", and only the caption may hold commas.
    QMap<QString, QStringList> classesByCaption;
    // Counting from the end keeps commas in the caption: "A, B,Breaker,2" gives the caption "A, B"
    // and the class "Breaker".
    for (const QString& path : qAsConst(paths))
        classesByCaption[path.section(',', 0, -3)] << path.section(',', -2, -2);

    Node root = NewNode({});
    // The map is ordered by its keys, so groups come out sorted by caption, and classes with the
    // same caption share one group.
    for (auto classes = classesByCaption.cbegin(); classes != classesByCaption.cend(); ++classes) {
        Node group = NewNode(classes.key());
        AddSubMenuToTreeView(*group, store, classes.value());
        AppendUnlessEmpty(*root, std::move(group));
    }
    // Can be a root without children, when classes were found but none of them has a measurement
    // type.
    return root;
}
