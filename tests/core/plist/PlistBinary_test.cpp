// Binary property lists: made by libplist here, read into the tree in
// memory, and written back as binary when saved to their own path.
#include "support/BinaryPlistBuilder.h"
#include "support/PatchedBinaryList.h"
#include "support/PlistTestSupport.h"
#include "support/RefusedPlist.h"

#include "core/plist/PlistBinary.h"
#include "core/plist/plist.h"

#include <gtest/gtest.h>
#include <plist/plist.h>

#include <bit>
#include <cstdint>
#include <cstdlib>
#include <vector>

using namespace PlistTest;

namespace {

// 2009-01-05T08:03:09Z in seconds since 1 January 2001.
constexpr int32_t kWhen = 252835389;

std::string Bytes(plist_t node, bool binary)
{
    char* out = nullptr;
    uint32_t length = 0;
    if (binary)
        plist_to_bin(node, &out, &length);
    else
        plist_to_xml(node, &out, &length);
    std::string bytes(out, length);
    std::free(out);
    return bytes;
}

// A binary document with every type libplist writes.
plist_t MakeDocument()
{
    plist_t root = plist_new_dict();
    plist_dict_set_item(root, "Title",
                        plist_new_string("Lease\nwith a note\r\n\tand tabs & <marks>"));
    plist_dict_set_item(root, "Count", plist_new_uint(42));
    plist_dict_set_item(root, "Negative", plist_new_uint(static_cast<uint64_t>(-5)));
    plist_dict_set_item(root, "Rate", plist_new_real(7.125));
    plist_dict_set_item(root, "Third", plist_new_real(1.0 / 3.0));
    plist_dict_set_item(root, "Done", plist_new_bool(1));
    plist_dict_set_item(root, "When", plist_new_date(kWhen, 0));
    std::string blob;
    for (int i = 0; i < 256; ++i)
        blob += static_cast<char>(i);
    plist_dict_set_item(root, "Blob", plist_new_data(blob.data(), blob.size()));
    plist_t events = plist_new_array();
    for (uint64_t id = 1; id <= 2; ++id) {
        plist_t event = plist_new_dict();
        plist_dict_set_item(event, "id", plist_new_uint(id));
        plist_array_append_item(events, event);
    }
    plist_array_append_item(events, plist_new_string("tail"));
    plist_dict_set_item(root, "Events", events);
    plist_dict_set_item(root, "Empty", plist_new_dict());
    return root;
}

class PlistBinaryTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        document = MakeDocument();
        WriteFile(file, Bytes(document, true));
    }
    void TearDown() override { plist_free(document); }

    TempFolder dir;
    fs::path file = dir / "document.plist";
    plist_t document = nullptr;
};

} // namespace

TEST_F(PlistBinaryTest, LoadsIntoTheTreeTheFileDescribes)
{
    plist doc(file);
    EXPECT_FALSE(doc.error) << doc.errorMessage;
    EXPECT_TRUE(doc.isBinary);
    EXPECT_EQ(doc.org, file);
    EXPECT_EQ(doc.savePath, file);
    plistDict& root = doc.root();
    EXPECT_EQ(root.GetString("Title"), "Lease\nwith a note\r\n\tand tabs & <marks>");
    EXPECT_EQ(root.GetInteger("Count"), 42);
    EXPECT_EQ(root.GetInteger("Negative"), -5);
    EXPECT_EQ(root.GetReal("Rate"), 7.125);
    EXPECT_EQ(root.GetReal("Third"), 1.0 / 3.0);
    EXPECT_TRUE(root.GetBoolean("Done", false));
    EXPECT_EQ(root.GetString("When"), "2009-01-05T08:03:09Z");
    EXPECT_EQ(root.GetType("Blob"), "data");
    EXPECT_EQ(root.GetData("Blob").substr(0, 8), "AAECAwQF");
    EXPECT_EQ(root.child("Events").count(), 3);
    EXPECT_EQ(root.child("Events").index(1).GetInteger("id"), 2);
    EXPECT_EQ(root.child("Events").GetString("2"), "tail");
    EXPECT_EQ(root.GetType("Empty"), "dict");
    EXPECT_EQ(doc.headers(), plist::DefaultHeaders());
    EXPECT_EQ(Listing(dir.path()), "document.plist "); // no copy beside it
}

