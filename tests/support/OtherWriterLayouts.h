#pragma once
// The layouts other writers give a property list, as one table for every
// reader of the program's files (lease documents, companion documents, the
// preference file): what follows the root's end, CDATA sections, comments
// and entities inside a text and a number, and the file's lines laid out
// otherwise (the root on the <plist> element's line, one line, blanks). A
// reader's test writes its own document with a text slot and a number slot
// left open, fills them and the file's end from each layout, and holds what
// the reader makes of the file to libplist's reading of the same bytes,
// before and after an untouched save.
#include <gtest/gtest.h>
#include <plist/plist.h>

#include <cstdint>
#include <cstdlib>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace OtherWriterLayouts {

// Where a document's text and number go, and the end of its root, as the
// reader's test writes them: "<string>" kText "</string>", "<real>" kNumber
// "</real>" (or "<integer>"), and the file ending in kEnd.
inline constexpr std::string_view kText = "@TEXT@";
inline constexpr std::string_view kNumber = "@NUMBER@";
inline constexpr std::string_view kEnd = "</dict>\n</plist>\n";

// How the lines of the whole file are laid out.
enum class Shape
{
    Lines,            // as the reader's test writes it: one element a line
    RootOnPlistLine,  // the root's <dict> on the <plist> element's line
    FirstEntryOnRoot, // the root's first key on the root's line
    OneLine,          // every line end and tab taken out
    IndentedByBlanks, // every tab two blanks, and two before each line but the first
};

struct Layout
{
    const char* name;
    std::string text;   // the text element's content, as the file holds it
    std::string number; // the number element's content
    std::string end;    // what stands from the root's closing tag on
    Shape shape = Shape::Lines;
};

// The number every layout spells: a compounding a preference file takes, a
// rate and an amount the documents take.
inline constexpr double kNumberValue = 4;

// A literal's bytes, NUL bytes included.
template <std::size_t N> std::string Bytes(const char (&literal)[N])
{
    return std::string(literal, N - 1);
}

inline const std::vector<Layout>& Layouts()
{
    static const std::vector<Layout> layouts = {
        {"plain", "Smith and Co", "4", std::string(kEnd)},
        {"white space after the root", "Smith and Co", "4", "</dict>\n</plist>\n \n\t\r\n\n"},
        {"a comment after the root", "Smith and Co", "4",
         "</dict>\n</plist>\n<!-- written by another tool -->\n"},
        {"a processing instruction after the root", "Smith and Co", "4",
         "</dict>\n</plist>\n<?x-writer checksum=\"1234\"?>\n"},
        {"NUL bytes after the root", "Smith and Co", "4",
         Bytes("</dict>\n</plist>\n\0\0\0\0")},
        // A root closed without the closing plist tag leaves the <plist>
        // element open: XML refuses it, where libplist reads it.
        {"a CDATA section as the text", "<![CDATA[Smith & Co <press>]]>", "4",
         std::string(kEnd)},
        {"CDATA between character data", "Smith <![CDATA[&]]> Co &amp; <![CDATA[<b>]]>", "4",
         std::string(kEnd)},
        {"a CDATA section holding a closing tag", "a<![CDATA[</string></dict>]]>b", "4",
         std::string(kEnd)},
        {"a comment inside the text", "Smith<!-- the client --> &amp; Co", "4",
         std::string(kEnd)},
        {"a comment holding markup inside the text",
         "Smith <!-- <string>x</string> & --> Co", "4", std::string(kEnd)},
        {"entities and character references", "Smith &amp; Co &lt;press&gt; &#65;&#x42;&quot;",
         "4", std::string(kEnd)},
        {"a comment inside the number", "Smith and Co", "<!-- percent -->4", std::string(kEnd)},
        {"a comment after the number", "Smith and Co", "4<!-- percent -->", std::string(kEnd)},
        {"a CDATA section as the number", "Smith and Co", "<![CDATA[4]]>", std::string(kEnd)},
        {"everything at once", "<![CDATA[Smith & Co]]><!-- x --> &lt;press&gt;",
         "<!-- n --> 4 ", Bytes("</dict>\n</plist>\n<!-- end -->\n<?pi?>\n \0")},
        {"the root on the plist element's line", "Smith and Co", "4", std::string(kEnd),
         Shape::RootOnPlistLine},
        {"the first key on the root's line", "Smith and Co", "4", std::string(kEnd),
         Shape::FirstEntryOnRoot},
        {"the whole file on one line", "Smith and Co", "4", std::string(kEnd), Shape::OneLine},
        {"indented by blanks", "Smith and Co", "4", std::string(kEnd), Shape::IndentedByBlanks},
    };
    return layouts;
}

