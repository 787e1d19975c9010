// Lease documents that the reader once read in part or changed without a
// word, each a complete lease with one change: through the lease reader each
// is refused with its line and reason, the file left as it is, or read as a
// conforming XML reader reads it, an untouched save keeping its bytes.
#include "LeaseDocumentTestSupport.h"

#include "core/plist/plist.h"
#include "lease/documents/LeaseDocumentFile.h"

#include <gtest/gtest.h>

namespace {

using namespace LeaseDocTest;
using namespace PlistTest;

fs::path Fault(const std::string& name)
{
    return fs::path(KESTRANE_FIXTURES_DIR) / "readerfaults" / name;
}

// Opens a copy of the fault `name` in `dir`; the copy's path, the lease and
// the tree read, and the error.
struct Opened
{
    fs::path file;
    CFLeaseRecord lease;
    std::unique_ptr<plist> doc;
    std::string error;
    bool read = false;

    Opened(const TempFolder& dir, const std::string& name) : file(dir / name)
    {
        fs::copy_file(Fault(name), file);
        read = LeaseDocumentFile::OpenPlist(file, lease, TestDefaults(), doc, error);
    }
};

TEST(LeaseDocumentReaderFaults, EachIsRefusedWithItsLineAndReason)
{
    const std::pair<const char*, const char*> cases[] = {
        // The last two lines joined as "</dict></plist>": the comment takes
        // the rest of the file, where it once hid the payment options.
        {"unclosed-comment.qwkv", "the comment opened on line 48 is not closed"},
        // Once read as a month of its own, moving July's payment to August.
        {"key-in-array.qwkv",
         "a key stands on line 113 in the <array> opened on line 76, where only values may stand"},
        {"R2-noteprint-space-true.qwkv",
         "the \"<\" on line 186 is followed by a blank, so it begins no tag"},
        {"R3-title-bad-utf8.qwkv", "line 160 holds the bytes FF FE, which are no UTF-8 text"},
        {"R4-title-ctl-ref.qwkv",
         "the character reference \"&#1;\" on line 160 names a character that XML does not allow"},
        {"R7-nul-in-rate.qwkv", "line 32 holds a NUL byte, which no text may hold"},
        {"R8-entity-decl.qwkv",
         "the document type declares the entity \"co\" on line 2, which a property list may not "
         "declare"},
    };
    for (const auto& [name, reason] : cases) {
        SCOPED_TRACE(name);
        TempFolder dir;
        const Opened opened(dir, name);
        EXPECT_FALSE(opened.read);
        EXPECT_FALSE(opened.doc);
        EXPECT_EQ(opened.error, "\"" + std::string(name) + "\" is damaged: " + reason + ".");
        EXPECT_EQ(ReadFile(opened.file), ReadFile(Fault(name)));
    }
}

TEST(LeaseDocumentReaderFaults, EachIsReadAsXmlReadsItAndAnUntouchedSaveKeepsIt)
{
    const std::pair<const char*, const char*> cases[] = {
        {"R5-title-cdata-crlf.qwkv", "x\n\ty"},
        {"R5-title-charrefs.qwkv", "caf\xC3\xA9 \xE2\x82\xAC A"},
        // Neither a comment nor a processing instruction is part of a text.
        {"R6-comment-in-title.qwkv", "Lease for the press"},
        {"R6-pi-in-title.qwkv", "Lease for the press"},
    };
    for (const auto& [name, title] : cases) {
        SCOPED_TRACE(name);
        TempFolder dir;
        Opened opened(dir, name);
        ASSERT_TRUE(opened.read) << opened.error;
        EXPECT_EQ(opened.lease.printingstring[LeasePrintItem::kTitle], title);
        LeaseDocument(opened.lease, opened.doc->root()).SetLeaseValues();
        ASSERT_TRUE(opened.doc->Save()) << opened.doc->errorMessage;
        EXPECT_EQ(ReadFile(opened.file), ReadFile(Fault(name)));
    }
}

// A document in ISO-8859-1 reads as it declares; saved, it is UTF-8 and its
// declaration says so.
TEST(LeaseDocumentReaderFaults, ALatin1DocumentReadsAndIsSavedInUtf8)
{
    TempFolder dir;
    Opened opened(dir, "R1-latin1-declared.qwkv");
    ASSERT_TRUE(opened.read) << opened.error;
    const fs::path& file = opened.file;
    CFLeaseRecord& lease = opened.lease;
    std::unique_ptr<plist>& doc = opened.doc;
    std::string error;
    EXPECT_EQ(lease.printingstring[LeasePrintItem::kTitle], "Lease for the caf\xC3\xA9");
    lease.printingstring[LeasePrintItem::kTitle] += " and bar";
    LeaseDocument(lease, doc->root()).SetLeaseValues();
    ASSERT_TRUE(doc->Save()) << doc->errorMessage;
    const std::string saved = ReadFile(file);
    EXPECT_EQ(saved.rfind("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n", 0), 0u) << saved;
    EXPECT_NE(saved.find("<string>Lease for the caf\xC3\xA9 and bar</string>"), std::string::npos);
    CFLeaseRecord again;
    ASSERT_TRUE(LeaseDocumentFile::OpenPlist(file, again, TestDefaults(), doc, error)) << error;
    EXPECT_EQ(again.printingstring[LeasePrintItem::kTitle], "Lease for the caf\xC3\xA9 and bar");
}

} // namespace
