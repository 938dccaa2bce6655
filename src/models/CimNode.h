// A node of the network tree, and the order of siblings.
#pragma once

#include "CTQArray.h"

#include <memory>

// The root has neither label nor record, a folder has a label, an object has a record.
struct myCimNode {
    using List = std::vector<std::unique_ptr<myCimNode>>;

    myCimNode(myCimNode* parent, QString label, CTQArray* table, TQRData* record);

    QString Text(FieldRef field) const { return record ? table->Text(record, field) : QString(); }
    QString Key() const { return Text(0); }
    QString Class() const { return Text("ClassName"); }
    bool IsFolder() const { return !record && parent; }
    bool IsWithin(const myCimNode* ancestor) const; // the node itself counts
    myCimNode* Owner() const;                       // the nearest object above; null at the top
    myCimNode* Container() const;                   // the nearest line or substation above

    // For a subtree that is not in a model yet.
    myCimNode* Append(std::unique_ptr<myCimNode> child);

    // Each node before its children.
    template <class Visit>
    void ForEach(const Visit& visit)
    {
        visit(this);
        for (const auto& child : children)
            child->ForEach(visit);
    }

    myCimNode* parent;
    QString label;
    CTQArray* table;
    TQRData* record;
    bool isRegion = false;
    bool loaded = true;
    bool expanded = false;
    bool aggregated = false;
    bool byVoltage = false;
    bool terminalsLoaded = false;
    bool unsaved = false; // created in this window; the server does not know it yet
    // What it holds may lack something: it is leaving a closed line or substation, or a newer answer no
    // longer had it where it is shown and its move is still on the way. The line or substation that the move
    // brings it to closes, unless a load that takes it in brings all of it.
    bool departed = false;
    int terminalCount = 0;
    int endNumber = 0;
    int row = 0; // kept by the model
    double nominalVoltage = 0;
    QString lowerName; // kept by the model; sorting and searching would otherwise decode each name anew
    List children;
};

QString GetName(const myCimNode* node);

bool compStrGreaterCim(const myCimNode* a, const myCimNode* b); // the ascending order
bool compStrLessCim(const myCimNode* a, const myCimNode* b);    // the descending order
bool IsSorted(const myCimNode::List& nodes, Qt::SortOrder order);
void SortList(myCimNode::List& nodes, Qt::SortOrder order);
