// The terminal chooser's window.
#include "PopSelectObject.h"

#include "TerminalTree.h"

#include <QDialogButtonBox>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTreeView>
#include <QVBoxLayout>

using passport::TerminalTree;

struct CPopSelectObject::State {
    explicit State(CZevCliSes* session) : tree(session) {}

    void Build(QDialog* dialog);
    void Load();
    void Retry();
    void Report(const QString& failure);
    QModelIndex ChosenTerminal() const;

    TerminalTree tree;
    QPersistentModelIndex failedContainer; // invalid when the start itself failed
    QTreeView* view = nullptr;
    QLabel* failureLabel = nullptr;
    QPushButton* retryButton = nullptr;
    QPushButton* okButton = nullptr;
};

void CPopSelectObject::State::Build(QDialog* dialog)
{
    view = new QTreeView(dialog);
    view->setModel(&tree);
    view->setUniformRowHeights(true);
    view->setAllColumnsShowFocus(true);
    view->header()->setStretchLastSection(false);
    view->header()->setSectionResizeMode(0, QHeaderView::Stretch);

    failureLabel = new QLabel(dialog);
    failureLabel->setTextFormat(Qt::PlainText);
    failureLabel->setWordWrap(true);
    retryButton = new QPushButton("Повторить", dialog);
    retryButton->setAutoDefault(false);
    auto* failureLine = new QHBoxLayout;
    failureLine->addWidget(failureLabel, 1);
    failureLine->addWidget(retryButton);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, dialog);
    okButton = buttons->button(QDialogButtonBox::Ok);
    okButton->setText("ОК");
    okButton->setEnabled(false);
    buttons->button(QDialogButtonBox::Cancel)->setText("Отмена");
    QObject::connect(buttons, &QDialogButtonBox::rejected, dialog, &QDialog::reject);

    auto* layout = new QVBoxLayout(dialog);
    layout->addWidget(view);
    layout->addLayout(failureLine);
    layout->addWidget(buttons);
    Report({});
}

void CPopSelectObject::State::Load()
{
    view->selectionModel()->clear();
    failedContainer = QModelIndex();
    Report({});
    const auto path = tree.LoadRegions() ? tree.OwnerPath() : std::nullopt;
    if (!path) {
        Report("Не удалось получить данные с сервера.");
        return;
    }
    QModelIndex nearest;
    for (const QString& key : *path) {
        if (const QModelIndex container = tree.Find(key); container.isValid()) {
            nearest = container;
            for (QModelIndex above = container; above.isValid(); above = above.parent())
                view->expand(above);
        }
    }
    if (nearest.isValid()) {
        view->expandRecursively(nearest);
        view->setCurrentIndex(nearest);
    }
    view->setFocus();
}

void CPopSelectObject::State::Retry()
{
    if (!failedContainer.isValid())
        return Load();
    const QModelIndex container = failedContainer;
    tree.AllowRetry(container);
    tree.fetchMore(container);
    view->expand(container);
}

void CPopSelectObject::State::Report(const QString& failure)
{
    failureLabel->setText(failure);
    failureLabel->setVisible(!failure.isEmpty());
    retryButton->setVisible(!failure.isEmpty());
}

QModelIndex CPopSelectObject::State::ChosenTerminal() const
{
    const QModelIndex row = view->selectionModel()->selectedIndexes().value(0).siblingAtColumn(0);
    return row.data(TerminalTree::EquipmentRole).isValid() ? row : QModelIndex();
}

CPopSelectObject::CPopSelectObject(QWidget* parent, CZevCliSes* session)
    : CPopTemplate(parent), d(std::make_unique<State>(session))
{
    setWindowTitle("Выбор терминала");
    resize(480, 520);
    d->Build(this);

    const auto choose = [this] {
        if (!d->ChosenTerminal().isValid())
            return;
        emit objectSelected();
        accept();
    };
    connect(d->okButton, &QPushButton::clicked, this, choose);
    connect(d->view, &QTreeView::doubleClicked, this, choose);
    connect(d->view->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            [this] { d->okButton->setEnabled(d->ChosenTerminal().isValid()); });

    connect(d->view, &QTreeView::expanded, &d->tree, &TerminalTree::fetchMore);
    connect(d->view, &QTreeView::collapsed, &d->tree, &TerminalTree::AllowRetry);
    connect(d->retryButton, &QPushButton::clicked, this, [this] { d->Retry(); });
    connect(
        &d->tree, &TerminalTree::contentFetched, this, [this](const QModelIndex& container, bool succeeded) {
            if (!succeeded) {
                d->failedContainer = container;
                d->Report(
                    QString("Не удалось получить с сервера состав «%1».").arg(container.data().toString()));
            } else if (d->failedContainer == container) {
                d->Report({});
            }
        });
}

CPopSelectObject::~CPopSelectObject()
{
    // Before the tree that it shows.
    delete d->view;
}

void CPopSelectObject::InitSelectTerminal(const QString& ownerKey, const CTQArray* terminals,
                                          const QString& baseVoltageKey)
{
    passport::TerminalFilter filter{ownerKey, baseVoltageKey, {}};
    for (const TQRData* row : terminals ? terminals->Records() : std::vector<TQRData*>())
        filter.connected.insert(terminals->Text(row, "KeyLink"),
                                !terminals->Text(row, "ConnectivityNodeKey").isEmpty());
    d->tree.SetFilter(std::move(filter));
    d->Load();
}

bool CPopSelectObject::GetSelectedTerminal(QString* terminalKey) const
{
    const QModelIndex terminal = d->ChosenTerminal();
    *terminalKey = terminal.data(TerminalTree::KeyRole).toString();
    return terminal.isValid();
}

bool CPopSelectObject::GetSelectedCimObjectIDs(QStringList* equipmentKeys) const
{
    const QModelIndex terminal = d->ChosenTerminal();
    *equipmentKeys = terminal.isValid() ? QStringList(terminal.data(TerminalTree::EquipmentRole).toString())
                                        : QStringList();
    return terminal.isValid();
}
