// Documents as other writers lay them out: white space around a number, a
// boolean or a date; every spelling of a number that is not finite; one key
// held twice; a key where an array's element stands. Each is read as libplist
// reads it, where the reader's notes name no departure
// (support/LibplistAgreement.h); tags inside a value and a key without a
// value are refused.
#include "PlistTreeText.h"
#include "support/LibplistAgreement.h"
#include "support/PlistTestSupport.h"

#include "core/plist/PlistNumbers.h"
#include "core/plist/PlistText.h"
#include "core/plist/plist.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>

namespace {

using PlistTest::ReadTree;
using PlistTest::Written;

// A whole file around the root's entries, as other writers write it.
std::string File(const std::string& entries)
{
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
           "<!DOCTYPE plist PUBLIC \"-//Apple//DTD PLIST 1.0//EN\" "
           "\"http://www.apple.com/DTDs/PropertyList-1.0.dtd\">\n"
           "<plist version=\"1.0\">\n<dict>\n" +
        entries + "\n</dict>\n</plist>\n";
}

// Reads the file's body as the reader does; the tree is compared with
// libplist's reading of the same file.
void ReadFile(plist& doc, const std::string& entries)
{
    const std::string file = File(entries);
    const std::string body = file.substr(file.find("<dict>\n") + 7);
    ASSERT_TRUE(ReadTree(doc, body)) << entries;
    EXPECT_FALSE(doc.error) << entries;
    EXPECT_TRUE(LibplistAccepts(file)) << entries;
    EXPECT_EQ(LibplistAgreement::Disagreement(file, doc.root()), "") << entries;
}

struct Layout
{
    const char* name;
    const char* before;
    const char* after;
};

// White space as writers and pretty-printers put it around a value.
const Layout kLayouts[] = {
    {"a pretty-printer's lines and tabs", "\n\t\t\t", "\n\t\t"},
    {"CR LF around", "\r\n\t", "\r\n\t"},
    {"blanks around", " ", " "},
    {"tabs around", "\t", "\t\t"},
    {"CR around", "\r", "\r"},
    {"a line end before", "\n", ""},
    {"line ends after", "", "\n\n"},
    {"every kind mixed", " \r\n\t \n", "\t\r \n "},
};

// A value under the key "k", followed by two more keys ("next" and "last").
struct ValueCase
{
    const char* element;
    const char* type;
    const char* value;
};

// The keys after the value under "k".
constexpr const char* kKeysAfter = "\n<key>next</key><dict><key>in</key><true/></dict>"
                                   "\n<key>last</key><string>z</string>";

// The case's value and the keys after it as read, and a save that writes
// what reads back the same.
void ExpectReadAndKept(plist& doc, const ValueCase& c)
{
    plistDict& root = doc.root();
    EXPECT_EQ(root.count(), 3) << c.element;
    EXPECT_EQ(root.GetType("k"), c.type) << c.element;
    EXPECT_EQ(root.GetValue("k"), c.value) << c.element;
    EXPECT_TRUE(root.child("next").GetBoolean("in", false)) << c.element;
    EXPECT_EQ(root.GetString("last"), "z") << c.element;
    plist again;
    ASSERT_TRUE(ReadTree(again, Written(root) + "</dict>\n")) << c.element;
    EXPECT_EQ(again.root().GetValue("k"), c.value) << c.element;
    EXPECT_EQ(Written(again.root()), Written(root)) << c.element;
}

} // namespace

