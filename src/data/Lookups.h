// Questions that the reference tables answer. A miss gives false, null or the empty text.
#pragma once

#include "CTQArray.h"

#include <QStringList>

// Key numbers of the window's tables; key 0 is KeyLink, except in Cim_Tree.
constexpr int ByParent = 1;       // regions, lines, substations, equipment, windings, measurements, terminals
constexpr int ByName = 1;         // Tables, Fields, Cim_Nodes, RemoteUnit
constexpr int ByBaseVoltage = 2;  // equipment
constexpr int ByLocId = 2;        // measurements
constexpr int ByPrimaryLocId = 3; // measurements
constexpr int ByNode = 2;         // terminals

// The value of one item of a text of the form "name=value;name=value".
QString ParseParam(const QString& text, const QString& name);

// Classes
bool ItIsEquipm(const QString& className, const CTQArray& cimNodes);
bool HasTerminals(const QString& className, const CTQArray& cimNodes, int* terminals);
bool HasAsset(const QString& className, const CTQArray& cimNodes);
QString GetNameFieldParent(const QString& className, const CTQArray& cimNodes);
QString GetParentsEquipm(const QString& className, const CTQArray& cimNodes, const CTQArray& cimTree);
bool GetChildsEquipm(const QString& className, const CTQArray& cimNodes, const CTQArray& cimTree,
                     QStringList& children, bool withTerminals);
// Puts the caption of its table's type before each "class,..." item; items without one are left out.
void GetTablesType(const QStringList& items, const CTQArray& tables, const CTQArray& tablesType,
                   QStringList& grouped);

// Tables and fields
bool GetParentTblKey(const CTQArray& tables, const QString& table, QString& parentKey, bool byKey);
QString GetNameTblByKey(const CTQArray& tables, const QString& key);
void GetListNamesOfTableParents(const CTQArray& tables, const QString& tableName, QStringList& names);
TQRData* GetFldRec(const CTQArray& fields, const CTQArray& tables, const QString& tableName,
                   const QString& fieldName);
QString GetTypeField(const CTQArray& fields, const CTQArray& tables, const CTQArray& fieldTypes,
                     const QString& tableName, const QString& fieldName);

// Values
bool GetValueBaseVoltageByKey(const CTQArray& baseVoltages, const QString& key, double& voltage);
bool GetKeyBaseVoltageByValue(const CTQArray& baseVoltages, double nominal, QString& key);
QString GetServerGroup(const QString& number, const QStringList& groups);
int compDoubleOb(const void* a, const void* b);

// Measurements, windings and terminals
bool CheckAgregatedMeas(const TQRData* record, const CTQArray& measurements, const CTQArray& archiveGroups,
                        int* primaryLocId);
int GetCountPowerTransfEnds(const CTQArray& ends, const QString& transformerKey);
QString GetTerminalByKey(const CTQArray& ends, const QString& endKey, int& endNumber);
// The equipment's terminal of that number; `list` receives "T<number>=<key>" for each of its terminals.
bool GetTerminalKeyByKeyLink(const QString& equipmentKey, QString& terminalKey, int number,
                             const CTQArray& terminals, QStringList* list);
