// The context menu, and the other windows that it asks the host to open.
#include "module/CZevCimConfig.h"

#include "ui_ZevCimConfig.h"
#include "ZevToolCalcExec.h"

#include <QMenu>
#include <QTextCodec>

// Opens the tree's context menu and sends the host commands that start other windows. For a row,
// the menu gets a fresh submenu of the forms that CreateLinkMenu obtains for the row's key. Each
// link carries its form and key in the action's data, which OnLinksAction takes apart again. Both
// it and OnShowRetroAction pass their command on through CallHost.
void CZevCimConfig::slotCimContextMenuRequested(QPoint pos)
{
    // The header is connected to this slot as well, but a request from there opens nothing.
    if (sender() != ui->tV_CimConfig)
        return;
    const QModelIndex index = ui->tV_CimConfig->indexAt(pos);
    const bool onRow = !index.data().toString().isEmpty();
    // The links belong to the row of the previous request, so they go even when this one hits no
    // row.
    delete std::exchange(m_menuLinks, nullptr);
    m_actShowRetro->setVisible(onRow);
    if (onRow) {
        m_actShowRetro->setEnabled(true);
        CreateLinkMenu(index.data(CimKeyRole).toString(), m_menuContext, this, SLOT(OnLinksAction()));
    }
    m_menuContext->popup(ui->tV_CimConfig->mapToGlobal(pos));
}

bool CZevCimConfig::CreateLinkMenu(const QString& key, QMenu* parentMenu, const QObject* receiver,
                                   const char* member)
{
    enum { formName = 1, formCaption = 2 };
    m_menuLinks = parentMenu->addMenu(tr("Перейти"));
    m_menuLinks->setObjectName("menuLinks");

    CZevToolCalcExec tool(this);
    tool.setObjectName("CalcExec");
    tool.calcName = "SrvReq_ObjectForms";
    // Kept in a variable because the argument below is set from its raw pointer and size.
    const QByteArray encodedKey = m_session->Codec()->fromUnicode(key);
    CVarSetArr(&tool.arguments, 1);
    CVarSetStr(&tool.arguments.items[0], encodedKey.constData(), encodedKey.size());
    tool.Perform(false);
    const bool finished = tool.state() == CZevToolObject::Finished;

    CTQArray forms;
    if (finished && tool.result.type == varTable)
        forms.CopyFrom(tool.result.table.get(), copyRecords);
    // The caption column exists only with at least three fields, as the columns count from zero.
    if (forms.FieldCount() > formCaption)
        forms.SetKeys({forms.FieldName(formCaption)});
    // A single & would mark a shortcut letter in a menu, so "A & B" is passed as "A && B" and
    // shows as written.
    for (TQRData* form : forms.Records())
        m_menuLinks->addAction(forms.Text(form, formCaption).replace('&', "&&"), receiver, member)
            ->setData(forms.Text(form, formName) + ',' + key);
    // With no forms, or after a failed request, the submenu stays visible but greyed out.
    m_menuLinks->setEnabled(!m_menuLinks->isEmpty());
    return finished;
}

void CZevCimConfig::OnLinksAction()
{
    const auto* action = qobject_cast<QAction*>(sender());
    const QString link = action ? action->data().toString() : QString();
    // Splits at the last comma, so the form may contain commas itself: "a,b,K" gives form "a,b"
    // and key "K".
    const QString form = link.section(',', 0, -2);
    const QString key = link.section(',', -1);
    if (link.contains(',') && !form.isEmpty() && !key.isEmpty())
        CallHost("RUN_FILE", m_session->Codec()->fromUnicode(form + ";object=" + key));
}

void CZevCimConfig::OnShowRetroAction()
{
    if (const QString key = CurrentIndex().data(CimKeyRole).toString(); !key.isEmpty())
        CallHost("RUN_MOD", "ZevRetro.modRetroQuick;Key=" + key.toUtf8());
}

void CZevCimConfig::CallHost(const char* command, const QByteArray& argument)
{
    // The block only points to the text of argument, so it is good no longer than this call. Its
    // first value tells whether Ctrl is held at this moment.
    const DoCallBlock block{QGuiApplication::keyboardModifiers().testFlag(Qt::ControlModifier), command,
                            argument.constData()};
    doCall(callHostCommand, &block);
}
