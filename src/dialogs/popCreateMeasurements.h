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
    void On_Accept();
    void On_Reject();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // All that the user can set and a plan depends on.
    struct Settings {
        std::optional<QString> rtuKey; // no value: a new RTU
        QVector<int> numbers;          // the start number and the offsets
        QVector<const myCimMeasNode*> checkedLeaves;

        bool operator==(const Settings& other) const
        {
            return rtuKey == other.rtuKey && numbers == other.numbers && checkedLeaves == other.checkedLeaves;
        }
    };

    // popCreateMeasurements.cpp
    void SetUpToolBar();
    void SetUpCandidateView();
    void TakeContainerRTU();
    void ShowRTU();
    void OnSelectRTU_SignOK();
    myCimNode* Container() const; // null once it is deleted
    Settings CurrentSettings() const;
    bool PlanIsCurrent() const;
    QString Problem() const;
    void ShowPlanState();

    // popCreateMeasurementsPlan.cpp
    bool BuildPlan(myCimNode* container);
    bool PlanObject(const myCimNode* object, const PlanTarget& target, LocIdPool& numbers);

    // popCreateMeasurementsLog.cpp
    void CreateColumnsLog();
    void Clear();
    void resizeColumns(int width);
    void WidenForLog();

    std::unique_ptr<Ui_CPopCreateMeasurements> ui;
    CZevCimConfig* m_mainWindow;
    CimMeasTreeModel* m_measModel;
    ZevTabGroup_Lite* m_logView;
    CPopSelectRTU* m_popSelectRTU;
    IconClassCell m_iconCell;
    PlannedOperationsLog m_log;

    QString m_containerKey; // not its row, which an event may move or delete
    QString m_containerName;
    QString m_rtuKey;                  // the existing RTU; it is kept while a new one is asked for
    std::optional<Settings> m_planned; // those of the plan in the log
    QString m_failure;                 // why the last attempt gave no plan
};