TEST(PlistLayouts, WhiteSpaceAroundANumberABooleanOrADateIsNotPartOfIt)
{
    struct Value
    {
        const char* type;
        const char* text;
    };
    const Value values[] = {
        {"integer", "36"}, {"integer", "-12"}, {"real", "10"},
        {"real", "7.25"},  {"real", "1e-07"},  {"date", "2024-01-15T08:03:09Z"},
    };
    for (const Layout& layout : kLayouts) {
        for (const Value& v : values) {
            const std::string what = std::string(layout.name) + ", " + v.type + " " + v.text;
            const std::string type(v.type);
            plist doc;
            ReadFile(doc,
                     "<key>k</key><" + type + ">" + layout.before + v.text + layout.after + "</" +
                         type + ">\n<key>after</key><string>kept</string>");
            plistDict& root = doc.root();
            EXPECT_EQ(root.GetType("k"), type) << what;
            EXPECT_EQ(root.GetValue("k"), v.text) << what;
            EXPECT_EQ(root.GetString("after"), "kept") << what;
            if (type == "date")
                EXPECT_EQ(root.GetDate("k").value().Hour(), 8) << what;
            else
                EXPECT_EQ(root.GetDouble("k"), PlistNumbers::LeadingNumber(v.text)) << what;
            // An untouched save writes the number as it stood, which reads
            // back the same.
            const std::string written = Written(root);
            EXPECT_NE(written.find("<" + type + ">" + layout.before + v.text + layout.after + "</" +
                                   type + ">"),
                      std::string::npos)
                << what << "\n"
                << written;
            plist again;
            ASSERT_TRUE(ReadTree(again, written + "</dict>\n")) << what;
            EXPECT_EQ(again.root().GetValue("k"), v.text) << what;
        }

        // A boolean, written open or as a boolean element.
        for (const char* word : {"true", "false"}) {
            const std::string what = std::string(layout.name) + ", " + word;
            const std::string w(word);
            plist doc;
            ReadFile(doc,
                     "<key>open</key><" + w + ">" + layout.before + layout.after + "</" + w +
                         ">\n<key>after</key><string>kept</string>");
            EXPECT_EQ(doc.root().GetType("open"), "boolean") << what;
            EXPECT_EQ(doc.root().GetBoolean("open", w != "true"), w == "true") << what;
            EXPECT_EQ(doc.root().GetString("after"), "kept") << what;
            EXPECT_EQ(doc.root().count(), 2) << what;

            plist element;
            ASSERT_TRUE(ReadTree(element,
                                 "<key>b</key><boolean>" + std::string(layout.before) + w +
                                     layout.after + "</boolean>\n</dict>\n"));
            EXPECT_EQ(element.root().GetBoolean("b", w != "true"), w == "true") << what;
        }
    }
}

TEST(PlistLayouts, ATextThatIsNoNumberAfterItsWhiteSpaceStaysNone)
{
    plist doc;
    ReadFile(doc,
             "<key>r</key><real>\n\t\tabc\n\t</real><key>i</key><integer> 1 2 </integer>"
             "<key>s</key><string> 12 \n</string>");
    EXPECT_EQ(doc.root().GetValue("r"), "abc");
    EXPECT_EQ(doc.root().GetDouble("r"), 0);
    EXPECT_EQ(doc.root().GetValue("i"), "1 2");
    EXPECT_EQ(doc.root().GetInteger("i"), 1);
    // A string keeps its white space as text; read as a number it is 12.
    EXPECT_EQ(doc.root().GetValue("s"), " 12 \n");
    EXPECT_EQ(doc.root().GetInteger("s"), 12);
}

TEST(PlistLayouts, EverySpellingOfANumberThatIsNotFiniteIsNotFinite)
{
    struct Case
    {
        const char* text;
        int kind; // 0 NaN, 1 +infinity, -1 -infinity
    };
    const Case cases[] = {
        {"nan", 0},        {"NaN", 0},
        {"-NaN", 0},       {"+nan", 0},
        {"nan(1)", 0},     {"NAN()", 0},
        {"nan(0x7ff)", 0}, {"nanq", 0},
        {" nan ", 0},      {"\n\t\tnan(1)\n\t", 0},
        {"inf", 1},        {"+inf", 1},
        {"-inf", -1},      {"INF", 1},
        {"infinity", 1},   {"Infinity", 1},
        {"-INFINITY", -1}, {"\r\n+Infinity\r\n", 1},
        {"1e400", 1},      {"-1e400", -1},
    };
    for (const Case& c : cases) {
        const double spelled = PlistNumbers::SpelledNumber(c.text);
        if (c.kind == 0)
            EXPECT_TRUE(std::isnan(spelled)) << c.text;
        else
            EXPECT_EQ(spelled, c.kind * HUGE_VAL) << c.text;
        // The getters read every one as 0, as before.
        EXPECT_EQ(PlistNumbers::LeadingNumber(c.text), 0) << c.text;

        // Read from a document, the text is kept as it stands, white space
        // aside, and libplist reads the same number.
        plist doc;
        ReadFile(doc, std::string("<key>r</key><real>") + c.text + "</real>");
        EXPECT_EQ(doc.root().GetValue("r"), std::string(PlistText::TrimSpace(c.text))) << c.text;
    }
    for (const char* finite : {"0", "", "in", "na", "abc", "+-inf", "- nan", "12nan", "1e308"})
        EXPECT_TRUE(std::isfinite(PlistNumbers::SpelledNumber(finite))) << finite;
}

