// Opening lease files: the one open road of the XML document refuses what is
// damaged, the readers never wait on a file that is no regular file, and what
// a document shows when read is what a save keeps.
#include "LeaseDocumentTestSupport.h"

#include "core/plist/plist.h"
#include "lease/documents/LeaseBinaryDocument.h"
#include "lease/documents/LeaseDocumentFile.h"
#include "lease/documents/MExtendFolderitem.h"
#include "texts/FileAlertTexts.h"

#include "support/PatchedBinaryList.h"
#include "support/XmlFaults.h"

#include <gtest/gtest.h>

#include <functional>

#include <sys/stat.h>

using namespace LeaseDocTest;
using PlistTest::InChild;
using PlistTest::ReadFile;
using PlistTest::WriteFile;
using TestFiles::TempFolder;

namespace {

// A lease that writes every part of the document: lease data, compute
// options, each payment option and the print texts.
CFLeaseRecord FullLease()
{
    CFLeaseRecord lease;
    FillRegularLease(lease);
    lease.precision[LeaseSlot::kRate] = 0;
    lease.options.advance.paymenttype = CFAdvance::kPercentOfCost;
    lease.options.advance.pct = 2.5;
    lease.options.advance.pctvalid = true;
    lease.options.advance.pctprecision = 1;
    CFStep& up = lease.options.stepup;
    up.steps = 1;
    up.type[1] = CFStep::kFixedAmount;
    up.substeps[1] = 3;
    up.amt[1] = 250.5;
    up.amtvalid[1] = true;
    up.amtprecision[1] = 2;
    lease.options.seasonal.month[7] = true;
    lease.options.seasonal.monthtype[7] = CFStep::kInterestOnly;
    lease.options.residual.payments = 1;
    lease.options.residual.type = CFResidual::kPercentOfCost;
    lease.options.residual.pct = 10;
    lease.options.residual.pctvalid = true;
    lease.printingstring[LeasePrintItem::kTitle] = "Lease for the press";
    lease.printingstring[LeasePrintItem::kNote] = "first line\rsecond line";
    lease.printit[LeasePrintItem::kNote] = true;
    return lease;
}

bool Open(const fs::path& file, CFLeaseRecord& lease, std::unique_ptr<plist>& doc)
{
    std::string error;
    return LeaseDocumentFile::OpenPlist(file, lease, TestDefaults(), doc, error);
}

// Saves the document's lease over its own file; the text written.
std::string SaveOpened(plist& doc, CFLeaseRecord& lease)
{
    LeaseDocument(lease, doc.root()).SetLeaseValues();
    EXPECT_TRUE(doc.Save()) << doc.errorMessage;
    return ReadFile(doc.savePath);
}

} // namespace

TEST(LeaseDocumentFile, OpensAWholeDocumentAndKeepsItsFileObject)
{
    TempFolder dir;
    const fs::path file = dir / "whole.qwkv";
    const CFLeaseRecord written = FullLease();
    SaveLease(written, file);
    CFLeaseRecord read;
    std::unique_ptr<plist> doc;
    ASSERT_TRUE(Open(file, read, doc));
    ASSERT_TRUE(doc);
    EXPECT_EQ(doc->savePath, file);
    EXPECT_EQ(Kept(read), Kept(written));

    // Blank lines after the closing tag are no damage.
    WriteFile(file, ReadFile(file) + " \r\n\n");
    EXPECT_TRUE(Open(file, read, doc));
}

