// The description of each class of the tree, and the questions answered from it.
#include "CimStore.h"

namespace {

using Desc = DescTableLoadEquipment;

// The `wanted` member of the first description whose `sought` member is the text.
template <class T>
T Describe(const std::vector<Desc>& descs, QString Desc::*sought, const QString& text, T Desc::*wanted,
           const T& fallback = {})
{
    for (const Desc& desc : descs)
        if ((desc.*sought).size() == text.size() && (desc.*sought).compare(text, Qt::CaseInsensitive) == 0)
            return desc.*wanted;
    return fallback;
}

void SetCaptions(Desc& desc, const QString& tableCaption, const QString& param)
{
    const auto caption = [&](const char* name, const QString& fallback) {
        const QString value = ParseParam(param, name);
        return value.isEmpty() ? fallback : value;
    };
    desc.pluralCaption = caption("PluralCaption", tableCaption);
    desc.singularCaption = caption("SingularCaption", tableCaption);
    desc.accusativeCaption = caption("AccusativeCaption", desc.singularCaption);

    const bool abbreviation = QStringList{"РПН", "ВЧЗ", "АВР"}.contains(desc.singularCaption);
    desc.newObjectName = caption("NewCaption", "Новый") + ' ' +
                         (abbreviation ? desc.singularCaption : desc.singularCaption.toLower());
}

} // namespace

void CimStore::FillClassesEquipm()
{
    m_classDescs.clear();
    for (TQRData* cimNode : m_CimNodes.Records()) {
        Desc desc;
        desc.className = m_CimNodes.Text(cimNode, "className");
        const TQRData* table = desc.className.isEmpty() ? nullptr : m_Tables.Seek(ByName, {desc.className});
        if (!table)
            continue;

        QStringList children;
        GetChildsEquipm(desc.className, m_CimNodes, m_CimTree, children, false);
        desc.children = children.join(',');
        desc.parents = GetParentsEquipm(desc.className, m_CimNodes, m_CimTree);
        desc.filterField = GetNameFieldParent(desc.className, m_CimNodes);
        desc.terminals = int(m_CimNodes.Int(cimNode, "terminals"));
        desc.switchFlag = m_CimNodes.Bool(cimNode, "switch");
        SetCaptions(desc, m_Tables.Text(table, "nameLoc"), m_Tables.Text(table, "param"));

        m_classDescs.push_back(desc);
        if (desc.className != "Region") {
            m_classNames << desc.className;
            m_classFolderCaptions << desc.pluralCaption;
        }
    }
}

QString CimStore::GetRusNameFolder(const QString& className) const
{
    return Describe(m_classDescs, &Desc::className, className, &Desc::pluralCaption, className);
}

QString CimStore::GetRusClassName(const QString& className) const
{
    return Describe(m_classDescs, &Desc::className, className, &Desc::singularCaption, className);
}

QString CimStore::GetClassNameByNameCreateMenu(const QString& caption) const
{
    return Describe(m_classDescs, &Desc::accusativeCaption, caption, &Desc::className);
}

QString CimStore::GetNameNewObj(const QString& className) const
{
    return Describe(m_classDescs, &Desc::className, className, &Desc::newObjectName, className);
}

QString CimStore::GetNameCreateMenu(const QString& className) const
{
    return Describe(m_classDescs, &Desc::className, className, &Desc::accusativeCaption, className);
}

QString CimStore::GetNameCreateMenuForFolder(const QString& folderCaption) const
{
    return Describe(m_classDescs, &Desc::pluralCaption, folderCaption, &Desc::accusativeCaption,
                    folderCaption);
}

int CimStore::GetTerminalsAtClassName(const QString& className) const
{
    return Describe(m_classDescs, &Desc::className, className, &Desc::terminals);
}

QString CimStore::GetParentsAtClassName(const QString& className) const
{
    return Describe(m_classDescs, &Desc::className, className, &Desc::parents);
}

QString CimStore::GetChildsAtClassName(const QString& className) const
{
    return Describe(m_classDescs, &Desc::className, className, &Desc::children);
}

QString CimStore::GetFilterField(const QString& className) const
{
    return Describe(m_classDescs, &Desc::className, className, &Desc::filterField);
}

bool CimStore::GetSwitch(const QString& className) const
{
    return Describe(m_classDescs, &Desc::className, className, &Desc::switchFlag);
}

bool CimStore::MayHold(const QString& containerClass, const QString& className) const
{
    return GetParentsAtClassName(className)
        .split(',', Qt::SkipEmptyParts)
        .contains(containerClass, Qt::CaseInsensitive);
}

QString CimStore::FolderCaption(const QString& className, const QString& ownerClass) const
{
    if (ItIsMeas(className))
        return measurementsFolder;
    if (SameName(className, "Line"))
        return linesFolder;
    if (SameName(className, "Substation"))
        return substationsFolder;
    if (SameName(className, "Region") || SameName(ownerClass, "Bay") ||
        SameName(ownerClass, "PowerTransformer") || SameName(ownerClass, "PowerTransformerEnd"))
        return {};
    return GetRusNameFolder(className);
}

void CimStore::GetSubMenuAndActions(const QString& className, QStringList& subMenus,
                                    QStringList& actions) const
{
    subMenus.clear();
    actions.clear();
    GetChildsEquipm(className, m_CimNodes, m_CimTree, actions, true);
    GetTablesType(actions, m_Tables, m_TablesType, subMenus);
}
