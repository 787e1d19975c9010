// Finding resources in a resource fork, and the fork inside the AppleDouble
// and AppleSingle files that carry it.
#include "ResourceForkBuilder.h"

#include "prefs/AppleDouble.h"
#include "prefs/ResourceFork.h"

#include <gtest/gtest.h>

namespace {

using namespace ResourceForkBuilder;

// The two types alternate in the input, but Fork groups the references by type, so a lookup has to
// choose the right type's group and then the number within it. The two misses differ: 139 is
// absent from a type that exists, while "fcbo" is absent as a type.
TEST(ResourceFork, FindsEachResourceByTypeAndNumber)
{
    const std::string bytes = Fork({
        {"STR#", 128, StringList({"1.9.0"})},
        {"fcin", 131, Integer(4)},
        {"STR#", 133, StringList({"a", "b"})},
        {"fcin", 140, Integer(2)},
    });
    const auto fork = ResourceFork::Parse(bytes);
    ASSERT_TRUE(fork);
    const auto found = fork->Find("fcin", 140);
    EXPECT_EQ(found.lookup, ResourceFork::Lookup::Found);
    EXPECT_EQ(found.bytes, Integer(2));
    EXPECT_EQ(fork->Find("STR#", 133).bytes, StringList({"a", "b"}));
    EXPECT_EQ(fork->Find("fcin", 139).lookup, ResourceFork::Lookup::Missing);
    EXPECT_EQ(fork->Find("fcbo", 134).lookup, ResourceFork::Lookup::Missing);
}

TEST(ResourceFork, AForkWithoutResourcesFindsNothing)
{
    // The map stores the number of types less one, so an empty fork holds 0xFFFF there. The parser
    // has to read that as no types, not as 65,536.
    const auto fork = ResourceFork::Parse(Fork({}));
    ASSERT_TRUE(fork);
    EXPECT_EQ(fork->Find("STR#", 128).lookup, ResourceFork::Lookup::Missing);
}

TEST(ResourceFork, AResourceWhoseDataLiesOutsideIsDamaged)
{
    // The false offset is far beyond the 20 bytes of data that these two resources take. Parse
    // still succeeds, because the damage belongs to one reference and the other resource stays
    // readable.
    const std::string bytes = Fork({
        {"fcin", 140, Integer(2), 0x00FFFFF0},
        {"fcin", 141, Integer(1)},
    });
    const auto fork = ResourceFork::Parse(bytes);
    ASSERT_TRUE(fork);
    EXPECT_EQ(fork->Find("fcin", 140).lookup, ResourceFork::Lookup::Damaged);
    EXPECT_EQ(fork->Find("fcin", 141).lookup, ResourceFork::Lookup::Found);
}

TEST(ResourceFork, RefusesBytesWhoseHeaderOrMapLieOutside)
{
    const std::string good = Fork({{"STR#", 128, StringList({"1.9.0"})}});
    std::string mapBeyond = good;
    // Bytes 4 to 7 hold the map offset, highest byte first. Here it is 268 (0x010C), and the
    // change makes it 511 (0x01FF), past the end of this 318-byte fork.
    mapBeyond[7] = static_cast<char>(0xFF); // the map offset
    // 15 bytes are one short of a header, 40 zero bytes hold a header that describes no map, and
    // the last case lacks the final byte of its map.
    for (const std::string& bytes : {std::string(), std::string(15, '\0'), std::string(40, '\0'),
                                     mapBeyond, good.substr(0, good.size() - 1)})
        EXPECT_FALSE(ResourceFork::Parse(bytes)) << bytes.size();
}

TEST(AppleDouble, GivesTheForkOfBothForms)
{
    const std::string fork = Fork({{"STR#", 128, StringList({"1.9.0"})}});
    for (const bool single : {false, true}) {
        const std::string file = AppleDoubleFile(fork, single);
        EXPECT_TRUE(AppleDouble::IsAppleDouble(file));
        EXPECT_EQ(AppleDouble::ResourceFork(file), fork);
    }
    // A bare fork starts with its data offset, 256, which is neither of the two numbers that open
    // the carrier files.
    EXPECT_FALSE(AppleDouble::IsAppleDouble(fork));
}

TEST(AppleDouble, RefusesEntriesThatRunOutside)
{
    const std::string file = AppleDoubleFile(Fork({}));
    // The fork is the last thing in the file, so one missing byte makes its entry run past the
    // end. The cut at 30 falls inside the first entry's description, and the cut at 4 leaves just
    // the opening number.
    EXPECT_FALSE(AppleDouble::ResourceFork(file.substr(0, file.size() - 1)));
    EXPECT_FALSE(AppleDouble::ResourceFork(file.substr(0, 30)));
    EXPECT_FALSE(AppleDouble::ResourceFork(file.substr(0, 4)));
}

} // namespace
