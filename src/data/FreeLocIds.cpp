// The server scripts that read the Measurement table by its key 1, locId.
#include "FreeLocIds.h"

#include "CimClasses.h"
#include "Requests.h"

namespace {

// Finds unused Measurement numbers by running scripts on the server, so that the table itself need
// not be fetched. LocIdPool is the stateful part: it draws batches of this size through
// GetCountFreeLocIdFromGiven and hands the numbers out one by one. GetFreeLocId and LocIdIsBusy
// each ask a single question and share RunIntegerScript.
constexpr int batchSize = 30;

// Numbers are unique, so a range is wholly taken when it holds as many records as numbers. Doubling the
// range gets past the hundreds of thousands in use in a few hundred seeks.
const char freeNumbersScript[] = R"(f%1(countNeed, locidBeg)
{
    measurements = _ModelTableByName("Measurement");
    result = CTblNew();
    CTblFldAdd(result, "locId", fld_Int32, 0);
    number = locidBeg;
    range = 1;
    count = 0;
    while (count < countNeed) {
        first = CTblRecSeek(measurements, 1, number);
        if (type(first[0]) != var_Rec) {
            row = CTblRecNew(result);
            CRecFldPut(row, 0, number);
            CTblRecPost(row);
            count = count + 1;
            number = number + 1;
            range = 1;
        } else {
            beyond = CTblRecSeek(measurements, 1, number + range);
            if (beyond[1] - first[1] < range) {
                range = 1;
            }
            number = number + range;
            range = range * 2;
        }
    }
})";

// Compares neighbours in key order: 1, 2, 5 gives 3. Numbers below the first record do not count
// as a gap, and a locId that is not an integer ends the search with 0.
const char firstGapScript[] = R"(f%1()
{
    Result = 0;
    measurements = _ModelTableByName("Measurement");
    count = CTblRecCount(measurements);
    previous = 0;
    position = 0;
    while (position < count) {
        number = CRecFldGet(CTblRec(measurements, 1, position), "locId");
        if (type(number) != var_Int) {
            exit;
        }
        if (position > 0 && number > previous + 1) {
            Result = previous + 1;
            exit;
        }
        previous = number;
        position = position + 1;
    }
})";

const char isBusyScript[] = R"(f%1(locid)
{
    Result = 0;
    found = CTblRecSeek(_ModelTableByName("Measurement"), 1, locid);
    if (type(found[0]) == var_Rec) {
        Result = 1;
    }
})";

std::optional<int> RunIntegerScript(CZevCliSes* session, const char* script, const QVariantList& arguments)
{
    const std::optional<CVar> value = ServerScriptCall(session, script, arguments);
    // A reply of another type is treated like no reply, so callers have one failure to handle.
    if (!value || value->type != varInt)
        return std::nullopt;
    return value->integer;
}

} // namespace

std::optional<QList<int>> GetCountFreeLocIdFromGiven(CZevCliSes* session, int countNeed, int locidBeg)
{
    CTQArray table;
    // With 5 to 8 taken and a start of 5, the script probes 5, 6 and 8, finds the stretch from 8
    // to 12 not full, falls back to single steps and reports 9.
    if (!RunTableScript(session, freeNumbersScript, {countNeed, locidBeg}, table))
        return std::nullopt;
    // Ordering by locId puts equal numbers side by side, which is why comparing with the last one
    // taken is enough to drop repeats.
    table.SetKeys({"locId"});
    QList<int> numbers;
    for (const TQRData* record : table.Records()) {
        const int number = int(table.Int(record, "locId"));
        if (number >= locidBeg && !numbers.endsWith(number))
            numbers << number;
    }
    // A short list counts as failure, so a caller that gets a list can rely on its length.
    if (numbers.size() != countNeed)
        return std::nullopt;
    return numbers;
}

std::optional<int> GetFreeLocId(CZevCliSes* session)
{
    return RunIntegerScript(session, firstGapScript, {});
}

std::optional<bool> LocIdIsBusy(CZevCliSes* session, int locId)
{
    const std::optional<int> busy = RunIntegerScript(session, isBusyScript, {locId});
    // Not knowing is kept apart from "not busy", as a caller could otherwise take a number in use.
    if (!busy)
        return std::nullopt;
    return *busy == 1;
}

std::optional<int> LocIdPool::GetLocId(const QString& measClass)
{
    if (!ItIsMeas(measClass))
        return 0;
    if (m_locIdPool.isEmpty()) {
        const std::optional<QList<int>> batch = GetCountFreeLocIdFromGiven(m_session, batchSize, m_fetchFrom);
        // On failure neither the pool nor the start number has changed, so a later call repeats
        // the same request.
        if (!batch)
            return std::nullopt;
        m_locIdPool = *batch;
        // The batch is ascending and not empty, so its last number is the highest. If 100 to 129
        // were all free, the next batch starts at 130.
        m_fetchFrom = m_locIdPool.last() + 1;
    }
    return m_locIdPool.takeFirst();
}
