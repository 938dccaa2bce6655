// The terminal chooser: the network as a tree, loaded on demand, with the terminals of one base voltage.
#pragma once

#include "CTQArray.h"
#include "PopTemplate.h"

#include <memory>

class CZevCliSes;

class CPopSelectObject : public CPopTemplate {
    Q_OBJECT
public:
    CPopSelectObject(QWidget* parent, CZevCliSes* session);
    ~CPopSelectObject() override;

    // Offers the terminals of other equipment than `ownerKey`, of any voltage for an empty key, and opens
    // the owner's line or substation. Whether a terminal is free is taken from `terminals` where that has
    // it; the table is read during the call only.
    void InitSelectTerminal(const QString& ownerKey, const CTQArray* terminals,
                            const QString& baseVoltageKey);
    bool GetSelectedTerminal(QString* terminalKey) const;
    bool GetSelectedCimObjectIDs(QStringList* equipmentKeys) const;

signals:
    void objectSelected(); // before the chooser closes

private:
    struct State;
    std::unique_ptr<State> d;
};