TEST(LeaseDocumentFile, RefusesADocumentCutShortAnywhereBeforeItsRootCloses)
{
    TempFolder dir;
    const fs::path whole = dir / "whole.qwkv";
    const std::string text = SaveLease(FullLease(), whole);
    const std::size_t root = text.find("\n<dict>\n");
    ASSERT_NE(root, std::string::npos);
    const CFLeaseRecord before = FullLease();
    // Lengths from the root's line to one byte short of the root's closing
    // tag: every cut at a line end, just before or after it, and every
    // seventh byte between. Each cut is a new file: rewriting one flushes it
    // to the disk each time.
    const std::size_t rootClosed = text.rfind("</dict>") + std::string_view("</dict>").size();
    for (std::size_t length = root + 1; length < rootClosed; ++length) {
        if (length % 7 != 0 && text[length - 1] != '\n' && text[length] != '\n')
            continue;
        const fs::path cut = dir / ("cut-" + std::to_string(length) + ".qwkv");
        WriteFile(cut, text.substr(0, length));
        CFLeaseRecord lease = before;
        auto kept = std::make_unique<plist>();
        plist* const keptObject = kept.get();
        std::string error;
        ASSERT_FALSE(LeaseDocumentFile::OpenPlist(cut, lease, TestDefaults(), kept, error))
            << "cut after " << length << " bytes";
        EXPECT_FALSE(error.empty());
        EXPECT_EQ(kept.get(), keptObject);
        ASSERT_EQ(Kept(lease), Kept(before)) << "cut after " << length << " bytes";
    }
}

TEST(LeaseDocumentFile, RefusesWhatIsNoPropertyListOrNoRegularFile)
{
    TempFolder dir;
    CFLeaseRecord lease;
    std::unique_ptr<plist> doc;
    std::string error;
    EXPECT_FALSE(
        LeaseDocumentFile::OpenPlist(dir / "missing.qwkv", lease, TestDefaults(), doc, error));
    EXPECT_EQ(error, "\"missing.qwkv\" does not exist.");
    EXPECT_FALSE(Open(Fixture("not-a-plist.qwkv"), lease, doc));
    EXPECT_FALSE(Open(dir.path(), lease, doc));
    EXPECT_FALSE(doc);
}

// A document written on one line, or with its root on the <plist> element's
// line, is the property list libplist reads: it opens as the same lease as
// laid out on its lines (it was once refused for its layout), while a file
// that is no property list keeps its own reason.
TEST(LeaseDocumentFile, ADocumentInAnyWellFormedLayoutOpensAsTheSameLease)
{
    TempFolder dir;
    std::string oneLine;
    for (const char c : ReadFile(Fixture("complete-lease.qwkv")))
        if (c != '\n' && c != '\t')
            oneLine += c;
    WriteFile(dir / "one-line.qwkv", oneLine);
    // The root on the <plist> element's line, and the root's line holding
    // its first key as well.
    const std::string whole = ReadFile(Fixture("complete-lease.qwkv"));
    std::string shared = whole;
    shared.replace(shared.find("\n<dict>"), 1, "");
    WriteFile(dir / "shared.qwkv", shared);
    std::string trailing = whole;
    trailing.replace(trailing.find("<dict>\n") + 6, 2, "");
    WriteFile(dir / "trailing.qwkv", trailing);

    CFLeaseRecord expected;
    std::unique_ptr<plist> doc;
    ASSERT_TRUE(Open(Fixture("complete-lease.qwkv"), expected, doc));
    for (const char* name : {"one-line.qwkv", "shared.qwkv", "trailing.qwkv"}) {
        SCOPED_TRACE(name);
        ASSERT_TRUE(LibplistAccepts(ReadFile(dir / name)));
        CFLeaseRecord lease;
        std::unique_ptr<plist> opened;
        std::string error;
        ASSERT_TRUE(LeaseDocumentFile::OpenPlist(dir / name, lease, TestDefaults(), opened, error))
            << error;
        EXPECT_EQ(Kept(lease), Kept(expected));
        // An untouched save writes the document in the writer's layout,
        // which opens as the same lease.
        SaveOpened(*opened, lease);
        CFLeaseRecord again;
        ASSERT_TRUE(Open(dir / name, again, opened));
        EXPECT_EQ(Kept(again), Kept(expected));
    }

    CFLeaseRecord lease;
    std::string error;
    EXPECT_FALSE(LeaseDocumentFile::OpenPlist(Fixture("not-a-plist.qwkv"), lease, TestDefaults(),
                                              doc, error));
    // Only a document of a newer version is said to be perhaps of one.
    EXPECT_EQ(error, "\"not-a-plist.qwkv\" is not a lease document: Not a plist file.");
}