// Tags inside a value leave it unclosed where they stand, whether or not its
// own closing tag follows on the line: the list is not well formed, as
// libplist also finds, and is refused with that reason. (These were once
// read as text up to the value's closing tag.)
TEST(PlistLayouts, TagsInsideAValueOrAKeyAreRefusedWithTheirReason)
{
    const char* const elements[] = {
        "<key>k</key><string>Acme <Key Account> lease</string>",
        "<key>k</key><string>a <dict/> b</string>",
        "<key>k</key><string>see </dict> here</string>",
        "<key>k</key><string>x <Array of values> y</string>",
        "<key>k</key><string>x <array> y</string>",
        "<key>k</key><string>p <plist version=\"1.0\"> q</plist></string>",
        "<key>k</key><string><key>a</key><string>b</string>",
        "<key>k</key><integer>5 <dict/></integer>",
        "<key>k</key><Co>a <key> b</Co>",
        "<key>Acme <Key Account></key><string>x</string>",
        "<key>a <dict/></key><integer>1</integer>",
    };
    for (const char* element : elements) {
        SCOPED_TRACE(element);
        const std::string entries = element + std::string(kKeysAfter);
        plist doc;
        EXPECT_FALSE(ReadTree(doc, entries + "\n</dict>\n"));
        EXPECT_NE(doc.errorMessage.find("line 1"), std::string::npos) << doc.errorMessage;
        EXPECT_FALSE(LibplistAccepts(File(entries)));
    }
}

TEST(PlistLayouts, ACdataSectionIsItsTextAndACommentIsNoPartOfAValue)
{
    const ValueCase cases[] = {
        {"<string><![CDATA[Smith & Co <press>]]></string>", "string", "Smith & Co <press>"},
        {"<string>x<![CDATA[a]]>y<!--z-->w</string>", "string", "xayw"},
        {"<string><![CDATA[a]]]]><![CDATA[>b]]></string>", "string", "a]]>b"},
        {"<string><![CDATA[&amp; &#65;]]> &amp;</string>", "string", "&amp; &#65; &"},
        {"<string>a<![CDATA[</string></dict>]]>b</string>", "string", "a</string></dict>b"},
        {"<string><![CDATA[<!-- kept -->]]></string>", "string", "<!-- kept -->"},
        {"<string>a<!-- </string> <![CDATA[ -->b</string>", "string", "ab"},
        {"<string><!-- all of it --></string>", "string", ""},
        {"<string>one<![CDATA[\ntwo]]> three</string>", "string", "one\ntwo three"},
        {"<string>a<!-- over\n\ttwo lines -->b</string>", "string", "ab"},
        {"<string>\n\t\tindented<!-- c -->\n\t</string>", "string", "\n\t\tindented\n\t"},
        {"<real>1<!-- z -->2.5</real>", "real", "12.5"},
        {"<integer><![CDATA[36]]></integer>", "integer", "36"},
        {"<integer>\n\t<!-- n -->36\n</integer>", "integer", "36"},
        {"<date><![CDATA[2024-01-15T08:03:09Z]]></date>", "date", "2024-01-15T08:03:09Z"},
    };
    for (const ValueCase& c : cases) {
        plist doc;
        // Compared with libplist's reading too; a save writes the text
        // escaped.
        ReadFile(doc, std::string("<key>k</key>") + c.element + kKeysAfter);
        ExpectReadAndKept(doc, c);
    }

    // A key likewise.
    plist doc;
    ReadFile(doc, "<key><![CDATA[a <b> & c]]></key><string>x</string>\n"
                  "<key>d<!-- e --></key><integer>1</integer>");
    EXPECT_EQ(doc.root().count(), 2);
    EXPECT_EQ(doc.root().GetString("a <b> & c"), "x");
    EXPECT_EQ(doc.root().GetInteger("d"), 1);
}

