// The XML body: the writer's line shapes, the lenient reader, and the
// agreement of both with each other and with libplist's own parser.
#include "PlistTreeText.h"
#include "support/PlistTestSupport.h"

#include "core/plist/PlistXmlReader.h"
#include "core/plist/plist.h"

#include <gtest/gtest.h>
#include <plist/plist.h>

#include <cstdlib>
#include <sstream>

namespace {

using PlistTest::ReadTree;
using PlistTest::Written;

// What libplist makes of a whole file; null when it refuses it.
plist_t LibplistParse(const std::string& xml)
{
    // Null beforehand, so that a refused text leaves something the tests can tell from a tree. A
    // tree that does come back belongs to the caller, who frees it with plist_free.
    plist_t parsed = nullptr;
    plist_from_xml(xml.data(), static_cast<uint32_t>(xml.size()), &parsed);
    return parsed;
}

// Reads one string entry out of libplist's tree. An absent key or an entry of another type gives
// the text "<missing>", so that a comparison fails with a readable message instead of the test
// reading through a null pointer.
std::string LibplistString(plist_t dict, const std::string& key)
{
    plist_t item = plist_dict_get_item(dict, key.c_str());
    if (!item || plist_get_node_type(item) != PLIST_STRING)
        return "<missing>";
    uint64_t length = 0;
    // The pointer leads into the node's own storage, which goes when the tree is freed; the
    // returned string is a copy made with the given length.
    const char* text = plist_get_string_ptr(item, &length);
    return std::string(text, length);
}

// A tree with every type, nesting, and the texts that need escaping.
void FillRichTree(plistDict& root)
{
    root.SetString("plain", "Lease 1");
    // Key and value both hold characters with a meaning in XML, so escaping is tried on the two
    // paths separately.
    root.SetString("a<b>&c", "x < y && y > z");
    root.SetString("tab\tkey", "\tleading tab");
    // CRLF, a lone CR and a final LF in one value. An XML parser turns literal CRs into LFs, so
    // these survive only when written as references such as &#13;.
    root.SetString("line\nkey", "x\r\ny\rz\n");
    root.SetString("empty", "");
    // Blanks at both ends belong to the value: a reader that trimmed its texts would lose them.
    root.SetString("blanks", "  lead and trail  ");
    // UTF-8 sequences of two bytes (in the key), three and four bytes (in the value).
    root.SetString("unicode \xC3\xBC", "\xE2\x82\xAC 5 \xF0\x9F\x98\x80");
    // The value holds the five characters "&amp;" as plain text. They must be written as
    // "&amp;amp;", so that decoding once gives them back and not a bare "&".
    root.SetString("quotes", "\"q\" 'a' &amp; literal");
    root.SetInteger("count", -42);
    root.SetReal("rate", 7.125);
    // One third has no exact decimal form; the round trip compares it with ==, so the writer has
    // to put out enough digits to restore the same double.
    root.SetDouble("third", 1.0 / 3.0);
    root.SetBoolean("on", true);
    root.SetBoolean("off", false);
    root.SetData("blob", "AAECAwQF");
    root.SetData("noblob", "");
    // A string that merely looks like a date; it has to stay a string.
    root.SetString("date text", "2009/01/05");
    plistDict& options = root.child("Options");
    options.SetInteger("method", 1);
    // Asking for a child that does not exist creates it as an empty dictionary, so this line alone
    // adds an entry.
    options.child("Empty");
    options.AddArray("NoItems");
    // The array is added before child() is asked for it, since child() on a missing name would
    // make a dictionary.
    root.AddArray("Events");
    plistDict& events = root.child("Events");
    for (int i = 0; i < 3; ++i) {
        events.AppendDict();
        // The dictionary just appended is the last element: in the third round count() is 3 and
        // the index is 2.
        plistDict& event = events.index(events.count() - 1);
        event.SetString("comment", i == 1 ? "payment" : "lease");
        event.SetReal("amount", 1000.5 * i);
        event.AddArray("steps");
        // Each "steps" array holds the integer i and then an empty array, which puts an array
        // directly inside an array, two levels below "Events".
        event.child("steps").AppendInteger(i);
        event.child("steps").AppendArray();
    }
    // The fourth element, at index 3, is of another type than the three before it. Tests below
    // rely on the count of 4 and on the name "3".
    events.AppendString("last");
}

} // namespace

