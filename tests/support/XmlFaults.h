#pragma once
// Damage done to a whole XML document in the writer's layout, as a hand edit
// or another tool does it, with what a conforming reading makes of it: the
// reason the readers refuse it with, or the value they read. The table is
// shared by the readers of every XML document (the property-list file, the
// lease documents, the companion documents, the preference file), so that
// each refuses or reads the same damage alike.
#include <cstddef>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace XmlFaults {

// `text` with `inserted` put right after the first `marker`.
inline std::string InsertedAfter(const std::string& text, const std::string& marker,
                                 const std::string& inserted)
{
    std::string damaged = text;
    const std::size_t at = damaged.find(marker);
    EXPECT_NE(at, std::string::npos) << marker;
    if (at != std::string::npos)
        damaged.insert(at + marker.size(), inserted);
    return damaged;
}

// The number of the line that holds `at` (the first line is 1).
inline std::size_t LineOf(const std::string& text, std::size_t at)
{
    std::size_t line = 1;
    for (std::size_t i = 0; i < at && i < text.size(); ++i)
        line += text[i] == '\n' ? 1 : 0;
    return line;
}

// `text`, a document in the writer's layout whose characters are all in the
// Basic Multilingual Plane, in UTF-16 little-endian with its byte-order mark,
// its declaration saying so.
inline std::string Utf16(std::string text)
{
    const std::string utf8 = "encoding=\"UTF-8\"";
    text.replace(text.find(utf8), utf8.size(), "encoding=\"UTF-16\"");
    std::string utf16 = "\xFF\xFE";
    for (std::size_t i = 0; i < text.size();) {
        const unsigned char c = static_cast<unsigned char>(text[i]);
        unsigned code = c;
        std::size_t length = 1;
        if (c >= 0xE0) {
            code = ((c & 0x0Fu) << 12) | ((text[i + 1] & 0x3Fu) << 6) | (text[i + 2] & 0x3Fu);
            length = 3;
        } else if (c >= 0xC0) {
            code = ((c & 0x1Fu) << 6) | (text[i + 1] & 0x3Fu);
            length = 2;
        }
        utf16 += static_cast<char>(code & 0xFF);
        utf16 += static_cast<char>(code >> 8);
        i += length;
    }
    return utf16;
}

struct Fault
{
    std::string name;
    std::string text;
    // The reason of the refusal; empty for a document that reads, its
    // extra key "Extra" holding `value`.
    std::string reason;
    std::string value;
};

