// Lease documents laid out by other writers (support/OtherWriterLayouts.h):
// the title and the rate the reader takes are the ones libplist reads from
// the same file, and an untouched save keeps them for every reader.
#include "LeaseDocumentTestSupport.h"

#include "support/OtherWriterLayouts.h"

#include "core/plist/plist.h"
#include "lease/documents/LeaseDocumentFile.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

using namespace LeaseDocTest;
using PlistTest::ReadFile;
using PlistTest::WriteFile;
using TestFiles::TempFolder;

namespace {

namespace Layouts = OtherWriterLayouts;

// A lease of 10,000 over 36 monthly payments, its rate and title left open.
std::string Base()
{
    // The literals close Title and Printing but leave the root dict and the plist open, so kEnd,
    // appended last, has to close them.
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
           "<!DOCTYPE plist PUBLIC \"-//Apple//DTD PLIST 1.0//EN\" "
           "\"http://www.apple.com/DTDs/PropertyList-1.0.dtd\">\n"
           "<plist version=\"1.0\">\n<dict>\n"
           "\t<key>LeaseData</key>\n\t<dict>\n"
           "\t\t<key>Rate</key>\n\t\t<real>" +
        std::string(Layouts::kNumber) +
        "</real>\n"
        "\t\t<key>LeaseAmount</key>\n\t\t<real>10000</real>\n"
        "\t\t<key>LeaseDate</key>\n\t\t<string>2024/01/15</string>\n"
        "\t\t<key>FirstPaymentDate</key>\n\t\t<string>2024/02/15</string>\n"
        "\t\t<key>NumPmts</key>\n\t\t<integer>36</integer>\n"
        "\t</dict>\n"
        "\t<key>Printing</key>\n\t<dict>\n\t\t<key>Title</key>\n\t\t<dict>\n"
        "\t\t\t<key>Print</key>\n\t\t\t<true/>\n"
        "\t\t\t<key>Value</key>\n\t\t\t<string>" +
        std::string(Layouts::kText) + "</string>\n\t\t</dict>\n\t</dict>\n" +
        std::string(Layouts::kEnd);
}

// Both paths spell the nested keys of Base() joined by "/"; a key renamed there must be renamed
// here too.
constexpr const char* kTitlePath = "Printing/Title/Value";
constexpr const char* kRatePath = "LeaseData/Rate";

} // namespace

TEST(LeaseDocumentOtherWriters, EveryLayoutReadsAsLibplistReadsItAndAnUntouchedSaveKeepsIt)
{
    TempFolder dir;
    const fs::path file = dir / "other.qwkv";
    // The callback takes one document's bytes through open, write-back and save, and hands back
    // what the record held together with the bytes then on disk.
    Layouts::HoldToLibplist(
        Base(), kTitlePath, kRatePath,
        [&file](const std::string& bytes) -> std::optional<Layouts::Reading> {
            WriteFile(file, bytes);
            // A new record for each call, so no title or rate from an earlier layout can stand in
            // for one that was not read.
            CFLeaseRecord lease;
            std::unique_ptr<plist> doc;
            std::string error;
            if (!LeaseDocumentFile::OpenPlist(file, lease, TestDefaults(), doc, error)) {
                ADD_FAILURE() << error;
                // ASSERT_TRUE cannot be used here, since it returns void from a lambda that
                // returns a value; the failure is recorded and an empty result returned.
                return std::nullopt;
            }
            EXPECT_TRUE(lease.valid[LeaseSlot::kRate]);
            // The record goes back unchanged into the tree it was read from, which makes this the
            // untouched save.
            LeaseDocument(lease, doc->root()).SetLeaseValues();
            EXPECT_TRUE(doc->Save()) << doc->errorMessage;
            // Title and rate come from the record as opened, while the file is read only after
            // Save, so the bytes are the saved ones.
            return Layouts::Reading {lease.printingstring[LeasePrintItem::kTitle],
                                     lease.value[LeaseSlot::kRate], ReadFile(file)};
        });
}
