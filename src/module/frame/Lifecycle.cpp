// Construction, start and destruction of the window.
#include "module/CZevCimConfig.h"

#include "dialogs/popAskTopologyDragDrop.h"
#include "dialogs/popCreateMeasurements.h"
#include "dialogs/popMessageBoxErrors.h"
#include "dialogs/popSelectTerminal.h"
#include "models/TreeBuilding.h"
#include "ui_ZevCimConfig.h"

#include <QClipboard>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QResource>

// Builds the window in the constructor, loads its data in ModuleStart and takes it apart in the
// destructor. The constructor's steps depend on one another: FillToolBar makes the actions that
// the passport buttons and the context menu need, and SetUpTreeFrame makes the search field that
// ConnectSignals connects along with the model. No data is requested from the server by the steps
// shown until ModuleStart, which fills the tables, and only then does StartTree give the model its
// root and hand it to the view.
CZevCimConfig::CZevCimConfig(CZevCliApp* app)
    : CZevCliMod(app), CimTreeOwner(app->Session()), ui(std::make_unique<Ui_ZevCimConfig>()),
      m_clipboard(QGuiApplication::clipboard())
{
    ui->setupUi(this);
    setModuleStyle();
    FillToolBar();
    // Remembers each page by its tab title, so that it can be found without knowing its position.
    for (int i = 0; i < ui->tabWidget_prop->count(); ++i)
        m_tabsByTitle.insert(ui->tabWidget_prop->tabText(i), ui->tabWidget_prop->widget(i));
    FillToolBarPassport();
    m_model = new CimConfTreeModel(this, this);

    ui->tabWidget_prop->setStyleSheet(QString::fromUtf8(QResource(":/PassportStyle").uncompressedData()));
    m_passport.SetEditable(true);
    m_passport.BindModelsTabWidg(ui->tabWidget_prop, nullptr);
    m_passport.SetStretchLastSection(ui->tV_Prop, false);
    // The filter sits on the viewports, because a scroll bar that appears changes their size and
    // not that of the view. eventFilter then shares out the columns again.
    for (QTreeView* view : {ui->tV_Prop, ui->tV_Terminals, ui->tV_Asset})
        view->viewport()->installEventFilter(this);
    // One start gives one call of RefillAfterEvents; starting the timer again while it runs puts
    // that call off.
    m_refillTimer.setSingleShot(true);
    m_refillTimer.callOnTimeout(this, &CZevCimConfig::RefillAfterEvents);

    SetUpTreeFrame();
    CreateContextMenu();
    ConnectSignals();
    CreatePopups();
}

CZevCimConfig::~CZevCimConfig()
{
    // The Qt children outlive the tables, so whatever reads those or calls back goes first.
    for (QObject* child : findChildren<QObject*>()) {
        // Cuts the child's signals to this window and its event filter. Otherwise a child
        // destroyed later by the Qt base class could still call into a window whose members are
        // gone.
        child->disconnect(this);
        child->removeEventFilter(this);
    }
    m_passport.disconnect(this);
    // These two are deleted by hand while the tables still exist. Deleting a child also takes it
    // off its parent's list, so Qt does not delete it a second time.
    delete m_popCreateMeas;
    delete m_model;
}

void CZevCimConfig::SetUpTreeFrame()
{
    m_toolBarCfg = new QToolBar(ui->frame);
    m_toolBarCfg->setObjectName("toolBarCfg");
    m_toolBarCfg->setStyleSheet("QToolBar::separator {image: url(:/BranchClose)}\r\n"
                                "QToolBar::separator { width: 4px; min-height: 4px; max-height: 4px }"
                                "QToolBar {border-width: 1px; border-style: solid; border-color: grey;}"
                                "QToolBar { background-color: white }");
    // Index 0 puts this bar above the rest of the layout, while the find bar is added at the end,
    // below it.
    ui->verticalLayout_2->insertWidget(0, m_toolBarCfg);
    ChangeToolBarCfg();

    m_toolBarFind = new QToolBar(ui->frame);
    m_toolBarFind->setObjectName("toolBarFind");
    m_toolBarFind->setToolButtonStyle(Qt::ToolButtonIconOnly);
    ui->verticalLayout_2->addWidget(m_toolBarFind);
    // The find actions must exist before FillToolBarFind puts them on the bar, and the bar itself
    // must exist before both.
    SetFindActions();
    FillToolBarFind();
    // Hidden only after it has been filled; its minimum width below is computed from that content.
    m_toolBarFind->hide();

    m_toolBarCfg->setIconSize({16, 16});
    m_toolBarFind->setIconSize({16, 16});
    // A narrower bar would hide the search kinds, and a narrower passport its captions.
    m_toolBarFind->setMinimumWidth(m_toolBarFind->sizeHint().width());
    // QSplitter treats these as proportions when the real width differs, so the tree gets three
    // fifths and the passport two.
    ui->splitter->setSizes({600, 400});

    QHeaderView* header = ui->tV_CimConfig->header();
    header->setSectionsClickable(true);
    header->setSectionResizeMode(QHeaderView::Interactive);
    header->setSortIndicatorShown(true);
    // Makes the header report a request for a menu as a signal, which slotCimContextMenuRequested
    // then ignores.
    header->setContextMenuPolicy(Qt::CustomContextMenu);
    ui->tV_CimConfig->setContextMenuPolicy(Qt::CustomContextMenu);
}

