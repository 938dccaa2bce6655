// The measurement dialog's form: preparing it for a container, the choice of the RTU, and when OK is on.
#include "popCreateMeasurements.h"

#include "models/CimMeasTreeBuilding.h"
#include "module/CZevCimConfig.h"
#include "OkCancel.h"
#include "popSelectRTU.h"
#include "ui_popCreateMeasurements.h"
#include "ZevTabGroup_Lite.h"

namespace {

// Prepares the form for one region, line or substation and keeps OK in step with the plan. Init
// finds the container, clears the previous plan, fills the tree of types and picks the RTU. A
// rebuild remembers the settings and ticked types it used; changes of the RTU, the numbers, the
// ticks or the equipment rows lead to checkStateReload, which compares them with the present ones.
// The tree's nodes themselves remember whether they are expanded, reached through a data role
// because the view's indexes belong to the proxy.
void MarkExpanded(const QModelIndex& index, bool expanded)
{
    if (auto* node = static_cast<myCimMeasNode*>(index.data(CimMeasTreeModel::NodeRole).value<void*>()))
        node->expanded = expanded;
}

} // namespace

CPopCreateMeasurements::CPopCreateMeasurements(QWidget* parent, CZevCimConfig* mainWindow)
    : CPopTemplate(parent), ui(std::make_unique<Ui_CPopCreateMeasurements>()), m_mainWindow(mainWindow),
      m_measModel(new CimMeasTreeModel(*mainWindow, this)), m_measProxy(new ProxyModel4CimMeas(this)),
      m_logView(new ZevTabGroup_Lite(this)), m_popSelectRTU(new CPopSelectRTU(this))
{
    ui->setupUi(this);
    SetUpToolBar();
    SetUpCandidateView();
    CreateColumnsLog();
    ConnectOkCancel(this, ui->buttonBox, &CPopCreateMeasurements::SignCancel);

    connect(ui->toolBut_lE_RTU, &QToolButton::clicked, this,
            &CPopCreateMeasurements::On_toolBut_lE_RTUClicked);
    connect(m_popSelectRTU, &CPopSelectRTU::SignOK, this, &CPopCreateMeasurements::OnSelectRTU_SignOK);
    connect(ui->checkBox_CreateNew, &QCheckBox::stateChanged, this,
            &CPopCreateMeasurements::On_checkBox_CreateNewStateChanged);
    // CurrentSettings collects the spin boxes by the same search, so one added to this page both
    // switches OK off and takes part in the comparison without further wiring.
    for (QSpinBox* number : ui->pageRTU->findChildren<QSpinBox*>())
        connect(number, qOverload<int>(&QSpinBox::valueChanged), this,
                &CPopCreateMeasurements::checkStateReloadRTU);
    checkStateReload();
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
        {ui->toolBut_RTU, ui->m_actRTU, &CPopCreateMeasurements::ExecActRTU},
        {ui->toolBut_Meas, ui->m_actMeas, &CPopCreateMeasurements::ExecActMeas},
        {ui->toolBut_Log, ui->m_actLog, &CPopCreateMeasurements::ExecActLog},
        {ui->toolBut_Reload, ui->m_actReload, &CPopCreateMeasurements::ExecActReload},
    };
    for (const auto& tool : tools) {
        // A click on the button triggers its default action, so only the action needs connecting.
        tool.button->setDefaultAction(tool.action);
        connect(tool.action, &QAction::triggered, this, tool.slot);
    }
}

void CPopCreateMeasurements::SetUpCandidateView()
{
    m_measProxy->setSourceModel(m_measModel);
    ui->tV_Meas->setModel(m_measProxy);
    ui->tV_Meas->sortByColumn(0, Qt::DescendingOrder);

    connect(ui->tV_Meas, &QTreeView::expanded, this, &CPopCreateMeasurements::slotExpandedTV);
    connect(ui->tV_Meas, &QTreeView::collapsed, this, &CPopCreateMeasurements::slotCollapsedTV);
    connect(m_measModel, &CimMeasTreeModel::DataIsChanged, m_measProxy, &ProxyModel4CimMeas::UpdateData);
    // Ticking or clearing a type makes the plan in the log out of date.
    connect(m_measModel, &CimMeasTreeModel::ChangedModel, this,
            &CPopCreateMeasurements::checkStateReloadModel);
}

void CPopCreateMeasurements::slotExpandedTV(const QModelIndex& index)
{
    MarkExpanded(index, true);
}

void CPopCreateMeasurements::slotCollapsedTV(const QModelIndex& index)
{
    MarkExpanded(index, false);
}

