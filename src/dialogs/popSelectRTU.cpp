// The RTU chooser: a sorted list of names with the present RTU selected.
#include "popSelectRTU.h"

#include "CTQArray.h"
#include "models/ValuesListModel.h"
#include "OkCancel.h"
#include "ui_popSelectRTU.h"

// Shows a table's records in a list, with the row of a given key selected, and hands back the key
// and name of the row the user picks. SetModel fills m_values and shows the dialog; a double click
// runs On_Accept, which emits SignOK, and GetSelectedValue then reads the view's current row. The
// view sits on a sorting proxy, so its indexes belong to the proxy and not to m_values.
CPopSelectRTU::CPopSelectRTU(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                          Qt::WindowMinMaxButtonsHint | Qt::WindowCloseButtonHint),
      ui(std::make_unique<Ui_CPopSelectRTU>()), m_values(new ValuesListModel(this))
{
    ui->setupUi(this);
    auto* proxy = new ProxyModel4List(this);
    proxy->setSourceModel(m_values);
    ui->lV_values->setModel(proxy);
    ui->lV_values->sortByColumn(0, Qt::DescendingOrder);
    ConnectOkCancel(this, ui->buttonBox, &CPopSelectRTU::SignReject);
    connect(ui->lV_values, &QTableView::doubleClicked, this, &CPopSelectRTU::OndoubleClicked);
}

CPopSelectRTU::~CPopSelectRTU() = default;

void CPopSelectRTU::SetModel(const CTQArray& table, const QString& currentKey)
{
    QVector<ValuesListModel::Row> rows;
    for (const TQRData* record : table.Records())
        rows.append({table.Text(record, "KeyLink"), table.Text(record, "name_")});
    const QString header = "Наименование";
    if (rows.isEmpty())
        m_values->initDataEmpty(header);
    else
        m_values->initData(rows, header);

    const QAbstractItemModel* sorted = ui->lV_values->model();
    const QModelIndex first = sorted->index(0, 0);
    // A key that is not in the list falls back to the first row.
    ui->lV_values->setCurrentIndex(
        sorted->match(first, ValuesListModel::KeyRole, currentKey, 1, Qt::MatchExactly).value(0, first));
    ui->lV_values->setFocus();
    show();
    ui->lV_values->scrollTo(ui->lV_values->currentIndex());
}

bool CPopSelectRTU::GetSelectedValue(QString* key, QString* name) const
{
    const QModelIndex current = ui->lV_values->currentIndex();
    // An invalid index yields an empty key too, so this one test covers both no current row and a
    // row without a key.
    const QString currentKey = current.data(ValuesListModel::KeyRole).toString();
    if (currentKey.isEmpty())
        return false;
    *key = currentKey;
    *name = current.data().toString();
    return true;
}

void CPopSelectRTU::Clear()
{
    m_values->clear();
}

void CPopSelectRTU::On_Accept()
{
    // The dialog is already closed when the receivers of SignOK run.
    accept();
    emit SignOK();
}

void CPopSelectRTU::On_Reject()
{
    reject();
}
