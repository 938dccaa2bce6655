// The requests that read the model. Each gives its answer's payload or throws a Failure.
#pragma once

#include "store/Model.h"

namespace server {

QByteArray AnswerRequest(const Model& model, const QByteArray& name, const QByteArray& data);

QByteArray NestedItems(const Model& model, const QByteArray& filter);
QByteArray LiteModel(const Model& model, const QByteArray& data);
QByteArray ObjectHint(const Model& model, const QByteArray& key);

// The tool "SrvReq_ObjectForms".
CVar ObjectForms(const Model& model, const CVar& arguments);

// Fills the fields of `record` that the parts have under the same name.
void CopyParts(CTQArray& array, TQRData* record, const Parts& parts);
void AddParts(CTQArray& array, const Parts& parts);

} // namespace server
