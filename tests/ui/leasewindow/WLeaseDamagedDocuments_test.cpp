// Lease documents that are not well-formed XML, opened in a window: the
// open is refused with the line and the reason, and a Save in that window
// writes nothing over the file. Read in part, an unclosed comment once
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
        {"unclosed-comment.qwkv", "the comment opened on line 48 is not closed"},
        {"key-in-array.qwkv",
         "a key stands on line 113 in the <array> opened on line 76, where only values may stand"},
    };
    for (const auto& [name, reason] : cases) {
        SCOPED_TRACE(name);
        const fs::path source = fs::path(KESTRANE_FIXTURES_DIR) / "readerfaults" / name;
        const TestFiles::TempFolder own;
        const fs::path file = own / name;
        fs::copy_file(source, file);
        alerts.alerts.clear();

        auto window = LeaseInputTest::NewDocumentWindow();
        EXPECT_FALSE(window->ShowMe(file));
        ASSERT_EQ(alerts.alerts.size(), 1u);
        const std::string& said = alerts.alerts[0].alert.explanation;
        EXPECT_NE(said.find("\"" + std::string(name) + "\" is damaged: " + reason + "."),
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
