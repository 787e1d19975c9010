#pragma once
// A second reader for the property-list reader: when libplist accepts an XML
// text as a list whose top is a dictionary, every key, string, integer, real,
// boolean and date that the project's reader made of the same text must
// equal libplist's, and every value must be of the same kind. The fuzz
// targets hold every input they are given to it, and their replays in the
// test suite hold every kept input, so that a layout the two readers read
// differently fails the tests.
//
// What is compared is what the project's reader gives: the text of a key or
// a string; for an integer or a real the number its text spells
// (PlistNumbers::SpelledNumber, which the lease and companion readers ask
// for non-finite numbers, the getters giving the same for every finite one);
// for a date the day and time PlistDateText::Parse reads; for a boolean the
// word. Data is compared by its kind only.
//
// The departures the reader's notes name (PlistXmlReader.h, plistDict.h) are
// left out of the comparison, each as narrowly as the two trees allow:
// - Keys are one key whatever their ASCII letter case, and a key a
//   dictionary holds twice keeps every entry read under it, the first
//   answering the lookups; libplist keeps the last entry of each spelling.
//   So each spelling's last entry is compared with libplist's entry of that
//   spelling, and both must hold the same spellings.
// - Lines are joined by a carriage return, and the control characters that
//   start a line (its indentation) are dropped: texts are compared with every
//   line end as one carriage return and no control characters after it.
// - Texts pass PlistText::CleanText (bytes that are not UTF-8, control
//   characters): libplist's texts are compared as cleaned. Two keys that
//   differ only in what the cleaning drops are one key; their values are
//   then not compared.
// - A comment or a CDATA section inside a value is kept as text, and a tag
//   that its line cuts off is not read: a text holding any of them is not
//   compared at all. Neither is one whose tags hold quotes (attribute values
//   are dropped, quoted values skipped whole in either quote; libplist skips
//   double quotes anywhere in a tag, single ones nowhere), nor one with a tag
//   whose double quotes its first ">" leaves open, or a processing
//   instruction whose first ">" is not its "?>" (libplist reads on to the
//   quote's or the instruction's end, across lines).
// - The entities are decoded by their whole names; libplist reads an "&"
//   reference by its first letters ("&ampx;" as "&"): a key or string that
//   holds "&" before an entity's name or "#" after reading is not compared,
//   nor the dictionary of such a key.
// - A number or date is decoded as XML text, character references included,
//   and cleaned as every text is; libplist reads its raw text: a text whose
//   number or date elements hold "&" or a control character has none of them
//   compared. libplist's texts end at a NUL byte, which the reader takes out:
//   a text holding one is not compared at all.
// - An integer's text is read as the number it spells in decimal digits: a
//   leading 0 is no octal and "0x" no hexadecimal prefix, a fraction or an
//   exponent is part of the number and "nan" or "inf" makes it no finite
//   number (libplist reads the digits before them, as strtoull does); after
//   its sign comes the number, not more blanks or signs; numbers beyond 64
//   bits are not held at libplist's ends. Such integers are not compared.
// - A real written in hexadecimal ("0x1p3") is read as 0; libplist's atof
//   reads it. Such reals are not compared.
// - A date is compared when its text is the format's own
//   (yyyy-mm-ddThh:mm:ssZ, every field within its range) and libplist's
//   32-bit seconds hold it: other texts are read leniently (a time's fields
//   carry, a day alone is midnight, one that names no day is no date), where
//   libplist's reading is its own.
#include "core/dates/MDates.h"
#include "core/plist/PlistDateText.h"
#include "core/plist/PlistNumbers.h"
#include "core/plist/PlistText.h"
#include "core/plist/plistDict.h"

#include <plist/plist.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace LibplistAgreement {

