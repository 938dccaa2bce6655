// The main window. Its sections are the folders beside this file; its tables are those of CimStore.
#pragma once

#include "data/ClipboardDocument.h"
#include "data/EventParse.h"
#include "data/TerminalChanges.h"
#include "models/CimConfTreeModel.h"
#include "ZevCliMod.h"
#include "ZevPassport.h"

#include <QItemSelection>
#include <QTimer>

#include <functional>

// Joins the host program, the tree model, the passport and the clipboard in one window. Host
// messages enter through MessageData and are applied to tables and nodes as events; edits leave
// through Save as change sets. The two can interleave, so what has to outlast a call is kept in
// members as object keys or persistent indexes, not as node pointers. Answers to questions arrive
// in later slot calls, which pick up the state held for them. Changes to the tree can be bracketed
// by a SelectionHold, which leaves the repair of the selection to the end.
class CPopAskTopologyDragDrop;
class CPopCreateMeasurements;
class CPopMessageBoxErrors;
class CPopSelectObject;
class CPopSelectTerminal;
class QActionGroup;
class QClipboard;
class QLineEdit;
class QRadioButton;
class QToolButton;
class Ui_ZevCimConfig;
struct ObjectEvents;

// C linkage keeps the exported name unmangled, so the function can be found by name at run time.
// The result is a void*, so the receiver must cast it back to exactly the type it was converted
// from; with two bases their addresses differ.
extern "C" Q_DECL_EXPORT void* CppCliModule(CZevCliApp* app, const char* moduleName);

// Qt's moc needs the QObject-derived base first in the list, so CZevCliMod has to stay ahead of
// CimTreeOwner.
class CZevCimConfig : public CZevCliMod, public CimTreeOwner {
    Q_OBJECT
public:
    explicit CZevCimConfig(CZevCliApp* app);
    ~CZevCimConfig() override;

    using Nodes = std::vector<myCimNode*>;

    // The type is only declared here, so the constructor and destructor must be defined where it
    // is complete; an inline destructor could not delete it.
    std::unique_ptr<Ui_ZevCimConfig> ui;

    CimConfTreeModel* m_model = nullptr;
    ZevPassport m_passport{false};

    // ---- frame -------------------------------------------------------------------------------------------
public:
    int ModuleStart() override;
    int MessageOn() override { return MessageGet(); }
    // Command and profile texts are declined with false whatever they hold; the state text is the
    // one that is read back in.
    bool SetParamCommand(QString) override { return false; }
    bool SetParamProfile(QString) override { return false; }
    // Gives the same text as GetParamState, although SetParamProfile does not take it back.
    QString GetParamProfile() override { return stateModule(); }
    // setStateModule has to understand what stateModule writes, so a change to the text's form
    // belongs in both.
    bool SetParamState(QString text) override { return setStateModule(text); }
    QString GetParamState() override { return stateModule(); }
    // These host hooks need no action here; the empty bodies satisfy the interface.
    void AppIdleEvent() override {}
    void ModSesReconnect() override {}
    void ModDataEditPost() override {}
    void ModDataEditCancel() override {}

    void resizeColumns(int treeWidth, int propWidth);
    QPointF CalcDialogPos(QPointF globalPos, QSizeF dialogSize, QSize areaSize) const;

public slots:
    void ExecAboutProg(bool) {}
    void ExecReportActGroup(QAction*) {}
    int CheckCurrentWight(int curWight, int count);
    void onSplitterMoved(int pos, int index);
    void slotCimContextMenuRequested(QPoint pos);
    void OnShowRetroAction();
    void OnLinksAction();
    void confirmMessage(QAbstractButton*);

protected:
    void resizeEvent(QResizeEvent* event) override;
    // By Qt's convention, true keeps the event from reaching the watched object, and false lets it
    // through.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void SetUpTreeFrame();
    void ConnectSignals();
    void CreatePopups();
    void SetActions();
    void SetFindActions();
    void FillToolBar();
    void FillToolBarPassport();
    void FillToolBarFind();
    void CreateContextMenu();
    bool FillCtqArray(const QByteArray& request, CTQArray& table);
    void FillCTQArrayRTUForMeas();
    void StartTree();
    void SizePassportColumns(int propWidth);
    QString stateModule() const;
    bool setStateModule(const QString& text);
    // The receiver's slot is named by a string, as in a string-based connect, so a renamed slot is
    // noticed at run time and not by the compiler.
    bool CreateLinkMenu(const QString& key, QMenu* parentMenu, const QObject* receiver, const char* member);
    void CallHost(const char* command, const QByteArray& argument);
    void ShowMessage(const QString& title, const QString& text);
    // Returns nothing: the user's answer comes later, in the slot named by the string. The confirm
    // slots below take the clicked button for this purpose.
    void Ask(const QString& title, const QString& text, const char* slot);
    bool Accepted(QAbstractButton* button); // closes the box