bool CPopCreateMeasurements::Init(const QModelIndex& index)
{
    if (!index.isValid())
        return false;
    const myCimNode* node = m_mainWindow->m_model->GetNode(index);
    // The row may be the container itself or something inside one; the plan covers the whole
    // container either way.
    const myCimNode* container = IsRegionLineOrSubstation(node->Class()) ? node : node->Container();
    if (node->Key().isEmpty() || !container)
        return false;

    m_container = container->Key();
    m_containerName = GetName(container);
    // Init runs again for each use of the dialog; without the unique connection every run would
    // add another call per removed row.
    connect(m_mainWindow->m_model, &QAbstractItemModel::rowsRemoved, this,
            &CPopCreateMeasurements::checkStateReload, Qt::UniqueConnection);

    // The leaves remembered for the last plan point into the tree replaced next, so they are
    // forgotten first.
    Clear();
    m_measModel->setRootNode(InitTreeCimMeas(*m_mainWindow, node->Class()));
    // TakeContainerRTU looks the linked RTU up among these units, so they are brought up to date
    // before it.
    m_mainWindow->RefreshRemoteUnits();
    TakeContainerRTU();
    // From an OK that was just switched off the focus would pass to Cancel, and Enter with it.
    ui->toolBut_RTU->setFocus();
    return true;
}

void CPopCreateMeasurements::TakeContainerRTU()
{
    const CTQArray& links = m_mainWindow->m_ContainerRemoteUnit;
    const TQRData* link = links.Seek(ByParent, {m_container});
    m_rtuKey = links.Text(link, "RemoteUnitKey");
    QString whose = link ? "для контейнера " + m_containerName : QString();

    // A link alone is not enough: its RTU may be gone. Without a link or without its RTU the
    // default one is taken, and only then is a new RTU offered.
    const bool hasOwn = m_mainWindow->m_RemoteUnit.Find(m_rtuKey);
    if (!hasOwn) {
        m_rtuKey = m_mainWindow->GetKeyLinkRTUByName("Default");
        whose += "- по умолчанию";
    }
    ui->label_RTU->setText(" Устройство " + whose);
    ui->label_Meas->setText(" Номера сигналов " + whose);
    // Clearing a ticked box also resets m_createNew through its signal. A box already clear emits
    // nothing, which is why ShowRTU is called at the end in any case.
    ui->checkBox_CreateNew->setChecked(false);
    ui->checkBox_CreateNew->setVisible(!hasOwn);
    ShowRTU();
}

// Shows the name of the RTU that the plan would use, and rechecks OK, since each change of the RTU
// ends here.
void CPopCreateMeasurements::ShowRTU()
{
    ui->lineEdit_RTU->setText(m_createNew ? m_containerName : m_mainWindow->GetNameRTUByKeyLink(m_rtuKey));
    // A name too long for the field shows its beginning instead of its end.
    ui->lineEdit_RTU->setCursorPosition(0);
    checkStateReload();
}

void CPopCreateMeasurements::On_checkBox_CreateNewStateChanged(int state)
{
    m_createNew = state != Qt::Unchecked;
    ShowRTU();
}

void CPopCreateMeasurements::On_toolBut_lE_RTUClicked()
{
    m_popSelectRTU->SetModel(m_mainWindow->m_RemoteUnit, m_rtuKey);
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
    // The key is empty until the first successful Init.
    return m_container.isEmpty() ? nullptr : m_mainWindow->m_model->NodeByKey(m_container);
}

CPopCreateMeasurements::Settings CPopCreateMeasurements::CurrentSettings() const
{
    Settings settings;
    // A new RTU leaves the key without a value, which differs from every key, even an empty one.
    if (!m_createNew)
        settings.rtuKey = m_rtuKey;
    for (const QSpinBox* number : ui->pageRTU->findChildren<QSpinBox*>())
        settings.numbers << number->value();
    return settings;
}

// After Clear the remembered settings have no value and equal nothing, so OK is off until a
// rebuild succeeds. The comparison is by value: with a plan built from start number 100, changing
// it to 101 switches OK off, and going back to 100 switches it on again without a rebuild.
bool CPopCreateMeasurements::PlanIsCurrent() const
{
    return m_reloadSettings == CurrentSettings() && m_reloadLeaves == m_measModel->CheckedLeaves() &&
           Container();
}

// Gives the first obstacle found, or an empty text, which ExecActReload takes as leave to build.
// The checks go from the container to the RTU, as a missing container makes the rest pointless;
// the last rebuild's failure comes at the end.
QString CPopCreateMeasurements::Problem() const
{
    if (m_container.isEmpty())
        return {};
    const myCimNode* container = Container();
    if (!container)
        return QString("Объект «%1» удален. Создать для него сигналы нельзя.").arg(m_containerName);
    if (!container->loaded)
        return QString("Не удалось загрузить оборудование объекта «%1». Нажмите «Обновить», чтобы повторить.")
            .arg(m_containerName);
    if (m_rtuKey.isEmpty() && !m_createNew)
        return "Не выбрано устройство. Выберите его из списка или отметьте «Создать новое».";
    if (!m_createNew && !m_mainWindow->m_RemoteUnit.Find(m_rtuKey))
        return "Выбранное устройство удалено. Выберите другое из списка или отметьте «Создать новое».";
    return m_failure;
}

void CPopCreateMeasurements::checkStateReload()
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
    // The slot is public, so it can be called without the button; the plan is checked here again.
    if (!PlanIsCurrent())
        return;
    // The dialog is closed before SignOK, so whoever handles the signal can show a window of its
    // own.
    accept();
    emit SignOK();
}

void CPopCreateMeasurements::On_Reject()
{
    reject();
}