namespace Detail {

struct PlistFree
{
    void operator()(void* node) const { plist_free(static_cast<plist_t>(node)); }
};
using PlistPtr = std::unique_ptr<void, PlistFree>;

inline bool IsDigit(char c)
{
    return c >= '0' && c <= '9';
}

// A text as compared: every line end (CR LF, CR or LF) one carriage return,
// the control characters after it dropped, as the reader joins the lines of
// a value and drops their indentation.
inline std::string Canonical(std::string_view text)
{
    std::string out;
    std::size_t i = 0;
    while (i < text.size()) {
        const char c = text[i++];
        if (c != '\r' && c != '\n') {
            out += c;
            continue;
        }
        if (c == '\r' && i < text.size() && text[i] == '\n')
            ++i;
        out += '\r';
        while (i < text.size() && static_cast<unsigned char>(text[i]) < 32 && text[i] != '\r' &&
               text[i] != '\n')
            ++i;
    }
    return out;
}

// A text of libplist as the reader would hold it.
inline std::string Cleaned(const char* text, std::size_t length)
{
    return Canonical(PlistText::CleanText(std::string_view(text ? text : "", text ? length : 0)));
}

// Whether a text the reader decoded holds an "&" that libplist may have read
// as an entity by its first letters.
inline bool HoldsEntityLike(std::string_view text)
{
    for (std::size_t at = text.find('&'); at != std::string_view::npos;
         at = text.find('&', at + 1)) {
        const std::string_view rest = text.substr(at + 1);
        for (const std::string_view name : {"amp", "apos", "quot", "lt", "gt", "#"}) {
            if (rest.substr(0, name.size()) == name)
                return true;
        }
    }
    return false;
}

// The document-wide departures, found in the text itself.
struct TextDepartures
{
    bool skipAll = false;    // a text compared not at all
    bool rawNumbers = false; // integers, reals and dates not compared
};

// Whether libplist reads a number's text otherwise than the reader: it
// decodes no reference, and takes no control character out.
inline bool ReadRawOtherwise(std::string_view text)
{
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if (c == '&' || (byte < 0x20 && c != '\t' && c != '\r' && c != '\n'))
            return true;
    }
    return false;
}

inline TextDepartures FindTextDepartures(std::string_view xml)
{
    TextDepartures found;
    if (xml.find("<![CDATA[") != std::string_view::npos ||
        xml.find('\0') != std::string_view::npos) {
        found.skipAll = true;
        return found;
    }
    std::size_t pos = 0;
    while ((pos = xml.find('<', pos)) != std::string_view::npos) {
        if (xml.substr(pos, 4) == "<!--") {
            const std::size_t end = xml.find("-->", pos + 4);
            if (end == std::string_view::npos)
                return found;
            pos = end + 3;
            continue;
        }
        const std::size_t gt = xml.find('>', pos);
        const std::size_t lineEnd = xml.find_first_of("\r\n", pos);
        if (gt == std::string_view::npos || (lineEnd != std::string_view::npos && lineEnd < gt)) {
            // A tag its line cuts off, or a bare "<" of a text (which
            // libplist refuses in any value).
            found.skipAll = true;
            return found;
        }
        const std::string_view tag = xml.substr(pos + 1, gt - pos - 1);
        const bool declaration = !tag.empty() && (tag.front() == '?' || tag.front() == '!');
        const bool plistTag = tag.substr(0, 5) == "plist";
        const bool quoted = tag.find_first_of("\"'") != std::string_view::npos;
        // libplist skips a tag's double-quoted text whole, across lines and
        // ">", and a processing instruction runs to "?>"; the reader reads
        // the tags of the header by their lines.
        const bool oddQuotes = std::count(tag.begin(), tag.end(), '"') % 2 != 0;
        const bool openInstruction = !tag.empty() && tag.front() == '?' && tag.back() != '?';
        if ((!declaration && !plistTag && quoted) || oddQuotes || openInstruction) {
            found.skipAll = true;
            return found;
        }
        const std::string_view name = tag.substr(0, tag.find_first_of(" \t/"));
        for (const std::string_view number : {"integer", "real", "date"}) {
            if (name == number) {
                const std::size_t textEnd = xml.find('<', gt);
                if (ReadRawOtherwise(xml.substr(gt, textEnd - gt)))
                    found.rawNumbers = true;
            }
        }
        pos = gt + 1;
    }
    return found;
}

// Whether the reader kept a comment or a CDATA section as text anywhere in
// the tree.
inline bool HoldsMarkupText(const plistDict& node)
{
    for (std::int32_t i = 0; i < node.count(); ++i) {
        const plistDict::EntryView entry = node.EntryAt(i);
        if (entry.key.find("<!--") != std::string_view::npos ||
            entry.value.find("<!--") != std::string_view::npos ||
            entry.key.find("<![") != std::string_view::npos ||
            entry.value.find("<![") != std::string_view::npos)
            return true;
        if (entry.node && HoldsMarkupText(*entry.node))
            return true;
    }
    return false;
}

