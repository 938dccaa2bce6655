// Plans a batch of new measurements for the equipment of one region, line or substation, on one RTU.
#pragma once

#include "data/PlannedOperationsLog.h"
#include "models/CimMeasTreeModel.h"
#include "PopTemplate.h"

#include <optional>

class CPopSelectRTU;
class CZevCimConfig;
class LocIdPool;
class Ui_CPopCreateMeasurements;
class ZevTabGroup_Lite;
struct myCimNode;

class CPopCreateMeasurements : public CPopTemplate {
    Q_OBJECT
public:
    CPopCreateMeasurements(QWidget* parent, CZevCimConfig* mainWindow);
    ~CPopCreateMeasurements() override;

    // False, with nothing changed, for a row that is no object of a region, line or substation.
    bool Init(const QModelIndex& index);
    const PlannedOperationsLog& Log() const { return m_log; }

signals:
    void SignOK(); // the log is the plan to save
    void SignCancel();

public slots:
    void ExecActRTU();
    void ExecActMeas();
    void ExecActLog();
    void ExecActReload();
    // OK is on only while everything is as it was at the last rebuild, whichever of them changed.
    void checkStateReload();
    void checkStateReloadRTU(int) { checkStateReload(); }
    void checkStateReloadModel() { checkStateReload(); }
    void On_toolBut_lE_RTUClicked();
    void On_checkBox_CreateNewStateChanged(int state);
    void OnSelectRTU_SignOK();
    void slotExpandedTV(const QModelIndex& index);
    void slotCollapsedTV(const QModelIndex& index);
    void On_Accept();
    void On_Reject();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // What the user sets on the first page.
    struct Settings {
        std::optional<QString> rtuKey; // no value: a new RTU
        QVector<int> numbers;          // the start number and the offsets

        bool operator==(const Settings& other) const
        {
            return rtuKey == other.rtuKey && numbers == other.numbers;
        }
    };

    // popCreateMeasurements.cpp
    void SetUpToolBar();
    void SetUpCandidateView();
    void TakeContainerRTU();
    void ShowRTU();
    myCimNode* Container() const; // null once it is deleted
    Settings CurrentSettings() const;
    bool PlanIsCurrent() const;
    QString Problem() const;

    // popCreateMeasurementsPlan.cpp
    bool BuildPlan(myCimNode* container);
    bool PlanObject(const myCimNode* object, const PlanTarget& target, LocIdPool& numbers);

    // popCreateMeasurementsLog.cpp
    void CreateColumnsLog();
    void Clear();
    void InitializeTQList(bool init); // afresh from the log, or empty
    void resizeColumns(int width);
    void WidenForLog();

    std::unique_ptr<Ui_CPopCreateMeasurements> ui;
    CZevCimConfig* m_mainWindow;
    CimMeasTreeModel* m_measModel;
    ProxyModel4CimMeas* m_measProxy;
    ZevTabGroup_Lite* m_logView;
    CPopSelectRTU* m_popSelectRTU;
    IconClassCell m_iconCell;
    PlannedOperationsLog m_log;
    TQList m_logList; // what the view shows of the log

    QString m_container; // its key, not its row, which an event may move or delete
    QString m_containerName;
    QString m_rtuKey; // the existing RTU; it is kept while a new one is asked for
    bool m_createNew = false;

    std::optional<Settings> m_reloadSettings;     // those of the plan in the log
    QVector<const myCimMeasNode*> m_reloadLeaves; // the types ticked for that plan
    QString m_failure;                            // why the last attempt gave no plan
};
