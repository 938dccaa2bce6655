// The stages of a block of updates, in their order. Each throws a Failure to refuse the whole block.
#pragma once

#include "Draft.h"
#include "Wire.h"

namespace server {

void ReadUpdates(Draft& draft, const QVector<WireRequest>& updates);
void AddSideEffects(Draft& draft);
void CheckBlock(const Draft& draft);
// The changes that have an effect, in the order in which they are announced.
std::vector<const Change*> OrderChanges(const Draft& draft);

NciEventCode EventCode(const Change& change);
QByteArray PackEvent(const Change& change);

} // namespace server