// A value that no closing tag of its own ends before the next tag is not
// closed: the list is refused, naming the value's line and the tag's, where
// it was once read as far as it went, the tag then read as the next entry.
TEST(PlistLayouts, AValueNotClosedBeforeTheNextTagIsRefused)
{
    const std::pair<const char*, const char*> cases[] = {
        {"<key>a</key><string>abc <dict/>\n</string>\n",
         "the <dict> on line 1 stands inside the <string> opened on line 1, which holds text only"},
        {"<key>b</key><string>one\nand <key>c</key><true/>\n",
         "the <key> on line 2 stands inside the <string> opened on line 1, which holds text only"},
        {"<key>d</key><string>two\nlines <dict/> here</string>\n",
         "the <dict> on line 2 stands inside the <string> opened on line 1, which holds text only"},
        {"<key>e</key><string>three\nlines <b> here</string>\n",
         "the <b> on line 2 stands inside the <string> opened on line 1, which holds text only"},
    };
    for (const auto& [body, reason] : cases) {
        SCOPED_TRACE(body);
        plist doc;
        EXPECT_FALSE(ReadTree(doc, std::string(body) + "</dict>\n"));
        EXPECT_EQ(doc.errorMessage, reason);
    }
}

TEST(PlistLayouts, ADictionaryLineInACommentOfTheHeaderIsTheComments)
{
    const TestFiles::TempFolder folder;
    TestFiles::WriteFile(folder / "commented.plist",
                         "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\">\n"
                         "<!-- the old root:\n<dict>\n-->\n<dict>\n<key>a</key><string>x</string>\n"
                         "</dict>\n</plist>\n");
    plist doc(folder / "commented.plist");
    ASSERT_FALSE(doc.error) << doc.errorMessage;
    EXPECT_EQ(doc.root().count(), 1);
    EXPECT_EQ(doc.root().GetString("a"), "x");
    EXPECT_EQ(LibplistAgreement::Disagreement(TestFiles::ReadFile(folder / "commented.plist"),
                                              doc.root()),
              "");
}

TEST(PlistLayouts, OneKeyHeldTwiceAnswersWithItsLaterEntry)
{
    struct Case
    {
        const char* what;
        std::string body;
        std::string firstType; // of the entry the lookups find
        std::string firstValue;
        std::int32_t entries;
    };
    const std::string dict1 = "<dict><key>x</key><integer>1</integer></dict>";
    const std::string dict2 = "<dict><key>x</key><integer>2</integer></dict>";
    const Case cases[] = {
        {"two dictionaries", "<key>s</key>" + dict1 + "<key>s</key>" + dict2, "dict", "2", 2},
        {"a string between two dictionaries",
         "<key>s</key>" + dict1 + "<key>s</key><string>v</string><key>s</key>" + dict2, "dict", "2",
         3},
        {"a dictionary, then a value", "<key>s</key>" + dict1 + "<key>S</key><real>5</real>",
         "real", "5", 2},
        {"a value, then a dictionary", "<key>s</key><real>5</real><key>s</key>" + dict2, "dict",
         "2", 2},
        {"two values", "<key>s</key><string>first</string><key>S</key><integer>9</integer>",
         "integer", "9", 2},
        {"three values", "<key>s</key><true/><key>s</key><true/><key>s</key><false/>", "boolean",
         "false", 3},
    };
    for (const Case& c : cases) {
        plist doc;
        ReadFile(doc, c.body + "<key>t</key><string>after</string>");
        plistDict& root = doc.root();
        EXPECT_EQ(root.count(), c.entries + 1) << c.what;
        EXPECT_EQ(root.GetType("s"), c.firstType) << c.what;
        if (c.firstType == "dict")
            EXPECT_EQ(std::to_string(root.child("s").GetInteger("x", 0)), c.firstValue) << c.what;
        else
            EXPECT_EQ(root.GetValue("s"), c.firstValue) << c.what;
        EXPECT_EQ(root.GetString("t"), "after") << c.what;

        // Each entry keeps its place and spelling; a save writes them all,
        // and what it wrote reads back to the same tree.
        const std::string written = Written(root);
        plist again;
        ASSERT_TRUE(ReadTree(again, written + "</dict>\n")) << c.what;
        EXPECT_EQ(Written(again.root()), written) << c.what;
        EXPECT_EQ(again.root().GetType("s"), c.firstType) << c.what;
    }
}