// The integer the reader gives for an integer's text, when libplist reads
// the text alike; false for a text under a named departure.
inline bool ComparableInteger(std::string_view text, double& value)
{
    std::string_view rest = text;
    if (!rest.empty() && (rest.front() == '+' || rest.front() == '-'))
        rest.remove_prefix(1);
    if (rest.empty() || !IsDigit(rest.front())) {
        // No digits: libplist reads 0, as the reader does, unless blanks or
        // a second sign follow the sign (strtoull reads past them), or the
        // text spells a fraction or a number that is not finite.
        if (!rest.empty() &&
            std::string_view(" \t\r\n\v\f+-.").find(rest.front()) != std::string_view::npos)
            return false;
        value = PlistNumbers::SpelledNumber(text);
        return value == 0;
    }
    if (rest.size() > 1 && rest.front() == '0' &&
        (IsDigit(rest[1]) || rest[1] == 'x' || rest[1] == 'X'))
        return false; // octal or hexadecimal to libplist
    std::size_t digits = 0;
    while (digits < rest.size() && IsDigit(rest[digits]))
        ++digits;
    if (digits < rest.size() && (rest[digits] == '.' || rest[digits] == 'e' || rest[digits] == 'E'))
        return false; // a fraction or an exponent the reader reads
    value = PlistNumbers::SpelledNumber(text);
    constexpr double kTwoTo63 = 9223372036854775808.0;
    return value > -kTwoTo63 && value < kTwoTo63;
}

// The seconds from 1 January 2001 of a date text in the format's own form,
// when the reader reads it and libplist's 32-bit seconds hold it.
inline bool ComparableDate(std::string_view text, double& seconds)
{
    constexpr std::string_view kForm = "dddd-dd-ddTdd:dd:ddZ";
    if (text.size() != kForm.size())
        return false;
    for (std::size_t i = 0; i < kForm.size(); ++i) {
        if (kForm[i] == 'd' ? !IsDigit(text[i]) : text[i] != kForm[i])
            return false;
    }
    const auto field = [text](std::size_t at) {
        return (text[at] - '0') * 10 + text[at + 1] - '0';
    };
    if (field(11) > 23 || field(14) > 59 || field(17) > 59)
        return false;
    const std::optional<DateValue> date = PlistDateText::Parse(text);
    if (!date)
        return false;
    seconds = date->TotalSeconds() - MDates::DaynumberFromDayMonthYear(1, 1, 2001) * 86400.0;
    return seconds >= -2147483648.0 && seconds <= 2147483647.0;
}

struct Comparison
{
    bool rawNumbers = false;
    std::string disagreement;

    bool Fail(const std::string& path, const std::string& what)
    {
        if (disagreement.empty())
            disagreement = path + ": " + what;
        return false;
    }

    bool Node(const plistDict& ours, plist_t theirs, const std::string& path);
    bool Value(const plistDict::EntryView& ours, plist_t theirs, const std::string& path);
};

inline std::string TypeName(plist_t node)
{
    switch (plist_get_node_type(node)) {
    case PLIST_BOOLEAN:
        return "boolean";
    case PLIST_UINT:
        return "integer";
    case PLIST_REAL:
        return "real";
    case PLIST_STRING:
        return "string";
    case PLIST_ARRAY:
        return "array";
    case PLIST_DICT:
        return "dict";
    case PLIST_DATE:
        return "date";
    case PLIST_DATA:
        return "data";
    case PLIST_UID:
        return "uid";
    default:
        return "unknown";
    }
}

inline std::string Shown(double value)
{
    return PlistNumbers::RoundTripText(value);
}

inline bool Comparison::Value(const plistDict::EntryView& ours, plist_t theirs,
                              const std::string& path)
{
    const std::string theirType = TypeName(theirs);
    if (!PlistText::SameText(ours.type, theirType))
        return Fail(path, "ours is " + std::string(ours.type) + ", libplist's " + theirType);
    if (ours.node)
        return Node(*ours.node, theirs, path);
    switch (plist_get_node_type(theirs)) {
    case PLIST_STRING: {
        std::uint64_t length = 0;
        const char* text = plist_get_string_ptr(theirs, &length);
        if (HoldsEntityLike(ours.value))
            return true;
        const std::string theirText = Cleaned(text, length);
        if (Canonical(ours.value) != theirText)
            return Fail(
                path, "ours \"" + std::string(ours.value) + "\", libplist's \"" + theirText + "\"");
        return true;
    }
    case PLIST_BOOLEAN: {
        std::uint8_t value = 0;
        plist_get_bool_val(theirs, &value);
        if ((ours.value == "true") != (value != 0))
            return Fail(path,
                        "ours " + std::string(ours.value) + ", libplist's " +
                            (value ? "true" : "false"));
        return true;
    }
    case PLIST_UINT: {
        double value = 0;
        if (rawNumbers || !ComparableInteger(ours.value, value))
            return true;
        std::uint64_t raw = 0;
        plist_get_uint_val(theirs, &raw);
        const double theirValue = static_cast<double>(static_cast<std::int64_t>(raw));
        if (value != theirValue)
            return Fail(path,
                        "ours " + Shown(value) + " (\"" + std::string(ours.value) +
                            "\"), libplist's " + Shown(theirValue));
        return true;
    }
    case PLIST_REAL: {
        std::string_view rest = ours.value;
        if (!rest.empty() && (rest.front() == '+' || rest.front() == '-'))
            rest.remove_prefix(1);
        if (rawNumbers || PlistText::StartsWithText(rest, "0x"))
            return true;
        const double value = PlistNumbers::SpelledNumber(ours.value);
        double theirValue = 0;
        plist_get_real_val(theirs, &theirValue);
        if (std::isnan(value) ? !std::isnan(theirValue) : value != theirValue)
            return Fail(path,
                        "ours " + Shown(value) + " (\"" + std::string(ours.value) +
                            "\"), libplist's " + Shown(theirValue));
        return true;
    }
    case PLIST_DATE: {
        double seconds = 0;
        if (rawNumbers || !ComparableDate(ours.value, seconds))
            return true;
        std::int32_t sec = 0;
        std::int32_t usec = 0;
        plist_get_date_val(theirs, &sec, &usec);
        if (seconds != static_cast<double>(sec))
            return Fail(path,
                        "ours \"" + std::string(ours.value) + "\", libplist's " +
                            std::to_string(sec) + " s from 2001");
        return true;
    }
    default:
        return true; // data: its kind is compared
    }
}

