// The editors for typed values, for times and for lists.
#include "Editors.h"

#include "Candidates.h"
#include "Values.h"

#include <QAbstractProxyModel>
#include <QCalendarWidget>
#include <QCompleter>
#include <QKeyEvent>
#include <QListView>
#include <QMenu>
#include <QPainter>
#include <QStringListModel>
#include <QTimer>
#include <QWidgetAction>

namespace passport {
namespace {

QIcon DropDownIcon(const QColor& color)
{
    QPixmap pixmap(32, 32);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(color);
    painter.drawPolygon(QPolygon({{8, 12}, {24, 12}, {16, 22}}));
    // The painter has to let go of the pixmap before it is copied into the icon.
    painter.end();
    return pixmap;
}

class TimeEditor : public ValueEditor {
public:
    TimeEditor(PropTreeModel& model, const QModelIndex& index, QWidget* parent)
        : ValueEditor(model, index, parent)
    {
        setPlaceholderText("ДД.ММ.ГГГГ");
        connect(AddDropDown(), &QAction::triggered, this, &TimeEditor::ShowCalendar);
    }

private:
    void ShowCalendar()
    {
        auto* menu = new QMenu(this);
        // A new menu is built at each opening; closing it frees the calendar and its holder along
        // with it.
        menu->setAttribute(Qt::WA_DeleteOnClose);
        auto* calendar = new QCalendarWidget(menu);
        calendar->setLocale(QLocale::Russian);
        calendar->setFirstDayOfWeek(Qt::Monday);
        calendar->setSelectedDate(DateOf(text()));
        auto* holder = new QWidgetAction(menu);
        holder->setDefaultWidget(calendar);
        menu->addAction(holder);
        connect(calendar, &QCalendarWidget::clicked, this, [this, menu](const QDate& date) {
            menu->close();
            // Replaces the date and keeps what follows the first space: from "05.03.2024 14:30"
            // the part "14:30" stays behind the new date. Without a time, trimming removes the
            // space left at the end.
            Pick((DateText(date) + ' ' + text().section(' ', 1)).trimmed());
        });
        menu->popup(mapToGlobal(rect().bottomLeft()));
    }
};

// Opens with all its choices below it; typing narrows them.
class ListEditor : public ValueEditor {
public:
    ListEditor(PropTreeModel& model, const QModelIndex& index, QWidget* parent, Choices choices)
        : ValueEditor(model, index, parent), m_choices(std::move(choices)), m_completer(new QCompleter(this))
    {
        // Labels stand in the same order as m_choices, so a position in one is valid in the other.
        // The place tells apart choices of the same name.
        for (const Choice& choice : m_choices)
            m_labels << (choice.place.isEmpty() ? choice.name : choice.name + " — " + choice.place);
        m_completer->setModel(new QStringListModel(m_labels, m_completer));
        m_completer->setFilterMode(Qt::MatchContains);
        m_completer->setCaseSensitivity(Qt::CaseInsensitive);
        m_completer->setMaxVisibleItems(15);
        // The completer is attached by setWidget and not by QLineEdit::setCompleter, so the line
        // edit does not drive it: this class decides when the list opens and what filters it.
        m_completer->setWidget(this);
        static_cast<QListView*>(m_completer->popup())->setUniformItemSizes(true);

        connect(m_completer, qOverload<const QModelIndex&>(&QCompleter::activated), this,
                &ListEditor::Choose);
        connect(this, &QLineEdit::textEdited, this, &ListEditor::ShowMatches);
        connect(AddDropDown(), &QAction::triggered, this, &ListEditor::ShowAll);
        // The list needs the editor's place on the screen, which it gets only after this call.
        QTimer::singleShot(0, this, [this] {
            // If the user has typed by then, the list already shows the matches and must not be
            // widened to all choices again.
            if (IsOpen() && !isModified())
                ShowAll();
        });
    }

protected:
    // Shows the display text of the cell, where the plain editor starts from its edit text.
    QString FirstText() const override { return m_index.data().toString(); }

    bool Store() override
    {
        // A picked row goes before the text, because two choices may have the same label. It is
        // used once: after the reset to -1, text typed later is looked up anew.
        const int position = m_picked >= 0 ? std::exchange(m_picked, -1) : TypedPosition();
        if (position >= 0) {
            const Choice& choice = m_choices[position];
            // Passed on before the value is entered, so that the sheet has the name by the time
            // the model takes the value.
            m_model.Sheet().Remember(m_field, choice.value, choice.name);
            return Enter(choice.value);
        }
        // Blank text clears the field. Other text that does not lead to exactly one choice is
        // refused, and the editor keeps it.
        if (text().trimmed().isEmpty())
            return Enter({});
        m_model.Sheet().Refuse(m_field, "выберите значение из списка");
        return false;
    }

    void keyPressEvent(QKeyEvent* event) override
    {
        if (event->key() == Qt::Key_Down && !m_completer->popup()->isVisible())
            ShowAll();
        else
            ValueEditor::keyPressEvent(event);
    }

    void hideEvent(QHideEvent* event) override
    {
        // The list is a window of its own and would stay on the screen without its editor.
        m_completer->popup()->hide();
        ValueEditor::hideEvent(event);
    }

private:
    // The one choice that the text spells out or, failing that, is part of.
    int TypedPosition() const
    {
        const QString typed = text().trimmed();
        std::vector<int> equal;
        std::vector<int> containing;
        for (int i = 0; i < m_labels.size() && !typed.isEmpty(); ++i) {
            // Containing the text at equal length means being equal but for case. With "ПС 1" and
            // "ПС 10", typing "пс 1" finds the first as the only equal one, "10" finds the second
            // as the only one containing it, and "пс" fits both and gives -1.
            if (m_labels[i].contains(typed, Qt::CaseInsensitive))
                (m_labels[i].size() == typed.size() ? equal : containing).push_back(i);
        }
        const std::vector<int>& found = equal.empty() ? containing : equal;
        return found.size() == 1 ? found[0] : -1;
    }

