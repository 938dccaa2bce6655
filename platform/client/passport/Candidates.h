// The values that a field's list offers.
#pragma once

#include "Sheet.h"

namespace passport {

// In the order to show, "(нет)" first for a reference; no value when the server did not give them.
std::optional<Choices> FetchCandidates(Sheet& sheet, Record& record, const FieldInfo& field);

} // namespace passport
