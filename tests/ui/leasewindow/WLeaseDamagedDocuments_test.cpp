// Damaged lease documents, XML that is not well formed or a binary list
// whose string breaks its encoding, opened in a window: the open is refused
// with the place and the reason, and a Save in that window writes nothing
// over the file. Read in part, an unclosed comment once
// opened silently at another payment with the payment options gone, and a
// key in the seasonal months once moved July's payment to August; an
// untouched Save then wrote the loss.
#include "DocumentCommandSeams.h"

#include "support/TestFiles.h"

#include <gtest/gtest.h>

namespace {

namespace fs = std::filesystem;

class LeaseWindowDamagedDocuments : public ::testing::Test, protected DocumentCommandSeams
{
};

TEST_F(LeaseWindowDamagedDocuments, AnOpenIsRefusedAndASaveWritesNothing)
{
    const std::pair<const char*, const char*> cases[] = {
        {"readerfaults/unclosed-comment.qwkv", "the comment opened on line 48 is not closed"},
        {"readerfaults/key-in-array.qwkv",
         "a key stands on line 113 in the <array> opened on line 76, where only values may stand"},
        // A binary lease whose key "Printing" holds the byte 0x80, which once
        // read as "Printi\xEF\xBF\xBDg": the lease opened with default print
        // settings, and a save wrote the changed key.
        {"bplist/damaged-printing-key.bplist",
         "the ASCII string at offset 658 holds the byte 0x80, which is no ASCII character"},
    };
    for (const auto& [fixture, reason] : cases) {
        SCOPED_TRACE(fixture);
        const fs::path source = fs::path(KESTRANE_FIXTURES_DIR) / fixture;
        const std::string name = source.filename().string();
        const TestFiles::TempFolder own;
        const fs::path file = own / name;
        fs::copy_file(source, file);
        alerts.alerts.clear();

        auto window = LeaseInputTest::NewDocumentWindow();
        EXPECT_FALSE(window->ShowMe(file));
        ASSERT_EQ(alerts.alerts.size(), 1u);
        const std::string& said = alerts.alerts[0].alert.explanation;
        EXPECT_NE(said.find("\"" + name + "\" is damaged: " + reason + "."),
                  std::string::npos)
            << said;
        EXPECT_EQ(said.find("newer version"), std::string::npos) << said;

        // The window holds no document: a Save asks where to save the
        // untitled lease, and cancelled, writes nothing.
        choices.files.push_back(std::nullopt);
        WLeaseInputProbe::SaveChanges(*window, false);
        QCoreApplication::processEvents();
        EXPECT_EQ(TestFiles::ReadFile(file), TestFiles::ReadFile(source));
        EXPECT_EQ(own.Names(), std::vector<std::string> {name});
    }
}

} // namespace
