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
// Every element is compared with libplist's reading of that same element:
// before libplist reads the text, each key is given the number of its place
// among the text's elements, and each entry of the reader's tree meets the
// entry of libplist's that carries its own place. So a key a dictionary
// holds twice (in one spelling or in two that differ in ASCII letter case)
// is compared entry by entry, each one included; libplist alone would keep
// only the last of each spelling.
//
// The departures the reader's notes name (PlistXmlReader.h, plistDict.h) are
// left out of the comparison, each for the element it concerns only, never
// for the document:
// - Texts pass PlistText::CleanText (bytes that are not UTF-8, control
//   characters): libplist's texts are compared as cleaned.
// - Line ends in a text are read as XML reads them, CR LF and CR each a line
//   feed; libplist keeps them as they stand: its texts are compared so.
// - libplist's texts end at a NUL byte, which the reader takes out: a key or
//   value holding one, in a CDATA section too, is not compared.
// - The entities are decoded by their whole names; libplist reads an "&"
//   reference by its first letters ("&ampx;" as "&"): a key or string that
//   holds "&" before an entity's name or "#" after reading is not compared
//   (the value under such a key still is).
// - A number or date is decoded as XML text, character references included,
//   and cleaned as every text is; libplist reads its raw text: a number or
//   date element whose text holds "&" or a control character is not
//   compared.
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
// - The declared encoding is honoured, and libplist reads every text as
//   UTF-8: a text declared ISO-8859-1 is given to libplist in UTF-8, each
//   byte the character it is in ISO-8859-1.
// - Where the shape of the two trees may part: a tag that its line cuts off
//   (the reader joins its lines only up to a length), a tag holding quotes (attribute values are
//   dropped, quoted values skipped whole in either quote; libplist skips
//   double quotes anywhere in a tag, single ones nowhere), a processing
//   instruction whose first ">" is not its "?>", a comment or CDATA section
//   never ended, a CDATA section outside a value, or a NUL byte outside a
//   value: the elements from there to the end of the text are not compared;
//   every one before it is.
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
#include <utility>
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

// The encoding the XML declaration at the start of the text names; empty
// when there is none.
inline std::string_view DeclaredEncoding(std::string_view xml)
{
    if (xml.substr(0, 5) != "<?xml")
        return {};
    const std::string_view declaration = xml.substr(0, xml.find("?>"));
    std::size_t at = declaration.find("encoding");
    if (at == std::string_view::npos)
        return {};
    at = declaration.find_first_not_of(" \t\r\n=", at + 8);
    if (at == std::string_view::npos || (declaration[at] != '"' && declaration[at] != '\''))
        return {};
    const std::size_t end = declaration.find(declaration[at], at + 1);
    return end == std::string_view::npos ? std::string_view()
                                         : declaration.substr(at + 1, end - at - 1);
}

// The text libplist is to read as the reader reads it: in UTF-8, as
// libplist reads every text.
inline std::string AsUtf8(const std::string& xml)
{
    if (!PlistText::SameText(DeclaredEncoding(xml), "ISO-8859-1"))
        return xml;
    std::string utf8;
    utf8.reserve(xml.size() * 2);
    for (const char c : xml) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte < 0x80) {
            utf8 += c;
        } else {
            utf8 += static_cast<char>(0xC0 | byte >> 6);
            utf8 += static_cast<char>(0x80 | (byte & 0x3F));
        }
    }
    return utf8;
}

// A text of libplist as the reader would hold it.
inline std::string Cleaned(const char* text, std::size_t length)
{
    return PlistText::CleanText(std::string_view(text ? text : "", text ? length : 0));
}

