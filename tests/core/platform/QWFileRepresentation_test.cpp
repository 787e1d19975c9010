// The holder of a document's file.
#include "core/platform/QWFileRepresentation.h"

#include "support/TestFiles.h"

#include <gtest/gtest.h>

namespace {

TEST(QWFileRepresentation, SetFileTellsWhetherTheFileExists)
{
    TestFiles::TempFolder dir;
    TestFiles::WriteFile(dir / "there.qwkv", "x");
    QWFileRepresentation holder;
    EXPECT_FALSE(holder.GetFile());

    struct Case
    {
        std::optional<std::filesystem::path> file;
        std::int32_t result;
        std::filesystem::path held;
    };
    // The rows run in order on one holder. An existing file gives 0; a missing one gives 1 but is
    // held all the same, as for a document not yet saved. The refused rows expect "later.qwkv"
    // because the second row left it there, so they cannot be moved up.
    const Case cases[] = {
        {dir / "there.qwkv", 0, dir / "there.qwkv"},
        {dir / "later.qwkv", 1, dir / "later.qwkv"},
        // No file is refused and the held file stays.
        {std::nullopt, -1, dir / "later.qwkv"},
        {std::filesystem::path(), -1, dir / "later.qwkv"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(holder.SetFile(c.file), c.result) << c.held;
        // Stops the test before the next line dereferences an empty optional.
        ASSERT_TRUE(holder.GetFile());
        EXPECT_EQ(*holder.GetFile(), c.held);
    }
}

} // namespace