TEST(PlistXmlWriter, WritesTheRateAndNamesExampleLineForLine)
{
    plist doc;
    PlistTest::FillRateAndNames(doc.root());
    // Written puts out the root's entries without the <dict> around them, at one tab, the depth
    // they have in a whole file.
    EXPECT_EQ(Written(doc.root()),
              "\t<key>Rate</key>\n"
              "\t<real>7.5</real>\n"
              "\t<key>Names</key>\n"
              "\t<array>\n"
              "\t\t<string>a&lt;b</string>\n"
              "\t\t<string>c</string>\n"
              "\t</array>\n");
}

TEST(PlistXmlWriter, WritesEachKindOfEntryInItsShape)
{
    plist doc;
    plistDict& root = doc.root();
    // The call is made for its effect: the empty dictionary it creates is written as <dict/>,
    // without an opening and a closing line.
    root.child("Empty");
    root.AddArray("None");
    // The payload stands on a line of its own at the same depth as the <data> tags, not one tab
    // deeper like the entries of a dictionary.
    root.SetData("Blob", "AAEC");
    root.SetBoolean("Yes", true);
    root.child("Deeper").child("Deepest").SetInteger("n", 1);
    EXPECT_EQ(Written(root),
              "\t<key>Empty</key>\n"
              "\t<dict/>\n"
              "\t<key>None</key>\n"
              "\t<array/>\n"
              "\t<key>Blob</key>\n"
              "\t<data>\n"
              "\tAAEC\n"
              "\t</data>\n"
              "\t<key>Yes</key>\n"
              "\t<true/>\n"
              "\t<key>Deeper</key>\n"
              "\t<dict>\n"
              "\t\t<key>Deepest</key>\n"
              "\t\t<dict>\n"
              "\t\t\t<key>n</key>\n"
              "\t\t\t<integer>1</integer>\n"
              "\t\t</dict>\n"
              "\t</dict>\n");
    // A node without entries writes nothing, since its own tags are not part of what Write puts
    // out for it.
    plistDict empty;
    EXPECT_EQ(Written(empty), "");
}

// Comparing the two written texts covers types, order and nesting at once. The single lookups
// after it guard against an error that writer and reader share, which would leave the texts equal
// and the values wrong.
TEST(PlistXmlWriter, WriteReadWriteIsByteIdentical)
{
    plist first;
    FillRichTree(first.root());
    const std::string written = Written(first.root());
    plist second;
    // The closing tags are added by hand because Written gives the entries alone.
    ASSERT_TRUE(ReadTree(second, written + "</dict>\n</plist>\n"));
    EXPECT_EQ(Written(second.root()), written);
    EXPECT_EQ(second.root().GetString("line\nkey"), "x\r\ny\rz\n");
    EXPECT_EQ(second.root().GetString("a<b>&c"), "x < y && y > z");
    EXPECT_EQ(second.root().GetString("tab\tkey"), "\tleading tab");
    EXPECT_EQ(second.root().GetString("quotes"), "\"q\" 'a' &amp; literal");
    EXPECT_EQ(second.root().GetReal("third"), 1.0 / 3.0);
    EXPECT_EQ(second.root().child("Events").index(1).GetString("comment"), "payment");
    // An array element can be reached by its index written as a decimal name, here "3" for the
    // string after the three dictionaries.
    EXPECT_EQ(second.root().child("Events").GetString("3"), "last");
}

TEST(PlistXmlWriter, WritesNoCharacterThatXmlForbids)
{
    plist first;
    // The literal is split after each escape because a hex escape takes in every hex digit that
    // follows: "\x01b" would be the single character 1B, not 01 and then "b".
    first.root().SetString("control",
                           "a\x01"
                           "b\x1F"
                           "c");
    // 8E is a UTF-8 continuation byte with no lead byte before it. It is written as U+FFFD, the
    // bytes EF BF BD, which the last check reads back.
    first.root().SetString("not utf-8", "Mac\x8E");
    const std::string written = Written(first.root());
    EXPECT_NE(written.find("<string>abc</string>"), std::string::npos);
    plist second;
    // No closing tag is added here: the root's entries may end with the text.
    ReadTree(second, written);
    EXPECT_EQ(Written(second.root()), written); // stable from the first write on
    EXPECT_EQ(second.root().GetString("not utf-8"), "Mac\xEF\xBF\xBD");
}

