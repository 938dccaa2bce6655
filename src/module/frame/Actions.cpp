// The actions, tool bars and menus.
#include "module/CZevCimConfig.h"

#include "ui_ZevCimConfig.h"

#include <QActionGroup>
#include <QLineEdit>
#include <QMenu>
#include <QRadioButton>

namespace {

// Builds the window's actions, menus and buttons and lays them out on the tool bars and the
// context menu. FillToolBar has to run first, because its call to SetActions creates what
// FillToolBarPassport and CreateContextMenu use; in the same way SetFindActions goes before
// FillToolBarFind. MakeActions turns each ActionSpec into a QAction and stores it in the window's
// member. A grouped action reaches its slot through the group, which hands over the action itself,
// and an action without a group is connected one by one.
struct ActionSpec {
    // A reference to the window's own pointer, so MakeActions can fill it in. The pointer needs no
    // value beforehand.
    QAction*& action;
    const char* text;
    // Null gives the action an empty icon, as for entries that appear only in a menu.
    const char* icon;
    // The group and the menu are copied as plain pointers, so both must exist before the spec is
    // written.
    QActionGroup* group = nullptr;
    QMenu* menu = nullptr;
    const char* shortcut = "";
};

// The window becomes the parent and so the owner of each action. Actions join their group and menu
// in the order of the specs, which is also the order in which a menu shows them.
void MakeActions(QWidget* window, std::initializer_list<ActionSpec> specs)
{
    for (const ActionSpec& spec : specs) {
        const QString text = CZevCimConfig::tr(spec.text);
        spec.action = new QAction(spec.icon ? QIcon(spec.icon) : QIcon(), text, window);
        // Set explicitly, because SetFindActions empties the text afterwards and the tool tip has
        // to stay.
        spec.action->setToolTip(text);
        spec.action->setShortcut(QKeySequence(spec.shortcut));
        // Texts such as "Вырезать (CTRL+X)" name their keys already.
        spec.action->setShortcutVisibleInContextMenu(!text.contains("(CTRL+"));
        // Without a group nobody hears the action yet, and the caller must connect its triggered
        // signal.
        if (spec.group)
            spec.group->addAction(spec.action);
        if (spec.menu)
            spec.menu->addAction(spec.action);
    }
}

// Ties a whole set of actions to one slot, which learns from its argument which action was
// triggered. QActionGroup is exclusive by default, but that concerns checkable actions only, and
// none of the grouped ones is made checkable here.
QActionGroup* MakeGroup(CZevCimConfig* window, void (CZevCimConfig::*slot)(QAction*))
{
    auto* group = new QActionGroup(window);
    QObject::connect(group, &QActionGroup::triggered, window, slot);
    return group;
}

QToolButton* MakeButton(QWidget* window, const char* toolTip, const char* icon, QMenu* menu)
{
    auto* button = new QToolButton(window);
    button->setToolTip(CZevCimConfig::tr(toolTip));
    button->setIcon(QIcon(icon));
    // MenuButtonPopup opens the menu from the arrow alone, so clicked is connected to showMenu to
    // make the main part open it as well. A button without a menu does nothing until the caller
    // connects it, as SetActions does for m_btnAbout.
    if (menu) {
        button->setMenu(menu);
        button->setPopupMode(QToolButton::MenuButtonPopup);
        QObject::connect(button, &QToolButton::clicked, button, &QToolButton::showMenu);
    }
    return button;
}

// An empty widget that takes all the spare width and so pushes whatever follows it to the far end
// of the bar.
QWidget* MakeSpacer(QWidget* window)
{
    auto* spacer = new QWidget(window);
    spacer->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    return spacer;
}

// A null item is a separator.
void Fill(QToolBar* bar, std::initializer_list<QObject*> items)
{
    for (QObject* item : items) {
        // The cast gives null for a widget as well as for a null item, so the next test tells
        // these two apart. The static_cast checks nothing: an item that is no action must be a
        // QWidget.
        if (auto* action = qobject_cast<QAction*>(item))
            bar->addAction(action);
        else if (item)
            bar->addWidget(static_cast<QWidget*>(item));
        else
            bar->addSeparator();
    }
}

} // namespace

