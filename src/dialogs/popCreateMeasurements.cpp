// The measurement dialog's form: preparing it for a container, the choice of the RTU, and when OK is on.
#include "popCreateMeasurements.h"

#include "models/CimMeasTreeBuilding.h"
#include "module/CZevCimConfig.h"
#include "OkCancel.h"
#include "popSelectRTU.h"
#include "ui_popCreateMeasurements.h"
#include "ZevTabGroup_Lite.h"

CPopCreateMeasurements::CPopCreateMeasurements(QWidget* parent, CZevCimConfig* mainWindow)
    : CPopTemplate(parent), ui(std::make_unique<Ui_CPopCreateMeasurements>()), m_mainWindow(mainWindow),
      m_measModel(new CimMeasTreeModel(*mainWindow, this)), m_logView(new ZevTabGroup_Lite(this)),
      m_popSelectRTU(new CPopSelectRTU(this))
{
    ui->setupUi(this);
    SetUpToolBar();
    SetUpCandidateView();
    CreateColumnsLog();
    ConnectOkCancel(this, ui->buttonBox, &CPopCreateMeasurements::SignCancel);

    connect(ui->toolBut_lE_RTU, &QToolButton::clicked, this,
            [this] { m_popSelectRTU->SetModel(m_mainWindow->m_RemoteUnit, m_rtuKey); });
    connect(m_popSelectRTU, &CPopSelectRTU::SignOK, this, &CPopCreateMeasurements::OnSelectRTU_SignOK);
    connect(ui->checkBox_CreateNew, &QCheckBox::toggled, this, &CPopCreateMeasurements::ShowRTU);
    for (QSpinBox* number : ui->pageRTU->findChildren<QSpinBox*>())
        connect(number, qOverload<int>(&QSpinBox::valueChanged), this,
                &CPopCreateMeasurements::ShowPlanState);
    ShowPlanState();
}

CPopCreateMeasurements::~CPopCreateMeasurements()
{
    // The view outlives the log, whose records it points to.
    Clear();
}

void CPopCreateMeasurements::SetUpToolBar()
{
    const struct {
        QToolButton* button;
        QAction* action;
        void (CPopCreateMeasurements::*slot)();
    } tools[] = {
        {ui->toolBut_RTU, ui->actRTU, &CPopCreateMeasurements::ExecActRTU},
        {ui->toolBut_Meas, ui->actMeas, &CPopCreateMeasurements::ExecActMeas},
        {ui->toolBut_Log, ui->actLog, &CPopCreateMeasurements::ExecActLog},
        {ui->toolBut_Reload, ui->actReload, &CPopCreateMeasurements::ExecActReload},
    };
    for (const auto& tool : tools) {
        tool.button->setDefaultAction(tool.action);
        connect(tool.action, &QAction::triggered, this, tool.slot);
    }
}

void CPopCreateMeasurements::SetUpCandidateView()
{
    auto* proxy = new ProxyModel4CimMeas(this);
    proxy->setSourceModel(m_measModel);
    ui->tV_Meas->setModel(proxy);
    ui->tV_Meas->sortByColumn(0, Qt::DescendingOrder);

    const auto markExpanded = [this, proxy](const QModelIndex& index) {
        m_measModel->GetNode(proxy->mapToSource(index))->expanded = ui->tV_Meas->isExpanded(index);
    };
    connect(ui->tV_Meas, &QTreeView::expanded, this, markExpanded);
    connect(ui->tV_Meas, &QTreeView::collapsed, this, markExpanded);
    connect(m_measModel, &CimMeasTreeModel::ChangedModel, this, &CPopCreateMeasurements::ShowPlanState);
}

bool CPopCreateMeasurements::Init(const QModelIndex& index)
{
    if (!index.isValid())
        return false;
    const myCimNode* node = m_mainWindow->m_model->GetNode(index);
    const myCimNode* container = IsRegionLineOrSubstation(node->Class()) ? node : node->Container();
    if (node->Key().isEmpty() || !container)
        return false;

    m_containerKey = container->Key();
    m_containerName = GetName(container);
    connect(m_mainWindow->m_model, &QAbstractItemModel::rowsRemoved, this,
            &CPopCreateMeasurements::ShowPlanState, Qt::UniqueConnection);

    Clear();
    m_measModel->setRootNode(InitTreeCimMeas(*m_mainWindow, node->Class()));
    m_mainWindow->RefreshRemoteUnits();
    TakeContainerRTU();
    // From an OK that was just switched off the focus would pass to Cancel, and Enter with it.
    ui->toolBut_RTU->setFocus();
    return true;
}