TEST(PlistXmlWriter, LibplistAcceptsWhatTheWriterWrites)
{
    plist doc;
    FillRichTree(doc.root());
    // The rich tree has no date of its own, only a string that looks like one, so a real one is
    // added for libplist to judge.
    doc.root().SetDate("when", DateValue(3000000000.0));
    // XmlText gives the whole file with its header and root element, which libplist needs; the
    // entries from Written alone would not do.
    plist_t parsed = LibplistParse(doc.XmlText());
    ASSERT_NE(parsed, nullptr);
    EXPECT_EQ(LibplistString(parsed, "a<b>&c"), "x < y && y > z");
    EXPECT_EQ(LibplistString(parsed, "line\nkey"), "x\r\ny\rz\n");
    EXPECT_EQ(LibplistString(parsed, "tab\tkey"), "\tleading tab");
    EXPECT_EQ(LibplistString(parsed, "blanks"), "  lead and trail  ");
    EXPECT_EQ(LibplistString(parsed, "quotes"), "\"q\" 'a' &amp; literal");
    plist_t events = plist_dict_get_item(parsed, "Events");
    ASSERT_NE(events, nullptr);
    // Three dictionaries and the string "last".
    EXPECT_EQ(plist_array_get_size(events), 4u);
    plist_free(parsed);

    // A list without entries still has to be a complete document that libplist takes, although its
    // root writes no entry lines.
    plist empty;
    parsed = LibplistParse(empty.XmlText());
    EXPECT_NE(parsed, nullptr);
    plist_free(parsed);
}

