// A window on the small network, and what must hold after any test.
#pragma once

#include "Desk.h"

#include <gtest/gtest.h>

inline const QString cut = "Вырезать (CTRL+X)";
inline const QString copy = "Копировать (CTRL+C)";
inline const QString paste = "Вставить (CTRL+V)";
inline const QString expandAll = "Раскрыть все объекты";
inline const QString saveError =
    "При изменения данных возникла непредвиденная ошибка.\nДанные не были изменены!";

inline const QString bay1 = "ПС Северная/110 кВ/Ячейка 1";
inline const QString bay2 = "ПС Северная/110 кВ/Ячейка 2";
inline const QString breaker1 = bay1 + "/В-1";
inline const QString breaker2 = bay2 + "/В-2";

// Loads every line and substation without touching the view.
inline void LoadAll(Desk& desk)
{
    for (const CTQArray* table : {&desk.window().m_Line, &desk.window().m_Substation})
        for (TQRData* record : table->Records())
            desk.window().AddEquipmAndMeasForPSR(desk.model().MatchByKey(table->Text(record, 0)), nullptr,
                                                 false);
}

// The same objects, names and containers as a window started afresh that opens the same containers.
inline void ExpectInStep(Desk& desk, Rig& rig)
{
    Desk fresh(rig, Desk::Plain);
    for (const CTQArray* table : {&desk.window().m_Line, &desk.window().m_Substation}) {
        for (TQRData* record : table->Records()) {
            const QString key = table->Text(record, 0);
            if (const myCimNode* node = desk.model().NodeByKey(key); node && node->loaded)
                fresh.window().AddEquipmAndMeasForPSR(fresh.model().MatchByKey(key), nullptr, false);
        }
    }
    QStringList extra = desk.outline();
    QStringList missing;
    for (const QString& line : fresh.outline())
        if (!extra.removeOne(line))
            missing << line;
    EXPECT_EQ(extra, QStringList());
    EXPECT_EQ(missing, QStringList());
    EXPECT_EQ(desk.inconsistencies(), QStringList());
}

class WindowTest : public testing::Test {
protected:
    void TearDown() override
    {
        EXPECT_EQ(desk.inconsistencies(), QStringList());
        EXPECT_EQ(rig.Problems(), QStringList());
    }

    QString stored(const QString& table, const QString& key, const QString& field)
    {
        return rig.Query(QString("SELECT %1 FROM %2 WHERE KeyLink = '%3'").arg(field, table, key));
    }
    QString nameOf(const QString& key) { return stored("IdentifiedObject", key, "name_"); }
    QString keyAt(const QString& path) { return desk.at(path).data(CimKeyRole).toString(); }

    Rig rig;
    Desk desk{rig};
};