// A document whose tags do not balance is refused with its reason, the file
// left as it is: a stray </dict> once ended the advance payments' section
// early and opened the rest as another lease (322.67 for 329.54), and a save
// then dropped the title, the note and every payment option.
TEST(LeaseDocumentFile, ADocumentWhoseTagsDoNotBalanceIsRefusedWithItsReason)
{
    TempFolder dir;
    std::string text = ReadFile(Fixture("complete-lease.qwkv"));
    const std::string advance = "<key>AdvancePmts</key>\n\t\t<dict>\n";
    const std::size_t at = text.find(advance);
    ASSERT_NE(at, std::string::npos);
    text.insert(at + advance.size(), "</dict>\n");
    const fs::path file = dir / "stray.qwkv";
    WriteFile(file, text);

    CFLeaseRecord lease;
    std::unique_ptr<plist> doc;
    std::string error;
    EXPECT_FALSE(LeaseDocumentFile::OpenPlist(file, lease, TestDefaults(), doc, error));
    EXPECT_FALSE(doc);
    // The reason names the first element the grammar cannot place.
    EXPECT_EQ(error, "\"stray.qwkv\" is damaged: the <key> on line 173 stands after the root "
                     "dictionary.");
    EXPECT_EQ(ReadFile(file), text);
}

// A binary lease whose key "Printing" holds the byte 0x80 once read as
// "Printi\xEF\xBF\xBDg", and opened with default print settings.
TEST(LeaseDocumentFile, ABinaryDocumentWhoseStringBreaksItsEncodingIsRefused)
{
    const fs::path fixtures = fs::path(KESTRANE_FIXTURES_DIR) / "bplist";
    TempFolder dir;
    fs::copy_file(fixtures / "complete-lease.bplist", dir / "whole.qwkv");
    fs::copy_file(fixtures / "damaged-printing-key.bplist", dir / "damaged.qwkv");

    CFLeaseRecord whole;
    std::unique_ptr<plist> doc;
    ASSERT_TRUE(Open(dir / "whole.qwkv", whole, doc));
    EXPECT_TRUE(whole.printit[LeasePrintItem::kNote]);
    EXPECT_EQ(whole.printingstring[LeasePrintItem::kNote], "first line\rsecond line");

    CFLeaseRecord lease;
    std::unique_ptr<plist> refused;
    std::string error;
    EXPECT_FALSE(
        LeaseDocumentFile::OpenPlist(dir / "damaged.qwkv", lease, TestDefaults(), refused, error));
    EXPECT_FALSE(refused);
    EXPECT_EQ(error, "\"damaged.qwkv\" is damaged: the ASCII string at offset 658 holds the byte "
                     "0x80, which is no ASCII character.");
    EXPECT_EQ(ReadFile(dir / "damaged.qwkv"), ReadFile(fixtures / "damaged-printing-key.bplist"));
}

// A binary lease cut short, or whose trailer was changed, is a damaged
// document, named as such with what is wrong, not "no lease document".
TEST(LeaseDocumentFile, ABinaryDocumentCutShortIsDamaged)
{
    const std::string bytes =
        ReadFile(fs::path(KESTRANE_FIXTURES_DIR) / "bplist" / "complete-lease.bplist");
    TempFolder dir;
    const std::pair<std::string, std::string> cases[] = {
        {bytes.substr(0, bytes.size() - 1), "the trailer of the binary list is damaged"},
        {bytes.substr(0, 39), "the binary list ends before its trailer"},
    };
    for (const auto& [damaged, reason] : cases) {
        SCOPED_TRACE(reason);
        WriteFile(dir / "cut.qwkv", damaged);
        CFLeaseRecord lease;
        std::unique_ptr<plist> refused;
        std::string error;
        EXPECT_FALSE(
            LeaseDocumentFile::OpenPlist(dir / "cut.qwkv", lease, TestDefaults(), refused, error));
        EXPECT_EQ(error, "\"cut.qwkv\" is damaged: " + reason + ".");
        EXPECT_EQ(ReadFile(dir / "cut.qwkv"), damaged);
    }
}

