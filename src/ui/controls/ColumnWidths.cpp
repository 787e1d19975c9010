/*
 * Turns a comma-separated width text into pixel widths in two steps: the text is read into one
 * entry per column, then pixel entries get their widths and the shares divide what is left.
 * Reading never fails, because a malformed entry falls back to a default.
 */
#include "ui/controls/ColumnWidths.h"

#include <algorithm>
#include <charconv>
#include <cstdint>

namespace {

// The defaults are that fallback: ReadEntry returns them for bad text, and the resize in
// ReadEntries fills missing columns with them.
struct Entry
{
    double amount = 1;
    bool share = true;
};

std::string_view Trimmed(std::string_view text)
{
    const auto first = text.find_first_not_of(" \t");
    if (first == std::string_view::npos)
        return {};
    const auto last = text.find_last_not_of(" \t");
    return text.substr(first, last - first + 1);
}

Entry ReadEntry(std::string_view text)
{
    text = Trimmed(text);
    Entry entry;
    entry.share = !text.empty() && text.back() == '*';
    if (entry.share)
        text = Trimmed(text.substr(0, text.size() - 1));
    double amount = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), amount);
    // The number must use up the whole entry, so "12px" is refused rather than read as 12.
    if (text.empty() || error != std::errc() || end != text.data() + text.size() || amount < 0) {
        // "*" alone, an empty entry or one that is no number: one share.
        return {};
    }
    entry.amount = amount;
    return entry;
}

std::vector<Entry> ReadEntries(std::string_view text, int columns)
{
    std::vector<Entry> entries;
    std::size_t start = 0;
    // Allowing start to equal the size gives the empty entry after a trailing comma its own turn.
    while (static_cast<int>(entries.size()) < columns && start <= text.size()) {
        const std::size_t comma = std::min(text.find(',', start), text.size());
        entries.push_back(ReadEntry(text.substr(start, comma - start)));
        start = comma + 1;
    }
    entries.resize(static_cast<std::size_t>(std::max(columns, 0)));
    return entries;
}

} // namespace

namespace ColumnWidths {

std::vector<int> Layout(std::string_view text, int columns, int available)
{
    const std::vector<Entry> entries = ReadEntries(text, columns);
    std::vector<int> widths(entries.size(), 0);
    double fixed = 0;
    double shares = 0;
    for (std::size_t c = 0; c < entries.size(); ++c) {
        if (entries[c].share) {
            shares += entries[c].amount;
        } else {
            // A fraction is cut off, and the cut width is what counts as used: 12.7 takes 12
            // pixels.
            widths[c] = static_cast<int>(entries[c].amount);
            fixed += widths[c];
        }
    }
    const double rest = std::max(0.0, available - fixed);
    // Without shares, or with only "0*" entries, there is nothing to divide by.
    if (shares <= 0)
        return widths;
    // Each shared column ends where its running share of the rest ends, so
    // that the rounding adds up to the rest exactly.
    double running = 0;
    int placed = 0;
    for (std::size_t c = 0; c < entries.size(); ++c) {
        if (!entries[c].share)
            continue;
        running += entries[c].amount;
        // With a rest of 100 and three equal shares the ends are 33, 66 and 100, giving widths 33,
        // 33 and 34.
        const int end = static_cast<int>(rest * running / shares);
        widths[c] = end - placed;
        placed = end;
    }
    return widths;
}

} // namespace ColumnWidths