void CZevCimConfig::SetActions()
{
    using Self = CZevCimConfig;
    // Groups and menus come before MakeActions because the specs copy these pointers; one assigned
    // later would not reach the actions.
    m_grpCreate = MakeGroup(this, &Self::ExecCreateActGroup);
    m_grpEdit = MakeGroup(this, &Self::ExecEditActGroup);
    m_grpMeas = MakeGroup(this, &Self::ExecMeasActGroup);
    m_grpTree = MakeGroup(this, &Self::ExecTreeActGroup);
    m_grpReport = MakeGroup(this, &Self::ExecReportActGroup);
    m_grpTerminal = MakeGroup(this, &Self::ExecTerminalActGroup);
    // The loop goes over the addresses of the members, so that it can assign to them.
    for (QMenu** menu : {&m_menuCreate, &m_menuPaste, &m_menuExpand, &m_menuCollapse, &m_menuReports})
        *menu = new QMenu(this);
    m_menuCreate->setObjectName("menuCreate");
    // CreateContextMenu adds this menu as a submenu, and the title is the text of that entry.
    m_menuCreate->setTitle(tr("Создать"));
    m_menuPaste->setTitle(tr("Вставить"));

    // One row is one action. For m_actCut the row gives Ctrl+X, no menu, and m_grpEdit, so
    // triggering it calls ExecEditActGroup. Rows without a group are connected at the end of this
    // method, except m_actSave and m_actCancel, which ConnectSignals connects.
    MakeActions(
        this, {
                  {m_actDel, "Удалить", ":/Del"},
                  {m_actSave, "Сохранить изменения", ":/Post"},
                  {m_actCancel, "Отменить изменения", ":/Cancel"},
                  {m_actCut, "Вырезать (CTRL+X)", ":/Cut", m_grpEdit, nullptr, "Ctrl+X"},
                  {m_actCopy, "Копировать (CTRL+C)", ":/Copy", m_grpEdit, nullptr, "Ctrl+C"},
                  {m_actFind, "Найти...  (CTRL+F)", ":/Find", m_grpEdit, nullptr, "Ctrl+F"},
                  {m_actPaste, "Вставить (CTRL+V)", ":/Paste", m_grpEdit, m_menuPaste, "Ctrl+V"},
                  {m_actPasteNoTopo, "Вставить без топологических связей", ":/Paste", m_grpEdit, m_menuPaste},
                  {m_actArchGroups, "Выбор архивных групп для сигналов", ":/ArchMeas", m_grpMeas},
                  {m_actCreateMeas, "Создать сигналы", ":/MeasAdd", m_grpMeas},
                  {m_actRenameMeas, "Изменить наименования сигналов", ":/MeasRename", m_grpMeas},
                  {m_actHideUpper, "Скрыть вышестоящие объекты", ":/Hide"},
                  {m_actExpandSel, "Раскрыть выбранные объекты", ":/Expland", m_grpTree, m_menuExpand},
                  {m_actExpandAll, "Раскрыть все объекты", nullptr, m_grpTree, m_menuExpand},
                  {m_actCollapseSel, "Свернуть выбранные объекты", ":/Collapse", m_grpTree, m_menuCollapse},
                  {m_actCollapseAll, "Свернуть все объекты", nullptr, m_grpTree, m_menuCollapse},
                  {m_actCheckProps, "Проверить свойства оборудования", ":/CheckProp", m_grpReport},
                  {m_actReportSwitching, "Отчет о количестве коммутационного оборудования", ":/Reports",
                   m_grpReport, m_menuReports},
                  {m_actConnectTerm, "Соединить терминал", ":/ConTerm", m_grpTerminal},
                  {m_actDisconnectTerm, "Отсоединить терминал", ":/DisconTerm", m_grpTerminal},
                  {m_actGotoEquipment, "Перейти к оборудованию", ":/Equipment", m_grpTerminal},
                  {m_actShowRetro, "Показать ретроспективу", nullptr},
              });
    // The buttons need their menus, so they follow the menu loop. m_actCheckProps shares a group
    // with the report action but has no menu, and therefore goes on the tool bar by itself.
    m_btnCreate = MakeButton(this, "Создать", ":/EquipmCreate", m_menuCreate);
    m_btnPaste = MakeButton(this, "Вставить (CTRL+V)", ":/Paste", m_menuPaste);
    m_btnExpand = MakeButton(this, "Раскрыть выбранные объекты", ":/Expland", m_menuExpand);
    m_btnCollapse = MakeButton(this, "Свернуть выбранные объекты", ":/Collapse", m_menuCollapse);
    m_btnReports = MakeButton(this, "Отчеты", ":/Reports", m_menuReports);
    m_btnAbout = MakeButton(this, "О программе", ":/Info", nullptr);

    addAction(m_actPaste); // it is on no tool bar, and a shortcut needs a visible widget
    m_actHideUpper->setCheckable(true);
    // A disabled action ignores its shortcut too, so Ctrl+V does nothing until m_actPaste is
    // enabled. m_actShowRetro is enabled when the context menu opens on a row.
    for (QAction* action : {m_actSave, m_actCancel, m_actPaste, m_actPasteNoTopo, m_actShowRetro})
        action->setEnabled(false);

    connect(m_actDel, &QAction::triggered, this, &Self::ExecActDel);
    connect(m_actHideUpper, &QAction::triggered, this, &Self::on_ActHideTriggered);
    connect(m_actShowRetro, &QAction::triggered, this, &Self::OnShowRetroAction);
    connect(m_btnAbout, &QToolButton::clicked, this, &Self::ExecAboutProg);
}