// Needs the widgets, actions, menus and the model to exist already, so it runs after
// SetUpTreeFrame and CreateContextMenu. The popups connect their own signals in CreatePopups, and
// the tree's selection model has to wait for StartTree.
void CZevCimConfig::ConnectSignals()
{
    using Self = CZevCimConfig;
    KeysModifQTreeViewCim* tree = ui->tV_CimConfig;
    connect(tree, &QWidget::customContextMenuRequested, this, &Self::slotCimContextMenuRequested);
    connect(tree->header(), &QWidget::customContextMenuRequested, this, &Self::slotCimContextMenuRequested);
    connect(tree, &QTreeView::expanded, this, &Self::slotExpandedTVCim);
    connect(tree, &QTreeView::collapsed, this, &Self::slotCollapsedTVCim);
    // pressed comes as the button goes down, keysModif only after the left button is released and
    // the view has handled that.
    connect(tree, &QTreeView::pressed, this, &Self::OnTV_Clicked);
    connect(tree, &KeysModifQTreeViewCim::keysModif, this, &Self::OnTV_keysModif);
    connect(m_model, &CimConfTreeModel::setFocusRow, this, &Self::OnSetFocusRow);
    // Both signals come before the rows move, while the old place of the current row can still be
    // read.
    connect(m_model, &QAbstractItemModel::layoutAboutToBeChanged, this, &Self::NoteCurrentPlace);
    connect(m_model, &QAbstractItemModel::rowsAboutToBeMoved, this, &Self::NoteCurrentPlace);
    connect(m_menuCreate, &QMenu::aboutToShow, this, &Self::AddEnabledActionsToCreateMenu);
    connect(m_actSave, &QAction::triggered, this, &Self::onActSave_Triggered);
    connect(m_actCancel, &QAction::triggered, this, &Self::onActCancel_Triggered);
    connect(m_clipboard, &QClipboard::dataChanged, this, &Self::onDataChanged_clipboard);
    // textEdited reports typing only; text set by the program does not start onLeFindEdited.
    connect(lE_Find, &QLineEdit::textEdited, this, &Self::onLeFindEdited);
    connect(lE_Find, &QLineEdit::returnPressed, this, &Self::onLeRetPressed);
    connect(ui->splitter, &QSplitter::splitterMoved, this, &Self::onSplitterMoved);

    connect(&m_passport, &ZevPassport::ZevPasspChanged, this, &Self::onPasspChanged);
    connect(&m_passport, &ZevPassport::ZevPasspMessage, this, &Self::onSignMessage);
    connect(&m_passport, &ZevPassport::SignChangeTypePowTransf, this, &Self::OnSignChangeTypePowTransf);
    // Queued, so the columns are sized once control is back in the event loop and not in the
    // middle of the code that emits the signal.
    connect(this, &Self::resizePassp, this, &Self::OnResizePassp, Qt::QueuedConnection);
    connect(ui->tabWidget_prop, &QTabWidget::tabBarClicked, this, &Self::OntabBarClicked);
    connect(ui->toolBut_connect, &QAbstractButton::clicked, this, &Self::ConnectTerminal);
    connect(ui->toolBut_disconnect, &QAbstractButton::clicked, this, &Self::DisconnectTerminal);
    connect(ui->toolBut_gotoEquipm, &QAbstractButton::clicked, this, &Self::GotoEquipment);
    connect(ui->tV_Terminals, &QTreeView::pressed, this, &Self::OnTVPassp_Clicked);
}