    // The pointers without an initializer hold no usable value until set-up assigns them, so
    // set-up has to come before any handler that reads them.
    QToolBar *m_toolBarCfg, *m_toolBarFind;
    QToolButton *m_btnCreate, *m_btnPaste, *m_btnExpand, *m_btnCollapse, *m_btnReports, *m_btnAbout;
    // Each group has a slot of like name, such as m_grpTree and ExecTreeActGroup. The slot gets
    // the triggered action, so one slot can tell a whole group apart by comparing pointers.
    QActionGroup *m_grpCreate, *m_grpEdit, *m_grpMeas, *m_grpTree, *m_grpReport, *m_grpFind, *m_grpTerminal;
    QAction *m_actDel, *m_actSave, *m_actCancel, *m_actCut, *m_actCopy, *m_actFind, *m_actPaste,
        *m_actPasteNoTopo, *m_actArchGroups, *m_actCreateMeas, *m_actRenameMeas, *m_actHideUpper,
        *m_actExpandSel, *m_actExpandAll, *m_actCollapseSel, *m_actCollapseAll, *m_actCheckProps,
        *m_actReportSwitching, *m_actFindPrev, *m_actFindNext, *m_actFindClose, *m_actConnectTerm,
        *m_actDisconnectTerm, *m_actGotoEquipment, *m_actShowRetro;
    QMenu *m_menuContext, *m_menuCreate, *m_menuPaste, *m_menuExpand, *m_menuCollapse, *m_menuReports;
    // Starts as null, unlike the menus above, so code can test whether it has been made.
    QMenu* m_menuLinks = nullptr;
    bool m_columnsSized = false;
    int m_treeWidth = 0;
    int m_propWidth = 0;

    // ---- tree --------------------------------------------------------------------------------------------
public:
    // Loads a line or substation; false when that failed. With a key list it only collects "key,class" items.
    bool AddEquipmAndMeasForPSR(const QModelIndex& index, QStringList* keyList, bool usePreloaded);
    bool FindKeyLink(const QString& key, QModelIndex& out);

public slots:
    void slotExpandedTVCim(const QModelIndex& index);
    void slotCollapsedTVCim(const QModelIndex& index);
    void ExecTreeActGroup(QAction* action);
    void on_ActHideTriggered(bool checked);
    void OnSetFocusRow(QModelIndex id);
    void ChangeToolBarCfg();
    void ExecTlBarCfgAction();
    void ExecFindActGroup(QAction* action);
    void ExecFindClose();
    // A changed text or a click in the tree drops the last hit, so that the next search does not
    // step on from a place that belonged to an earlier one.
    void onLeFindEdited(const QString&) { FindClear(); }
    void OnTV_Clicked(const QModelIndex&) { FindClear(); }
    // The Return key searches forwards; FindValue takes false for the other direction.
    void onLeRetPressed() { FindValue(true); }

private:
    bool MergeContent(myCimNode* object, const CTQArray& equipment, const CTQArray& measurements);
    void MarkDeparted(myCimNode* node, const QSet<QString>& answered, const QSet<QString>& shown,
                      bool complete, bool takenIn = false);
    bool AddNodesEquipmAndMeasForPSR(const QModelIndex& index);
    bool FetchContent(myCimNode* object);
    // Loading inserts rows, which can leave plain indexes stale. Persistent ones follow their rows
    // through the whole list of loads.
    bool LoadContainersOf(const QList<QPersistentModelIndex>& indexes);
    myCimNode* ContainerOfKey(const QString& key) const;
    void ExplandSelect(bool expand);
    void ExplandAll();
    void CollapseAll();
    void ExplandIndexes(const QModelIndex& index);
    void HideShowUp();
    void ShowUpperLevels();
    void GoTo(const QPersistentModelIndex& index);
    void ExecActFind(const QModelIndex& current);
    void FindClear() { m_findLastHit = QModelIndex(); }
    void FindValue(bool forward);
    bool FindName(const QString& text, const QModelIndex& start, QModelIndex& out, bool forward);
    bool FindLocId(const QString& text, QModelIndex& out);
    // Loads a line or substation, or leaves it, and gives its index anew.
    using ContainerLoad = std::function<QModelIndex(const QModelIndex&)>;
    // The last node in pre-order; every line or substation on the way down is loaded, by `load` if given.
    QModelIndex GetLastIndexOfTree(const ContainerLoad& load = {});
    // Differs from GetLastDescendant, which stops at an unloaded line or substation: here the load
    // function can open it and the descent goes on inside.
    QModelIndex GetLastLoadedDescendant(QModelIndex index, const ContainerLoad& load);
    void LoadIfHoldsName(const QModelIndex& index, const QString& text);
    void IsValueAtEquipment(const QString& containerKey, const QString& text, bool& found);

