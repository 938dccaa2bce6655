// Running a named tool of the server and taking its result.
#include "ZevToolCalcExec.h"

#include "ZevCliMod.h"

namespace {

// Runs one named tool on the server, blocking the caller for up to ten seconds, and leaves its
// value in `result` and its success in the state.
constexpr int toolTimeoutMs = 10000;

bool ReadResult(const TQXCliParam& answer, CVar& result)
{
    int32_t status = 0;
    if (TQRGetAsInt32(answer.Field(0), answer.rec.data, &status) != tqOk || status != wireOk)
        return false;
    int length = 0;
    const char* bytes = nullptr;
    TQRGetTextRef(answer.Field(2), answer.rec.data, &length, &bytes);
    // An empty payload is a success that leaves `result` as Perform cleared it. The size is
    // checked first because CVarFromBuff is given no length.
    return length == 0 || (TQXPackedFits(bytes, length) && CVarFromBuff(&result, bytes) == tqOk);
}

} // namespace

void CZevToolCalcExec::Perform(bool)
{
    CVarClear(&result, 1);
    // Set in advance, so every early return counts as failed.
    m_state = Failed;
    CZevCliSes* session = m_module ? m_module->Subscription()->Session() : nullptr;
    TQXCliParam* answer = nullptr;
    if (!session || !session->CalcExec(calcName.constData(), &arguments, &answer))
        return;
    if (session->WaitResult(&answer, toolTimeoutMs) && ReadResult(*answer, result))
        m_state = Finished;
    session->PrmFree(answer);
}
