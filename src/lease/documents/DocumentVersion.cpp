/*
 * Decides whether one version text is newer than another. Split turns each text into its numbers
 * and an optional stage, and IsNewer compares the numbers from the left, then the stages.
 */
#include "lease/documents/DocumentVersion.h"

#include <algorithm>
#include <cstdint>
#include <tuple>
#include <vector>

namespace DocumentVersion {
namespace {

struct Parts
{
    std::vector<std::uint64_t> numbers;
    // The stage's letter, 127 for none (a release comes after every stage),
    // and its number.
    int stage = 127;
    std::uint64_t stageNumber = 0;
};

bool IsDigit(char c)
{
    return c >= '0' && c <= '9';
}

std::uint64_t Number(std::string_view text, std::size_t& i)
{
    std::uint64_t value = 0;
    // Past this limit further digits are consumed but not added, so the value cannot overflow and
    // `i` still ends after the number.
    for (; i < text.size() && IsDigit(text[i]); ++i)
        value = value > UINT64_MAX / 16 ? value : value * 10 + static_cast<std::uint64_t>(text[i] - '0');
    return value;
}

Parts Split(std::string_view text)
{
    Parts parts;
    std::size_t i = 0;
    // "2.0.0b1" gives the numbers 2, 0, 0, then stage 98 ('b') and stage number 1.
    while (i < text.size() && IsDigit(text[i])) {
        parts.numbers.push_back(Number(text, i));
        if (i < text.size() && text[i] == '.')
            ++i;
    }
    if (i < text.size()) {
        // Setting this bit makes a capital letter lower case, so "B1" and "b1" compare equal.
        parts.stage = static_cast<unsigned char>(text[i]) | 0x20;
        ++i;
        parts.stageNumber = Number(text, i);
    }
    return parts;
}

} // namespace

bool IsNewer(std::string_view read, std::string_view ours)
{
    if (read.empty() || !IsDigit(read.front()))
        return false;
    const Parts a = Split(read);
    const Parts b = Split(ours);
    const std::size_t count = std::max(a.numbers.size(), b.numbers.size());
    for (std::size_t k = 0; k < count; ++k) {
        const std::uint64_t x = k < a.numbers.size() ? a.numbers[k] : 0;
        const std::uint64_t y = k < b.numbers.size() ? b.numbers[k] : 0;
        if (x != y)
            return x > y;
    }
    // With equal numbers, "2.0.0b1" has stage 98 against 127 for "2.0.0", so it is older.
    return std::tie(a.stage, a.stageNumber) > std::tie(b.stage, b.stageNumber);
}

} // namespace DocumentVersion
