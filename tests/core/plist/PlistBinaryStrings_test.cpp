// The strings of binary property lists: an ASCII string holding a byte above
// 127, a UTF-16 string holding an unpaired surrogate and a string holding
// U+0000 are damage, refused with their place, as libplist would read them as
// another text (U+FFFD made up, a surrogate or the rest after a NUL dropped)
// and a save would write the change. So is a string holding a character that
// XML cannot carry (a control character other than tab, line feed and
// carriage return, U+FFFE, U+FFFF): once left out, it made "Rat\x01e" the key
// "Rate". Every single-byte change of a small list is either refused or read
// as the texts its bytes spell.
#include "support/BinaryPlistBuilder.h"
#include "support/BinaryPlistTexts.h"
#include "support/PlistTestSupport.h"
#include "support/RefusedPlist.h"
#include "support/Shards.h"

#include "core/plist/PlistBinary.h"
#include "core/plist/plist.h"

#include <gtest/gtest.h>
#include <plist/plist.h>

#include <string>
#include <tuple>

using namespace BinaryPlistBuilder;
using namespace PlistTest;

namespace {

// A list of one key, object 1 at offset 17, and its value, object 2 right
// after the key.
std::string KeyAndValue(const std::string& key, const std::string& value)
{
    return BinaryFile({"\xD1" + Ref(1) + Ref(2), key, value});
}

constexpr std::size_t kKeyAt = 17;

std::string Bytes(std::initializer_list<int> values)
{
    std::string bytes;
    for (const int v : values)
        bytes += static_cast<char>(v);
    return bytes;
}

} // namespace