TEST(PlistLayouts, ASetterLeavesTheKeyHoldingItsOneValue)
{
    plist doc;
    ReadFile(doc,
             "<key>s</key><string>first</string><key>t</key><true/>"
             "<key>S</key><integer>9</integer><key>s</key><real>1</real>");
    plistDict& root = doc.root();
    ASSERT_EQ(root.count(), 4);
    root.SetReal("S", 2.5);
    EXPECT_FALSE(doc.error);
    // The entry that answered takes the value, in its place and spelling,
    // and so does the last entry of the other spelling, so that a reader
    // that compares keys with their case finds the value under either.
    EXPECT_EQ(Written(root), "\t<key>t</key>\n\t<true/>\n\t<key>S</key>\n\t<real>2.5</real>\n"
                             "\t<key>s</key>\n\t<real>2.5</real>\n");
    std::string bytes;
    std::string problem;
    EXPECT_TRUE(doc.BinaryFormHolds(&problem)) << problem;

    // Where a dictionary answers, the key names a node, which a setter
    // leaves alone.
    plist sectioned;
    ReadFile(sectioned, "<key>s</key><string>first</string><key>s</key><dict/>");
    const std::string read = Written(sectioned.root());
    sectioned.root().SetReal("s", 2.5);
    EXPECT_TRUE(sectioned.error);
    EXPECT_EQ(Written(sectioned.root()), read);
}

// A key of a dictionary that another key or the dictionary's end follows
// has no value, and the list is refused (libplist drops such a key, or takes
// a second key before the end as its string); in an array, where keys pair
// with nothing, a key is a string element, as libplist reads it.
TEST(PlistLayouts, AKeyWithoutAValueOrAKeyInAnArrayIsRefused)
{
    const std::pair<const char*, const char*> refused[] = {
        {"<key>a</key><key>b</key>", "the key \"a\" on line 1 has no value"},
        {"<key>a</key><key>b</key><key>c</key><string>x</string>",
         "the key \"a\" on line 1 has no value"},
        {"<key>a</key><key>b</key><key>c</key><key/>", "the key \"a\" on line 1 has no value"},
        {"<key>a</key><key>b</key><string>c</string>", "the key \"a\" on line 1 has no value"},
        {"<key>a</key><string>x</string><key>b</key>", "the key \"b\" on line 1 has no value"},
        {"<key>a</key><dict><key>in</key></dict>", "the key \"in\" on line 1 has no value"},
    };
    for (const auto& [body, reason] : refused) {
        SCOPED_TRACE(body);
        plist doc;
        EXPECT_FALSE(ReadTree(doc, std::string(body) + "\n</dict>\n"));
        EXPECT_EQ(doc.errorMessage, reason);
    }

    // A key in an array is refused: read as a string, it would move every
    // later element one place on.
    plist doc;
    EXPECT_FALSE(ReadTree(doc, "<key>l</key><array><string>y</string>\n<key>x</key></array>\n</dict>\n"));
    EXPECT_EQ(doc.errorMessage,
              "a key stands on line 2 in the <array> opened on line 1, where only values may stand");
}

