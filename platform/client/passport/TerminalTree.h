// The chooser's tree. Regions, lines and substations come at once, what the latter two hold on demand.
#pragma once

#include "Requests.h"

#include <QStandardItemModel>

namespace passport {

struct TerminalFilter {
    QString ownerKey;
    QString baseVoltageKey;
    QHash<QString, bool> connected; // by terminal; holds over what the server says
};

class TerminalTree : public QStandardItemModel {
    Q_OBJECT
public:
    enum Role { KeyRole = Qt::UserRole, EquipmentRole, ContentRole }; // only a terminal has an EquipmentRole

    explicit TerminalTree(CZevCliSes* session);

    void SetFilter(TerminalFilter filter) { m_filter = std::move(filter); }
    bool LoadRegions();
    // The keys of the owner's containers from its line or substation down; no value when a request failed.
    std::optional<QStringList> OwnerPath() const;
    QModelIndex Find(const QString& key) const;
    void AllowRetry(const QModelIndex& index); // of a failed load

    bool hasChildren(const QModelIndex& parent) const override;
    bool canFetchMore(const QModelIndex& parent) const override;
    void fetchMore(const QModelIndex& parent) override;

signals:
    void contentFetched(const QModelIndex& container, bool succeeded);

private:
    CZevCliSes* m_session;
    TerminalFilter m_filter;
};

} // namespace passport