inline bool Comparison::Node(const plistDict& ours, plist_t theirs, const std::string& path)
{
    if (ours.isArray()) {
        const std::uint32_t size = plist_array_get_size(theirs);
        if (static_cast<std::uint32_t>(ours.count()) != size)
            return Fail(path,
                        "ours holds " + std::to_string(ours.count()) + " elements, libplist's " +
                            std::to_string(size));
        for (std::uint32_t i = 0; i < size; ++i) {
            if (!Value(ours.EntryAt(static_cast<std::int32_t>(i)), plist_array_get_item(theirs, i),
                       path + "/" + std::to_string(i)))
                return false;
        }
        return true;
    }
    // Each spelling's entries in the reader's tree, in file order, and
    // libplist's entries of each spelling as the reader would clean it.
    std::map<std::string, std::vector<plistDict::EntryView>> ourKeys;
    for (std::int32_t i = 0; i < ours.count(); ++i) {
        const plistDict::EntryView entry = ours.EntryAt(i);
        if (HoldsEntityLike(entry.key))
            return true; // libplist may have read this key otherwise
        ourKeys[Canonical(entry.key)].push_back(entry);
    }
    std::map<std::string, std::vector<plist_t>> theirKeys;
    plist_dict_iter iter = nullptr;
    plist_dict_new_iter(theirs, &iter);
    for (;;) {
        char* key = nullptr;
        plist_t item = nullptr;
        plist_dict_next_item(theirs, iter, &key, &item);
        if (!item) {
            std::free(key);
            break;
        }
        theirKeys[Cleaned(key, key ? std::string_view(key).size() : 0)].push_back(item);
        std::free(key);
    }
    std::free(iter);
    for (const auto& [key, entries] : ourKeys) {
        if (theirKeys.find(key) == theirKeys.end())
            return Fail(path, "ours holds the key \"" + key + "\", libplist's does not");
    }
    for (const auto& [key, items] : theirKeys) {
        const auto found = ourKeys.find(key);
        if (found == ourKeys.end())
            return Fail(path, "libplist's holds the key \"" + key + "\", ours does not");
        // Spellings that only the cleaning made one are one key to the
        // reader: which of them is last is not told.
        if (items.size() == 1 && !Value(found->second.back(), items.front(), path + "/" + key))
            return false;
    }
    return true;
}

} // namespace Detail

// Empty when libplist refuses `xml` (or reads a top that is no dictionary),
// when the text stands under a departure that leaves it out whole, or when
// every value of `root`, the tree the project's reader made of `xml`, equals
// libplist's; otherwise the path of the first value that differs, with both
// readings.
inline std::string Disagreement(const std::string& xml, const plistDict& root)
{
    plist_t parsed = nullptr;
    plist_from_xml(xml.data(), static_cast<std::uint32_t>(xml.size()), &parsed);
    const Detail::PlistPtr theirs(parsed);
    if (!theirs || plist_get_node_type(theirs.get()) != PLIST_DICT)
        return {};
    const Detail::TextDepartures departures = Detail::FindTextDepartures(xml);
    if (departures.skipAll || Detail::HoldsMarkupText(root))
        return {};
    Detail::Comparison comparison;
    comparison.rawNumbers = departures.rawNumbers;
    comparison.Node(root, theirs.get(), "");
    return comparison.disagreement;
}

} // namespace LibplistAgreement
