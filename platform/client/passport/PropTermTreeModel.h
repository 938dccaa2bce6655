// The terminal page: the shown object's terminals, and below each node the other terminals on it.
#pragma once

#include "PropTreeModel.h"

#include <QMap>

namespace passport {

constexpr const char* nodeField = "ConnectivityNodeKey";

// A terminal of any equipment as it is stored.
struct KnownTerminal {
    QString equipmentKey;
    QString className;
    QString equipmentName;
    QString number;
    QString node;
};

} // namespace passport

class PropTermTreeModel : public PropTreeModel {
    Q_OBJECT
public:
    explicit PropTermTreeModel(passport::Sheet& sheet);

    void Show(const std::vector<passport::Record*>& terminals);
    void Refresh() override;
    Row* FindRow(const QString& terminalKey, const QString& field) const;
    void RemoveChildren(Row& row);

    // Both take in a terminal and all on its node; false when it is not to be had.
    bool Learn(const CTQArray& terminals, const QString& terminalKey);
    bool Fetch(CZevCliSes* session, const QString& terminalKey, const QString& equipmentKey);
    // Forgets the earlier neighbours, unless an unsaved connection needs them.
    void Relearn(const CTQArray& terminals, const std::vector<passport::Record*>& shown);
    QString NodeOf(const QString& terminalKey) const; // with the unsaved changes

    QMap<QString, passport::KnownTerminal> known;

protected:
    QString ValueText(const Row& row) const override;

private:
    void LearnRow(const CTQArray& terminals, const TQRData* row, const CTQArray& equipment,
                  const TQRData* owner);
    std::vector<passport::KnownTerminal> Neighbours(const QString& terminalKey) const;
    void ListNeighbours(Row& nodeRow);
    void ReplaceChildren(Row& row, Row& replacement);
};
