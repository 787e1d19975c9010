// A failure's message names the system's reason for it, in the system's own
// words, and stays as it was where the system gave none.
#include "core/platform/SystemReason.h"

#include <cerrno>
#include <gtest/gtest.h>

namespace {

TEST(SystemReason, NamesTheReasonAfterTheMessage)
{
    struct Case
    {
        int errorNumber;
        const char* shown;
    };
    const Case cases[] = {
        {EACCES, "Could not open file for saving: Permission denied"},
        {EROFS, "Could not open file for saving: Read-only file system"},
        {ENOSPC, "Could not open file for saving: No space left on device"},
        {EDQUOT, "Could not open file for saving: Disk quota exceeded"},
        {0, "Could not open file for saving"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.errorNumber);
        EXPECT_EQ(SystemReason::Appended("Could not open file for saving", c.errorNumber), c.shown);
    }
    EXPECT_EQ(SystemReason::Text(0), "");
}

TEST(SystemReason, NamesTheWritersOwnReasonTheSameWay)
{
    EXPECT_EQ(SystemReason::Appended("Unable to save the file p.pal", "/u/p.pal is not a file"),
              "Unable to save the file p.pal: /u/p.pal is not a file");
    EXPECT_EQ(SystemReason::Appended("Unable to save the file p.pal", ""),
              "Unable to save the file p.pal");
}

} // namespace
