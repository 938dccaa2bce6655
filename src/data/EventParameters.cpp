// The server's event codes with their parameter names.
#include "EventParameters.h"

namespace {

using Names = std::vector<std::string>;

// Expands a compact table of code ranges into a flat list that pairs event codes with parameter
// names. The names are put together from small shared lists with the operator defined here, which
// keeps their order, so a change to one shared list reaches every range built on it. The lists are
// filled during static initialization; an initializer in another source file must not count on
// finding them ready.
Names operator+(Names first, const Names& second)
{
    // The left list was passed by value, so appending to it leaves the caller's shared list
    // unchanged.
    first.insert(first.end(), second.begin(), second.end());
    return first;
}

std::vector<ParametersForKey> MakeEventsParameters()
{
    const Names value{"signalNum", "signalName", "signalVal"};
    const Names rtu{"rtuId", "rtuName"};
    const Names place{"equipmentName", "equipmentPath", "objectName", "objectPath"};
    // Ten names: three of value, the flag, two of rtu and four of place.
    const Names signal = value + Names{"signalFlg"} + rtu + place;
    // Stops before rtu and place because the ranges using it differ there: 101 to 104 add both,
    // 801 to 820 add place alone.
    const Names limit = value + Names{"signalFlg", "limVal"};
    const Names duplicate{"dupSignalNum", "dupSignalName"};
    const Names undoubled{"signalValNoDubl", "signalFlgNoDubl"};
    const Names operatorName{"userName"};
    const Names manual = signal + undoubled + operatorName;
    // Differs from userName above in case; the two are distinct strings and must keep their
    // spelling.
    const Names user{"userId", "username"};
    const Names server{"serverAddr", "serverName"};
    const Names table = user + Names{"tableName"} + server;
    const Names tne{"tneId", "tneName"};

    // Both ends belong to the range, so a single code is written twice, as in 105, 105.
    const struct {
        uint32_t first, last;
        Names names;
    } ranges[] = {
        {101, 104, limit + rtu + place},
        {105, 105, signal},
        {108, 109, signal + duplicate + undoubled + Names{"digrDubl"}},
        {703, 703, manual},
        {112, 113, signal + operatorName},
        {116, 119, signal},
        {125, 126, signal},
        {201, 202, signal},
        {205, 206, signal + operatorName},
        {207, 210, signal},
        {211, 212, manual},
        {215, 222, signal},
        {301, 304, rtu},
        {306, 306, rtu},
        {501, 501, signal},
        {601, 603, Names{"uuid"} + table},
        {604, 608, table},
        {609, 609, user + server},
        {610, 612, table},
        {621, 622, table},
        {625, 627, user + Names{"schName"} + server},
        {631, 631, user + Names{"uuid"} + server},
        {641, 641, user + Names{"text"} + server},
        {701, 703, manual},
        {710, 711, signal + duplicate + undoubled + operatorName},
        {801, 820, limit + place},
        {901, 904, value + rtu + place + operatorName},
        {1101, 1102, server},
        {1103, 1105, user + server},
        {1107, 1108, user + server},
        {1110, 1110, user + server},
        {1201, 1201, server + Names{"text"}},
        {1202, 1202, user + server + Names{"text"}},
        {1301, 1302, user + server + Names{"tableName"}},
        {4001, 4007, place + operatorName + tne},
        {4011, 4017, place + operatorName + tne},
        {4101, 4101, tne},
        {5101, 5102, place + operatorName + Names{"noteName"}},
    };

    std::vector<ParametersForKey> events;
    for (const auto& range : ranges)
        for (uint32_t code = range.first; code <= range.last; ++code)
            events.push_back({code, range.names});
    return events;
}

} // namespace

const std::vector<ParametersForKey> gEventsParameters = MakeEventsParameters();
// Stands apart from the table, with code 0, which lies in none of the ranges.
const ParametersForKey gBlanksParameters{0, {"text", "list", "equipmentName"}};
