#pragma once
// The answer of a search of the rows by day: a row's index, or the index
// where a row of that day belongs, and whether a row of the day was met.
#include <cstdint>

class CashFlowDataIdxFound
{
public:
    CashFlowDataIdxFound(std::int32_t index, bool found) : index(index), found(found) {}

    std::int32_t index = 0;
    bool found = false;
};