    QLineEdit* lE_Find;
    QRadioButton *radioButton_Name, *radioButton_KeyLink, *radioButton_LocID;
    // Persistent, so it follows its row through sorts and moves and turns invalid when the row is
    // removed. An invalid one means that there is no hit to go on from.
    QPersistentModelIndex m_findLastHit; // inside a line or substation; the search steps on from it
    QString m_psrPreloadKey;
    CTQArray m_psrPreloadEquipment, m_psrPreloadMeasurements;

    // ---- editing -----------------------------------------------------------------------------------------
public:
    // Sends a change set as inserts or as updates; a failure is reported to the user.
    bool Save(const ChangeSet& changes, bool insert);
    void ShowSaveError();

signals:
    void resizePassp();

public slots:
    // Qt passes only the difference to the previous selection, so rows that stayed selected are in
    // neither argument. For the whole selection, ask the selection model.
    void OnTV_selectionChanged(const QItemSelection& selected, const QItemSelection& deselected);
    void OnResizePassp();
    void OntabBarClicked(int index);
    void OnTVPassp_Clicked(const QModelIndex& index);
    void onSignMessage(QString text);
    void onPasspChanged();
    void confirmSave(QAbstractButton* clickedButton);
    void onActSave_Triggered();
    void onActCancel_Triggered();
    void AddEnabledActionsToCreateMenu();
    void ExecCreateActGroup(QAction* action);
    // The pair has the same form as the one CimConfTreeModel::AddNode takes, where the count is
    // the number of windings for a transformer: 2 gives the transformer and two winding nodes.
    void ExecActAdd(QString ClassName, int countTerm = 0);
    void OnSignChangeTypePowTransf(QString KeyLink, QString KeyLinkAssetInfo);
    void ExecActDel();
    void confirmDel(QAbstractButton* clickedButton);

protected:
    void keyReleaseEvent(QKeyEvent* event) override;

private:
    // While one lives the tree may change without the selection handler running; the last one to go
    // brings selection, passport and edit state in line with what is left.
    class SelectionHold {
    public:
        // Meant to live in a scope around the changes; it keeps the window's address, so it must
        // end before the window does.
        explicit SelectionHold(CZevCimConfig* window);
        ~SelectionHold();

    private:
        CZevCimConfig* m_window;
        // Keys and not nodes, because the ancestors may be removed while the hold lives. A key can
        // still be looked up then, and RepairSelection takes such a list.
        QStringList m_ancestorKeys;
    };

    QModelIndex CurrentIndex() const;
    QModelIndexList SelectedIndexes() const;
    // The pointers are valid only while their nodes stay in the tree. Across a change, keep the
    // keys and ask again.
    Nodes NodesOfKeys(const QStringList& keys) const;
    QStringList CurrentAncestorKeys() const;
    bool IsMeasurementRow(const QModelIndex& index) const;
    void ShowSelection();
    void RestoreSelection();
    void RepairSelection(const QStringList& ancestorKeys);
    void UpdateActionsForSelection();
    QList<int> CurrentPlace() const;
    void NoteCurrentPlace();
    void RevealCurrent();