// The comparison itself: it finds a value the two readers read differently,
// and leaves out the departures the reader's notes name.
TEST(PlistLayouts, TheSecondReaderTellsADisagreement)
{
    const std::string file = File("<key>Rate</key><real>\n\t10\n</real>\n"
                                  "<key>Title</key><string>Acme lease</string>\n"
                                  "<key>Count</key><integer>36</integer>\n"
                                  "<key>On</key><true/>\n"
                                  "<key>When</key><date>2024-01-15T08:03:09Z</date>\n"
                                  "<key>List</key><array><integer>1</integer></array>");
    const std::string body = file.substr(file.find("<dict>\n") + 7);
    const auto changed = [&](const std::function<void(plistDict&)>& change) {
        plist doc;
        EXPECT_TRUE(ReadTree(doc, body));
        change(doc.root());
        return LibplistAgreement::Disagreement(file, doc.root());
    };
    EXPECT_EQ(changed([](plistDict&) {}), "");
    EXPECT_EQ(changed([](plistDict& r) { r.SetReal("Rate", 0); }),
              "/Rate: ours 0 (\"0\"), libplist's 10");
    EXPECT_NE(changed([](plistDict& r) { r.SetString("Title", "Acme "); }), "");
    EXPECT_NE(changed([](plistDict& r) { r.SetInteger("Count", 35); }), "");
    EXPECT_NE(changed([](plistDict& r) { r.SetBoolean("On", false); }), "");
    EXPECT_NE(changed([](plistDict& r) { r.SetString("When", "x"); }), "");
    EXPECT_NE(changed([](plistDict& r) { r.child("List").AppendInteger(2); }), "");
    EXPECT_NE(changed([](plistDict& r) { r.Remove("On"); }), "");
    EXPECT_NE(changed([](plistDict& r) { r.SetString("Extra", ""); }), "");

    // Departures the notes name are not disagreements: an octal-looking
    // integer, a comment kept in a value, lines joined by CR.
    for (const char* entries :
         {"<key>n</key><integer>010</integer>", "<key>n</key><integer>1.5</integer>",
          "<key>s</key><string>a<!-- b -->c</string>", "<key>s</key><string>a\n\t\tb</string>",
          "<key>s</key><string>x</string><key>S</key><string>y</string><key>s</key><true/>"}) {
        plist doc;
        ReadFile(doc, entries);
    }
}

// A departure leaves out the element it concerns, never the rest of the
// text: each pair of texts below differs in one element that no departure
// concerns, beside one that a departure leaves out, and the comparison of
// the reader's tree of the first with libplist's reading of the second
// finds the difference.
TEST(PlistLayouts, ADepartureLeavesOutOnlyTheElementItConcerns)
{
    struct Pair
    {
        const char* what;
        std::string ours;
        std::string theirs;
    };
    const auto text = [](const std::string& departure, const std::string& value) {
        return File(departure + "<key>n</key><integer>" + value + "</integer>");
    };
    const Pair pairs[] = {
        // The first entry of a key held twice answers the lookups.
        {"a key held twice, its first entry",
         File("<key>s</key><string>first</string><key>s</key><string>last</string>"),
         File("<key>s</key><string>other</string><key>s</key><string>last</string>")},
        {"a key held twice in two spellings, its first entry",
         File("<key>s</key><integer>1</integer><key>S</key><integer>2</integer>"),
         File("<key>s</key><integer>7</integer><key>S</key><integer>2</integer>")},
        {"a CDATA section in another value",
         text("<key>c</key><string><![CDATA[x]]></string>", "5"),
         text("<key>c</key><string><![CDATA[x]]></string>", "6")},
        {"a comment in another value", text("<key>c</key><string>a<!-- b -->c</string>", "5"),
         text("<key>c</key><string>a<!-- b -->c</string>", "6")},
        {"a key holding an entity's first letters",
         text("<key>a&amp;ampx;</key><string>v</string>", "5"),
         text("<key>a&amp;ampx;</key><string>v</string>", "6")},
        {"a number written with a character reference",
         text("<key>r</key><integer>&#49;</integer>", "5"),
         text("<key>r</key><integer>&#49;</integer>", "6")},
        {"the value under a key holding an entity's first letters",
         File("<key>a&amp;ampx;</key><integer>5</integer>"),
         File("<key>a&amp;ampx;</key><integer>6</integer>")},
        {"an element before a tag its line cuts off",
         File("<key>n</key><integer>5</integer><key>t</key><string\n>x</string>"),
         File("<key>n</key><integer>6</integer><key>t</key><string\n>x</string>")},
    };
    for (const Pair& pair : pairs) {
        SCOPED_TRACE(pair.what);
        ASSERT_TRUE(LibplistAccepts(pair.theirs));
        plist doc;
        ASSERT_TRUE(ReadTree(doc, pair.ours.substr(pair.ours.find("<dict>\n") + 7)));
        EXPECT_NE(LibplistAgreement::Disagreement(pair.theirs, doc.root()), "");
        // The same text agrees with itself.
        EXPECT_EQ(LibplistAgreement::Disagreement(pair.ours, doc.root()), "");
    }
}