TEST_F(PlistBinaryTest, SavedToItsOwnPathItStaysBinaryWithAllOtherContentIntact)
{
    plist doc(file);
    doc.root().SetReal("Rate", 8.5);
    EXPECT_TRUE(doc.Save()) << doc.errorMessage;
    const std::string saved = ReadFile(file);
    EXPECT_EQ(saved.substr(0, 6), "bplist");
    EXPECT_EQ(Listing(dir.path()), "document.plist ");

    plist_t reread = nullptr;
    plist_from_bin(saved.data(), static_cast<uint32_t>(saved.size()), &reread);
    ASSERT_NE(reread, nullptr);
    plist_dict_set_item(document, "Rate", plist_new_real(8.5));
    EXPECT_EQ(Bytes(reread, false), Bytes(document, false));
    plist_free(reread);

    plist again(file); // and it reads back the same, save after save
    EXPECT_TRUE(again.Save());
    EXPECT_EQ(ReadFile(file), saved);
}

TEST_F(PlistBinaryTest, SavedElsewhereItIsWrittenAsXml)
{
    plist doc(file);
    doc.savePath = dir / "copy.plist";
    EXPECT_TRUE(doc.Save());
    const std::string xml = ReadFile(dir / "copy.plist");
    EXPECT_EQ(xml.substr(0, 5), "<?xml");
    plist_t parsed = nullptr;
    plist_from_xml(xml.data(), static_cast<uint32_t>(xml.size()), &parsed);
    ASSERT_NE(parsed, nullptr);
    EXPECT_EQ(Bytes(parsed, false), Bytes(document, false));
    plist_free(parsed);
    EXPECT_EQ(ReadFile(file), Bytes(document, true));
}

TEST_F(PlistBinaryTest, AValueTheBinaryFormCannotHoldFailsTheSave)
{
    const std::string before = ReadFile(file);
    plist doc(file);
    doc.root().SetData("Broken", "not Base64!");
    EXPECT_FALSE(doc.Save());
    EXPECT_EQ(doc.errorMessage,
              "Could not save " + file.string() +
                  " as a binary property list: the data of Broken is not Base64");
    doc.root().Remove("Broken");
    doc.root().SetString("When", "never");
    doc.root().SetDate("Later", DateValue(1e12)); // far beyond the years a date's text spells
    EXPECT_FALSE(doc.Save());
    EXPECT_EQ(ReadFile(file), before);
    EXPECT_EQ(Listing(dir.path()), "document.plist ");
}

TEST_F(PlistBinaryTest, AFileThatDoesNotConvertIsNeverWrittenBack)
{
    plist_t array = plist_new_array();
    plist_array_append_item(array, plist_new_string("a list at the top"));
    // A list of another shape is no document; bytes that are no list at all
    // are a damaged one.
    const std::pair<std::string, std::string> shapes[] = {
        {Bytes(array, true), "Not a plist file"},
        {"bplist00 and then nothing sensible", "the binary list ends before its trailer"}};
    plist_free(array);
    for (const auto& [bytes, reason] : shapes) {
        WriteFile(file, bytes);
        plist doc(file);
        EXPECT_TRUE(doc.error);
        EXPECT_EQ(doc.errorMessage, reason);
        EXPECT_EQ(doc.root().count(), 0);
        EXPECT_FALSE(doc.Save());
        EXPECT_EQ(ReadFile(file), bytes);
    }
}

TEST_F(PlistBinaryTest, ABinaryFallbackSavesAsXmlToTheFileAskedFor)
{
    const fs::path prefs = dir / "prefs.plist";
    plist doc(prefs, file);
    EXPECT_FALSE(doc.error);
    EXPECT_EQ(doc.root().GetInteger("Count"), 42);
    EXPECT_EQ(doc.savePath, prefs);
    EXPECT_TRUE(doc.Save());
    EXPECT_EQ(ReadFile(prefs).substr(0, 5), "<?xml");
    EXPECT_EQ(ReadFile(file), Bytes(document, true));
}

