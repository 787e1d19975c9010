#pragma once
// The spellings of a number at the edges of what a reader takes that the
// tests of every file reader put into each number slot: magnitudes no double
// holds, either way and as a real or as a text, subnormal ones a double does
// hold, texts with a second sign, which are no number, and an integer
// written with an exponent, which is no integer. A reader takes each exactly
// as every other reader does.
#include "core/plist/SlotKinds.h"

#include <gtest/gtest.h>

#include <array>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

namespace NumberSpellings {

struct Spelling
{
    const char* name;
    // The element's type and its text.
    const char* type;
    const char* text;
    // The number a double holds for it; nothing for one no double holds.
    std::optional<double> number;

    std::string Element() const { return std::string("<") + type + ">" + text + "</" + type + ">"; }
};

inline const std::array<Spelling, 10> kAtTheEdges = {{
    {"TooSmall", "real", "1e-400", std::nullopt},
    {"TooSmallNegative", "real", "-1e-400", std::nullopt},
    {"TooLarge", "real", "1e400", std::nullopt},
    {"Subnormal", "real", "1e-320", 1e-320},
    {"SmallestSubnormal", "real", "4.9e-324", 4.9e-324},
    {"TooSmallAsText", "string", "1e-400", std::nullopt},
    {"PlusMinusZero", "real", "+-0", std::nullopt},
    {"MinusPlusOne", "integer", "-+1", std::nullopt},
    {"PlusPlusOne", "integer", "++1", std::nullopt},
    {"IntegerWithExponent", "integer", "1e2", std::nullopt},
}};

// The slots of a table that hold a number of any kind: a code, a count, a
// number or a count of decimals.
template <class Slot, std::size_t N>
std::vector<const Slot*> NumberSlots(const std::array<Slot, N>& table)
{
    std::vector<const Slot*> numbers;
    for (const Slot& slot : table) {
        if (slot.kind == SlotKinds::Kind::Code || slot.kind == SlotKinds::Kind::Count ||
            slot.kind == SlotKinds::Kind::Number || slot.kind == SlotKinds::Kind::Decimals)
            numbers.push_back(&slot);
    }
    return numbers;
}

// A case of a slot and a spelling, named by the slot's path and the
// spelling.
template <class Slot>
std::string NameOfCase(const ::testing::TestParamInfo<std::tuple<const Slot*, Spelling>>& info)
{
    std::string name;
    for (const char c : std::get<0>(info.param)->path)
        name += c == '/' ? '_' : c == '#' ? 'N' : c;
    return name + "_" + std::get<1>(info.param).name;
}

} // namespace NumberSpellings
