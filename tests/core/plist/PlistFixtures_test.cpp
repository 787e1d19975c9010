// The fixture corpus: every file loads, without a crash, into the tree it
// describes, and what our writer makes of it reads back the same and is
// accepted by libplist.
#include "support/PlistTestSupport.h"

#include "core/plist/plist.h"

#include <gtest/gtest.h>
#include <plist/plist.h>

#include <sstream>

using namespace PlistTest;

namespace {

// Writes the root's entries alone, without header or closing lines, so that two documents are
// compared by their trees.
std::string Body(const plist& doc)
{
    std::ostringstream out;
    doc.root().Write(out, 1);
    return out.str();
}

// The answer is whether libplist built a tree, not its return code: parsed starts as null and
// stays null when the text is refused.
bool LibplistAccepts(const std::string& xml)
{
    plist_t parsed = nullptr;
    plist_from_xml(xml.data(), static_cast<uint32_t>(xml.size()), &parsed);
    plist_free(parsed);
    return parsed != nullptr;
}

// Saves a copy of `doc` and checks the copy: byte-identical on a second
// round, and readable by libplist.
void ExpectStableCopy(plist& doc, const std::string& name)
{
    TempFolder dir;
    // Sends the save to the temporary folder, away from the fixture the document was read from.
    // The caller's document keeps this path afterwards.
    doc.savePath = dir / "copy.plist";
    ASSERT_TRUE(doc.Save()) << name << ": " << doc.errorMessage;
    // Read before the second save, because again writes to the path it was loaded from and so
    // replaces this very file.
    const std::string first = ReadFile(doc.savePath);
    EXPECT_TRUE(LibplistAccepts(first)) << name;
    plist again(doc.savePath);
    EXPECT_FALSE(again.error) << name;
    EXPECT_TRUE(again.Save()) << name;
    EXPECT_EQ(ReadFile(again.savePath), first) << name;
}

} // namespace

TEST(PlistFixtures, TheWriterExampleIsReproducedByteForByte)
{
    plist made;
    PlistTest::FillRateAndNames(made.root());
    TempFolder dir;
    made.savePath = dir / "example.plist";
    ASSERT_TRUE(made.Save());
    EXPECT_EQ(ReadFile(made.savePath), ReadFile(Fixture("writer-example.plist")));

    // Reading the fixture shows that its bytes also mean what was put in. Elements of an array are
    // looked up by their position written as text, "0" being the first.
    plist read(Fixture("writer-example.plist"));
    EXPECT_FALSE(read.error);
    EXPECT_EQ(read.root().GetReal("Rate"), 7.5);
    EXPECT_EQ(read.root().child("Names").GetString("0"), "a<b");
    ExpectStableCopy(read, "writer-example");
}

TEST(PlistFixtures, EntitiesAreDecodedAndABareAmpersandKept)
{
    plist doc(Fixture("entities.plist"));
    EXPECT_FALSE(doc.error);
    plistDict& root = doc.root();
    // Entities are decoded in keys as well as in values, so a lookup has to use the decoded key.
    EXPECT_EQ(root.EntryAt(0).key, "Fish & Chips");
    EXPECT_EQ(root.GetString("Fish & Chips"), "salt & vinegar");
    EXPECT_EQ(root.GetString("Markup"), "<b> \"bold\" 'x'");
    // "&#X41;" is no character reference (XML's is "&#x41;"): its "&" is
    // bare, the character itself.
    EXPECT_EQ(root.GetString("Numeric"),
              "caf\xC3\xA9 \xE2\x82\xAC"
              "5 &#X41;");
    EXPECT_EQ(root.GetString("Older"), "Smith & Sons");
    ExpectStableCopy(doc, "entities");
}

TEST(PlistFixtures, AnEntityNoDocumentDefinesOrAnInvalidCharacterIsRefused)
{
    // The name nbsp is HTML's; XML itself defines just amp, lt, gt, quot and apos. The numbers are
    // a surrogate, two control characters and a noncharacter, none of which XML 1.0 allows even as
    // a reference.
    const std::pair<const char*, const char*> cases[] = {
        {"&nbsp;", "the entity \"&nbsp;\" on line 5 is not defined"},
        {"a&#xD800;b", "the character reference \"&#xD800;\" on line 5 names a character that XML does not allow"},
        {"a&#0;b", "the character reference \"&#0;\" on line 5 names a character that XML does not allow"},
        {"a&#1;b", "the character reference \"&#1;\" on line 5 names a character that XML does not allow"},
        {"a&#xFFFE;b", "the character reference \"&#xFFFE;\" on line 5 names a character that XML does not allow"},
    };
    for (const auto& [text, reason] : cases) {
        SCOPED_TRACE(text);
        TempFolder dir;
        const fs::path file = dir / "refused.plist";
        WriteFile(file, std::string("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                                    "<!DOCTYPE plist PUBLIC \"-//Apple//DTD PLIST 1.0//EN\" "
                                    "\"http://www.apple.com/DTDs/PropertyList-1.0.dtd\">\n"
                                    "<plist version=\"1.0\">\n<dict>\n\t<key>Title</key><string>") +
                      text + "</string>\n</dict>\n</plist>\n");
        plist doc(file);
        EXPECT_TRUE(doc.malformed);
        EXPECT_EQ(doc.errorMessage, reason);
        EXPECT_EQ(doc.root().count(), 0);
    }
}