TEST(PlistXmlReader, ReadsWhatOtherWritersProduce)
{
    struct Case
    {
        const char* what;
        // The root's entries as another program might lay them out; the root's closing tag may be
        // left off.
        std::string body;
        // What Written must give for the tree that was read, in the writer's own layout.
        std::string tree;
    };
    // Some outcomes are easy to take for mistakes. Of the <boolean> texts, "TRUE" counts as true
    // in capitals too, while "yes" reads as false. Repeated keys are all kept in their order, "a"
    // beside "A" and both "s" dictionaries, neither merged nor replaced. Known tags in capitals
    // come out in small letters, but an unknown name such as Color-Name keeps its spelling.
    // Entries after the </dict> that ends the root are not read, and reading still succeeds.
    const Case cases[] = {
        {"two elements on one line", "<key>a</key><string>x</string>",
         "\t<key>a</key>\n\t<string>x</string>\n"},
        {"an empty dictionary after its key", "<key>a</key><dict/>", "\t<key>a</key>\n\t<dict/>\n"},
        {"an empty string element", "<key>a</key>\n<string/>\n<key>b</key>\n<integer>2</integer>",
         "\t<key>a</key>\n\t<string></string>\n\t<key>b</key>\n\t<integer>2</integer>\n"},
        {"a value over three lines", "<key>m</key>\n<string>ab\n\t\tcd\nef</string>",
         "\t<key>m</key>\n\t<string>ab\n\t\tcd\nef</string>\n"},
        // Written back untouched, as it was laid out.
        {"data over several lines", "<key>d</key>\n<data>\n\tAAEC\n\tAwQF\n</data>",
         "\t<key>d</key>\n\t<data>\n\tAAEC\n\tAwQF\n</data>\n"},
        {"booleans",
         "<key>t</key><true/><key>f</key><false/><key>y</key><boolean>yes</boolean>"
         "<key>z</key><boolean>TRUE</boolean>",
         "\t<key>t</key>\n\t<true/>\n\t<key>f</key>\n\t<false/>\n\t<key>y</key>\n\t<false/>\n"
         "\t<key>z</key>\n\t<true/>\n"},
        {"a repeated key",
         "<key>a</key><string>1</string><key>A</key><integer>2</integer>"
         "<key>s</key><dict><key>x</key><true/></dict>"
         "<key>s</key><dict><key>y</key><false/></dict>",
         "\t<key>a</key>\n\t<string>1</string>\n\t<key>A</key>\n\t<integer>2</integer>\n"
         "\t<key>s</key>\n\t<dict>\n"
         "\t\t<key>x</key>\n\t\t<true/>\n\t</dict>\n\t<key>s</key>\n\t<dict>\n"
         "\t\t<key>y</key>\n\t\t<false/>\n\t</dict>\n"},
        {"a closing tag sharing the line of an element",
         "<key>s</key>\n<dict>\n<key>x</key><string>in</string></dict>\n<key>after</"
         "key><string>out</string>",
         "\t<key>s</key>\n\t<dict>\n\t\t<key>x</key>\n\t\t<string>in</string>\n\t</dict>\n"
         "\t<key>after</key>\n\t<string>out</string>\n"},
        {"a blank line in an array",
         "<key>l</key>\n<array>\n<string>0</string>\n\n  \n<string>1</string>\n</array>",
         "\t<key>l</key>\n\t<array>\n\t\t<string>0</string>\n\t\t<string>1</string>\n\t</array>\n"},
        {"indentation by blanks", "    <key>a</key>\n    <string>x</string>",
         "\t<key>a</key>\n\t<string>x</string>\n"},
        {"comments and declarations",
         "<!-- one --><key>a</key><!-- two\nlines --><?pi x?><string>x</string>",
         "\t<key>a</key>\n\t<string>x</string>\n"},
        {"tags in capitals", "<KEY>a</KEY><STRING>x</STRING><Key>b</Key><Real>1.5</Real>",
         "\t<key>a</key>\n\t<string>x</string>\n\t<key>b</key>\n\t<real>1.5</real>\n"},
        {"entities in keys and values", "<key>&lt;k&gt;</key><string>&amp;&#9;</string>",
         "\t<key>&lt;k&gt;</key>\n\t<string>&amp;&#9;</string>\n"},
        {"an element of another name keeps it", "<key>u</key><foo>bar</foo>",
         "\t<key>u</key>\n\t<foo>bar</foo>\n"},
        {"another name in capitals and with entities",
         "<key>u</key><Color-Name>a &amp; &lt;b&gt;</Color-Name>",
         "\t<key>u</key>\n\t<Color-Name>a &amp; &lt;b&gt;</Color-Name>\n"},
        {"the end of the root",
         "<key>a</key><integer>1</integer>\n</dict>\n<key>b</key><integer>2</integer>",
         "\t<key>a</key>\n\t<integer>1</integer>\n"},
        {"CR and CRLF inside the body",
         "<key>a</key>\r<string>x</string>\r\n<key>b</key>\r\n<true/>",
         "\t<key>a</key>\n\t<string>x</string>\n\t<key>b</key>\n\t<true/>\n"},
        {"a tag over two lines", "<key>a</key><string\n  >x</string\n>",
         "\t<key>a</key>\n\t<string>x</string>\n"},
    };
    for (const auto& c : cases) {
        plist doc;
        EXPECT_TRUE(ReadTree(doc, c.body)) << c.what;
        EXPECT_EQ(Written(doc.root()), c.tree) << c.what;
        // Lenient reading must leave no error behind, so the flag is checked apart from the return
        // value.
        EXPECT_FALSE(doc.error) << c.what;
    }

    // What other writers produce that is not well formed is refused with its
    // reason, where it was once read in part: a closing tag that closes
    // nothing (it could as well end the dictionary early), a value before
    // any key, a value never closed, a <plist> element inside the root.
    const std::pair<const char*, const char*> refused[] = {
        {"<key>a</key></string></array><string>x</string>",
         "the closing tag </string> on line 1 does not close the <dict> opened on line 1"},
        {"<string>orphan</string>", "the <string> on line 1 has no key"},
        {"<key>a</key><string>abc\n<key>b</key><string>x</string>",
         "the <key> on line 2 stands inside the <string> opened on line 1, which holds text only"},
        {"<key>s</key><dict><key>a</key><string>abc <x>\n</dict><key>b</key><true/>",
         "the <x> on line 1 stands inside the <string> opened on line 1, which holds text only"},
        {"<key>a</key><array><string>e</string><key>k</key></array>",
         "a key stands on line 1 in the <array> opened on line 1, where only values may stand"},
        {"<plist version=\"1.0\"><key>a</key><integer>1</integer></plist>",
         "a <plist> element stands on line 1, inside the <dict> opened on line 1"},
        {"<key>a</key><stri\n<string>x</string>", "the tag \"<string>\" on line 2 is not well-formed"},
    };
    for (const auto& [body, reason] : refused) {
        plist doc;
        EXPECT_FALSE(ReadTree(doc, body)) << body;
        EXPECT_TRUE(doc.error) << body;
        EXPECT_EQ(doc.errorMessage, reason) << body;
    }
}

