// The earlier writer's text, prepared for the parser a piece at a time: the
// same text whatever the size of the pieces asked for, and a piece asked
// large (as while the parser holds a long token) copies nothing where
// nothing changes and holds no more than a small piece's changes.
#include "core/plist/PlistLegacyText.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using PlistLegacyText::Prepared;

constexpr std::size_t kPiece = Prepared::kPiece;

// The whole prepared text of `bytes`, in pieces of `size`.
std::string PreparedText(std::string_view bytes, std::size_t size)
{
    Prepared prepared(bytes, true);
    std::string text;
    for (std::string_view piece = prepared.Next(size); !piece.empty(); piece = prepared.Next(size))
        text += piece;
    return text;
}

std::string Title(const std::string& text)
{
    return "<dict><key>t</key><string>" + text + "</string></dict>";
}

} // namespace

TEST(PlistLegacyText, EverySizeOfPieceMakesTheSameText)
{
    const std::string letters(3 * kPiece, 'a');
    const struct
    {
        const char* what;
        std::string bytes;
        std::string text;
    } cases[] = {
        {"bare ampersands and a reference", Title("a & b &amp; c&"),
         Title("a &amp; b &amp; c&amp;")},
        {"control characters, one left out after another", Title("a\x01\x02 b\x1F"), Title("a b")},
        {"a long comment, then a change", "<!--" + letters + "&-->" + Title("&"),
         "<!--" + letters + "&-->" + Title("&amp;")},
        {"a long text of changes", Title(std::string(kPiece, '&') + "\x01" + letters), Title([&] {
             std::string text;
             for (std::size_t i = 0; i < kPiece; ++i)
                 text += "&amp;";
             return text + letters;
         }())},
        // The earlier writer wrote no attributes: a quoted value is the
        // tag's, a ">" in it too, and the text begins after the tag.
        {"a quoted '>' in a tag",
         "<dict><key>t</key><string v=\"a>&\x01\" w='>&'>&</string></dict>",
         "<dict><key>t</key><string v=\"a>&\x01\" w='>&'>&amp;</string></dict>"},
    };
    for (const auto& c : cases) {
        for (const std::size_t size :
             {std::size_t {1}, std::size_t {7}, kPiece, std::size_t {1} << 30})
            EXPECT_EQ(PreparedText(c.bytes, size), c.text) << c.what << ", pieces of " << size;
    }
}

TEST(PlistLegacyText, APieceAskedLargeCopiesOnlyWhatChanges)
{
    constexpr std::size_t kLarge = std::size_t {1} << 30;
    const std::string comment = "<!--" + std::string(3 * kPiece, 'a') + "-->";

    // Nothing changes: the file's own bytes, whole.
    const std::string plain = comment + Title("a");
    Prepared whole(plain, true);
    const std::string_view all = whole.Next(kLarge);
    EXPECT_EQ(all.data(), plain.data());
    EXPECT_EQ(all.size(), plain.size());

    // The first change far into the piece: it ends before it, uncopied.
    const std::string changed = comment + Title(std::string(4 * kPiece, '&'));
    Prepared prepared(changed, true);
    const std::string_view before = prepared.Next(kLarge);
    EXPECT_EQ(before.data(), changed.data());
    EXPECT_EQ(before.size(), changed.find('&'));
    // A piece that holds a change holds no more than a small piece.
    const std::string_view made = prepared.Next(kLarge);
    EXPECT_GE(made.size(), kPiece);
    EXPECT_LE(made.size(), kPiece + 4);
}