// Objects a tree cannot hold as the file spells them: libplist reads a set
// as an array and a UID as an integer, which a save would write as such, and
// an integer of 128 bits as its low 64 bits ("2^64 - 1" read as -1); a date
// that is not a number, or outside the years its text spells, has no text
// in the tree; a date whose eight bytes another object reads would change
// that object. Each is refused with its place; an integer of 128 bits whose
// value a 64-bit one holds reads as it.
TEST(PlistBinaryObjects, AnObjectTheTreeCannotHoldIsRefusedWithItsPlace)
{
    using BinaryPlistBuilder::BigEndian;
    using BinaryPlistBuilder::BinaryFile;
    using BinaryPlistBuilder::Ref;
    // The key "k" holding object 2, at offset 19.
    const auto holding = [](const std::string& value, const std::string& more = {}) {
        std::vector<std::string> objects = {"\xD1" + Ref(1) + Ref(2), "\x51k", value};
        if (!more.empty())
            objects.push_back(more);
        return BinaryFile(objects);
    };
    const auto wide = [](std::uint64_t high, std::uint64_t low) {
        return "\x14" + BigEndian(high, 8) + BigEndian(low, 8);
    };
    const auto date = [](std::uint64_t bits) { return "\x33" + BigEndian(bits, 8); };
    // A date whose marker is the "3" of a title and whose eight bytes are its
    // "AAAAAAAA": the title would read "Lease 3" once the reader had handed
    // the date to libplist in those bytes.
    const std::string dateInTitle = [&date] {
        std::string bytes = BinaryFile({"\xD2" + Ref(1) + Ref(2) + Ref(3) + Ref(4), "\x55Title",
                                        "\x54When",
                                        BinaryPlistBuilder::Marker(0x5, 19) + "Lease 3AAAAAAAA end",
                                        date(0)});
        const std::size_t table = bytes.size() - 32 - 5 * 4;
        bytes.replace(table + 4 * 4, 4, BigEndian(bytes.find("3AAAAAAAA"), 4));
        return bytes;
    }();
    const std::string beyond = "the object at offset 19 is an integer beyond 64 bits, which "
                               "Kestrane does not read";
    const std::pair<std::string, std::string> refused[] = {
        {holding("\xC1" + Ref(3), "\x51x"),
         "the object at offset 19 is a set, which Kestrane does not read"},
        {holding(wide(0, UINT64_MAX)), beyond},                   // 2^64 - 1
        {holding(wide(0, 0x8000000000000000u)), beyond},          // 2^63
        {holding(wide(1, 5)), beyond},                            // 2^64 + 5
        {holding(wide(UINT64_MAX, 0x7FFFFFFFFFFFFFFFu)), beyond}, // -2^63 - 1
        {holding(wide(0, 5).substr(0, 12)),
         "the object at offset 19 runs past the binary list's objects"},
        {holding("\x80\x05"), "the object at offset 19 is a UID, which Kestrane does not read"},
        {holding(date(0x7FF8000000000000u)), // NaN
         "the object at offset 19 is a date that is not a number, which Kestrane does not read"},
        {holding(date(std::bit_cast<std::uint64_t>(1e12))),
         "the object at offset 19 is a date outside the years 1 to 9999, which Kestrane does "
         "not read"},
        {holding("\x32" + BigEndian(0, 4)),
         "the object at offset 19 is a date that is not held in eight bytes"},
        {holding(date(0).substr(0, 5)),
         "the object at offset 19 runs past the binary list's objects"},
        {dateInTitle,
         "the object at offset 52 is a date whose eight bytes overlap the object at offset 36"},
    };
    TempFolder dir;
    for (const auto& [bytes, reason] : refused) {
        SCOPED_TRACE(reason);
        ExpectRefusedAndKept(dir / "objects.plist", bytes, reason);
    }

    const std::pair<std::string, std::string> read[] = {
        {holding(wide(0, 5)), "5"},
        {holding(wide(0, 0x7FFFFFFFFFFFFFFFu)), "9223372036854775807"},
        {holding(wide(UINT64_MAX, UINT64_MAX - 1)), "-2"},
        {holding(wide(UINT64_MAX, 0x8000000000000000u)), "-9223372036854775808"},
    };
    for (const auto& [bytes, value] : read) {
        SCOPED_TRACE(value);
        plist doc;
        ASSERT_TRUE(PlistBinary::Read(bytes, doc.root()));
        EXPECT_EQ(doc.root().GetType("k"), "integer");
        EXPECT_EQ(doc.root().GetValue("k", ""), value);
    }
}