// Called from SetUpTreeFrame, apart from SetActions. Previous and next share a group and its slot,
// while closing has a connection of its own.
void CZevCimConfig::SetFindActions()
{
    m_grpFind = MakeGroup(this, &CZevCimConfig::ExecFindActGroup);
    MakeActions(this, {{m_actFindPrev, "Найти предыдущее", ":/Prev", m_grpFind},
                       {m_actFindNext, "Найти следующее", ":/Next", m_grpFind},
                       {m_actFindClose, "Закрыть", ":/Close"}});
    // The find bar shows icons only; what each one does is in its tool tip.
    for (QAction* action : {m_actFindPrev, m_actFindNext, m_actFindClose})
        action->setText({});
    connect(m_actFindClose, &QAction::triggered, this, &CZevCimConfig::ExecFindClose);
}

void CZevCimConfig::FillToolBar()
{
    // Must come first: the lists below read the member pointers at once.
    SetActions();
    ui->TlBar->setToolButtonStyle(Qt::ToolButtonIconOnly);
    // Each call appends to the bar, so the calls run from left to right, and a closing null
    // separates one block from the next.
    Fill(ui->TlBar, {m_btnCreate, m_actDel, nullptr, m_actSave, m_actCancel, nullptr});
    Fill(ui->TlBar, {m_actArchGroups, m_actCreateMeas, m_actRenameMeas, nullptr});
    Fill(ui->TlBar, {m_btnExpand, m_btnCollapse, m_actHideUpper, nullptr});
    Fill(ui->TlBar, {m_actCut, m_actCopy, m_btnPaste, nullptr, m_actCheckProps, m_btnReports, nullptr});
    Fill(ui->TlBar, {m_actFind, MakeSpacer(this), m_btnAbout});
    // The button has its own enabled state, so disabling m_actPaste in SetActions does not grey it
    // out.
    m_btnPaste->setEnabled(false);
}

void CZevCimConfig::FillToolBarPassport()
{
    const std::pair<QAbstractButton*, QAction*> buttons[] = {{ui->toolBut_connect, m_actConnectTerm},
                                                             {ui->toolBut_disconnect, m_actDisconnectTerm},
                                                             {ui->toolBut_gotoEquipm, m_actGotoEquipment}};
    for (const auto& [button, action] : buttons) {
        // Adding the action does not make a click trigger it; ConnectSignals connects the clicked
        // signal of each button. Icon and tool tip are copied once, so a later change to the
        // action does not show here.
        button->addAction(action);
        button->setIcon(action->icon());
        button->setToolTip(action->toolTip());
    }
    ui->toolBut_gotoEquipm->setEnabled(false);
}

void CZevCimConfig::FillToolBarFind()
{
    lE_Find = new QLineEdit(this);
    lE_Find->setObjectName("lE_Find");
    lE_Find->setFixedWidth(250);
    radioButton_Name = new QRadioButton(tr("Поиск по наименованию"), this);
    radioButton_KeyLink = new QRadioButton(tr("Поиск по идентификатору"), this);
    radioButton_LocID = new QRadioButton(tr("Поиск по номеру"), this);
    Fill(m_toolBarFind, {lE_Find, m_actFindPrev, m_actFindNext, radioButton_Name, radioButton_KeyLink,
                         radioButton_LocID, MakeSpacer(this), m_actFindClose});
    // The bar has become the parent of all three radio buttons, which makes them exclude one
    // another. They take the font of the tree instead of their own.
    for (QRadioButton* kind : {radioButton_Name, radioButton_KeyLink, radioButton_LocID})
        kind->setFont(ui->tV_CimConfig->font());
    // Checked at the start, so that one kind of search is in force from the beginning.
    radioButton_Name->setChecked(true);
}

void CZevCimConfig::CreateContextMenu()
{
    m_menuContext = new QMenu(this);
    m_menuContext->setObjectName("menuContext");
    m_menuContext->addMenu(m_menuCreate);
    // Each section is followed by a separator, so the last one stands before m_actShowRetro.
    // CreateLinkMenu later appends its submenu after that action.
    const QList<QAction*> sections[] = {{m_actDel},
                                        {m_actSave, m_actCancel},
                                        {m_actCut, m_actCopy, m_actPaste, m_actPasteNoTopo},
                                        {m_actFind}};
    for (const QList<QAction*>& section : sections) {
        m_menuContext->addActions(section);
        m_menuContext->addSeparator();
    }
    m_menuContext->addAction(m_actShowRetro);
}
