// A cell: the bytes in which a record holds one value. A null has none, a number is little-endian,
// and a text ends in a NUL.
#pragma once

#include "Tqx.h"

#include <optional>
#include <string_view>

namespace tq {

inline bool IsText(int type)
{
    return type == fldChar || type == fldMemo;
}

bool IsValid(const TQFieldDesc& field);
bool IsValidCell(const TQFieldDesc& field, std::string_view cell);

// The value in another type; none when it has no meaning there. `storage` holds a text that had to be made.
std::optional<TQRVar> Convert(const TQRVar& value, int type, std::string& storage);

TQRVar Decode(int type, std::string_view cell);
size_t CellSize(const TQRVar& value);
void Encode(const TQRVar& value, char* cell);

} // namespace tq
