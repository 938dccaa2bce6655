// The names of the parameters that each of the server's events carries: the vocabulary shared with it.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

struct ParametersForKey {
    uint32_t eventCode;
    std::vector<std::string> parameterNames;
};

extern const std::vector<ParametersForKey> gEventsParameters;
extern const ParametersForKey gBlanksParameters;