// A "<" inside a key's or value's text starts markup: before the element's
// own closing tag it leaves the element unclosed, and the list is refused
// with that reason (once the text ran to its closing tag, taking the tag in).
// Brackets written as entities, and a comment, are text.
TEST(PlistXmlReader, AValueHoldingMarkupBeforeItsClosingTagIsRefused)
{
    // Opening tags, empty and self-closing tags, closing tags of another name and a bare "<",
    // inside strings, an integer, an element of an unknown name and a key.
    const char* const refused[] = {
        "<string>Smith <Co></string>",
        "<string>a < b</string>",
        "<string><</string>",
        "<string>a <> b</string>",
        "<string>a </ b</string>",
        "<string>x</Co>y</string>",
        "<string>1 </integer> 2</string>",
        "<string>a <b/> c</STRING >",
        "<string>two <Co\nlines></string>",
        "<integer>5 <Co></integer>",
        "<Co>a <b></Co>",
        "<key>Smith <Co></key><string>x</string>",
    };
    for (const char* element : refused) {
        SCOPED_TRACE(element);
        plist doc;
        // An element that is itself a key stands as it is; the others get the key "k" before them,
        // since without one they would be refused for the missing key and the markup would never
        // be tested.
        const std::string body =
            std::string(element).rfind("<key>", 0) == 0 ? element : std::string("<key>k</key>") + element;
        EXPECT_FALSE(ReadTree(doc, body + "\n</dict>\n"));
        EXPECT_TRUE(doc.error);
        // The reasons differ from case to case, so the check asks only that the message names a
        // line.
        EXPECT_NE(doc.errorMessage.find(" on line "), std::string::npos) << doc.errorMessage;
    }

    struct Case
    {
        const char* element; // the element under the key "k"
        // The element's name as GetType gives it; "Co" keeps its capital.
        const char* type;
        // The text with its entities decoded and its comments dropped.
        const char* value;
        const char* written; // the value as a save writes it untouched: as read
    };
    // In the second case the comment goes but the blanks on both sides stay, so the value is "a
    // c" with two blanks. In the third, the blank in "</string >" is no part of the text and is
    // not written back. A bare ">" is allowed in text and, in an untouched value, is not turned
    // into "&gt;".
    const Case read[] = {
        {"<string>Smith &lt;Co&gt;</string>", "string", "Smith <Co>", "Smith &lt;Co&gt;"},
        {"<string>a <!-- b --> c</string>", "string", "a  c", "a <!-- b --> c"},
        {"<string>a > b</string >", "string", "a > b", "a > b"},
        {"<Co>a &lt;b></Co>", "Co", "a <b>", "a &lt;b>"},
    };
    for (const Case& c : read) {
        plist doc;
        ASSERT_TRUE(ReadTree(doc, std::string("<key>k</key>") + c.element + "\n</dict>\n"))
            << c.element;
        EXPECT_FALSE(doc.error) << c.element;
        // One entry: nothing inside the value was taken for an element of its own.
        EXPECT_EQ(doc.root().count(), 1) << c.element;
        EXPECT_EQ(doc.root().GetType("k"), c.type) << c.element;
        EXPECT_EQ(doc.root().GetValue("k"), c.value) << c.element;

        // An untouched value is written as it was read, and what was
        // written reads back the same: reader and writer agree.
        const std::string type(c.type);
        const std::string written = Written(doc.root());
        EXPECT_EQ(written, "\t<key>k</key>\n\t<" + type + ">" + c.written + "</" + type + ">\n");
        // Reading the written text again shows that keeping the original spelling does not change
        // the type or the value.
        plist again;
        ASSERT_TRUE(ReadTree(again, written + "</dict>\n")) << written;
        EXPECT_EQ(again.root().GetType("k"), c.type) << written;
        EXPECT_EQ(again.root().GetValue("k"), c.value) << written;
    }
}

TEST(PlistXmlReader, AKeyHoldingBracketsAsEntitiesReadsAndIsWrittenBack)
{
    plist doc;
    ASSERT_TRUE(ReadTree(doc, "<key>Smith &lt;Co&gt;</key><string>x</string>\n"
                              "<key>a&lt;b</key><true/>\n</dict>\n"));
    EXPECT_EQ(doc.root().count(), 2);
    // Lookups use the decoded key, with real brackets.
    EXPECT_EQ(doc.root().GetString("Smith <Co>"), "x");
    EXPECT_TRUE(doc.root().GetBoolean("a<b", false));
    plist again;
    // Decoded keys have to be escaped again on writing; a raw "<" in a key would make the second
    // read fail.
    ASSERT_TRUE(ReadTree(again, Written(doc.root()) + "</dict>\n"));
    EXPECT_EQ(again.root().GetString("Smith <Co>"), "x");
    EXPECT_TRUE(again.root().GetBoolean("a<b", false));
}

