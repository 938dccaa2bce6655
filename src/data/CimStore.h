// The window's tables, the class descriptions, and what fills them from the server.
#pragma once

#include "CimClasses.h"
#include "Lookups.h"
#include "Requests.h"

struct DescTableLoadEquipment {
    QString className;
    QString singularCaption;
    QString pluralCaption;
    QString newObjectName;
    QString accusativeCaption;
    int terminals = 0; // -1: one per winding
    QString parents;   // class names joined by ","
    QString children;
    QString filterField;
    bool switchFlag = false;
};

struct DownLoadedStructTables {
    QString name;
    const CTQArray* array;
};

// An object of the tree in the table that holds it.
struct CimRecord {
    CTQArray* table = nullptr;
    TQRData* record = nullptr;
    const char* parentField = nullptr;

    explicit operator bool() const { return record; }
    QString Class() const { return table->Text(record, "ClassName"); }
    QString ParentKey() const { return table->Text(record, parentField); }
};

class CimStore {
public:
    explicit CimStore(CZevCliSes* session) : m_session(session) {}

    CZevCliSes* const m_session;

    CTQArray m_CimTree, m_CimNodes, m_Region, m_Line, m_Substation, m_Equipment, m_PowerTransformerEnd,
        m_Tables, m_TablesType, m_Fields, m_FieldsType, m_Measurement, m_MeasurementArchGroup, m_Archives,
        m_Terminal, m_ConnectivityNode, m_BaseVoltage, m_ContainerRemoteUnit, m_EquipmentMeas,
        m_MeasurementCategory, m_AccumulatorType, m_AnalogType, m_DiscreteType, m_StringMeasurementType,
        m_TransformerFunctionKind, m_RemoteUnit;

    CTQArray m_IdentifiedObjectStruct, m_TablesStruct, m_TablesTypeStruct, m_MeasurementStruct,
        m_RegionStruct, m_LineStruct, m_SubstationStruct, m_VoltageLevelStruct, m_BayStruct,
        m_PowerTransformerEndStruct, m_RatioTapChangerStruct, m_EquipmentStruct, m_TerminalStruct,
        m_ConnectivityNodeStruct, m_BaseVoltageStruct, m_AnalogStruct, m_DiscreteStruct, m_AccumulatorStruct,
        m_StringMeasurementStruct, m_AssetStruct;

    // Positions of the parent-key fields in their server tables; -1 when unknown.
    int numfieldPSRKey = -1;
    int numfieldEquipmContKey = -1;
    int numfieldPowerTransfKey = -1;
    int numfieldPowerTransfEndKey = -1;
    int numfieldSubstationKey = -1;
    int numfieldVoltageLevelKey = -1;

    std::vector<DownLoadedStructTables> m_structTables;
    std::vector<DescTableLoadEquipment> m_classDescs;
    QStringList m_classNames; // all but "Region"
    QStringList m_classFolderCaptions;
    QStringList m_serverGroups;

    // ReferenceTables.cpp
    void loadTqxTables();
    void GetStructTables();
    bool GetCtqStruct(const QString& tableName, CTQArray& table) const;
    void PrepareTblEquipmAndMeas();
    void GetNumField();
    static int GetPosFieldAtCTQArray(const CTQArray& table, const QString& fieldName);

    // ClassDescriptions.cpp
    void FillClassesEquipm();
    QString GetRusNameFolder(const QString& className) const;
    QString GetRusClassName(const QString& className) const;
    QString GetClassNameByNameCreateMenu(const QString& caption) const;
    QString GetNameNewObj(const QString& className) const;
    QString GetNameCreateMenu(const QString& className) const;
    QString GetNameCreateMenuForFolder(const QString& folderCaption) const;
    int GetTerminalsAtClassName(const QString& className) const;
    QString GetParentsAtClassName(const QString& className) const;
    QString GetChildsAtClassName(const QString& className) const;
    QString GetFilterField(const QString& className) const;
    bool GetSwitch(const QString& className) const;
    bool MayHold(const QString& containerClass, const QString& className) const;
    // The folder in which a class stands under an object of `ownerClass`; empty when it stands directly
    // there.
    QString FolderCaption(const QString& className, const QString& ownerClass) const;
    // The classes that may be created under a class, as "class,terminals", and as "type,class,terminals".
    void GetSubMenuAndActions(const QString& className, QStringList& subMenus, QStringList& actions) const;

    // ObjectTables.cpp
    CimRecord FindObject(const QString& key);
    QString GetClassNameByKeyLink(const QString& key, QString* name = nullptr) const;
    // The measurement of the same object under which an aggregated one is shown.
    TQRData* AggregatingMeasurement(const TQRData* measurement) const;
    // With a key list these only collect "key,class" items and merge nothing.
    void AddEquipmentsFromSrvQuery(const CTQArray& nested, QStringList* keyList);
    void AddMeasurementsFromSrvQuery(const CTQArray& nested, QStringList* keyList);
    static std::vector<TQRData*> TakenRecords(const CTQArray& nested);
    bool CollectContent(const QString& key, QStringList& items);
    void ForgetRecords(const QString& key);
    bool GetParentLineOrSubstation(const QString& key, QString& containerKey) const;

    // Scripts.cpp
    void PrepareTblWindings();
    bool GetEndsForPowerTransformer(const QString& transformerKey);
    // Brings the equipment's terminals, and all others on their nodes, to the server's present state.
    bool GetTerminalsForEquipment(const QString& equipmentKey, CTQArray& terminals) const;
    static void PrepareTblTerminals(CTQArray& terminals);

    // MeasurementLookups.cpp
    enum class MeasSystem { Archiving = 1, Duplication = 2 };
    void RefreshRemoteUnits(); // no event tells of RTUs; a failure keeps the table as it is
    QString GetNameRTUByKeyLink(const QString& key) const;
    QString GetKeyLinkRTUByName(const QString& name) const;
    QString GetNameEquipmByKeyLink(const QString& className, const QString& key) const;
    QString GetDescrMeasCategoryByKeyLink(const QString& key) const;
    QString GetNameLatMeasCategoryByKeyLink(const QString& key) const;
    QStringList GetMeasurements(const QString& psrKey) const; // the types of the object's measurements
    // These two ask the server, and give no value when it does not bring the object.
    std::optional<bool> IsSecondaryPowerTransf(const QString& key) const;
    std::optional<bool> HasWheelOutPosition(const QString& key) const;
    // True, with a warning in `text`, when the measurement's flags keep it out of that system.
    bool CheckConditions(const QString& key, QString& text, MeasSystem system) const;

    // ChangeSets.cpp
    QStringList TableChain(const QString& className) const;                    // root table first
    CTQArray* ChangeTable(ChangeSet& changes, const QString& tableName) const; // null without a structure
    bool PrepareDelRec(ChangeSet& changes, const QString& key, const QString& className) const;
};