// The faults for a document in the writer's layout (a declaration on line 1,
// a document type on line 2, the root's "<dict>" alone on its line, entries
// one a line). Most add one entry "Extra" right after the root's "<dict>".
inline std::vector<Fault> Faults(const std::string& whole)
{
    const std::string root = "<dict>\n";
    const std::size_t rootAt = whole.find(root);
    const std::size_t first = LineOf(whole, rootAt) + 1; // the line of the first entry
    const std::string line = std::to_string(first + 1);  // the value's line of an extra entry
    const auto extra = [&](const std::string& value) {
        return InsertedAfter(whole, root, "\t<key>Extra</key>\n\t" + value + "\n");
    };
    std::vector<Fault> faults;

    // A comment opened before an entry and never closed: it runs to the
    // end, and takes the root's end with it (the last two lines joined as
    // "</dict></plist>", so that no "--" in a later comment ends it early).
    {
        std::string text = InsertedAfter(whole, root, "\t<!-- old options\n");
        const std::size_t last = text.rfind("\n</plist>");
        if (last != std::string::npos)
            text.erase(last, 1);
        faults.push_back({"an unclosed comment", text,
                          "the comment opened on line " + std::to_string(first) + " is not closed",
                          ""});
        std::string oneLine;
        for (const char c : text) {
            if (c != '\n' && c != '\t')
                oneLine += c;
        }
        faults.push_back({"an unclosed comment on a one-line file", oneLine,
                          "the comment opened on line 1 is not closed", ""});
    }
    faults.push_back({"a key in an array",
                      extra("<array>\n\t\t<string>May</string>\n\t\t<key>June</key>\n\t</array>"),
                      "a key stands on line " + std::to_string(first + 3) +
                          " in the <array> opened on line " + line + ", where only values may stand",
                      ""});
    faults.push_back({"a blank after \"<\"", extra("< true/>"),
                      "the \"<\" on line " + line + " is followed by a blank, so it begins no tag",
                      ""});
    faults.push_back({"bytes that are no UTF-8",
                      extra("<string>a\xFF\xFE"
                            "b</string>"),
                      "line " + line + " holds the bytes FF FE, which are no UTF-8 text", ""});
    // Named as the bytes they are, not as the replacement characters a
    // viewer shows for them.
    faults.push_back({"a surrogate written in UTF-8", extra("<string>a\xED\xA0\x80</string>"),
                      "line " + line + " holds the bytes ED A0 80, which are no UTF-8 text", ""});
    for (const char* reference : {"&#1;", "&#xFFFE;", "&#0;", "&#xD800;"}) {
        faults.push_back({std::string("the reference ") + reference,
                          extra(std::string("<string>a") + reference + "b</string>"),
                          std::string("the character reference \"") + reference + "\" on line " +
                              line + " names a character that XML does not allow",
                          ""});
    }
    // Left out, the character would make the key another key ("Ext\x01ra"
    // would be "Extra").
    faults.push_back(
        {"a control character in a key",
         InsertedAfter(whole, root, "\t<key>Ext\x01ra</key>\n\t<string>x</string>\n"),
         "line " + std::to_string(first) + " holds the character U+0001, which XML does not allow",
         ""});
    // Characters XML does not allow, named so in UTF-8 and UTF-16 alike, not
    // as bytes that are no UTF-8.
    faults.push_back({"U+FFFE in a text", extra("<string>a\xEF\xBF\xBE</string>"),
                      "line " + line + " holds the character U+FFFE, which XML does not allow",
                      ""});
    faults.push_back({"U+FFFF in a UTF-16 text", Utf16(extra("<string>a\xEF\xBF\xBF</string>")),
                      "line " + line + " holds the character U+FFFF, which XML does not allow",
                      ""});
    // The earlier writer's control character in a value is left out before
    // the parser reads it, so it is never the cause of a fault found before
    // it on its line.
    faults.push_back({"a broken tag before a value's control character",
                      extra("<1/><string>x\x01y</string>"),
                      "the tag \"<1/>\" on line " + line + " is not well-formed", ""});
    // Left out, the earlier writer's control character in a number or a
    // date would make another value (7.5, the 15th): refused, as XML does.
    // In a text it is left out as that writer's files always read.
    faults.push_back({"a control character in a number", extra("<real>7\x01.5</real>"),
                      "line " + line + " holds the character U+0001, which XML does not allow",
                      ""});
    faults.push_back(
        {"a control character in a date", extra("<date>2024-01-\03715T00:00:00Z</date>"),
         "line " + line + " holds the character U+001F, which XML does not allow", ""});
    faults.push_back({"a control character in a text", extra("<string>a\001b</string>"), "", "ab"});
    faults.push_back({"a NUL inside a number", extra(std::string("<real>1\0 0</real>", 18)),
                      "line " + line + " holds a NUL byte, which no text may hold", ""});
    {
        std::string text = extra("<string>Lease for &co;</string>");
        const std::size_t doctype = text.find("<!DOCTYPE");
        const std::size_t end = text.find('\n', doctype);
        text.replace(doctype, end - doctype, "<!DOCTYPE plist [<!ENTITY co \"Acme\">]>");
        faults.push_back({"an entity declared", text,
                          "the document type declares the entity \"co\" on line " +
                              std::to_string(LineOf(text, doctype)) +
                              ", which a property list may not declare",
                          ""});
    }
    {
        std::string text = extra("<string>Caf\xE9 lease</string>");
        const std::string utf8 = "encoding=\"UTF-8\"";
        text.replace(text.find(utf8), utf8.size(), "encoding=\"ISO-8859-1\"");
        faults.push_back({"a Latin-1 file", text, "", "Caf\xC3\xA9 lease"});
    }
    faults.push_back({"a UTF-16 file", Utf16(extra("<string>Caf\xC3\xA9 lease</string>")), "",
                      "Caf\xC3\xA9 lease"});
    return faults;
}

} // namespace XmlFaults