// A binary lease whose LeaseData holds Rate twice opens with the later rate,
// and a change of its title saves in place, in the binary form: the key is
// written once, with the entry that answered it.
TEST(LeaseDocumentFile, ABinaryDocumentHoldingAKeyTwiceIsSavedInPlace)
{
    plist made(fs::path(KESTRANE_FIXTURES_DIR) / "bplist" / "complete-lease.bplist");
    ASSERT_FALSE(made.error) << made.errorMessage;
    made.root().child("LeaseData").SetReal("Ratf", 7.25); // after Rate, then spelled as it
    const PatchedBinaryList::List list = PatchedBinaryList::Patched(
        made.root(), PatchedBinaryList::Ascii("Ratf"), PatchedBinaryList::Ascii("Rate"));
    TempFolder dir;
    const fs::path file = dir / "twice.qwkv";
    WriteFile(file, list.bytes);

    CFLeaseRecord lease;
    std::unique_ptr<plist> doc;
    ASSERT_TRUE(Open(file, lease, doc));
    const double rate = lease.value[LeaseSlot::kRate];
    EXPECT_EQ(rate, 7.25);
    lease.printingstring[LeasePrintItem::kTitle] = "Retitled";
    const std::string saved = SaveOpened(*doc, lease);
    EXPECT_EQ(saved.rfind("bplist", 0), 0u);

    CFLeaseRecord reopened;
    ASSERT_TRUE(Open(file, reopened, doc));
    EXPECT_EQ(reopened.value[LeaseSlot::kRate], rate);
    EXPECT_EQ(reopened.printingstring[LeasePrintItem::kTitle], "Retitled");
    const plistDict& data = doc->root().child("LeaseData");
    int rates = 0;
    for (std::int32_t i = 0; i < data.count(); ++i)
        rates += data.EntryAt(i).key == "Rate" ? 1 : 0;
    EXPECT_EQ(rates, 1);
    EXPECT_EQ(Kept(reopened), Kept(lease));
}

// Opening a pipe waits for a writer that never comes; a test that hangs is
// ended by the alarm and fails.
TEST(LeaseDocumentFile, APipeOrALinkToOneIsRefusedWithoutWaiting)
{
    TempFolder dir;
    const fs::path pipe = dir / "pipe.qwkv";
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
    const fs::path link = dir / "link.qwkv";
    fs::create_symlink(pipe, link);
    for (const fs::path& file : {pipe, link}) {
        EXPECT_TRUE(InChild(
            [&] {
                ::alarm(10);
                CFLeaseRecord lease;
                std::int32_t version = 0;
                std::unique_ptr<plist> doc;
                return !MExtendFolderitem::IsDocumentBinary(file) &&
                    !LeaseBinaryDocument::ReadBinary(file, lease, version) &&
                    !Open(file, lease, doc) && version == 0;
            },
            false))
            << file;
    }
    EXPECT_TRUE(fs::is_fifo(pipe));
}

// Texts of a document made by other means: what the window gets on opening
// is what a save writes, and a second open gives it back unchanged.
TEST(LeaseDocumentFile, WhatOpensIsWhatASaveKeeps)
{
    struct Case
    {
        const char* what;
        std::string from; // a line of the saved document
        std::string to;   // what the document made by other means holds there
    };
    const Case cases[] = {
        // The earlier writer's raw control characters in a text are left out
        // (a key holding one is refused: AKeyOrTextAControlCharacterWouldChangeIsRefused).
        {"a title with control characters", "<string>Lease for the press</string>",
         "<string>Lease\x01 for the\x1F press</string>"},
    };
    for (const Case& c : cases) {
        TempFolder dir;
        const fs::path file = dir / "other.qwkv";
        std::string text = SaveLease(FullLease(), file);
        const std::size_t at = text.find(c.from);
        ASSERT_NE(at, std::string::npos) << c.what;
        text.replace(at, c.from.size(), c.to);
        WriteFile(file, text);

        CFLeaseRecord opened;
        std::unique_ptr<plist> doc;
        ASSERT_TRUE(Open(file, opened, doc)) << c.what;
        const std::string shown = Kept(opened);
        const std::string saved = SaveOpened(*doc, opened);
        EXPECT_TRUE(LibplistAccepts(saved)) << c.what;

        CFLeaseRecord reopened;
        ASSERT_TRUE(Open(file, reopened, doc)) << c.what;
        EXPECT_EQ(Kept(reopened), shown) << c.what;
        EXPECT_EQ(SaveOpened(*doc, reopened), saved) << c.what;
    }
}