void CPopCreateMeasurements::TakeContainerRTU()
{
    const CTQArray& links = m_mainWindow->m_ContainerRemoteUnit;
    const TQRData* link = links.Seek(ByParent, {m_containerKey});
    m_rtuKey = links.Text(link, "RemoteUnitKey");
    QString whose = link ? "для контейнера " + m_containerName : QString();

    const bool hasOwn = m_mainWindow->m_RemoteUnit.Find(m_rtuKey);
    if (!hasOwn) {
        m_rtuKey = m_mainWindow->GetKeyLinkRTUByName("Default");
        whose += "- по умолчанию";
    }
    ui->label_RTU->setText(" Устройство " + whose);
    ui->label_Meas->setText(" Номера сигналов " + whose);
    ui->checkBox_CreateNew->setChecked(false);
    ui->checkBox_CreateNew->setVisible(!hasOwn);
    ShowRTU();
}

void CPopCreateMeasurements::ShowRTU()
{
    const bool isNew = ui->checkBox_CreateNew->isChecked();
    ui->lineEdit_RTU->setText(isNew ? m_containerName : m_mainWindow->GetNameRTUByKeyLink(m_rtuKey));
    ui->lineEdit_RTU->setCursorPosition(0);
    ShowPlanState();
}

void CPopCreateMeasurements::OnSelectRTU_SignOK()
{
    QString name;
    if (!m_popSelectRTU->GetSelectedValue(&m_rtuKey, &name))
        return;
    // Left ticked, the box would overrule the choice just made.
    ui->checkBox_CreateNew->setChecked(false);
    ShowRTU();
}

myCimNode* CPopCreateMeasurements::Container() const
{
    return m_containerKey.isEmpty() ? nullptr : m_mainWindow->m_model->NodeByKey(m_containerKey);
}

CPopCreateMeasurements::Settings CPopCreateMeasurements::CurrentSettings() const
{
    Settings settings;
    if (!ui->checkBox_CreateNew->isChecked())
        settings.rtuKey = m_rtuKey;
    for (const QSpinBox* number : ui->pageRTU->findChildren<QSpinBox*>())
        settings.numbers << number->value();
    settings.checkedLeaves = m_measModel->CheckedLeaves();
    return settings;
}

bool CPopCreateMeasurements::PlanIsCurrent() const
{
    return m_planned == CurrentSettings() && Container();
}

QString CPopCreateMeasurements::Problem() const
{
    if (m_containerKey.isEmpty())
        return {};
    const myCimNode* container = Container();
    if (!container)
        return QString("Объект «%1» удален. Создать для него сигналы нельзя.").arg(m_containerName);
    if (!container->loaded)
        return QString("Не удалось загрузить оборудование объекта «%1». Нажмите «Обновить», чтобы повторить.")
            .arg(m_containerName);
    if (m_rtuKey.isEmpty() && !ui->checkBox_CreateNew->isChecked())
        return "Не выбрано устройство. Выберите его из списка или отметьте «Создать новое».";
    return m_failure;
}

void CPopCreateMeasurements::ShowPlanState()
{
    const bool current = PlanIsCurrent();
    ui->buttonBox->button(QDialogButtonBox::Ok)->setEnabled(current);
    ui->label_count->setVisible(current);
    const QString problem = Problem();
    ui->label_problem->setText(problem);
    ui->label_problem->setVisible(!problem.isEmpty());
}

void CPopCreateMeasurements::ExecActRTU()
{
    ui->stackedWidget->setCurrentWidget(ui->pageRTU);
}

void CPopCreateMeasurements::ExecActMeas()
{
    ui->stackedWidget->setCurrentWidget(ui->pageMeas);
}

void CPopCreateMeasurements::On_Accept()
{
    if (!PlanIsCurrent())
        return;
    accept();
    emit SignOK();
}

void CPopCreateMeasurements::On_Reject()
{
    reject();
}
