// Opening an XML lease document from its file: what is refused (a missing
// file, a pipe, a file that is no property list, one cut short, one whose
// steps describe no lease) changes nothing and names the file; every other
// document is read whole.
#include "LeaseDocumentTestSupport.h"

#include "lease/documents/LeaseDocumentFile.h"
#include "support/TestFiles.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

namespace {

using LeaseDocTest::Fixture;
using LeaseDocTest::Kept;
using LeaseDocTest::TestDefaults;

struct Opened
{
    bool ok = false;
    std::string error;
    std::unique_ptr<plist> document;
};

Opened Open(const std::filesystem::path& file, CFLeaseRecord& lease)
{
    Opened opened;
    opened.ok =
        LeaseDocumentFile::OpenPlist(file, lease, TestDefaults(), opened.document, opened.error);
    return opened;
}

} // namespace

TEST(LeaseDocumentFile, ADocumentIsReadWithItsTreeAndSavePath)
{
    CFLeaseRecord lease;
    const auto file = Fixture("no-lease-payments.qwkv");
    const Opened opened = Open(file, lease);
    ASSERT_TRUE(opened.ok) << opened.error;
    EXPECT_TRUE(opened.error.empty());
    ASSERT_NE(opened.document, nullptr);
    EXPECT_EQ(opened.document->savePath, file);
    EXPECT_TRUE(lease.valid[LeaseSlot::kAmount]);
    EXPECT_EQ(lease.value[LeaseSlot::kAmount], 25000);
}

TEST(LeaseDocumentFile, RefusedFilesChangeNothingAndNameTheFile)
{
    TestFiles::TempFolder folder;
    const std::string whole = TestFiles::ReadFile(Fixture("no-lease-payments.qwkv"));
    // Cut right after the root's "<dict>" line, and in the middle of the lease data.
    const std::size_t afterRoot = whole.find("<dict>") + std::string("<dict>\n").size();
    TestFiles::WriteFile(folder / "root-only.qwkv", whole.substr(0, afterRoot));
    TestFiles::WriteFile(folder / "half.qwkv", whole.substr(0, whole.find("<key>Points</key>")));
    // Without its closing tag but with the root closed.
    TestFiles::WriteFile(folder / "no-plist-end.qwkv",
                         whole.substr(0, whole.rfind("</plist>")) + "\n\n");
    TestFiles::WriteFile(folder / "empty.qwkv", "");
    ASSERT_EQ(::mkfifo((folder / "pipe.qwkv").c_str(), 0600), 0);
    std::filesystem::create_directory(folder / "folder.qwkv");

    const std::filesystem::path refused[] = {
        folder / "root-only.qwkv", folder / "half.qwkv",        folder / "no-plist-end.qwkv",
        folder / "empty.qwkv",     folder / "pipe.qwkv",        folder / "folder.qwkv",
        folder / "missing.qwkv",   Fixture("not-a-plist.qwkv"), Fixture("steps-thirteen.qwkv")};
    for (const auto& file : refused) {
        SCOPED_TRACE(file.string());
        CFLeaseRecord lease;
        lease.value[LeaseSlot::kRate] = 7;
        lease.valid[LeaseSlot::kRate] = true;
        const std::string before = Kept(lease);
        const Opened opened = Open(file, lease);
        EXPECT_FALSE(opened.ok);
        EXPECT_EQ(opened.document, nullptr);
        EXPECT_EQ(Kept(lease), before);
        EXPECT_NE(opened.error.find("\"" + file.filename().string() + "\""), std::string::npos)
            << opened.error;
    }
}

TEST(LeaseDocumentFile, BlankLinesAfterTheClosingTagAreNoCut)
{
    TestFiles::TempFolder folder;
    const auto file = folder / "trailing.qwkv";
    TestFiles::WriteFile(file,
                         TestFiles::ReadFile(Fixture("no-lease-payments.qwkv")) + "\n \n\t\n");
    CFLeaseRecord lease;
    EXPECT_TRUE(Open(file, lease).ok);
}
