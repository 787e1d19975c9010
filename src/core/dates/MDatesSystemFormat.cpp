#include "core/dates/MDatesSystemFormat.h"

#include "core/dates/LeadingNumber.h"
#include "core/dates/MDates.h"

#include <algorithm>
#include <optional>
#include <string_view>
#include <vector>

namespace MDates {

std::string gSystemFormat;
std::string gLastSystemFormat;
std::array<std::string, 4> gSystemDateFields;
std::array<std::string, 4> gLastSystemDateFields;

namespace {

constexpr std::string_view kDay = "dd";
constexpr std::string_view kMonth = "mm";
constexpr std::string_view kYear = "yyyy";

// One of the six orders: the field names in order, and the piece (1..3)
// holding the day, the month and the year.
struct Order
{
    std::array<std::string_view, 3> names;
    int dayPiece, monthPiece, yearPiece;
};

constexpr std::array<Order, 6> kOrders = {{
    {{kDay, kMonth, kYear}, 1, 2, 3},
    {{kMonth, kDay, kYear}, 2, 1, 3},
    {{kYear, kDay, kMonth}, 2, 3, 1},
    {{kYear, kMonth, kDay}, 3, 2, 1},
    {{kMonth, kYear, kDay}, 3, 1, 2},
    {{kDay, kYear, kMonth}, 1, 3, 2},
}};

// An order together with the separator it was detected with, so that no
// writer or reader pairs an order with another detection's separator.
struct OrderSnapshot
{
    const Order* order;
    std::string separator;
};

std::string OrderText(const std::array<std::string, 3>& names, const std::string& separator)
{
    return "[" + names[0] + separator + names[1] + separator + names[2] + "]";
}

// Reads "[" name sep name sep name "]" for one of the six orders.
std::optional<OrderSnapshot> ParseOrderText(std::string_view text)
{
    if (text.size() < 2 || text.front() != '[' || text.back() != ']')
        return std::nullopt;
    const std::string_view inner = text.substr(1, text.size() - 2);
    for (const Order& order : kOrders) {
        const auto& [a, b, c] = order.names;
        const std::size_t names = a.size() + b.size() + c.size();
        if (inner.size() < names + 2 || (inner.size() - names) % 2 != 0)
            continue;
        const std::size_t sepLength = (inner.size() - names) / 2;
        const std::string_view sep = inner.substr(a.size(), sepLength);
        if (inner.substr(0, a.size()) == a && inner.substr(a.size() + sepLength, b.size()) == b &&
            inner.substr(a.size() + sepLength + b.size(), sepLength) == sep &&
            inner.substr(inner.size() - c.size()) == c)
            return OrderSnapshot {&order, std::string(sep)};
    }
    return std::nullopt;
}

// Splits UTF-8 text into its characters.
std::vector<std::string_view> Characters(std::string_view text)
{
    std::vector<std::string_view> chars;
    for (std::size_t i = 0; i < text.size();) {
        std::size_t next = i + 1;
        while (next < text.size() && (static_cast<unsigned char>(text[next]) & 0xC0) == 0x80)
            ++next;
        chars.push_back(text.substr(i, next - i));
        i = next;
    }
    return chars;
}

std::vector<std::string_view> Split(std::string_view text, std::string_view separator)
{
    std::vector<std::string_view> pieces;
    std::size_t start = 0;
    for (std::size_t at = text.find(separator); at != std::string_view::npos;
         at = text.find(separator, start)) {
        pieces.push_back(text.substr(start, at - start));
        start = at + separator.size();
    }
    pieces.push_back(text.substr(start));
    return pieces;
}

std::string FieldNameOfProbePiece(std::string_view piece)
{
    if (piece == "01" || piece == "1")
        return std::string(kMonth);
    if (piece == "02" || piece == "2")
        return std::string(kDay);
    if (piece == "04" || piece == "1904")
        return std::string(kYear);
    return {};
}

// The order read from the probe text: the last character that is not an
// ASCII digit is the separator. No separator leaves index 0 as it was.
std::array<std::string, 4> FieldsFromProbe(std::string_view probe, const std::string& lastSeparator)
{
    std::array<std::string, 4> fields {lastSeparator, {}, {}, {}};
    for (const std::string_view c : Characters(probe))
        if (!(c.size() == 1 && c[0] >= '0' && c[0] <= '9'))
            fields[0] = std::string(c);
    if (fields[0].empty())
        return fields;
    const std::vector<std::string_view> pieces = Split(probe, fields[0]);
    for (std::size_t i = 1; i <= 3; ++i)
        fields[i] = i <= pieces.size() ? FieldNameOfProbePiece(pieces[i - 1]) : std::string();
    return fields;
}

// Blanks and the invisible marks that right-to-left locales put around the
// separators of their dates.
bool IsBlankOrDirectionMark(std::string_view c)
{
    static constexpr std::array<std::string_view, 7> kMarks = {
        " ", "\t", "\u00A0", "\u202F", "\u200E", "\u200F", "\u061C"};
    return std::find(kMarks.begin(), kMarks.end(), c) != kMarks.end();
}

// The order read from a short-date pattern such as "dd.MM.yy" or "M/d/yy";
// the separator is the first character other than a blank or a direction
// mark between the first two fields, or a blank when there are only those.
std::optional<std::array<std::string, 4>> FieldsFromPattern(std::string_view pattern)
{
    std::array<std::string, 4> fields;
    std::size_t found = 0;
    std::string between;
    bool quoted = false;
    for (std::size_t i = 0; i < pattern.size() && found < 3;) {
        const char c = pattern[i];
        if (c == '\'') {
            quoted = !quoted;
            ++i;
            continue;
        }
        std::size_t run = 1;
        while (!quoted && i + run < pattern.size() && pattern[i + run] == c)
            ++run;
        std::string name;
        if (!quoted && c == 'd' && run <= 2)
            name = kDay;
        else if (!quoted && (c == 'M' || c == 'L'))
            name = kMonth;
        else if (!quoted && c == 'y')
            name = kYear;
        else if (found == 1)
            between.append(pattern.substr(i, run));
        if (!name.empty()) {
            for (std::size_t k = 1; k <= found; ++k)
                if (fields[k] == name)
                    return std::nullopt; // a field twice: not a short date
            fields[++found] = name;
        }
        i += run;
    }
    if (found < 3)
        return std::nullopt;
    fields[0] = between.empty() ? "/" : " ";
    for (const std::string_view c : Characters(between)) {
        if (!IsBlankOrDirectionMark(c)) {
            fields[0] = std::string(c);
            break;
        }
    }
    return fields;
}

bool IsKnownOrder(const std::array<std::string, 4>& fields)
{
    return ParseOrderText(OrderText({fields[1], fields[2], fields[3]}, fields[0])).has_value();
}

std::string Detect()
{
    SetupToday();
    const SystemShortDate& shortDate = CurrentSystemShortDate();
    std::array<std::string, 4> fields = FieldsFromProbe(shortDate.probeText, gSystemDateFields[0]);
    if (!IsKnownOrder(fields)) {
        const auto fromPattern = FieldsFromPattern(shortDate.pattern);
        fields = fromPattern ? *fromPattern
                             : std::array<std::string, 4> {"/", std::string(kDay),
                                                           std::string(kMonth), std::string(kYear)};
    }
    gSystemDateFields = fields;
    return OrderText({fields[1], fields[2], fields[3]}, fields[0]);
}

std::string TwoDigits(int value)
{
    return (value >= 0 && value < 10 ? "0" : "") + std::to_string(value);
}

void ReplaceAll(std::string& text, std::string_view from, std::string_view to)
{
    if (from.empty())
        return;
    for (std::size_t at = text.find(from); at != std::string::npos;
         at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
}

// The piece (1..3) of a typed date that a detection finds for a field.
std::int32_t ReadPiece(const std::string& typed, const std::string& detected, int Order::*piece)
{
    const std::optional<OrderSnapshot> snapshot = ParseOrderText(detected);
    if (!snapshot)
        return 0;
    std::string text = typed;
    ReplaceAll(text, "-", "/");
    ReplaceAll(text, ".", "/");
    ReplaceAll(text, snapshot->separator, "/");
    const std::vector<std::string_view> pieces = Split(text, "/");
    const auto index = static_cast<std::size_t>(snapshot->order->*piece);
    return index <= pieces.size() ? LeadingNumber::ReadWhole(pieces[index - 1]) : 0;
}

SystemShortDate& ShortDateStore()
{
    static SystemShortDate shortDate;
    return shortDate;
}

} // namespace

void SetSystemShortDate(SystemShortDate shortDate)
{
    ShortDateStore() = std::move(shortDate);
}

const SystemShortDate& CurrentSystemShortDate()
{
    return ShortDateStore();
}

std::string SystemFormat()
{
    return Detect();
}

std::string SystemDateFormat()
{
    // The platform reports one short-date text for 2 January 1904, so the
    // midnight and the noon probe read alike.
    return Detect();
}

std::string DaynumberToDateString(std::int32_t daynumber)
{
    return DaynumberToDateString(daynumber, gSystemFormat);
}

std::string DaynumberToDateString(std::int32_t daynumber, std::string_view systemFormat)
{
    const std::optional<OrderSnapshot> snapshot = ParseOrderText(systemFormat);
    if (!snapshot)
        return {};
    DateValue date;
    Daynumber(date, daynumber);
    std::array<std::string, 4> byPiece;
    byPiece[static_cast<std::size_t>(snapshot->order->dayPiece)] = TwoDigits(date.Day());
    byPiece[static_cast<std::size_t>(snapshot->order->monthPiece)] = TwoDigits(date.Month());
    byPiece[static_cast<std::size_t>(snapshot->order->yearPiece)] = std::to_string(date.Year());
    return byPiece[1] + snapshot->separator + byPiece[2] + snapshot->separator + byPiece[3];
}

std::string DateStringFromSeconds(double seconds)
{
    return DaynumberToDateString(DaynumberFromSeconds(seconds));
}

std::int32_t DayFromSystemDateString(const std::string& text)
{
    return ReadPiece(text, SystemDateFormat(), &Order::dayPiece);
}

std::int32_t MonthFromSystemDateString(const std::string& text)
{
    return ReadPiece(text, SystemFormat(), &Order::monthPiece);
}

std::int32_t YearFomSystemDateString(const std::string& text)
{
    return ReadPiece(text, SystemFormat(), &Order::yearPiece);
}

} // namespace MDates
