// Formats values and judges what the user typed.
#include "Values.h"

#include "Win1251.h"
#include "ZevCliSes.h"

#include <QLocale>

#include <cmath>
#include <limits>

namespace passport {
namespace {

// Converts values between their stored text, the variants of a record and the text a user reads
// and types. StoredText and RecordValue face the records, TypedText and Parse face the user. Parse
// picks a checker by the kind of the field and returns either stored text or a refusal. Stored
// numbers keep the decimal point, and a comma appears only in text for the user. Times are stored
// as seconds and pass through SessionTime in both directions.
constexpr double lastTime = 253402214400; // the end of the year 9999

QString NumberText(double number)
{
    // Very large and very small numbers get an exponent, which keeps the text short: 12.5 stays
    // "12.5", while 1e20 becomes "1e+20".
    const bool plain = number == 0 || (std::abs(number) >= 1e-6 && std::abs(number) < 1e15);
    return QString::number(number, plain ? 'f' : 'g', QLocale::FloatingPointShortest);
}

QDateTime SessionTime(double seconds, const CZevCliSes* session)
{
    return session ? session->TqxTimeToSesTime(seconds) : QDateTime::fromSecsSinceEpoch(qint64(seconds));
}

QString TimeText(double seconds, const CZevCliSes* session)
{
    // The negated comparison also catches NaN, for which each comparison is false; such values are
    // shown as bare numbers.
    if (!(std::abs(seconds) < lastTime))
        return NumberText(seconds);
    const QDateTime time = SessionTime(seconds, session);
    // Midnight is shown as the date alone, and ParseTime reads a missing clock as midnight, so the
    // value survives being edited.
    return DateText(time.date()) + (time.time() == QTime(0, 0) ? "" : time.toString(" hh:mm:ss"));
}

Parsed AtLeastMinimum(const FieldInfo& field, const QString& stored)
{
    if (field.minimum && stored.toDouble() < *field.minimum)
        return {{}, "значение должно быть не меньше " + WithDecimalComma(NumberText(*field.minimum))};
    return {stored};
}

template <typename Integer>
Parsed ParseInteger(const FieldInfo& field, const QString& text)
{
    using Limits = std::numeric_limits<Integer>;
    bool ok = false;
    const qint64 number = text.toLongLong(&ok);
    // The text is read as 64 bits and then held to the narrower type: 3000000000 parses but
    // exceeds 2147483647, so an int32_t field refuses it. For int64_t an overflow already clears
    // ok.
    if (!ok || number < Limits::min() || number > Limits::max())
        return {{}, QString("нужно целое число, по модулю не больше %1").arg(Limits::max())};
    // Writing the number anew normalises the entry, so "007" is stored as "7".
    return AtLeastMinimum(field, QString::number(number));
}

Parsed ParseReal(const FieldInfo& field, QString text)
{
    bool ok = false;
    const double number = text.replace(',', '.').toDouble(&ok);
    if (!ok || !std::isfinite(number))
        return {{}, "нужно число, например 12,5"};
    return AtLeastMinimum(field, NumberText(number));
}

Parsed ParseTime(const QString& text, const CZevCliSes* session)
{
    const QString clock = text.section(' ', 1);
    const QDate date = DateOf(text);
    const QTime time =
        clock.isEmpty() ? QTime(0, 0) : QTime::fromString(clock, clock.count(':') > 1 ? "h:m:s" : "h:m");
    // Starting from a SessionTime result keeps its time zone while the date and the clock are
    // replaced.
    QDateTime moment = SessionTime(0, session);
    moment.setDate(date);
    moment.setTime(time);
    // The moment is checked besides its parts, because a clock time skipped when daylight saving
    // begins does not exist on that day.
    if (!date.isValid() || !time.isValid() || !moment.isValid())
        return {{}, "нужна дата в виде ДД.ММ.ГГГГ или ДД.ММ.ГГГГ чч:мм:сс"};
    return {QString::number(moment.toSecsSinceEpoch())};
}

Parsed ParseEnum(const FieldInfo& field, const QString& text)
{
    // Stored values are tried over the whole list before names, so a choice named "2" cannot hide
    // the one whose value is "2".
    for (const Choice& choice : field.choices) {
        if (text == choice.value)
            return {choice.value};
    }
    for (const Choice& choice : field.choices) {
        if (SameName(text, choice.name))
            return {choice.value};
    }
    return {{}, "выберите значение из списка"};
}

Parsed ParseText(const QString& text)
{
    if (!FitsWin1251(text) || text.contains(QChar::Null))
        return {{}, "текст содержит символы, которых нет в кодировке Windows-1251"};
    return {text};
}

} // namespace

QString StoredText(const QVariant& value)
{
    switch (value.type()) {
    case QVariant::Bool:
        return value.toBool() ? "1" : "0";
    case QVariant::Double:
        // Doubles from a record take the same path as typed ones, so equal numbers give equal
        // text.
        return NumberText(value.toDouble());
    default:
        return value.toString();
    }
}

QVariant RecordValue(const FieldInfo& field, const QString& stored)
{
    // This precedes the choice by kind, so an empty text field also becomes a null variant, not an
    // empty string.
    if (stored.isEmpty())
        return {};
    switch (field.kind) {
    case Kind::Key:
    case Kind::Reference:
    case Kind::Text:
        return stored;
    case Kind::Real:
    case Kind::Time:
        return stored.toDouble();
    default:
        return stored.toLongLong();
    }
}

QString WithDecimalComma(QString number)
{
    return number.replace('.', ',');
}

QString TypedText(const FieldInfo& field, const QString& stored, const CZevCliSes* session)
{
    if (field.kind == Kind::Time && !stored.isEmpty())
        return TimeText(stored.toDouble(), session);
    return field.kind == Kind::Real ? WithDecimalComma(stored) : stored;
}

Parsed Parse(const FieldInfo& field, const QString& typed, const CZevCliSes* session)
{
    // Text is taken before the clean-up below, so its spaces are kept and "(нет)" is an ordinary
    // string. For the other kinds both blank input and "(нет)" mean null.
    if (field.kind == Kind::Text)
        return ParseText(typed);
    const QString text = typed.simplified();
    if (text.isEmpty() || text == noneText)
        return {};
    switch (field.kind) {
    case Kind::Boolean:
        return {QVariant(text).toBool() ? "1" : "0"};
    case Kind::Integer:
    case Kind::ServerGroup:
    case Kind::MeasNumber:
        return ParseInteger<int32_t>(field, text);
    case Kind::BigInt:
        return ParseInteger<int64_t>(field, text);
    case Kind::Real:
        return ParseReal(field, text);
    case Kind::Time:
        return ParseTime(text, session);
    case Kind::Enum:
        return ParseEnum(field, text);
    default:
        return ParseText(typed);
    }
}

QString DateText(const QDate& date)
{
    return date.toString("dd.MM.yyyy");
}

QDate DateOf(const QString& typedTime)
{
    // Single letters in the format accept "5.3.2024" as well as "05.03.2024", and whatever follows
    // the first space is ignored.
    return QDate::fromString(typedTime.section(' ', 0, 0), "d.M.yyyy");
}

} // namespace passport