TEST(PlistXmlReader, NumbersArrayElementsInOrderAndBuildsTheTree)
{
    plist doc;
    // Four elements of different kinds: a dictionary with an entry, a string, an empty array and
    // an empty dictionary.
    ReadTree(doc,
             "<key>Events</key>\n<array>\n\t<dict>\n\t\t<key>id</key>\n\t\t<integer>1</integer>\n"
             "\t</dict>\n\t<string>s</string>\n\t<array/>\n\t<dict/>\n</array>\n</dict>\n");
    plistDict& events = doc.root().child("Events");
    ASSERT_TRUE(events.isArray());
    EXPECT_EQ(events.count(), 4);
    // Here indexOf() gives the index of the last element, one less than the count of 4.
    EXPECT_EQ(events.indexOf(), 3);
    EXPECT_EQ(events.index(0).GetInteger("id"), 1);
    // Elements carry no key in the text; the reader names them by their index, which is why
    // GetString("1") and GetType("3") find them below.
    EXPECT_EQ(events.index(0).name(), "0");
    // The links upward are compared as addresses: the parent is the array node itself, and
    // rootClass() is the document that was handed to Load.
    EXPECT_EQ(events.index(0).parent(), &events);
    EXPECT_EQ(events.index(0).rootClass(), &doc);
    EXPECT_EQ(events.GetString("1"), "s");
    EXPECT_TRUE(events.index(2).isArray());
    EXPECT_EQ(events.GetType("3"), "dict");
}

TEST(PlistXmlReader, StopsAtTwoHundredLevelsOfNesting)
{
    // Builds `levels` arrays inside one another around a string, then one more entry behind them.
    // That last entry can be read only if the reader has come back up to the root through every
    // closing tag.
    const auto nested = [](int levels) {
        std::string body = "<key>deep</key>";
        for (int i = 0; i < levels; ++i)
            body += "<array>";
        body += "<string>bottom</string>";
        for (int i = 0; i < levels; ++i)
            body += "</array>";
        return body + "\n<key>after</key><true/>\n</dict>\n";
    };
    plist fits;
    // The root is level 1, so 199 arrays reach level 200.
    EXPECT_TRUE(ReadTree(fits, nested(PlistXmlReader::kMaxDepth - 1)));
    EXPECT_FALSE(fits.error);
    EXPECT_TRUE(fits.root().GetBoolean("after", false));

    plist tooDeep;
    // One array more than above: with the root as level 1, the innermost array would be level 201.
    EXPECT_FALSE(ReadTree(tooDeep, nested(PlistXmlReader::kMaxDepth)));
    EXPECT_TRUE(tooDeep.error);
    // The limit is spelled out in this text, so a change of kMaxDepth has to be carried over to
    // the expected message.
    EXPECT_EQ(tooDeep.errorMessage, "Nesting deeper than 200 levels");
}

// A node's entries may end with their text, where the node's closing tag
// would stand; a nested node the text leaves open is refused.
TEST(PlistXmlReader, AStreamThatEndsInsideANestedNodeIsRefused)
{
    plist whole;
    // The body ends without </dict>, and this is accepted for the root alone.
    EXPECT_TRUE(ReadTree(whole, "<key>a</key><integer>1</integer>\n"));
    EXPECT_EQ(whole.root().GetInteger("a"), 1);

    plist doc;
    EXPECT_FALSE(ReadTree(doc,
                          "<key>a</key><integer>1</integer>\n<key>s</key>\n<dict>\n"
                          "<key>x</key><string>in</string>\n<key>l</key><array><string>e</string>"));
    EXPECT_TRUE(doc.error);
    EXPECT_EQ(doc.errorMessage, "the file ends on line 5 before the <array> opened on line 5 is closed");
}

TEST(PlistXmlReader, BracketsToCodeAndBack)
{
    // Each character is coded once: the "&" of a fresh "&lt;" must not be coded again into
    // "&amp;lt;".
    EXPECT_EQ(plistDict::BracketsToCode("a<b>c&d"), "a&lt;b&gt;c&amp;d");
    // A "&" that begins no entity stays as it is, so decoding accepts more than coding produces;
    // coding the result would turn that "&" into "&amp;".
    EXPECT_EQ(plistDict::CodeToBrackets("a&lt;b&gt;c&amp;d & e"), "a<b>c&d & e");
}