// The files' line ends lay out their structure, and a text that runs over
// lines keeps the ones it holds as they stand, with the tab that starts its
// second line.
TEST(PlistFixtures, CarriageReturnAndCrlfFilesReadAsTheirLineFeedTwin)
{
    const struct
    {
        const char* name;
        const char* note;
    } files[] = {{"cr-lines.plist", "first\n\tsecond"}, {"crlf-lines.plist", "first\n\tsecond"}};
    for (const auto& [name, note] : files) {
        plist doc(Fixture(name));
        EXPECT_FALSE(doc.error) << name;
        // A CR LF pair counts as one line end, so both files give the same four header lines.
        EXPECT_EQ(doc.headers().size(), 4u) << name;
        EXPECT_EQ(doc.headers().back(), "<dict>") << name;
        plistDict& root = doc.root();
        EXPECT_EQ(root.GetString("Title"), "Lease") << name;
        EXPECT_EQ(root.child("Rates").count(), 2) << name;
        EXPECT_EQ(root.child("Rates").GetReal("1"), 8.25) << name;
        EXPECT_EQ(root.GetString("Note"), note) << name;
        EXPECT_TRUE(root.GetBoolean("Done", false)) << name;
        ExpectStableCopy(doc, name);
    }
    // Both read as one tree; each untouched note keeps its own bytes.
    plist cr(Fixture("cr-lines.plist"));
    plist crlf(Fixture("crlf-lines.plist"));
    // Left alone, one note would be written with CR and the other with CR LF, and the bodies would
    // differ there. A value set anew drops the bytes kept from the file, which leaves the trees to
    // compare.
    cr.root().SetString("Note", "first");
    crlf.root().SetString("Note", "first");
    EXPECT_EQ(Body(cr), Body(crlf));
}

TEST(PlistFixtures, EmptyElementsAreEmptyValues)
{
    plist doc(Fixture("empty-elements.plist"));
    EXPECT_FALSE(doc.error);
    plistDict& root = doc.root();
    EXPECT_EQ(root.count(), 6);
    EXPECT_EQ(root.GetType("Name"), "string");
    EXPECT_EQ(root.GetString("Name"), "");
    EXPECT_EQ(root.GetType("Count"), "integer");
    // The fallback of 9 is not used: the key is there, and its empty integer reads as 0.
    EXPECT_EQ(root.GetInteger("Count", 9), 0);
    EXPECT_EQ(root.GetType("Blob"), "data");
    EXPECT_EQ(root.GetData("Blob"), "");
    EXPECT_EQ(root.GetType("Section"), "dict");
    EXPECT_EQ(root.child("Section").count(), 0);
    EXPECT_TRUE(root.child("List").isArray());
    // An empty element taken for an opening tag could swallow what follows, so this key shows that
    // reading went on in the right place.
    EXPECT_EQ(root.GetString("After"), "still read");
    ExpectStableCopy(doc, "empty-elements");
}

TEST(PlistFixtures, ABlankLineInAnArrayLeavesNoGap)
{
    plist doc(Fixture("blank-line-in-array.plist"));
    EXPECT_FALSE(doc.error);
    plistDict& items = doc.root().child("Items");
    // Elements are keyed by position, so a blank line taken for an element would raise the count
    // to 4 and move the later texts one key on.
    EXPECT_EQ(items.count(), 3);
    EXPECT_EQ(items.GetString("0"), "zero");
    EXPECT_EQ(items.GetString("1"), "one");
    EXPECT_EQ(items.GetString("2"), "two");
    EXPECT_EQ(doc.root().GetInteger("Tail"), 3);
    ExpectStableCopy(doc, "blank-line-in-array");
}