    void RefillPassport();
    void UpdateZevPassport(const QModelIndex& index);
    void UpdateZevPassportMeas(const QString& key);
    void UpdatePassportMeas(const TEventNciParse& event);
    void RefillAfterEvents();
    void ShowInPassport(const Nodes& nodes);
    void ClearPassport();
    bool ShowNewObject(myCimNode* node, QStringList& noEditable);
    bool ShowStoredObjects(QStringList& noEditable);
    bool ShowTerminals(myCimNode* node, bool single);
    void ProtectFields(const QStringList& paths);
    void SetVisTabsPassport(const QStringList& titles);
    void ClearTabWidgetPassp();
    void FieldIsChanged(const QString& className);
    void PrepareSubParam(int locId);

    // Two independent reasons: an object being added counts as an edit even before a field is
    // touched, and a changed field counts without a new object.
    bool HasEdits() const { return m_isAdding || m_isEdited; }

    void SaveCancelEnable(bool edit);
    void AddDelEnable(bool enable);
    void LeaveEditMode();
    void Cancel();    // drops the passport's edits and leaves edit mode
    void DropEdits(); // the same, and takes a new object out again
    void SaveEdits();
    bool MaySave(ChangeSet& values);
    bool Send(const ChangeSet& changes, bool editWording = false);

    void AddSubMenuToCreateMenu(const QString& title, const QStringList& items);
    void AddCreateEntry(QMenu* menu, const QString& text, const QString& classAndCount);
    void CheckEnabledCreateMenu(const QModelIndex& index);
    void SetVisibleAddActGroup(QActionGroup* group, bool visible);
    bool CheckEquipmAtContainer(const QStringList& keys, const QString& regionKey, QStringList& items);

    // QMap compares titles case-sensitively, so a title has to be spelled the same wherever it
    // serves as a key.
    QMap<QString, QWidget*> m_tabsByTitle;
    QString m_currentTabTitle;
    CLiteModel m_liteModel;
    QStringList m_passportKeys; // the objects that the passport was filled for, and that an edit goes to
    // Turns invalid when its row is removed, so check it before use; m_passportKeys do not change
    // by themselves in that case.
    QPersistentModelIndex m_passportCurrent;
    // Starting a QTimer that is already running restarts its interval, so further events can push
    // the refill back instead of adding another.
    QTimer m_refillTimer; // a run of events refills the passport once
    // A count and not a flag, because holds can nest: when the inner of two ends, it falls from 2
    // to 1 and the repair waits for the outer one.
    int m_selectionHolds = 0;
    bool m_selectionDisturbed = false;
    bool m_revealPending = false; // rows are being sorted or moved; the current one is to stay in sight
    QList<int> m_currentPlace;
    bool m_nodesRemoved = false;
    // Together with m_isEdited this decides HasEdits, so both must be false for the window to
    // count as unedited.
    bool m_isAdding = false;
    bool m_newObjectInPassp = false; // the passport holds a new transformer with its windings
    bool m_isEdited = false;
    bool m_editedAsGroup = false; // the passport was filled for several objects, however many are left
    bool m_saveRefused = false;
    QString m_addedKey;
    // AddNode fills a list of this kind with the transformer's key followed by its windings' keys,
    // and leaves it empty for an object without windings.
    QStringList m_newKeys;
    // Held as keys because the tree may change between the question and the answer, and a key
    // whose object has gone can be noticed then.
    QStringList m_keysToDelete; // what the open question is about
    CPopMessageBoxErrors* m_popErrors;

    // ---- events ------------------------------------------------------------------------------------------
public:
    int MessageData(TQXCliParam* message) override;
    // Also hands the event's fields, matched by position, to the passport.
    TQRData* changeRecord(CTQArray& table, TQRData* draft, const TEventNciParse& event, bool flag,
                          const QString& first, const QString& second);