// Creates each dialog once and keeps it for the life of the window. Cancelling the terminal choice
// and cancelling the topology question end in the same slot.
void CZevCimConfig::CreatePopups()
{
    using Self = CZevCimConfig;
    m_popErrors = new CPopMessageBoxErrors(this);

    m_popSelectTerminal = new CPopSelectTerminal(this);
    connect(m_popSelectTerminal, &CPopSelectTerminal::SignOK, this, &Self::OnSelectTerminal_SignOK);
    connect(m_popSelectTerminal, &CPopSelectTerminal::SignCancel, this, &Self::OnMoveQuestion_SignCancel);

    m_popAskTopology = new CPopAskTopologyDragDrop(this);
    connect(m_popAskTopology, &CPopAskTopologyDragDrop::SignOK, this, &Self::OnAskTopologyDragDrop_SignOK);
    connect(m_popAskTopology, &CPopAskTopologyDragDrop::SignCancel, this, &Self::OnMoveQuestion_SignCancel);

    m_popCreateMeas = new CPopCreateMeasurements(this, this);
    connect(m_popCreateMeas, &CPopCreateMeasurements::SignOK, this, &Self::OnCreateMeasurements_SignOK);
}

// Loads the tables before StartTree builds the tree, and returns 1 at the end whether or not a
// single load succeeded, since the results are not passed on.
int CZevCimConfig::ModuleStart()
{
    m_modTitle = tr("Конфигуратор оборудования");
    SetModTitle(m_modTitle, "");
    PrepareSubEvent();
    loadTqxTables();
    GetStructTables();
    FillClassesEquipm();
    PrepareTblEquipmAndMeas();
    PrepareTblWindings();
    FillCTQArrayRTUForMeas();
    GetTerminalsForEquipment("", m_Terminal);
    m_passport.FillCTQArray(m_session, "Calculations");
    m_passport.FillCTQArray(m_session, "Terminal");
    GetNumField();
    StartTree();
    // A resize may have sized the columns before this point. If the stored tree width is still
    // zero, the call does nothing and the next resize does the work.
    if (!m_columnsSized)
        resizeColumns(m_treeWidth, m_propWidth);
    return 1;
}

void CZevCimConfig::StartTree()
{
    QTreeView* tree = ui->tV_CimConfig;
    // The root is set before the view gets the model, so the view starts with a filled model.
    m_model->setRootNode(InitTreeCim(*this));
    tree->setSelectionMode(QAbstractItemView::ExtendedSelection);
    tree->setSelectionBehavior(QAbstractItemView::SelectItems);
    // Set before sorting is switched on, because setSortingEnabled sorts at once by the column and
    // order of the indicator.
    tree->header()->setSortIndicator(0, Qt::AscendingOrder);
    tree->setModel(m_model);
    tree->setSortingEnabled(true);
    // setModel gives the view a new selection model, so connecting any earlier would attach to the
    // wrong object or to none.
    connect(tree->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            &CZevCimConfig::OnTV_selectionChanged);
    // Cleared before the first row becomes current: that change can call OnTV_selectionChanged,
    // and clearing afterwards would undo what it shows.
    ClearPassport();
    tree->setCurrentIndex(m_model->index(0, 0));
    tree->setDragEnabled(true);
    tree->setAcceptDrops(true);
    tree->setDropIndicatorShown(true);
    tree->setFocus();
}

// Sends one table request and waits for the answer. A request that cannot be sent or awaited fails
// silently, while an answer that reports failure brings up a message box first. In both cases the
// table is left as it was; it is touched only by Unpack.
bool CZevCimConfig::FillCtqArray(const QByteArray& request, CTQArray& table)
{
    Answer answer(m_session);
    if (!m_session->PacketExec("TableRecords", request.constData(), request.size(), answer.Slot()) ||
        !answer.Wait())
        return false;
    if (!answer.Succeeded()) {
        QMessageBox::information(nullptr, "", "CZevCimConfig::FillCtqArray : str");
        return false;
    }
    return table.Unpack(answer.Payload());
}

void CZevCimConfig::FillCTQArrayRTUForMeas()
{
    // The keys name the two fields requested here, and are set only when the table has been
    // loaded.
    if (FillCtqArray("RemoteUnit,KeyLink,name_", m_RemoteUnit))
        m_RemoteUnit.SetKeys({"KeyLink", "name_"});
}