// A text that another writer or a hand edit laid out over lines, or with
// tabs of its own, is read as XML reads it (each line end a line feed, the
// white space that starts a line included), and a save that changes nothing
// writes the file back byte for byte, whatever the text spelled; a text set
// anew is written in the writer's own form.
TEST(PlistLayouts, ATextOverLinesIsReadAndWrittenBackAsItStands)
{
    const struct
    {
        const char* element;
        const char* value;
        bool asItStands; // the file comes back byte for byte
    } cases[] = {
        {"<string>first line\n\tsecond line</string>", "first line\n\tsecond line", true},
        {"<string>\n\tAcme\n</string>", "\n\tAcme\n", true},
        {"<string>one\r\n  two\r\n</string>", "one\n  two\n", true},
        {"<string>one\rtwo\r\rthree</string>", "one\ntwo\n\nthree", true},
        {"<string>  \tindented</string>", "  \tindented", true},
        {"<string>tab\there &amp; &lt;there&gt;\n\t\t</string>", "tab\there & <there>\n\t\t", true},
        {"<string>mixed&#10;forms\nof lines</string>", "mixed\nforms\nof lines", true},
        {"<string>a &quot;quote&quot;\nover lines</string>", "a \"quote\"\nover lines", true},
        {"<string>one<![CDATA[\ntwo]]></string>", "one\ntwo", true},
    };
    const PlistTest::TempFolder folder;
    for (const auto& c : cases) {
        // A document of the writer's layout but for the case's element.
        plist made;
        made.root().SetString("Title", "Lease");
        made.root().SetString("Note", "@");
        made.root().SetInteger("Count", 3);
        made.savePath = folder / "made.plist";
        ASSERT_TRUE(made.Save());
        std::string file = PlistTest::ReadFile(made.savePath);
        file.replace(file.find("<string>@</string>"), 18, c.element);
        PlistTest::WriteFile(folder / "read.plist", file);

        plist read(folder / "read.plist");
        ASSERT_FALSE(read.error) << c.element;
        EXPECT_EQ(read.root().GetString("Note"), c.value) << c.element;
        EXPECT_EQ(LibplistAgreement::Disagreement(file, read.root()), "") << c.element;

        read.savePath = folder / "saved.plist";
        ASSERT_TRUE(read.Save()) << c.element;
        const std::string saved = PlistTest::ReadFile(read.savePath);
        if (c.asItStands)
            EXPECT_EQ(saved, file) << c.element;
        else
            EXPECT_NE(saved.find("<string>" + PlistText::EscapeXml(c.value) + "</string>"),
                      std::string::npos)
                << c.element << saved;
        plist again(read.savePath);
        EXPECT_EQ(again.root().GetString("Note"), c.value) << c.element;

        // Set anew, even to the same characters after another text, it
        // takes the writer's own form.
        read.root().SetString("Note", "x");
        read.root().SetString("Note", c.value);
        ASSERT_TRUE(read.Save()) << c.element;
        EXPECT_NE(PlistTest::ReadFile(read.savePath)
                      .find("<string>" + PlistText::EscapeXml(c.value) + "</string>"),
                  std::string::npos)
            << c.element;
    }
}