// A key or a text that a control character would change, were it left out,
// refuses the document with its place: "Rat\x01e" holding 99 once opened as
// a rate of 99 %, and a later "Rate\x01" once took the place of "Rate". In
// XML the earlier writer's control characters in a text are left out as
// before (WhatOpensIsWhatASaveKeeps); it wrote none in a key, and XML holds
// none. The binary form holds none either, key or text.
TEST(LeaseDocumentFile, AKeyOrTextAControlCharacterWouldChangeIsRefused)
{
    const fs::path fixture = Fixture("complete-lease.qwkv");
    const std::string whole = ReadFile(fixture);
    const std::string rate = "<key>Rate</key>\n\t\t<real>10</real>";
    ASSERT_NE(whole.find(rate), std::string::npos);
    struct XmlCase
    {
        const char* what;
        std::string to;      // in place of an entry of the document:
        std::string from {}; // the rate's unless given
    };
    const XmlCase xmlCases[] = {
        {"a key that would be Rate", "<key>Rat\001e</key>\n\t\t<real>99</real>"},
        {"a later key that would be Rate", rate + "\n\t\t<key>Rate\x01</key>\n\t\t<real>99</real>"},
        // A number, a date or a count that the character, left out, would
        // make another value: once a rate of 7.5, a lease date of the 15th,
        // 36 payments. A date and a count held as strings are judged as
        // what the lease reads them as.
        {"a rate that would be 7.5", "<key>Rate</key>\n\t\t<real>7\x01.5</real>"},
        {"a lease date held as a string", "<string>2024/01/\00115</string>",
         "<string>2024/01/15</string>"},
        {"a count held as a string", "<key>NumPmts</key>\n\t\t<string>3\0016</string>",
         "<key>NumPmts</key>\n\t\t<integer>36</integer>"},
    };
    TempFolder dir;
    const auto expectRefused = [&dir](const std::string& bytes, const std::string& reason) {
        const fs::path file = dir / "control.qwkv";
        WriteFile(file, bytes);
        CFLeaseRecord lease;
        std::unique_ptr<plist> doc;
        std::string error;
        EXPECT_FALSE(LeaseDocumentFile::OpenPlist(file, lease, TestDefaults(), doc, error));
        EXPECT_FALSE(doc);
        EXPECT_EQ(error, "\"control.qwkv\" is damaged: " + reason + ".");
        EXPECT_EQ(ReadFile(file), bytes);
    };
    for (const XmlCase& c : xmlCases) {
        SCOPED_TRACE(c.what);
        std::string text = whole;
        const std::string& from = c.from.empty() ? rate : c.from;
        ASSERT_NE(text.find(from), std::string::npos);
        text.replace(text.find(from), from.size(), c.to);
        const std::size_t at = text.find('\x01');
        expectRefused(text,
                      "line " + std::to_string(XmlFaults::LineOf(text, at)) +
                          " holds the character U+0001, which XML does not allow");
    }

    // The program's writer writes no such character, so each is put in
    // place of one it wrote.
    struct BinaryCase
    {
        const char* what;
        std::function<void(plistDict& root)> edit;
        std::string written;   // a string object written, its marker first
        std::string damaged;   // what stands in its place
        const char* encoding;  // its encoding
        const char* character; // the character it may not hold
    };
    using PatchedBinaryList::Ascii;
    const BinaryCase binaryCases[] = {
        {"a key that would be Rate",
         [](plistDict& root) {
             root.child("LeaseData").Remove("Rate");
             root.child("LeaseData").SetReal("RatXe", 99);
         },
         Ascii("RatXe"), Ascii("Rat\001e"), "ASCII", "U+0001"},
        {"a later key that would be Rate",
         [](plistDict& root) { root.child("LeaseData").SetReal("RateX", 99); }, Ascii("RateX"),
         Ascii("Rate\001"), "ASCII", "U+0001"},
        {"a title holding a control character",
         [](plistDict& root) {
             root.child("Printing").child("Title").SetString("Value", "LeaseX");
         },
         Ascii("LeaseX"), Ascii("Lease\001"), "ASCII", "U+0001"},
        {"a title holding U+FFFF",
         [](plistDict& root) {
             root.child("Printing").child("Title").SetString("Value", "x\xE2\x82\xAC"); // U+20AC
         },
         std::string("\x62\0x\x20\xAC", 5), std::string("\x62\0x\xFF\xFF", 5), "UTF-16", "U+FFFF"},
    };
    for (const BinaryCase& c : binaryCases) {
        SCOPED_TRACE(c.what);
        plist tree(fixture);
        ASSERT_FALSE(tree.error) << tree.errorMessage;
        c.edit(tree.root());
        const PatchedBinaryList::List list =
            PatchedBinaryList::Patched(tree.root(), c.written, c.damaged);
        expectRefused(list.bytes,
                      std::string("the ") + c.encoding + " string at offset " +
                          std::to_string(list.at) + " holds the character " + c.character +
                          ", which no text may hold");
    }
}