    void AddPowerTransfEndByEvent(const TEventNciParse& event, TQRData* record);

private:
    void PrepareSubEvent();
    void ApplyEvent(const TEventNciParse& event);
    void ApplyObjectEvent(const TEventNciParse& event, const ObjectEvents& kind);
    void ApplyTerminalEvent(const TEventNciParse& event);
    TQRData* WriteObjectRecord(const TEventNciParse& event, const ObjectEvents& kind);
    void AddRegLineSubstByEvent(const TEventNciParse& event, const ObjectEvents& kind);
    void AddObjectByEvent(const TEventNciParse& event, const ObjectEvents& kind);
    void AddRecAndNodeByEvent(const TEventNciParse& event, const ObjectEvents& kind);
    void UpdateRegLineSubstByEvent(const TEventNciParse& event, const ObjectEvents& kind);
    void ChangeObjectByEvent(const TEventNciParse& event, const ObjectEvents& kind);
    void ChangeRecAndNodeByEvent(const TEventNciParse& event, const ObjectEvents& kind);
    void changeComplexRecord(const TEventNciParse& event);
    void UpdateTypeMeas(const TEventNciParse& event, const CTQArray& structure, const char* typeField);
    void FillKeyLinkIncomplete(const TEventNciParse& event);
    bool AddKeyLinkIncomplete(const QString& key, TQRData* record, CTQArray& table);
    QString TakeIncompleteEntry(const QString& key);
    bool CheckExistEquipmCont(const QString& key, const TEventNciParse& event, int position);

    myCimNode* OpenContainer(const QString& key) const;
    bool HoldsShownObject(const myCimNode* node) const;
    void DelRecAndNodeByNci(const TEventNciParse& event, const CTQArray& table);
    void FetchNewcomer(const QString& parentKey);
    void CloseContainer(myCimNode* container);
    void PlaceReferrers(const TEventNciParse& event);
    void AddNodeByEvent(const QString& key);
    QModelIndex UpdateData(const QString& key); // the parent of the key's row, after redrawing it
    void MoveByEvent(const QString& key, const QString& newParentKey);
    void MoveNodeByEvent(const QModelIndex& node, const QModelIndex& newParent);
    bool PrepareAndAddExistNode(const CimRecord& object, const QString& key, const myCimNode* parent);
    void DeleteNodeByEvent(const QString& key);
    void PlaceObject(const QString& key);
    void PlaceMeasurement(const QString& key);
    void PlaceContent(const QString& key);
    void RegroupDependents(const QString& key);
    void ForgetObject(myCimNode* node);

    // Goes in step with m_incompleteEntries: a key that enters or leaves one list must do so in
    // the other. For key k of class Line the entry reads "k,Line," and then the name.
    QStringList m_incompleteKeys;    // objects whose "IdentifiedObject" record has come, and no other yet
    QStringList m_incompleteEntries; // "key,class,name" for each of them

    // ---- clipboard ---------------------------------------------------------------------------------------
public:
    QMimeData* StartDrag(const QModelIndexList& indexes) override;
    bool AcceptsDrop(const QModelIndex& target) const override;
    bool Drop(const QByteArray& payload, const QModelIndex& target) override;

public slots:
    void ExecEditActGroup(QAction* action);
    void onDataChanged_clipboard();
    void OnTV_keysModif(Qt::KeyboardModifiers modifiers);
    void OnSelectTerminal_SignOK(QModelIndex target, QString terminalKey);
    void OnAskTopologyDragDrop_SignOK(QModelIndex indPar, bool withTopology);
    void OnMoveQuestion_SignCancel();
    void ExecTerminalActGroup(QAction* action);
    void ConnectTerminal();
    void confirmConnectTerm(QAbstractButton* button);
    void onEquipmTerminalSelected();
    void DisconnectTerminal();
    void confirmDisconnectTerm(QAbstractButton* button);
    void GotoEquipment();

private:
    // The outcome of GetTerminalKey, whose key comes back through its reference argument. Asked
    // means that the user has to choose first: the operation is then kept by KeepPending and goes
    // on in FinishPending, not in the same call.
    enum class TerminalChoice { Settled, Asked, Failed };