// The document `base` with the layout's text, number and end.
inline std::string Apply(std::string base, const Layout& layout)
{
    const auto replace = [&base](std::string_view what, const std::string& with) {
        const std::size_t at = base.find(what);
        if (at != std::string::npos)
            base.replace(at, what.size(), with);
    };
    replace(kText, layout.text);
    replace(kNumber, layout.number);
    const std::size_t end = base.rfind(kEnd);
    if (end != std::string::npos)
        base.replace(end, kEnd.size(), layout.end);
    switch (layout.shape) {
    case Shape::Lines:
        break;
    case Shape::RootOnPlistLine:
        replace(">\n<dict>\n", "><dict>\n");
        break;
    case Shape::FirstEntryOnRoot:
        replace("<dict>\n\t<key>", "<dict><key>");
        break;
    case Shape::OneLine:
        std::erase_if(base, [](char c) { return c == '\n' || c == '\t'; });
        break;
    case Shape::IndentedByBlanks: {
        std::string indented;
        for (const char c : base)
            indented += c == '\t' ? std::string("  ") : std::string(1, c);
        base = std::move(indented);
        for (std::size_t at = base.find('\n'); at != std::string::npos && at + 1 < base.size();
             at = base.find('\n', at + 1))
            base.insert(at + 1, "  ");
        break;
    }
    }
    return base;
}

// What libplist reads at a path of keys and array indices ("Events/1/Comment").
class LibplistReading
{
public:
    explicit LibplistReading(const std::string& bytes)
    {
        plist_t root = nullptr;
        plist_from_memory(bytes.data(), static_cast<std::uint32_t>(bytes.size()), &root);
        root_.reset(root);
    }

    bool Read() const { return root_ != nullptr; }

    std::optional<std::string> Text(std::string_view path) const
    {
        const plist_t node = At(path);
        if (!node || plist_get_node_type(node) != PLIST_STRING)
            return std::nullopt;
        char* text = nullptr;
        plist_get_string_val(node, &text);
        std::string value = text ? text : "";
        std::free(text);
        return value;
    }

    std::optional<double> Number(std::string_view path) const
    {
        const plist_t node = At(path);
        if (node && plist_get_node_type(node) == PLIST_REAL) {
            double value = 0;
            plist_get_real_val(node, &value);
            return value;
        }
        if (node && plist_get_node_type(node) == PLIST_UINT) {
            std::uint64_t value = 0;
            plist_get_uint_val(node, &value);
            return static_cast<double>(static_cast<std::int64_t>(value));
        }
        return std::nullopt;
    }

private:
    struct Free
    {
        void operator()(void* node) const { plist_free(static_cast<plist_t>(node)); }
    };

    plist_t At(std::string_view path) const
    {
        plist_t node = root_.get();
        while (node && !path.empty()) {
            const std::size_t slash = path.find('/');
            const std::string step(path.substr(0, slash));
            path = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
            if (plist_get_node_type(node) == PLIST_ARRAY)
                node = plist_array_get_item(node, static_cast<std::uint32_t>(std::stoul(step)));
            else if (plist_get_node_type(node) == PLIST_DICT)
                node = plist_dict_get_item(node, step.c_str());
            else
                node = nullptr;
        }
        return node;
    }

    std::unique_ptr<void, Free> root_;
};

// What a reader made of a file, and the file an untouched save made of it.
struct Reading
{
    std::string text;
    double number = 0;
    std::string saved;
};

// Reads a file of the given bytes through the program, saves it untouched,
// and answers what was read; nothing when the file was refused.
using Reader = std::function<std::optional<Reading>(const std::string& bytes)>;

// Holds a reader to libplist over every layout of `base`, whose text and
// number stand at the two paths: the reader takes what libplist takes, and
// after an untouched save libplist and the reader both read it again.
inline void HoldToLibplist(const std::string& base, std::string_view textPath,
                           std::string_view numberPath, const Reader& read)
{
    for (const Layout& layout : Layouts()) {
        SCOPED_TRACE(layout.name);
        const std::string bytes = Apply(base, layout);
        const LibplistReading theirs(bytes);
        ASSERT_TRUE(theirs.Read());
        const std::optional<std::string> text = theirs.Text(textPath);
        ASSERT_TRUE(text);
        ASSERT_EQ(theirs.Number(numberPath), kNumberValue);

        const std::optional<Reading> ours = read(bytes);
        ASSERT_TRUE(ours);
        EXPECT_EQ(ours->text, *text);
        EXPECT_EQ(ours->number, kNumberValue);

        const LibplistReading saved(ours->saved);
        ASSERT_TRUE(saved.Read());
        EXPECT_EQ(saved.Text(textPath), text);
        EXPECT_EQ(saved.Number(numberPath), kNumberValue);
        const std::optional<Reading> again = read(ours->saved);
        ASSERT_TRUE(again);
        EXPECT_EQ(again->text, *text);
        EXPECT_EQ(again->number, kNumberValue);
    }
}

} // namespace OtherWriterLayouts