    QAbstractProxyModel& Listed() const
    {
        // The completer's filtered rows are numbered differently from m_labels; this proxy
        // translates between the two.
        return *static_cast<QAbstractProxyModel*>(m_completer->completionModel());
    }

    // `current` is a position in m_labels, with -1 for no highlighted row.
    void ShowList(const QString& filter, int current)
    {
        constexpr int margin = 24;
        constexpr int widest = 600;
        QAbstractItemView* list = m_completer->popup();
        list->setFont(font());
        m_completer->setCompletionPrefix(filter);
        int wanted = width();
        // setCurrentRow fails after the last match, which ends the loop. Measuring stops at 200
        // rows to keep long lists quick to open.
        for (int row = 0; row < 200 && m_completer->setCurrentRow(row); ++row)
            wanted =
                qMax(wanted, fontMetrics().horizontalAdvance(m_completer->currentCompletion()) + 2 * margin);
        // The list is at least as wide as the editor and grows with its labels up to 600, or up to
        // the editor's width if that is more. An editor of 300 with labels needing 700 gets 600;
        // an editor of 800 gets 800.
        m_completer->complete(QRect(0, 0, qMin(wanted, qMax(widest, width())), height()));
        list->setCurrentIndex(Listed().mapFromSource(m_completer->model()->index(current, 0)));
    }

    void ShowAll()
    {
        const Cell& cell = *m_model.RowAt(m_index)->cell;
        // A mixed cell holds just the first object's value, so no row is highlighted as the
        // current one.
        const Choice* current = cell.IsMixed() ? nullptr : FindChoice(m_choices, cell.value);
        // The subtraction gives a position because FindChoice points into m_choices itself.
        ShowList({}, current ? int(current - m_choices.data()) : -1);
    }

    void ShowMatches()
    {
        const QString typed = text().trimmed();
        ShowList(typed, TypedPosition());
        // Without a single fitting choice the first match is highlighted, so that Enter can take
        // it. Empty text highlights nothing, which leaves room for clearing the field.
        if (QAbstractItemView* list = m_completer->popup();
            !typed.isEmpty() && !list->currentIndex().isValid())
            list->setCurrentIndex(Listed().index(0, 0));
    }

    void Choose(const QModelIndex& listed)
    {
        // Set before Pick, whose signal leads to Commit and Store at once.
        m_picked = Listed().mapToSource(listed).row();
        if (m_picked >= 0)
            Pick(m_labels[m_picked]);
    }

    Choices m_choices;
    QStringList m_labels;
    QCompleter* m_completer;
    int m_picked = -1;
};

} // namespace

ValueEditor* ValueEditor::Create(PropTreeModel& model, const QModelIndex& index, QWidget* parent)
{
    // The index must belong to a row that has both a cell and a record.
    const Row& row = *model.RowAt(index);
    const FieldInfo& field = *row.cell->field;
    if (field.kind == Kind::Time)
        return new TimeEditor(model, index, parent);
    if (!field.HasList())
        return new ValueEditor(model, index, parent);
    // An empty list still opens an editor; only a missing one ends in the message and in null,
    // with which the view opens nothing.
    if (std::optional<Choices> choices = FetchCandidates(model.Sheet(), *row.record, field))
        return new ListEditor(model, index, parent, std::move(*choices));
    emit model.Sheet().message(
        QString("Не удалось получить с сервера список значений свойства «%1».").arg(field.caption));
    return nullptr;
}

ValueEditor::ValueEditor(PropTreeModel& model, const QModelIndex& index, QWidget* parent)
    : QLineEdit(parent), m_model(model), m_field(*model.RowAt(index)->cell->field), m_index(index)
{
    // textEdited comes from the user's typing and not from setText, so ShowValue does not mark the
    // editor as touched. New typing lifts the refusal of the old text, and `edited` is sent only
    // for the first change since the last successful commit.
    connect(this, &QLineEdit::textEdited, this, [this] {
        m_refused = false;
        if (!std::exchange(m_touched, true) && IsOpen())
            emit m_model.Sheet().edited();
    });
}

QString ValueEditor::FirstText() const
{
    return m_index.data(Qt::EditRole).toString();
}

void ValueEditor::ShowValue()
{
    // Setting an equal text again would needlessly move the cursor and drop the selection.
    if (!m_touched && text() != FirstText())
        setText(FirstText());
}

bool ValueEditor::Commit()
{
    if (!m_touched || !m_index.isValid())
        return true;
    // Set beforehand: a message about the value takes the focus, which must not bring a second one.
    m_refused = true;
    // After success the editor is untouched, so a second commit on closing stores nothing. After a
    // refusal it stays touched: the text is kept and the next Commit tries again.
    m_touched = m_refused = !Store();
    return !m_refused;
}

bool ValueEditor::Store()
{
    return Enter(text());
}

bool ValueEditor::Enter(const QString& typed)
{
    return m_model.setData(m_index, typed, Qt::EditRole);
}

void ValueEditor::Pick(const QString& text)
{
    setText(text);
    // setText does not emit textEdited, so the mark is set by hand; otherwise Commit would pass
    // over the picked value. The signal goes last because its receiver commits and closes the
    // editor.
    m_touched = true;
    emit chosen();
}

QAction* ValueEditor::AddDropDown()
{
    return addAction(DropDownIcon(palette().color(QPalette::Text)), QLineEdit::TrailingPosition);
}

} // namespace passport