    // Both work on the whole selection, of which the current row is one.
    void ExecActCut(const QModelIndex&) { PutOnClipboard(false); }
    void ExecActCopy(const QModelIndex&) { PutOnClipboard(true); }
    // Cut and copy share this path and differ in the flag: ExecActCut passes false, ExecActCopy
    // true.
    void PutOnClipboard(bool copy);
    // An empty optional means that no document was made, which an empty string could not tell
    // apart from a document without content.
    std::optional<QString> WriteDocument(const QModelIndexList& indexes, bool cut, bool markCut);
    void CheckEnabledCutCopy(Qt::KeyboardModifiers modifiers);

    // The target is persistent because pasting can insert, move or remove rows; it keeps to its
    // row, or turns invalid if that row goes.
    void ExecActPaste(const QPersistentModelIndex& target, bool withTopology);
    void FinishCut();
    void CheckEnabledPaste(const QModelIndex& index);
    bool CheckIndexPaste(const QModelIndex& index, const QString& className, const QString& key,
                         const QString& baseVoltage) const;
    bool CanPaste(const ClipElement& document, const QModelIndex& target, bool copy) const;
    bool CheckIsParent(const ClipElement& document, const QModelIndex& target) const;
    // Copies or moves the document's objects under the target, wholly or not at all.
    void ParseUpLevelXml(const ClipElement& document, const QModelIndex& target, bool copy,
                         const QString& terminalKey, bool withTopology);
    // Works on the name in place, so the caller's string holds the result afterwards.
    void ChangeNameCopy(QString& name, const QString& parentKey, const QString& className);

    TerminalChoice GetTerminalKey(const ClipElement& document, const QModelIndex& target,
                                  QString& terminalKey);
    void KeepPending(const ClipElement& document, const QModelIndex& target, bool drop);
    void FinishPending(const QModelIndex& target, const QString& terminalKey, bool withTopology);
    // An empty optional reports failure; the document passed in is const and stays as it was.
    std::optional<ClipElement> Rewritten(const ClipElement& document);
    void ClearDragState();

    bool LoadTerminals(myCimNode* node);
    void OutdateTerminals();
    bool AskAboutCurrentTerminal(QAbstractButton* button, bool& connected);
    QModelIndex AskedTerminalRow() const;
    void DisconnectRecTerminal(const QString& terminalKey);
    void ShowPopSelObj(const CTQArray& terminals);

    QClipboard* m_clipboard;
    bool m_clipboardFlag = false; // the payload came from a copy
    ClipElement m_clipboardXml;
    quint32 m_copyCounter = 0;
    QString m_lastPasteTargetKey;
    // What is being dragged: class table, key and base voltage. AcceptsDrop is given only the
    // target row, so the other side of the check has to be at hand here.
    QString m_dragTopTable, m_dragTopKey, m_dragTopBaseVoltage;
    bool m_dropPending = false; // the open question belongs to a drop, not to a paste
    ClipElement m_dropXml;      // the move that waits for an answer
    bool m_dropToTop = false;
    bool m_cutPending = false; // that move is the cut which is on the clipboard
    QStringList m_keysWithTerminals;
    // The confirm slots receive only the clicked button, so the terminal that the question was
    // about is kept here until the answer.
    QString m_askedTerminal;
    TerminalJoins m_terminalJoins;
    // Null until the popup exists, so test it before use; the two popups below carry no such
    // initial value.
    CPopSelectObject* m_popSelectObject = nullptr;
    CPopSelectTerminal* m_popSelectTerminal;
    CPopAskTopologyDragDrop* m_popAskTopology;

    // ---- measurements ------------------------------------------------------------------------------------
public slots:
    void ExecMeasActGroup(QAction* action);
    // Receives no arguments, so the choice has to be read from the popup, which must still hold it
    // at that moment.
    void OnCreateMeasurements_SignOK();

private:
    void ExecCreateMeasurements(const QPersistentModelIndex& index);
    void ExecRenameMeasurements(const QModelIndex&) {}
    void ExecSelectMeasArchGroup() {}
    bool AddMeasForPSR(const QModelIndex&, const QString&) { return false; }

    CPopCreateMeasurements* m_popCreateMeas;
};