// Bytes that are no UTF-8 in a document that says it is UTF-8 refuse it,
// with their line: read as U+FFFD, a save would write the loss.
TEST(LeaseDocumentFile, StrayBytesRefuseTheDocument)
{
    TempFolder dir;
    const fs::path file = dir / "stray.qwkv";
    std::string text = SaveLease(FullLease(), file);
    const std::string title = "<string>Lease for the press</string>";
    const std::size_t at = text.find(title);
    text.replace(at, title.size(), "<string>Caf\xE9 \xC3</string>");
    WriteFile(file, text);
    CFLeaseRecord lease;
    std::unique_ptr<plist> doc;
    std::string error;
    EXPECT_FALSE(LeaseDocumentFile::OpenPlist(file, lease, TestDefaults(), doc, error));
    EXPECT_EQ(error,
              "\"stray.qwkv\" is damaged: line " + std::to_string(XmlFaults::LineOf(text, at)) +
                  " holds the byte E9, which is no UTF-8 text.");
    EXPECT_EQ(ReadFile(file), text);
}

TEST(LeaseDocumentFile, RefusedFilesChangeNothingAndNameTheFile)
{
    TestFiles::TempFolder folder;
    const std::string whole = TestFiles::ReadFile(Fixture("no-lease-payments.qwkv"));
    // Cut right after the root's "<dict>" line, and in the middle of the lease data.
    const std::size_t afterRoot = whole.find("<dict>") + std::string("<dict>\n").size();
    TestFiles::WriteFile(folder / "root-only.qwkv", whole.substr(0, afterRoot));
    TestFiles::WriteFile(folder / "half.qwkv", whole.substr(0, whole.find("<key>Points</key>")));
    // Cut just before its root's closing tag.
    TestFiles::WriteFile(folder / "no-root-end.qwkv", whole.substr(0, whole.rfind("</dict>")));
    TestFiles::WriteFile(folder / "empty.qwkv", "");
    ASSERT_EQ(::mkfifo((folder / "pipe.qwkv").c_str(), 0600), 0);
    std::filesystem::create_directory(folder / "folder.qwkv");

    const std::filesystem::path refused[] = {folder / "root-only.qwkv",
                                             folder / "half.qwkv",
                                             folder / "no-root-end.qwkv",
                                             folder / "empty.qwkv",
                                             folder / "pipe.qwkv",
                                             folder / "folder.qwkv",
                                             folder / "missing.qwkv",
                                             Fixture("not-a-plist.qwkv"),
                                             Fixture("steps-three-with-one-row.qwkv")};
    for (const auto& file : refused) {
        SCOPED_TRACE(file.string());
        CFLeaseRecord lease;
        lease.value[LeaseSlot::kRate] = 7;
        lease.valid[LeaseSlot::kRate] = true;
        const std::string before = Kept(lease);
        std::unique_ptr<plist> document;
        std::string error;
        EXPECT_FALSE(LeaseDocumentFile::OpenPlist(file, lease, TestDefaults(), document, error));
        EXPECT_EQ(document, nullptr);
        EXPECT_EQ(Kept(lease), before);
        EXPECT_NE(error.find("\"" + file.filename().string() + "\""), std::string::npos) << error;
    }
}