// Whether the reader's text is libplist's: alike, or alike once libplist's
// line ends are read as XML reads them (CR LF and CR each a line feed),
// which libplist keeps as they stand. A carriage return written as a
// character reference is one to both.
inline bool SameReading(std::string_view ours, const std::string& theirs)
{
    if (ours == theirs)
        return true;
    std::string lines;
    lines.reserve(theirs.size());
    for (std::size_t i = 0; i < theirs.size(); ++i) {
        if (theirs[i] != '\r') {
            lines += theirs[i];
            continue;
        }
        lines += '\n';
        if (i + 1 < theirs.size() && theirs[i + 1] == '\n')
            ++i;
    }
    return ours == lines;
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


// What a text's elements are to the comparison, found in the text itself.
struct Scan
{
    // The kinds of element the readers hold as entries without nodes, and
    // keys: each takes the next place.
    static constexpr std::uint8_t kRawNumber = 1; // libplist reads its raw text
    static constexpr std::uint8_t kNotText = 2;   // holds markup or a NUL byte
    static constexpr std::uint8_t kKeyTag = 4;    // a key's tags, numbered
    // The text with each key's place written before its text ("12@Rate").
    std::string numbered;
    // Per place, what leaves the element out.
    std::vector<std::uint8_t> flags;
    // The first place from which the two trees may differ in shape.
    std::size_t shapeFrom = static_cast<std::size_t>(-1);
};

inline bool IsPlaceName(std::string_view name)
{
    for (const std::string_view element :
         {"key", "string", "integer", "real", "date", "data", "true", "false"}) {
        if (name == element)
            return true;
    }
    return false;
}

inline Scan ScanText(std::string_view xml)
{
    Scan scan;
    std::size_t copied = 0;
    std::size_t pos = 0;
    // The place whose text the walk is in, if any, and its element's name.
    std::size_t open = scan.shapeFrom;
    std::string_view openName;
    // The place from which the shapes may differ: the element the walk is
    // in, else the entry whose key came last, else the next place.
    const auto shape = [&scan, &open]() {
        if (open != static_cast<std::size_t>(-1))
            scan.shapeFrom = open;
        else if (!scan.flags.empty() && (scan.flags.back() & Scan::kKeyTag) != 0)
            scan.shapeFrom = scan.flags.size() - 1;
        else
            scan.shapeFrom = scan.flags.size();
    };
    for (;;) {
        const std::size_t lt = xml.find('<', pos);
        const std::string_view text =
            xml.substr(pos, lt == std::string_view::npos ? std::string_view::npos : lt - pos);
        if (text.find('\0') != std::string_view::npos) {
            if (open == static_cast<std::size_t>(-1)) {
                shape();
                break;
            }
            scan.flags[open] |= Scan::kNotText;
        }
        if (lt == std::string_view::npos)
            break;
        if (xml.substr(lt, 4) == "<!--") {
            const std::size_t end = xml.find("-->", lt + 4);
            if (end == std::string_view::npos) {
                shape();
                break;
            }
            pos = end + 3;
            continue;
        }
        if (xml.substr(lt, 9) == "<![CDATA[") {
            const std::size_t end = xml.find("]]>", lt + 9);
            if (end == std::string_view::npos || open == static_cast<std::size_t>(-1)) {
                shape();
                break;
            }
            if (xml.substr(lt + 9, end - lt - 9).find('\0') != std::string_view::npos)
                scan.flags[open] |= Scan::kNotText;
            pos = end + 3;
            continue;
        }
        const std::size_t gt = xml.find('>', lt);
        const std::size_t lineEnd = xml.find_first_of("\r\n", lt);
        if (gt == std::string_view::npos || (lineEnd != std::string_view::npos && lineEnd < gt)) {
            // A tag its line cuts off, or a bare "<" of a text (which
            // libplist refuses in any value).
            shape();
            break;
        }
        const std::string_view tag = xml.substr(lt + 1, gt - lt - 1);
        const bool declaration = !tag.empty() && (tag.front() == '?' || tag.front() == '!');
        const bool plistTag = tag.substr(0, 5) == "plist";
        const bool quoted = tag.find_first_of("\"'") != std::string_view::npos;
        // libplist skips a tag's double-quoted text whole, across lines and
        // ">", and a processing instruction runs to "?>"; the reader reads
        // the tags of the header by their lines.
        const bool oddQuotes = std::count(tag.begin(), tag.end(), '"') % 2 != 0;
        const bool openInstruction = !tag.empty() && tag.front() == '?' && tag.back() != '?';
        if ((!declaration && !plistTag && quoted) || oddQuotes || openInstruction ||
            tag.find('\0') != std::string_view::npos) {
            shape();
            break;
        }
        const bool closing = !tag.empty() && tag.front() == '/';
        const std::string_view named = closing ? tag.substr(1) : tag;
        const std::string_view name = named.substr(0, named.find_first_of(" \t/"));
        if (closing) {
            if (open != static_cast<std::size_t>(-1) && name == openName)
                open = static_cast<std::size_t>(-1);
        } else if (IsPlaceName(name)) {
            const std::size_t place = scan.flags.size();
            scan.flags.push_back(0);
            const bool selfClosing = tag.back() == '/';
            if (name == "key") {
                scan.flags[place] |= Scan::kKeyTag;
                const std::string number = std::to_string(place) + "@";
                if (selfClosing) {
                    scan.numbered.append(xml.substr(copied, lt - copied));
                    scan.numbered += "<key>" + number + "</key>";
                } else {
                    scan.numbered.append(xml.substr(copied, gt + 1 - copied));
                    scan.numbered += number;
                }
                copied = gt + 1;
            }
            if (!selfClosing) {
                open = place;
                openName = name;
                if (name == "integer" || name == "real" || name == "date") {
                    const std::size_t textEnd = xml.find('<', gt);
                    if (ReadRawOtherwise(xml.substr(gt + 1, textEnd - gt - 1)))
                        scan.flags[place] |= Scan::kRawNumber;
                }
            }
        }
        pos = gt + 1;
    }
    scan.numbered.append(xml.substr(copied));
    return scan;
}

// A key of libplist's reading of the numbered text: its place, and its text
// as the original text holds it. No place for a key the scan did not number.
inline std::optional<std::size_t> PlaceOf(std::string_view& key)
{
    std::size_t digits = 0;
    while (digits < key.size() && IsDigit(key[digits]))
        ++digits;
    if (digits == 0 || digits >= key.size() || key[digits] != '@')
        return std::nullopt;
    const std::size_t place = std::stoul(std::string(key.substr(0, digits)));
    key.remove_prefix(digits + 1);
    return place;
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
    explicit Comparison(const Scan& text) : scan(text) {}

    const Scan& scan;
    std::string disagreement;
    // The place of the next element of the reader's tree, in text order.
    std::size_t place = 0;
    // Set once the walk reaches the place from which the shapes may differ.
    bool done = false;

    bool Fail(const std::string& path, const std::string& what)
    {
        if (disagreement.empty())
            disagreement = path + ": " + what;
        return false;
    }

    // The next place; sets done at the first one not compared.
    bool Next(std::size_t& at)
    {
        at = place++;
        if (at >= scan.shapeFrom)
            done = true;
        return !done;
    }
    std::uint8_t Flags(std::size_t at) const
    {
        return at < scan.flags.size() ? scan.flags[at] : 0;
    }

    bool Node(const plistDict& ours, plist_t theirs, const std::string& path);
    bool Value(const plistDict::EntryView& ours, plist_t theirs, const std::string& path);
    bool Leaf(const plistDict::EntryView& ours, plist_t theirs, const std::string& path,
              std::uint8_t flags);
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
    if (ours.node) {
        const std::string theirType = TypeName(theirs);
        if (!PlistText::SameText(ours.type, theirType))
            return Fail(path, "ours is " + std::string(ours.type) + ", libplist's " + theirType);
        return Node(*ours.node, theirs, path);
    }
    std::size_t at = 0;
    if (!Next(at))
        return true;
    if (at >= scan.flags.size())
        return Fail(path, "ours holds an element the text does not");
    const std::string theirType = TypeName(theirs);
    if (!PlistText::SameText(ours.type, theirType))
        return Fail(path, "ours is " + std::string(ours.type) + ", libplist's " + theirType);
    return Leaf(ours, theirs, path, Flags(at));
}

inline bool Comparison::Leaf(const plistDict::EntryView& ours, plist_t theirs,
                             const std::string& path, std::uint8_t flags)
{
    if ((flags & Scan::kNotText) != 0)
        return true;
    switch (plist_get_node_type(theirs)) {
    case PLIST_STRING: {
        std::uint64_t length = 0;
        const char* text = plist_get_string_ptr(theirs, &length);
        if (HoldsEntityLike(ours.value))
            return true;
        // A key where a value stands is a string to both readers; its
        // place was written before its text.
        std::string_view raw(text ? text : "", text ? length : 0);
        if ((flags & Scan::kKeyTag) != 0)
            PlaceOf(raw);
        const std::string theirText = Cleaned(raw.data(), raw.size());
        if (!SameReading(ours.value, theirText))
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
        if ((flags & Scan::kRawNumber) != 0 || !ComparableInteger(ours.value, value))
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
        if ((flags & Scan::kRawNumber) != 0 || PlistText::StartsWithText(rest, "0x"))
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
        if ((flags & Scan::kRawNumber) != 0 || !ComparableDate(ours.value, seconds))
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
        for (std::int32_t i = 0; i < ours.count() && !done; ++i) {
            const std::string at = path + "/" + std::to_string(i);
            if (static_cast<std::uint32_t>(i) >= size)
                return place >= scan.shapeFrom ||
                    Fail(at, "ours holds the element, libplist's does not");
            if (!Value(ours.EntryAt(i), plist_array_get_item(theirs, static_cast<std::uint32_t>(i)),
                       at))
                return false;
        }
        if (!done && static_cast<std::uint32_t>(ours.count()) != size && place < scan.shapeFrom)
            return Fail(path,
                        "ours holds " + std::to_string(ours.count()) + " elements, libplist's " +
                            std::to_string(size));
        return true;
    }
    // libplist's entries by the place of their keys.
    std::map<std::size_t, std::pair<std::string, plist_t>> theirKeys;
    bool unnumbered = false;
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
        std::string_view text = key ? std::string_view(key) : std::string_view();
        const std::optional<std::size_t> at = PlaceOf(text);
        if (at)
            theirKeys[*at] = {Cleaned(text.data(), text.size()), item};
        else
            unnumbered = true;
        std::free(key);
    }
    std::free(iter);
    if (unnumbered && scan.shapeFrom == static_cast<std::size_t>(-1))
        return Fail(path, "libplist's holds a key the text does not number");
    for (std::int32_t i = 0; i < ours.count() && !done; ++i) {
        const plistDict::EntryView entry = ours.EntryAt(i);
        const std::string at = path + "/" + std::string(entry.key);
        std::size_t keyPlace = 0;
        if (!Next(keyPlace))
            return true;
        const auto found = theirKeys.find(keyPlace);
        if (found == theirKeys.end())
            return Fail(path, "ours holds the key \"" + std::string(entry.key) +
                                  "\", libplist's does not");
        const std::string& theirKey = found->second.first;
        if ((Flags(keyPlace) & Scan::kNotText) == 0 && !HoldsEntityLike(entry.key) &&
            !SameReading(entry.key, theirKey))
            return Fail(at, "libplist's key is \"" + theirKey + "\"");
        if (!Value(entry, found->second.second, at))
            return false;
        theirKeys.erase(found);
    }
    if (done)
        return true;
    for (const auto& [keyPlace, entry] : theirKeys) {
        if (keyPlace < scan.shapeFrom)
            return Fail(path, "libplist's holds the key \"" + entry.first + "\", ours does not");
    }
    return true;
}

} // namespace Detail

// Empty when libplist refuses `xml` (or reads a top that is no dictionary),
// or when every element of `root`, the tree the project's reader made of
// `xml`, equals libplist's reading of that element but for the departures
// above; otherwise the path of the first element that differs, with both
// readings.
inline std::string Disagreement(const std::string& text, const plistDict& root)
{
    const std::string xml = Detail::AsUtf8(text);
    plist_t parsed = nullptr;
    plist_from_xml(xml.data(), static_cast<std::uint32_t>(xml.size()), &parsed);
    const Detail::PlistPtr original(parsed);
    if (!original || plist_get_node_type(original.get()) != PLIST_DICT)
        return {};
    const Detail::Scan scan = Detail::ScanText(xml);
    plist_t numbered = nullptr;
    plist_from_xml(scan.numbered.data(), static_cast<std::uint32_t>(scan.numbered.size()),
                   &numbered);
    const Detail::PlistPtr theirs(numbered);
    if (!theirs || plist_get_node_type(theirs.get()) != PLIST_DICT)
        return "libplist reads the text, but not with its keys numbered";
    Detail::Comparison comparison(scan);
    comparison.Node(root, theirs.get(), "");
    return comparison.disagreement;
}

} // namespace LibplistAgreement
