// The parts of a passport.
#pragma once

#include "PageDelegate.h"
#include "PropTermTreeModel.h"

#include <array>

struct ZevPassport::State {
    std::array<PropTreeModel*, 3> Pages() { return {&properties, &terminals, &asset}; }
    bool FinishEditing();
    void Clear();
    bool Fail(); // clears, and gives false

    bool Begin(CZevCliSes* session);
    bool EnterStored(const QString& key, const CLiteModel& model, passport::Page page);
    passport::Record* EnterNew(const passport::TableInfo& table, const QString& key, passport::Page page);
    bool EnterNewObject(const QString& key, const QString& className, const ChangeSet& initial,
                        passport::Page page);
    bool EnterNewAsset(const QString& ownerKey);
    void FetchNames();
    void ShowObject(const QString& key, const QString& hint, bool withAsset);

    std::vector<passport::Record*> NewTerminals(const QString& equipmentKey, int count);
    bool CanConnect();
    void SetNode(const QString& terminalKey, const QString& node);
    void Announce();

    passport::Sheet sheet;
    PropTreeModel properties{sheet, passport::Page::Properties};
    PropTreeModel asset{sheet, passport::Page::Asset};
    PropTermTreeModel terminals{sheet};
    std::vector<QPointer<passport::PageDelegate>> delegates; // owned by the views
};
