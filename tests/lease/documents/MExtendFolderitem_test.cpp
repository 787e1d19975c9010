// Which files are lease documents: the XML document by its extension, the
// legacy binary one by its content.
#include "lease/documents/MExtendFolderitem.h"

#include "support/TestFiles.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

namespace {

namespace fs = std::filesystem;
using TestFiles::TempFolder;
using TestFiles::WriteFile;

TEST(MExtendFolderitem, TheXmlDocumentIsToldByItsExtensionInAnyCase)
{
    // Only the last extension counts, so "a.b.Qwkv" passes and "Lease.qwkv.txt" does not.
    // std::filesystem takes a name that merely begins with a dot, such as ".qwkv", as having no
    // extension at all.
    const struct
    {
        const char* name;
        bool plist;
    } cases[] = {
        {"Lease.qwkv", true}, {"Lease.QWKV", true},      {"a.b.Qwkv", true},   {".qwkv", false},
        {"Lease", false},     {"Lease.qwkv.txt", false}, {"Leaseqwkv", false}, {"Lease.qwk", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(MExtendFolderitem::IsDocumentPlist(fs::path("/some/folder") / c.name), c.plist)
            << c.name;
}

TEST(MExtendFolderitem, TheLegacyDocumentIsToldByItsContentWhateverItsName)
{
    const TempFolder folder;
    // Version 150, big-endian, then anything.
    const std::string legacy("\0\0\0\x96\0\0\0\x1E\0\0", 10);
    WriteFile(folder.path() / "Old lease", legacy);
    WriteFile(folder.path() / "notes.txt", "not a lease");
    // Legacy bytes under the XML extension: IsDocumentBinary has to find them by reading the file,
    // not by its name.
    WriteFile(folder.path() / "Odd.qwkv", legacy);
    EXPECT_TRUE(MExtendFolderitem::IsDocumentFile(folder.path() / "Old lease"));
    EXPECT_TRUE(MExtendFolderitem::IsDocumentBinary(folder.path() / "Odd.qwkv"));
    EXPECT_FALSE(MExtendFolderitem::IsDocumentFile(folder.path() / "notes.txt"));
    // Neither of these two files was written. The extension alone is enough for a yes, while a
    // name without it leaves only the content to ask, and there is none.
    EXPECT_TRUE(MExtendFolderitem::IsDocumentFile(folder.path() / "Missing.qwkv"));
    EXPECT_FALSE(MExtendFolderitem::IsDocumentFile(folder.path() / "Missing"));
}

TEST(MExtendFolderitem, APipeIsNeverOpened)
{
    // Opening a pipe for reading would wait for a writer that never comes.
    const TempFolder folder;
    const fs::path pipe = folder.path() / "pipe";
    // If the pipe could not be made, the checks below would pass for a mere missing path, so the
    // test stops here.
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
    EXPECT_FALSE(MExtendFolderitem::IsDocumentBinary(pipe));
    EXPECT_FALSE(MExtendFolderitem::IsDocumentFile(pipe));
    EXPECT_FALSE(MExtendFolderitem::IsDocumentBinary(folder.path()));
}

} // namespace