TEST(PlistBinaryStrings, AStringThatBreaksItsEncodingIsRefusedWithItsPlace)
{
    const std::string k = "\x51k";
    const std::size_t valueAt = kKeyAt + k.size();
    const std::string ascii = " ASCII string at offset ";
    const std::string utf16 = " UTF-16 string at offset ";
    const std::string nul = " holds a NUL character, which no text may hold";
    struct Case
    {
        const char* what;
        std::string bytes;
        std::string reason;
    };
    const Case cases[] = {
        {"a byte above 127 in a value", KeyAndValue(k, "\x58Printi\x80g"),
         "the" + ascii + std::to_string(valueAt) +
             " holds the byte 0x80, which is no ASCII character"},
        {"a byte above 127 in a key", KeyAndValue("\x58Printi\xFFg", "\x51x"),
         "the" + ascii + std::to_string(kKeyAt) +
             " holds the byte 0xFF, which is no ASCII character"},
        // libplist cuts an ASCII text at its NUL: "Print" for "Print\0ng".
        {"a NUL in an ASCII value", KeyAndValue(k, Bytes({0x53, 'a', 0, 'b'})),
         "the" + ascii + std::to_string(valueAt) + nul},
        {"a NUL in an ASCII key",
         KeyAndValue(Bytes({0x58, 'P', 'r', 'i', 'n', 't', 0, 'n', 'g'}), "\x51x"),
         "the" + ascii + std::to_string(kKeyAt) + nul},
        {"a NUL in a UTF-16 value", KeyAndValue(k, Bytes({0x63, 0, 'a', 0, 0, 0, 'b'})),
         "the" + utf16 + std::to_string(valueAt) + nul},
        // libplist would abort on it.
        {"a NUL in a UTF-16 key", KeyAndValue(Bytes({0x63, 0, 'a', 0, 0, 0, 'b'}), "\x51x"),
         "the" + utf16 + std::to_string(kKeyAt) + nul},
        // Once left out: "Rat\x01e" read as "Rate".
        {"a control character in an ASCII key",
         KeyAndValue(Bytes({0x54, 'R', 'a', 't', 0x01, 'e'}), "\x51x"),
         "the" + ascii + std::to_string(kKeyAt) +
             " holds the character U+0001, which no text may hold"},
        {"a control character in an ASCII value", KeyAndValue(k, Bytes({0x53, 'a', 0x1F, 'b'})),
         "the" + ascii + std::to_string(valueAt) +
             " holds the character U+001F, which no text may hold"},
        {"U+FFFE in a UTF-16 key", KeyAndValue(Bytes({0x62, 0, 'k', 0xFF, 0xFE}), "\x51x"),
         "the" + utf16 + std::to_string(kKeyAt) +
             " holds the character U+FFFE, which no text may hold"},
        {"U+FFFF in a UTF-16 value", KeyAndValue(k, Bytes({0x62, 0xFF, 0xFF, 0, 'b'})),
         "the" + utf16 + std::to_string(valueAt) +
             " holds the character U+FFFF, which no text may hold"},
        {"a control character in a UTF-16 value",
         KeyAndValue(k, Bytes({0x62, 0, 0x0B, 0x20, 0xAC})),
         "the" + utf16 + std::to_string(valueAt) +
             " holds the character U+000B, which no text may hold"},
        {"a high surrogate at the end", KeyAndValue(k, Bytes({0x62, 0, 'a', 0xD8, 0x3D})),
         "the" + utf16 + std::to_string(valueAt) + " holds the unpaired surrogate 0xD83D"},
        {"a lone low surrogate", KeyAndValue(k, Bytes({0x62, 0xDE, 0x00, 0, 'b'})),
         "the" + utf16 + std::to_string(valueAt) + " holds the unpaired surrogate 0xDE00"},
        // libplist reads "ap".
        {"a high surrogate before an ordinary character",
         KeyAndValue(k, Bytes({0x62, 0xD8, 0x00, 0, 'p'})),
         "the" + utf16 + std::to_string(valueAt) + " holds the unpaired surrogate 0xD800"},
        {"a high surrogate before a pair",
         KeyAndValue(k, Bytes({0x63, 0xD8, 0x3D, 0xD8, 0x3D, 0xDE, 0x00})),
         "the" + utf16 + std::to_string(valueAt) + " holds the unpaired surrogate 0xD83D"},
        {"a lone surrogate in a key", KeyAndValue(Bytes({0x62, 0, 'k', 0xDC, 0x01}), "\x51x"),
         "the" + utf16 + std::to_string(kKeyAt) + " holds the unpaired surrogate 0xDC01"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // libplist reads each of them, as another text.
        plist_t parsed = nullptr;
        plist_from_bin(c.bytes.data(), static_cast<uint32_t>(c.bytes.size()), &parsed);
        EXPECT_NE(parsed, nullptr);
        plist_free(parsed);

        TempFolder dir;
        ExpectRefusedAndKept(dir / "damaged.plist", c.bytes, c.reason);
    }
}

TEST(PlistBinaryStrings, AStringOfItsEncodingReadsAsItsCharacters)
{
    const std::pair<std::string, std::string> cases[] = {
        {Bytes({0x62, 0xD8, 0x3D, 0xDE, 0x00}), "\xF0\x9F\x98\x80"}, // a pair: U+1F600
        {Bytes({0x64, 0, 'a', 0xDB, 0xFF, 0xDF, 0xFF, 0, 'b'}),
         "a\xF4\x8F\xBF\xBF"
         "b"},                                                               // U+10FFFF
        {Bytes({0x62, 0x20, 0xAC, 0xD7, 0xFF}), "\xE2\x82\xAC\xED\x9F\xBF"}, // U+20AC, U+D7FF
        {Bytes({0x52, 'a', 0x7F}), "a\x7F"}, // the last ASCII character
        // Tab, line feed and carriage return, which XML carries.
        {Bytes({0x53, '\t', '\n', '\r'}), "\t\n\r"},
        {Bytes({0x62, 0, '\t', 0xFF, 0xFD}), "\t\xEF\xBF\xBD"}, // tab, U+FFFD
    };
    for (const auto& [value, text] : cases) {
        plist doc;
        std::string damage = "not emptied";
        ASSERT_TRUE(PlistBinary::Read(KeyAndValue("\x51k", value), doc.root(), nullptr, &damage))
            << text;
        EXPECT_EQ(damage, "");
        EXPECT_EQ(doc.root().GetString("k"), text);
    }
}

TEST(PlistBinaryStrings, DamageIsFoundInAListTooLargeToRead)
{
    // A text of a mebibyte whose last byte is above 127, held 300 times: too
    // large to read, but damaged, which is the truer reason.
    std::string refs;
    for (int i = 0; i < 300; ++i)
        refs += Ref(3);
    const std::string bytes =
        BinaryFile({"\xD1" + Ref(1) + Ref(2), "\x51k", Marker(0xA, 300) + refs,
                    Marker(0x5, 1u << 20) + std::string((1u << 20) - 1, 'x') + '\x80'});
    const std::size_t textAt = bytes.find("\x5F\x13");
    plist doc;
    bool tooLarge = true;
    std::string damage;
    EXPECT_FALSE(PlistBinary::Read(bytes, doc.root(), &tooLarge, &damage));
    EXPECT_FALSE(tooLarge);
    EXPECT_EQ(damage,
              "the ASCII string at offset " + std::to_string(textAt) +
                  " holds the byte 0x80, which is no ASCII character");
}

namespace {

// A small list whose texts are held in both encodings, keys and values,
// written by the project's own writer.
std::string ListOfBothEncodings()
{
    plist doc;
    plistDict& root = doc.root();
    root.SetString("Title", "B\xC3\xBCro \xE2\x80\x93 plan \xF0\x9F\x98\x80");
    root.SetReal("Rate", 7.5);
    root.SetInteger("NumPmts", 36);
    root.AddChild("Printing");
    root.child("Printing").SetString("Note", "first line\rsecond \xE2\x82\xAC");
    root.child("Printing")
        .SetString("Gr\xC3\xB6\xC3\x9F"
                   "e",
                   "x");
    root.AddArray("Names");
    root.child("Names").AppendString("a");
    root.child("Names").AppendString("\xC3\xA7");
    std::string bytes;
    std::string problem;
    EXPECT_TRUE(PlistBinary::Write(root, bytes, problem)) << problem;
    return bytes;
}

struct SweepCount
{
    int read = 0;
    int damaged = 0;
    int refused = 0;
};

// Every single-byte change of `bytes`, set to 0x00, 0x80 and 0xFF and with
// its lowest and its seventh bit flipped: each is refused, or read with every
// key and string the text its bytes spell (BinaryPlistTexts). A refusal
// that names a damaged string is one that a reader of the format finds too.
SweepCount SweepSingleByteChanges(const std::string& bytes, int shard, int shards)
{
    SweepCount count;
    for (std::size_t at = 0; at < bytes.size(); ++at) {
        if (!Shards::Holds(at, shard, shards))
            continue;
        const auto byte = static_cast<unsigned char>(bytes[at]);
        for (const unsigned changed : {0x00u, 0x80u, 0xFFu, byte ^ 0x01u, byte ^ 0x40u}) {
            if (changed == byte)
                continue;
            std::string mutant = bytes;
            mutant[at] = static_cast<char>(changed);
            SCOPED_TRACE("byte " + std::to_string(at) + " set to " + std::to_string(changed));
            plist doc;
            std::string damage;
            const bool read = PlistBinary::Read(mutant, doc.root(), nullptr, &damage);
            // Damage other than a string's (a trailer, an offset, a reference
            // led astray) is refused as the other refusals are.
            if (!read && damage.find(" string at offset ") == std::string::npos) {
                ++count.refused;
                continue;
            }
            const BinaryPlistTexts::Reading spelled = BinaryPlistTexts::Read(mutant);
            if (read) {
                ++count.read;
                EXPECT_TRUE(spelled.followed);
                EXPECT_FALSE(spelled.broken);
                EXPECT_FALSE(spelled.forbidden);
                EXPECT_EQ(BinaryPlistTexts::TextNotSpelled(spelled, doc.root()), "");
            } else {
                ++count.damaged;
                EXPECT_TRUE(spelled.broken || spelled.forbidden) << damage;
            }
        }
    }
    return count;
}

} // namespace

// Each list's bytes are changed in this many tests side by side, each
// taking every such byte.
constexpr int kShards = 4;

class PlistBinaryStringsSweep : public testing::TestWithParam<std::tuple<int, int>>
{
};

TEST_P(PlistBinaryStringsSweep, EverySingleByteChangeIsRefusedOrReadAsItsBytesSpell)
{
    const auto [list, shard] = GetParam();
    const std::string bytes = list == 0
        ? ReadFile(fs::path(KESTRANE_FIXTURES_DIR) / "bplist" / "complete-lease.bplist")
        : ListOfBothEncodings();
    // The list itself reads, as its bytes spell.
    plist doc;
    ASSERT_TRUE(PlistBinary::Read(bytes, doc.root()));
    const BinaryPlistTexts::Reading spelled = BinaryPlistTexts::Read(bytes);
    ASSERT_TRUE(spelled.followed);
    ASSERT_EQ(BinaryPlistTexts::TextNotSpelled(spelled, doc.root()), "");

    const SweepCount count = SweepSingleByteChanges(bytes, shard, kShards);
    // The changes reach the strings and the other objects alike.
    EXPECT_GT(count.read, 0);
    EXPECT_GE(count.damaged, Shards::ShareOf(51, kShards));
    EXPECT_GT(count.refused, 0);
}

// The lease as the other writer saves it, and a list of strings in both
// encodings.
INSTANTIATE_TEST_SUITE_P(Shards, PlistBinaryStringsSweep,
                         testing::Combine(testing::Range(0, 2), testing::Range(0, kShards)),
                         [](const testing::TestParamInfo<std::tuple<int, int>>& info) {
                             return std::string(std::get<0>(info.param) == 0 ? "Lease"
                                                                             : "BothEncodings") +
                                 "_" + std::to_string(std::get<1>(info.param));
                         });