// A date is read from its own eight bytes, a double of seconds from 2001, and
// kept exactly: one before 1932 or after 2069 is no longer moved to the end of
// a 32-bit count, and a fraction of a second is no longer cut. The tree's
// text carries the fraction, so that a binary save, and the binary form of
// an XML save read back, write the same eight bytes.
TEST(PlistBinaryObjects, ADateIsReadFromItsOwnEightBytesAndKeptThroughEverySave)
{
    using BinaryPlistBuilder::BigEndian;
    struct Case
    {
        std::string key;
        double seconds;
        const char* text;
    };
    const Case cases[] = {
        {"Stamp", -3e9, "1905-12-08T18:40:00Z"},
        {"Late", 3203141415.0, "2102-07-04T09:30:15Z"},
        {"Quarter", -52598428.75, "1999-05-03T05:19:31.25Z"},
        // 0.1 is no binary fraction: the fewest decimals that read back.
        {"Tenth", 1e9 + 0.1, "2032-09-09T01:46:40.1Z"},
        {"Micro", 1e-6, "2001-01-01T00:00:00.000001Z"},
        {"Before", -0.5, "2000-12-31T23:59:59.5Z"},
        // Close before 2001 a date's text counts back from its next second:
        // the shortest text that reads back, as close after.
        {"JustBefore", -1e-7, "2000-12-31T23:59:59.9999999Z"},
        {"JustAfter", 1e-7, "2001-01-01T00:00:00.0000001Z"},
        {"Nearer", -0x1p-60, "2000-12-31T23:59:59.9999999999999999991326382620115965Z"},
    };
    const auto eightBytes = [](double seconds) {
        return "\x33" + BigEndian(std::bit_cast<std::uint64_t>(seconds), 8);
    };
    std::vector<std::string> objects = {BinaryPlistBuilder::Marker(0xD, std::size(cases))};
    for (std::size_t i = 0; i < std::size(cases); ++i)
        objects[0] += BinaryPlistBuilder::Ref(1 + i);
    for (std::size_t i = 0; i < std::size(cases); ++i)
        objects[0] += BinaryPlistBuilder::Ref(1 + std::size(cases) + i);
    for (const Case& c : cases)
        objects.push_back(PatchedBinaryList::Ascii(c.key));
    for (const Case& c : cases)
        objects.push_back(eightBytes(c.seconds));

    TempFolder dir;
    const fs::path file = dir / "dates.plist";
    WriteFile(file, BinaryPlistBuilder::BinaryFile(objects));
    const auto expectDates = [&](const std::string& bytes, plistDict& root) {
        for (const Case& c : cases) {
            SCOPED_TRACE(c.text);
            EXPECT_EQ(root.GetValue(c.key, ""), c.text);
            EXPECT_NE(bytes.find(eightBytes(c.seconds)), std::string::npos);
        }
    };
    plist doc(file);
    ASSERT_FALSE(doc.error) << doc.errorMessage;
    doc.root().SetReal("Rate", 8.5);
    ASSERT_TRUE(doc.Save()) << doc.errorMessage;
    const std::string saved = ReadFile(file);
    ASSERT_EQ(saved.rfind("bplist", 0), 0u);
    plist again(file);
    ASSERT_FALSE(again.error) << again.errorMessage;
    expectDates(saved, again.root());

    again.savePath = dir / "dates.xml";
    ASSERT_TRUE(again.Save()) << again.errorMessage;
    plist xml(dir / "dates.xml");
    ASSERT_FALSE(xml.error) << xml.errorMessage;
    std::string bytes;
    std::string problem;
    ASSERT_TRUE(PlistBinary::Write(xml.root(), bytes, problem)) << problem;
    plist fromXml;
    ASSERT_TRUE(PlistBinary::Read(bytes, fromXml.root()));
    expectDates(bytes, fromXml.root());
}
