#pragma once
// The one check of a property list the reader refuses as damaged: the reason
// it gives, nothing of the file kept in the tree, and nothing written over the
// file by a save.
#include "core/plist/plist.h"
#include "support/TestFiles.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace PlistTest {

// Writes `bytes` to `file`, reads it, and expects it refused with `reason`.
inline void ExpectRefusedAndKept(const std::filesystem::path& file, const std::string& bytes,
                                 const std::string& reason)
{
    TestFiles::WriteFile(file, bytes);
    plist doc(file);
    EXPECT_TRUE(doc.error);
    EXPECT_TRUE(doc.malformed);
    EXPECT_FALSE(doc.tooLarge);
    EXPECT_EQ(doc.errorMessage, reason);
    EXPECT_EQ(doc.root().count(), 0);
    EXPECT_FALSE(doc.Save());
    EXPECT_EQ(TestFiles::ReadFile(file), bytes);
}

} // namespace PlistTest
