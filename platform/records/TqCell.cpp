// Values: conversion between their types, and to and from the bytes of a cell.
#include "TqCell.h"

#include <QByteArray>
#include <QLocale>
#include <QtEndian>

#include <cmath>
#include <cstring>

namespace tq {
namespace {

// 0 for a type that is no number.
size_t NumberSize(int type)
{
    switch (type) {
    case fldBool:
        return 1;
    case fldInt32:
        return 4;
    case fldInt64:
    // As wide as fldDouble: both types keep their value in `real` and are coded as a double.
    case fldFloat:
    case fldDouble:
        return 8;
    default:
        return 0;
    }
}

bool IsReal(int type)
{
    return type == fldFloat || type == fldDouble;
}

TQRVar OfType(int type, bool isNull)
{
    TQRVar value;
    value.type = uint8_t(type);
    value.isNull = isNull;
    return value;
}

// The value points into `text` and copies nothing, so the bytes must outlive it.
TQRVar OfText(int type, std::string_view text)
{
    TQRVar value = OfType(type, false);
    value.length = int32_t(text.size());
    value.text = text.data();
    return value;
}

// Any number but 0 is true. An fldInt32 that cannot hold the number gives none instead of
// wrapping: 2147483647 passes, 2147483648 does not. The type must be a number type, as the last
// branch takes whatever is left for fldInt32.
std::optional<TQRVar> FromInteger(int64_t number, int type)
{
    TQRVar value = OfType(type, false);
    if (type == fldBool)
        value.boolean = number != 0;
    else if (IsReal(type))
        value.real = double(number);
    else if (type == fldInt64)
        value.int64 = number;
    else if (number == int32_t(number))
        value.int32 = int32_t(number);
    else
        return {};
    return value;
}

std::optional<TQRVar> FromReal(double number, int type)
{
    // Tested before any rounding, so 0.4 is true although it would round to 0.
    if (type == fldBool)
        return FromInteger(number != 0, type);
    // llround has no defined result outside the int64 range, so such numbers give none, as do
    // infinities and NaN, which fails the comparison. Halves round away from zero: 2.5 becomes 3,
    // -2.5 becomes -3.
    if (!IsReal(type))
        return std::abs(number) < 0x1p63 ? FromInteger(std::llround(number), type) : std::nullopt;
    TQRVar value = OfType(type, false);
    value.real = number;
    return value;
}

std::optional<TQRVar> FromText(std::string_view text, int type)
{
    if (IsText(type))
        return OfText(type, text);
    // An empty text becomes a null number, not 0; for a text type it has already been returned as
    // an empty text.
    if (text.empty())
        return OfType(type, true);
    if (text == "true" || text == "false")
        return FromInteger(text == "true", type);
    const QByteArray digits(text.data(), int(text.size()));
    bool ok = false;
    // Integers are tried first, because a double would lose digits above 2^53. A text such as
    // "2.6" fails here, is read as a real, and becomes 3 in an integer type.
    if (const qint64 number = digits.toLongLong(&ok); ok)
        return FromInteger(number, type);
    const double number = digits.toDouble(&ok);
    return ok ? FromReal(number, type) : std::nullopt;
}

} // namespace

bool IsValid(const TQFieldDesc& field)
{
    // The NUL must lie inside the array, or reading the name as a C string would run past its end.
    const bool named = field.name[0] && std::memchr(field.name, 0, sizeof field.name);
    return named &&
           (field.type == fldChar ? field.length > 0 : field.type == fldMemo || NumberSize(field.type));
}

bool IsValidCell(const TQFieldDesc& field, std::string_view cell)
{
    if (cell.empty())
        return true;
    if (IsText(field.type))
        return cell.back() == 0 && (field.type == fldMemo || cell.size() <= field.length + 1u);
    return cell.size() == NumberSize(field.type);
}

std::optional<TQRVar> Convert(const TQRVar& value, int type, std::string& storage)
{
    if (value.isNull || value.type == fldNone)
        return OfType(type, true);
    if (IsText(value.type)) {
        // A negative length, or a length without bytes, gives none. A null pointer with length 0
        // is an empty text.
        if (value.length < 0 || (value.length > 0 && !value.text))
            return {};
        return FromText({value.text ? value.text : "", size_t(value.length)}, type);
    }
    if (IsReal(value.type)) {
        if (!IsText(type))
            return FromReal(value.real, type);
        // The shortest digits that read back as the same double, so 0.1 gives "0.1".
        storage = QByteArray::number(value.real, 'g', QLocale::FloatingPointShortest).toStdString();
        return OfText(type, storage);
    }
    if (!NumberSize(value.type))
        return {};
    const int64_t number = value.type == fldBool    ? value.boolean
                           : value.type == fldInt32 ? value.int32
                                                    : value.int64;
    if (!IsText(type))
        return FromInteger(number, type);
    storage = std::to_string(number);
    return OfText(type, storage);
}

// Sizes are not checked here, so the cell must satisfy IsValidCell: a number is read at its full
// width. A text result points into the cell and lives no longer than it.
TQRVar Decode(int type, std::string_view cell)
{
    TQRVar value = OfType(type, cell.empty());
    if (cell.empty())
        return value;
    if (IsText(type))
        return OfText(type, {cell.data(), cell.size() - 1});
    if (type == fldBool)
        value.boolean = cell[0] != 0;
    else if (type == fldInt32)
        value.int32 = qFromLittleEndian<qint32>(cell.data());
    else if (type == fldInt64)
        value.int64 = qFromLittleEndian<qint64>(cell.data());
    else
        value.real = qFromLittleEndian<double>(cell.data());
    return value;
}

size_t CellSize(const TQRVar& value)
{
    // A null takes 0 bytes and an empty text takes 1, its NUL, which is how Decode tells them
    // apart.
    if (value.isNull)
        return 0;
    return IsText(value.type) ? size_t(value.length) + 1 : NumberSize(value.type);
}

void Encode(const TQRVar& value, char* cell)
{
    if (value.isNull)
        return;
    if (IsText(value.type)) {
        // memmove allows the text to overlap the cell, as when it was decoded from the same bytes.
        std::memmove(cell, value.text, size_t(value.length));
        cell[value.length] = 0;
    } else if (value.type == fldBool) {
        cell[0] = value.boolean;
    } else if (value.type == fldInt32) {
        qToLittleEndian<qint32>(value.int32, cell);
    } else if (value.type == fldInt64) {
        qToLittleEndian<qint64>(value.int64, cell);
    } else {
        qToLittleEndian(value.real, cell);
    }
}

} // namespace tq
