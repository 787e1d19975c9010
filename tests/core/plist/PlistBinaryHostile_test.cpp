// Binary files made to hurt the reader: nesting deep enough to exhaust the
// stack, shared objects that expand beyond any memory, reference cycles and
// keys that libplist cannot hold. Each is refused, as no property list or as
// a damaged one, and the file stays as it was.
#include "support/BinaryPlistBuilder.h"
#include "support/PlistTestSupport.h"

#include "core/plist/PlistBinary.h"
#include "core/plist/PlistXmlReader.h"
#include "core/plist/plist.h"

#include <gtest/gtest.h>

using namespace BinaryPlistBuilder;
using namespace PlistTest;

namespace {

enum class Outcome { Loaded, Refused, TooLarge, TooDeep, Damaged };

// What loading `bytes` from a file gives: loaded, refused as no list or
// hostile, refused for its size alone (a list well formed but larger than
// the reader takes), refused for nesting deeper than the XML reader reads,
// with the XML reader's reason, or refused as damaged (a trailer, offset, length or
// reference leading outside the objects, a cycle, a string that breaks its
// encoding), with its reason in `damage`, each refused file left as it was.
Outcome Load(const std::string& bytes, std::string* damage = nullptr)
{
    TempFolder dir;
    const fs::path file = dir / "hostile.plist";
    WriteFile(file, bytes);
    plist doc(file);
    if (!doc.error)
        return Outcome::Loaded;
    const bool tooDeep =
        doc.errorMessage == PlistXmlReader::TooDeep() + " in " + file.string();
    if (!doc.malformed && !tooDeep) {
        EXPECT_EQ(doc.errorMessage,
                  doc.tooLarge ? file.string() + " is too large to read" : "Not a plist file");
    }
    if (damage != nullptr)
        *damage = doc.malformed ? doc.errorMessage : "";
    EXPECT_EQ(doc.root().count(), 0);
    EXPECT_FALSE(doc.Save());
    EXPECT_EQ(ReadFile(file), bytes);
    if (tooDeep) {
        EXPECT_FALSE(doc.malformed || doc.tooLarge);
        return Outcome::TooDeep;
    }
    return doc.malformed ? Outcome::Damaged : doc.tooLarge ? Outcome::TooLarge : Outcome::Refused;
}

bool Loads(const std::string& bytes)
{
    return Load(bytes) == Outcome::Loaded;
}

} // namespace

TEST(PlistBinaryHostile, NestingStopsAtTheSameDepthAsTheXmlReader)
{
    // The top dictionary is level 1, so 199 arrays below it reach level 200.
    EXPECT_TRUE(Loads(NestedArrays(PlistXmlReader::kMaxDepth - 1)));
    // Too deep is neither damage nor size, and is named as the XML reader
    // names it.
    EXPECT_EQ(Load(NestedArrays(PlistXmlReader::kMaxDepth)), Outcome::TooDeep);
    // Deep enough to exhaust the stack of a reader that follows it.
    EXPECT_EQ(Load(NestedArrays(150000)), Outcome::TooDeep);
}

TEST(PlistBinaryHostile, SharedObjectsMayNotExpandBeyondTheLimit)
{
    // 60 levels of arrays that each hold the next one twice spell out 2^61
    // objects; refused without expanding them (the time it takes is measured
    // in bench/plist_bench).
    // Well formed, so the file is said to be too large, not damaged.
    EXPECT_EQ(Load(Doubling(60)), Outcome::TooLarge);

    // One text of a mebibyte, held 300 times by one array: 300 MiB.
    const auto sharedText = [](std::size_t holders) {
        std::string refs;
        for (std::size_t i = 0; i < holders; ++i)
            refs += Ref(3);
        return BinaryFile({"\xD1" + Ref(1) + Ref(2), "\x51k", Marker(0xA, holders) + refs,
                           Marker(0x5, 1u << 20) + std::string(1u << 20, 'x')});
    };
    EXPECT_EQ(Load(sharedText(300)), Outcome::TooLarge);
    EXPECT_TRUE(Loads(sharedText(10)));

    // Sharing within the limits is read as the tree it spells out.
    TempFolder dir;
    WriteFile(dir / "shared.plist", Doubling(3));
    plist doc(dir / "shared.plist");
    ASSERT_FALSE(doc.error);
    EXPECT_EQ(doc.root().child("k").index(1).index(0).GetString("1"), "x");
}

TEST(PlistBinaryHostile, ACycleOfReferencesIsRefusedAsDamage)
{
    std::string damage;
    // Three arrays, the last holding the first again.
    EXPECT_EQ(Load(BinaryFile(UnderKey(3, [](std::size_t i) {
                       return "\xA1" + Ref(i < 4 ? i + 1 : 2);
                   })),
                   &damage),
              Outcome::Damaged);
    EXPECT_EQ(damage, "object 2 holds itself");
    // A dictionary that holds itself.
    EXPECT_EQ(Load(BinaryFile({"\xD1" + Ref(1) + Ref(0), "\x51k"}), &damage), Outcome::Damaged);
    EXPECT_EQ(damage, "object 0 holds itself");
}

TEST(PlistBinaryHostile, AKeyHoldingCharacterZeroIsRefused)
{
    // The key "a", U+0000, "b" in UTF-16 (libplist would abort on it).
    const std::string key("\x63\x00\x61\x00\x00\x00\x62", 7);
    EXPECT_EQ(Load(BinaryFile({"\xD1" + Ref(1) + Ref(2), key, "\x51x"})), Outcome::Damaged);
    // The same key without the character reads.
    const std::string plain("\x62\x00\x61\x00\x62", 5);
    EXPECT_TRUE(Loads(BinaryFile({"\xD1" + Ref(1) + Ref(2), plain, "\x51x"})));
}

TEST(PlistBinaryHostile, OffsetsAndReferencesOutsideTheFileAreRefused)
{
    std::string bytes = BinaryFile({"\xD1" + Ref(1) + Ref(2), "\x51k", "\x51x"});
    ASSERT_TRUE(Loads(bytes));
    const std::size_t trailer = bytes.size() - 32;

    std::string badReference = bytes;
    badReference[8 + 1 + 4 + 3] = '\x09'; // the value's reference names object 9 of 3
    std::string badOffset = bytes;
    badOffset[trailer - 1] = '\x7F'; // object 2 would start past the table
    std::string tooManyObjects = bytes;
    tooManyObjects[trailer + 8] = '\x10'; // a count far beyond the table
    std::string hugeCount = bytes;
    hugeCount[8] = '\xDF'; // a dictionary whose count follows as an integer ...
    hugeCount[9] = '\x13'; // ... of eight bytes: the references run off the end
    // Each is damage, named with its place, as the XML reader names its own.
    const std::pair<std::string, std::string> cases[] = {
        {badReference,
         "the object at offset 8 refers to object 9, which the binary list does not hold"},
        {badOffset, "the offset of object 2 lies outside the binary list's objects"},
        {tooManyObjects, "the trailer of the binary list is damaged"},
        {hugeCount, "the references of the object at offset 8 run past the binary list's objects"},
        {bytes.substr(0, 39), "the binary list ends before its trailer"},
        {bytes.substr(0, bytes.size() - 1), "the trailer of the binary list is damaged"},
    };
    for (const auto& [hostile, reason] : cases) {
        SCOPED_TRACE(reason);
        std::string damage;
        EXPECT_EQ(Load(hostile, &damage), Outcome::Damaged);
        EXPECT_EQ(damage, reason);
    }
}