TEST(PlistFixtures, APlainValueWhereASectionIsExpected)
{
    plist doc(Fixture("value-for-dict.plist"));
    EXPECT_FALSE(doc.error);
    // Asking for a node where a plain value stands records an error on the document, yet still
    // returns a node that can be used.
    plistDict& section = doc.root().child("LeaseData");
    EXPECT_TRUE(doc.error);
    EXPECT_EQ(doc.errorMessage, "Child exists: LeaseData already exists");
    // A reader that goes on regardless gets defaults, and nothing breaks.
    EXPECT_EQ(section.GetDouble("Rate", 7.5), 7.5);
    EXPECT_EQ(section.child("Deeper").GetInteger("n", 3), 3);
    // The fallback is false, so true has to come from the file: another section stays readable
    // after the error.
    EXPECT_TRUE(doc.root().child("Printing").GetBoolean("Title", false));
    const std::string body = Body(doc);
    EXPECT_NE(body.find("<string>not a section</string>"), std::string::npos);
    EXPECT_EQ(body.find("Rate"), std::string::npos);
    // The error recorded by child does not stop a save, unlike the failed read of the deeply
    // nested file.
    ExpectStableCopy(doc, "value-for-dict");
}

TEST(PlistFixtures, TenThousandLevelsOfNestingStopTheRead)
{
    const fs::path source = Fixture("deep-nesting.plist");
    TempFolder dir;
    const fs::path file = dir / "deep.plist";
    // Works on a copy, since the test calls Save on the path it read.
    fs::copy_file(source, file);
    plist doc(file);
    EXPECT_TRUE(doc.error);
    EXPECT_EQ(doc.errorMessage, "Nesting deeper than 200 levels in " + file.string());
    EXPECT_EQ(doc.root().count(), 0);
    // The refused read left an empty root, and writing that would wipe out the file's content.
    // Save fails instead, and the bytes stay as they were.
    EXPECT_FALSE(doc.Save());
    EXPECT_EQ(ReadFile(file), ReadFile(source));
}

TEST(PlistFixtures, TruncatedFiles)
{
    // A file cut short is refused with where it ends: nothing is read in
    // part.
    plist header(Fixture("truncated-header.plist"));
    EXPECT_TRUE(header.malformed);
    EXPECT_EQ(header.errorMessage, "the tag \"<pli\" opened on line 3 is not closed");
    EXPECT_EQ(header.root().count(), 0);

    plist body(Fixture("truncated-body.plist"));
    EXPECT_TRUE(body.malformed);
    EXPECT_EQ(body.errorMessage, "the file ends on line 12 before the <string> opened on line 12 is closed");
    EXPECT_EQ(body.root().count(), 0);
}

TEST(PlistFixtures, AnotherWritersLayout)
{
    plist doc(Fixture("other-writer.plist"));
    EXPECT_FALSE(doc.error);
    plistDict& root = doc.root();
    EXPECT_EQ(root.count(), 4);
    EXPECT_EQ(root.GetString("a"), "x");
    EXPECT_EQ(root.GetInteger("b"), 2);
    EXPECT_FALSE(root.child("c").GetBoolean("d", true));
    EXPECT_EQ(root.GetReal("e"), 1.5);
    ExpectStableCopy(doc, "other-writer");
}

TEST(PlistFixtures, DatesDataAndElementsOfOtherNamesKeepTheirTags)
{
    const fs::path source = Fixture("other-types.plist");
    plist doc(source);
    EXPECT_FALSE(doc.error);
    plistDict& root = doc.root();
    plistDict& marks = root.child("Marks");
    struct Case
    {
        // Points into doc, so that one table covers entries of the root and of the array Marks,
        // whose keys are positions.
        plistDict* node;
        const char* key;
        const char* type;
        const char* text;
    };
    // An element of another name, such as color, note or uid, has that name as its type, and
    // entities in its text are decoded.
    const Case cases[] = {
        {&root, "Created", "date", "2010-03-05T12:30:00Z"},
        {&root, "Icon", "data", "AAECAwQF"},
        {&root, "Shade", "color", "0.5 0.25 1 & more"},
        {&root, "Empty", "note", ""},
        {&marks, "0", "date", "2012-01-31T00:00:00Z"},
        {&marks, "1", "uid", "7"},
        {&marks, "2", "string", "plain"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.node->GetType(c.key), c.type) << c.key;
        EXPECT_EQ(c.node->GetValue(c.key), c.text) << c.key;
    }

    // Saved untouched, the file comes back byte for byte, every tag kept.
    TempFolder dir;
    doc.savePath = dir / "copy.plist";
    ASSERT_TRUE(doc.Save()) << doc.errorMessage;
    EXPECT_EQ(ReadFile(doc.savePath), ReadFile(source));
    plist again(doc.savePath);
    EXPECT_FALSE(again.error);
    EXPECT_EQ(Body(again), Body(doc));
}
