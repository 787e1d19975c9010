// The interface pictures: the sheets the build draws have the tile geometry the
// getters cut, and the getters cut the right tiles with the right coverage.
#include "ButtonTestSupport.h"
#include "ui/controls/MGraphics.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <limits>
#include <sys/stat.h>

using namespace ButtonTestSupport;

namespace {

// Looks at the three colour bytes only, so white counts as white whatever its alpha is.
bool IsWhite(QRgb pixel)
{
    return (pixel & 0x00FFFFFFu) == 0x00FFFFFFu;
}

// The colour of a sheet pixel with the coverage of a mask pixel.
QRgb Masked(QRgb colour, QRgb mask)
{
    // The mask works in reverse: black (grey 0) gives alpha 255 and white (grey 255) gives alpha
    // 0, and a grey of 55 gives 200. The alpha of the sheet pixel itself is dropped.
    return qRgba(qRed(colour), qGreen(colour), qBlue(colour), 255 - qGray(mask));
}

// Icons have no mask, so a pixel that is drawn is expected at full coverage with its sheet colour.
QRgb Opaque(QRgb pixel)
{
    return qRgba(qRed(pixel), qGreen(pixel), qBlue(pixel), 255);
}

// Compares a cut picture with the tile at `colour` of the sheet and the mask at
// `mask`, every pixel.
void ExpectMaskedTile(const QImage& picture, const QImage& sheet, QPoint colour, QPoint mask,
                      QSize tile)
{
    // Must come first, as the loops read the picture up to the size of the tile. A failed ASSERT
    // leaves only this helper; the calling test goes on with its next line.
    ASSERT_EQ(picture.size(), tile);
    for (int y = 0; y < tile.height(); ++y) {
        for (int x = 0; x < tile.width(); ++x) {
            const QRgb expected =
                Masked(sheet.pixel(colour + QPoint(x, y)), sheet.pixel(mask + QPoint(x, y)));
            ASSERT_EQ(picture.pixel(x, y), expected) << "at " << x << "," << y;
        }
    }
}

// Only alpha counts; the colour under a clear pixel may be anything. A picture without pixels
// passes too, so the tests that use this check the size as well.
bool AllTransparent(const QImage& picture)
{
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            if (qAlpha(picture.pixel(x, y)) != 0)
                return false;
    return true;
}

class MGraphicsTest : public ::testing::Test
{
protected:
    // The tests of this fixture call the getters without loading anything themselves and rely on
    // this member for the sheets.
    LoadedPictures pictures;
};

} // namespace

TEST(MGraphicsSheets, GeneratedSheetsHaveTheTileGeometryAndADoubleTwin)
{
    struct Expected
    {
        const char* name;
        QSize atLeast;
    };
    // Sizes are columns times tile width by rows times tile height. The button sheets have four
    // columns, three states and then the mask; the app icon has its picture and its mask side by
    // side. The payment icons have five columns by five options. The flags only have to exist, as
    // no tile is cut from them.
    const Expected sheets[] = {
        {"ButtonComputeOptions.png", {4 * 37, 22}},
        {"CountryFlags.png", {1, 1}},
        {"AppIcon.png", {2 * 64, 64}},
        {"PaymentTypeIcons.png", {5 * 17, 5 * 13}},
        {"RectangleButton.png", {4 * 34, 22}},
        {"RoundButton.png", {4 * 24, 23}},
        {"ToolbarPrinter.png", {16, 16}},
        {"ToolbarUpdates.png", {16, 16}},
        {"ToolbarGear.png", {16, 16}},
        {"CompatibilityWarning.png", {20, 20}},
    };
    for (const Expected& sheet : sheets) {
        const QImage normal = Sheet(sheet.name);
        // A missing file gives a null picture of size 0 by 0, so the test stops with the name of
        // the sheet before it measures anything.
        ASSERT_FALSE(normal.isNull()) << sheet.name;
        EXPECT_GE(normal.width(), sheet.atLeast.width()) << sheet.name;
        EXPECT_GE(normal.height(), sheet.atLeast.height()) << sheet.name;
        const QImage doubled = Sheet(QString(sheet.name).replace(".png", "@2x.png"));
        // The twin must be exactly double, not just large enough, because tile positions in it are
        // the normal ones times two.
        EXPECT_EQ(doubled.size(), normal.size() * 2) << sheet.name;
    }
}

TEST(MGraphicsSheets, ButtonStatesDifferAndShareAnOpaqueMiddle)
{
    // Normal, disabled and pressed must look different; the mask must cover the
    // middle of the face and leave the corners clear.
    struct Button
    {
        const char* name;
        int width;
        int height;
    };
    for (const Button& button :
         {Button {"ButtonComputeOptions.png", 37, 22}, Button {"RectangleButton.png", 34, 22},
          Button {"RoundButton.png", 24, 23}}) {
        const QImage sheet = Sheet(button.name);
        const QSize tile(button.width, button.height);
        // Column 0 holds the normal state, column 1 the disabled one and column 2 the pressed one,
        // each one tile width further right.
        const QImage normal = sheet.copy(QRect(QPoint(0, 0), tile));
        const QImage disabled = sheet.copy(QRect(QPoint(button.width, 0), tile));
        const QImage pressed = sheet.copy(QRect(QPoint(2 * button.width, 0), tile));
        EXPECT_NE(normal, disabled) << button.name;
        EXPECT_NE(normal, pressed) << button.name;
        EXPECT_NE(disabled, pressed) << button.name;
        const QPoint middle(button.width / 2, button.height / 2);
        // The mask is in column 3. For the 37 by 22 button the middle is (18, 11), so the pixel
        // read is (129, 11); grey 0 there means full coverage, and 255 in the corner means none.
        EXPECT_EQ(qGray(sheet.pixel(3 * button.width + middle.x(), middle.y())), 0) << button.name;
        EXPECT_EQ(qGray(sheet.pixel(3 * button.width, 0)), 255) << button.name;
    }
}

TEST_F(MGraphicsTest, SetupLoadsEverySheet)
{
    for (const QImage* sheet :
         {&MGraphics::gButtonComputeOptions, &MGraphics::gFlags, &MGraphics::gAppIcon,
          &MGraphics::gPaymentTypeIcons, &MGraphics::gRectangleButton, &MGraphics::gRoundButton,
          &MGraphics::gPrinterPng, &MGraphics::gUpdatesPng, &MGraphics::gGearPng,
          &MGraphics::gCompatibilityWarning})
        EXPECT_FALSE(sheet->isNull());
    // Twice the 16 by 16 that the sheet test asks of the normal file as its least size.
    EXPECT_EQ(MGraphics::gGearPng.size(), QSize(32, 32));
}

TEST_F(MGraphicsTest, TheCompatibilityWarningIsAMarkOnAClearGround)
{
    const QImage mark = MGraphics::GetCompatibilityWarning();
    ASSERT_EQ(mark.size(), QSize(20, 20));
    EXPECT_EQ(qAlpha(mark.pixel(0, 0)), 0);
    EXPECT_EQ(qAlpha(mark.pixel(19, 0)), 0);
    // Amber inside the triangle beside the exclamation mark.
    const QRgb amber = mark.pixel(6, 15);
    EXPECT_EQ(qAlpha(amber), 255);
    EXPECT_GT(qRed(amber), 200);
    EXPECT_LT(qBlue(amber), 100);
    // The double-resolution picture covers the same twenty logical pixels.
    const QImage doubled = MGraphics::GetCompatibilityWarning(2);
    EXPECT_EQ(doubled.size(), QSize(40, 40));
    // The 40 pixels divided by a device pixel ratio of 2 give 20, so this fails if the ratio was
    // not set on the picture.
    EXPECT_EQ(doubled.deviceIndependentSize().toSize(), QSize(20, 20));
}

TEST_F(MGraphicsTest, ComputeOptionsDisabledTileCarriesTheMaskOfTheFourthColumn)
{
    const QImage sheet = Sheet("ButtonComputeOptions.png");
    const QImage picture = MGraphics::GetButtonComputeOptions(MGraphics::kDisabled);
    // The disabled state is column 1, so its colours start at 37, and the mask starts at 3 * 37 =
    // 111.
    ExpectMaskedTile(picture, sheet, {37, 0}, {111, 0}, {37, 22});
    // Opaque face, clear corner: the mask is really applied.
    EXPECT_EQ(qAlpha(picture.pixel(18, 11)), 255);
    EXPECT_LT(qAlpha(picture.pixel(0, 0)), 64);
}

TEST_F(MGraphicsTest, EveryButtonTileIsCutFromItsStateColumn)
{
    const QImage computeOptions = Sheet("ButtonComputeOptions.png");
    const QImage round = Sheet("RoundButton.png");
    for (int state : {0, 1, 2}) {
        SCOPED_TRACE(state);
        // The colour column moves with the state while the mask stays put, at 111 for this sheet
        // and at 3 * 24 = 72 for the round button.
        ExpectMaskedTile(MGraphics::GetButtonComputeOptions(state), computeOptions, {37 * state, 0},
                         {111, 0}, {37, 22});
        ExpectMaskedTile(MGraphics::GetRoundButton(state), round, {24 * state, 0}, {72, 0},
                         {24, 23});
    }
}

TEST_F(MGraphicsTest, StatesOutsideTheSheetGiveABlankTile)
{
    // State 3 is the interesting one: that column exists, but it holds the mask, which must never
    // be shown as a button face. The result keeps the normal tile size, so a caller can draw it
    // like any other.
    for (int state : {3, 4, -1}) {
        SCOPED_TRACE(state);
        const QImage computeOptions = MGraphics::GetButtonComputeOptions(state);
        EXPECT_EQ(computeOptions.size(), QSize(37, 22));
        EXPECT_TRUE(AllTransparent(computeOptions));
        const QImage round = MGraphics::GetRoundButton(state);
        EXPECT_EQ(round.size(), QSize(24, 23));
        EXPECT_TRUE(AllTransparent(round));
    }
}

TEST_F(MGraphicsTest, PaymentTypeIconOfAnUnusedResidualInNormalState)
{
    const QImage sheet = Sheet("PaymentTypeIcons.png");
    const QImage icon = MGraphics::GetPaymentTypeIcon(MGraphics::kNormal, 4, false);
    ASSERT_EQ(icon.size(), QSize(17, 13));
    int drawn = 0;
    for (int y = 0; y < 13; ++y) {
        for (int x = 0; x < 17; ++x) {
            // An unused icon in the normal state is in column 3 and option 4 is the fifth row, so
            // the cell starts at (3 * 17, 4 * 13) = (51, 52).
            const QRgb source = sheet.pixel(51 + x, 52 + y);
            // White is the background of the icon sheet and must come out clear; the other colours
            // must come out opaque.
            if (IsWhite(source)) {
                EXPECT_EQ(qAlpha(icon.pixel(x, y)), 0) << x << "," << y;
            } else {
                EXPECT_EQ(icon.pixel(x, y), Opaque(source)) << x << "," << y;
                ++drawn;
            }
        }
    }
    EXPECT_GT(drawn, 20); // a glyph, not an empty cell
    // The unused icon is another picture than the one in use.
    EXPECT_NE(icon, MGraphics::GetPaymentTypeIcon(MGraphics::kNormal, 4, true));
}

TEST_F(MGraphicsTest, PaymentTypeIconColumnsByStateAndUse)
{
    struct Case
    {
        int state;
        bool active;
        int column;
    };
    // States 0 and 1 use columns 0 and 1 for an active icon and sit three further right for an
    // unused one. Any other state tested, the pressed one included, falls back to column 0,
    // whether the icon is active or not. State 1 unused with option 2, for example, reads the cell
    // at (68, 26).
    const Case cases[] = {{0, true, 0}, {0, false, 3}, {1, true, 1},  {1, false, 4},
                          {2, true, 0}, {2, false, 0}, {7, false, 0}, {-1, true, 0}};
    const QImage sheet = Sheet("PaymentTypeIcons.png");
    for (const Case& c : cases) {
        for (int option = 0; option < 5; ++option) {
            SCOPED_TRACE(testing::Message()
                         << "state " << c.state << " active " << c.active << " option " << option);
            const QImage icon = MGraphics::GetPaymentTypeIcon(c.state, option, c.active);
            const QPoint corner(17 * c.column, 13 * option);
            for (int y = 0; y < 13; ++y) {
                for (int x = 0; x < 17; ++x) {
                    const QRgb source = sheet.pixel(corner + QPoint(x, y));
                    // A white pixel loses its alpha but keeps its white colour, so the whole value
                    // is compared here and not just the coverage.
                    ASSERT_EQ(icon.pixel(x, y),
                              IsWhite(source) ? qRgba(255, 255, 255, 0) : Opaque(source));
                }
            }
        }
    }
}

TEST_F(MGraphicsTest, PaymentOptionsOutsideTheSheetGiveABlankIcon)
{
    // 5 and -1 are just past the ends of the sheet. The three large values no longer fit an int
    // once they are multiplied by the row height of 13, so a row position worked out from them
    // that way would mean nothing.
    for (int option :
         {5, -1, 1 << 30, std::numeric_limits<int>::max(), std::numeric_limits<int>::min()}) {
        SCOPED_TRACE(option);
        const QImage icon = MGraphics::GetPaymentTypeIcon(MGraphics::kNormal, option, true, 2.0);
        // At scale 2 the pixel size may be larger, so the logical size is compared: a blank icon
        // takes up the same 17 by 13 as a drawn one.
        EXPECT_EQ(icon.deviceIndependentSize().toSize(), QSize(17, 13));
        EXPECT_TRUE(AllTransparent(icon));
    }
}

TEST_F(MGraphicsTest, PaymentOptionButtonPressedStepDown)
{
    const QImage buttons = Sheet("RectangleButton.png");
    const QImage icons = Sheet("PaymentTypeIcons.png");
    // Pressed is column 2, so the face starts at 68 and the mask at 102. Option 3 is the row at
    // 39, and a pressed button takes its icon from column 0.
    const QImage picture = MGraphics::GetButtonPaymentOption(MGraphics::kPressed, 3, true);
    ASSERT_EQ(picture.size(), QSize(34, 22));
    for (int y = 0; y < 22; ++y) {
        for (int x = 0; x < 34; ++x) {
            QRgb colour = buttons.pixel(68 + x, y);
            // The icon lies at (9, 5) on the 34 by 22 button. Outside it this point is negative or
            // too large, and the contains test keeps such points away from the icon sheet.
            const QPoint inIcon(x - 9, y - 5);
            if (QRect(0, 0, 17, 13).contains(inIcon)) {
                const QRgb icon = icons.pixel(QPoint(0, 39) + inIcon);
                if (!IsWhite(icon))
                    colour = icon;
            }
            // The icon is laid over the face first and the mask applied to the result, so icon
            // pixels take the coverage of the button and are not simply opaque.
            ASSERT_EQ(picture.pixel(x, y), Masked(colour, buttons.pixel(102 + x, y)))
                << x << "," << y;
        }
    }
}

TEST_F(MGraphicsTest, PaymentOptionButtonOutsideTheSheetShowsTheIconAlone)
{
    const QImage icons = Sheet("PaymentTypeIcons.png");
    // State 3 leaves out the face and the mask with it, so the icon pixels keep their own full
    // coverage. The icon comes from column 0 and option 0, the top left cell of the sheet.
    const QImage picture = MGraphics::GetButtonPaymentOption(3, 0, true);
    ASSERT_EQ(picture.size(), QSize(34, 22));
    for (int y = 0; y < 22; ++y) {
        for (int x = 0; x < 34; ++x) {
            const QPoint inIcon(x - 9, y - 5);
            QRgb expected = qRgba(0, 0, 0, 0);
            if (QRect(0, 0, 17, 13).contains(inIcon) && !IsWhite(icons.pixel(inIcon)))
                expected = Opaque(icons.pixel(inIcon));
            // Where nothing is drawn only the alpha has to agree; the colour is compared just for
            // the pixels that can be seen.
            ASSERT_EQ(qAlpha(picture.pixel(x, y)), qAlpha(expected)) << x << "," << y;
            if (qAlpha(expected) != 0) {
                ASSERT_EQ(picture.pixel(x, y), expected) << x << "," << y;
            }
        }
    }
}

TEST_F(MGraphicsTest, AppIconHasItsMask)
{
    const QImage sheet = Sheet("AppIcon.png");
    const QImage picture = MGraphics::GetAppIcon();
    // Picture and mask are two 64 by 64 tiles next to each other, so the mask starts at x = 64.
    ExpectMaskedTile(picture, sheet, {0, 0}, {64, 0}, {64, 64});
    EXPECT_EQ(qAlpha(picture.pixel(32, 32)), 255);
    EXPECT_EQ(qAlpha(picture.pixel(0, 0)), 0);
}

TEST_F(MGraphicsTest, DoubleScaleCutsTheTwinAtTwiceThePixels)
{
    const QImage sheet = Sheet("ButtonComputeOptions@2x.png");
    const QImage picture = MGraphics::GetButtonComputeOptions(MGraphics::kDisabled, 2.0);
    EXPECT_EQ(picture.devicePixelRatio(), 2.0);
    // Each number is the normal one doubled: the disabled column starts at 74, the mask at 222,
    // and the tile is 74 by 44 pixels.
    ExpectMaskedTile(picture, sheet, {74, 0}, {222, 0}, {74, 44});

    const QImage icons = Sheet("PaymentTypeIcons@2x.png");
    const QImage icon = MGraphics::GetPaymentTypeIcon(MGraphics::kNormal, 4, false, 2.0);
    ASSERT_EQ(icon.size(), QSize(34, 26));
    // One sample pixel: column 3 starts at 3 * 34 = 102 and row 4 at 4 * 26 = 104, so (10, 20) of
    // the icon is (112, 124) of the sheet.
    EXPECT_EQ(icon.pixel(10, 20),
              IsWhite(icons.pixel(112, 124)) ? qRgba(255, 255, 255, 0)
                                             : Opaque(icons.pixel(112, 124)));

    const QImage option = MGraphics::GetButtonPaymentOption(MGraphics::kNormal, 1, true, 2.0);
    EXPECT_EQ(option.size(), QSize(68, 44));
    EXPECT_EQ(option.devicePixelRatio(), 2.0);
}

namespace {

// An "Images" folder made of copies of the generated sheets, without the
// files named in `leaveOut`.
QString ImagesCopy(const QTemporaryDir& dir, const QStringList& leaveOut, bool withDoubles = true)
{
    // The folder is made inside the temporary one and the parent is returned, because
    // SetupPictures takes the path that contains Images. The files last as long as the caller's
    // QTemporaryDir.
    QDir(dir.path()).mkdir("Images");
    const QDir generated(ResourcesDir() + "/Images");
    for (const QString& name : generated.entryList({"*.png"}, QDir::Files)) {
        // Names are matched whole, so leaving out a sheet does not leave out its @2x twin; a test
        // that wants both gone has to list both.
        if (leaveOut.contains(name) || (!withDoubles && name.contains("@2x")))
            continue;
        QFile::copy(generated.filePath(name), dir.path() + "/Images/" + name);
    }
    return dir.path();
}

} // namespace

TEST(MGraphicsSetup, WithoutAnImagesFolderNothingChanges)
{
    MGraphics::ReleasePictures();
    // No sheet is 3 by 3, so finding this picture again later proves that the loading did not
    // touch the global.
    const QImage marker(3, 3, QImage::Format_ARGB32);
    MGraphics::gRoundButton = marker;
    QTemporaryDir empty;
    MGraphics::SetupPictures(empty.path());
    EXPECT_EQ(MGraphics::gRoundButton, marker);
    EXPECT_TRUE(MGraphics::gAppIcon.isNull());
    // The sheets are globals that outlive the test, so they are released to keep the marker out of
    // the next one.
    MGraphics::ReleasePictures();
}

TEST(MGraphicsSetup, AMissingFileLeavesItsSheetAndTheOthersLoad)
{
    MGraphics::ReleasePictures();
    const QImage marker(3, 3, QImage::Format_ARGB32);
    MGraphics::gRoundButton = marker;
    MGraphics::gFlags = marker;
    QTemporaryDir dir;
    // Only the normal files are missing and their twins are still in the folder; a twin alone must
    // not replace the sheet that was there.
    MGraphics::SetupPictures(ImagesCopy(dir, {"RoundButton.png", "CountryFlags.png"}));
    EXPECT_EQ(MGraphics::gRoundButton, marker);
    EXPECT_EQ(MGraphics::gFlags, marker);
    for (const QImage* sheet :
         {&MGraphics::gButtonComputeOptions, &MGraphics::gAppIcon, &MGraphics::gPaymentTypeIcons,
          &MGraphics::gRectangleButton, &MGraphics::gPrinterPng, &MGraphics::gUpdatesPng,
          &MGraphics::gGearPng})
        EXPECT_FALSE(sheet->isNull());
    // The flags are never cut: the buttons look the same without them.
    const QImage withoutFlags = MGraphics::GetButtonPaymentOption(0, 2, true);
    // Loads the complete set, flags included, to draw the same button a second time for the
    // compare.
    MGraphics::SetupPictures(ResourcesDir());
    EXPECT_EQ(withoutFlags, MGraphics::GetButtonPaymentOption(0, 2, true));
    MGraphics::ReleasePictures();
}

// Opening a pipe waits for a writer: a sheet that is one is left out, and a
// reader that opened it would hang this case until its timeout.
TEST(MGraphicsSetup, APipeInPlaceOfASheetIsLeftOut)
{
    QTemporaryDir dir;
    const QString folder = ImagesCopy(dir, {"RoundButton.png", "RoundButton@2x.png"});
    // The name must be free for mkfifo to succeed, which is why the copy leaves the sheet out. Its
    // twin is left out too, so no ordinary file of that button remains.
    ASSERT_EQ(::mkfifo(QFile::encodeName(folder + "/Images/RoundButton.png").constData(), 0600), 0);
    // Empties the sheets first, so a null round button afterwards means that the pipe was skipped
    // and not that an older picture was kept or lost.
    MGraphics::ReleasePictures();
    MGraphics::SetupPictures(folder);
    EXPECT_TRUE(MGraphics::gRoundButton.isNull());
    EXPECT_FALSE(MGraphics::gGearPng.isNull());
    MGraphics::ReleasePictures();
}

TEST(MGraphicsSetup, AFileThatIsNoPictureEmptiesItsSheet)
{
    QTemporaryDir dir;
    const QString folder = ImagesCopy(dir, {"AppIcon.png", "AppIcon@2x.png"});
    QFile broken(folder + "/Images/AppIcon.png");
    ASSERT_TRUE(broken.open(QIODevice::WriteOnly));
    broken.write("not a picture");
    // QFile buffers what is written; closing puts the bytes on disk before SetupPictures reads the
    // file.
    broken.close();

    MGraphics::ReleasePictures();
    // Starts from a sheet that is not empty, to show the difference from a missing file: that one
    // leaves the old picture in place, while a file that cannot be read as a picture clears it.
    MGraphics::gAppIcon = QImage(3, 3, QImage::Format_ARGB32);
    MGraphics::SetupPictures(folder);
    EXPECT_TRUE(MGraphics::gAppIcon.isNull());
    EXPECT_FALSE(MGraphics::gGearPng.isNull());
    // A getter on an empty sheet gives a blank picture of its size.
    const QImage icon = MGraphics::GetAppIcon();
    EXPECT_EQ(icon.size(), QSize(64, 64));
    EXPECT_TRUE(AllTransparent(icon));
    MGraphics::ReleasePictures();
}

TEST(MGraphicsSetup, WithoutTwinsDoubleScaleFallsBackToNormalPixels)
{
    QTemporaryDir dir;
    MGraphics::ReleasePictures();
    MGraphics::SetupPictures(ImagesCopy(dir, {}, false));
    const QImage picture = MGraphics::GetButtonComputeOptions(0, 2.0);
    EXPECT_EQ(picture.size(), QSize(37, 22));
    // The ratio has to follow the pixels that were really used. A ratio of 2 on a 37 by 22 picture
    // would draw the button at half its size.
    EXPECT_EQ(picture.devicePixelRatio(), 1.0);
    EXPECT_EQ(picture, MGraphics::GetButtonComputeOptions(0));
    MGraphics::ReleasePictures();
}

TEST(MGraphicsSetup, ATwinlessIconSheetStillFillsItsPlaceOnADoubleButton)
{
    // The button sheet has its double twin, the icon sheet has none: the icon
    // must still cover its 17 x 13 at (9, 5), not a quarter of it.
    QTemporaryDir dir;
    MGraphics::ReleasePictures();
    MGraphics::SetupPictures(ImagesCopy(dir, {"PaymentTypeIcons@2x.png"}));
    const QImage picture = MGraphics::GetButtonPaymentOption(3, 1, true, 2.0);
    ASSERT_EQ(picture.size(), QSize(68, 44));
    const QImage icon = MGraphics::GetPaymentTypeIcon(0, 1, true, 2.0);
    ASSERT_EQ(icon.size(), QSize(17, 13));
    // Tile state 3 leaves the button blank, so every covered pixel is the icon's.
    QRect covered;
    // Grows a rectangle from empty around each covered pixel, which gives the bounds of what was
    // drawn.
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            if (qAlpha(picture.pixel(x, y)) != 0)
                covered |= QRect(x, y, 1, 1);
    // Each icon pixel should fill a block of 2 by 2, starting at (9, 5) doubled, which is (18,
    // 10). Icon pixel (16, 12) therefore covers (50, 34) to (51, 35). Only the bounds of the two
    // areas are compared.
    QRect drawn;
    for (int y = 0; y < icon.height(); ++y)
        for (int x = 0; x < icon.width(); ++x)
            if (qAlpha(icon.pixel(x, y)) != 0)
                drawn |= QRect(18 + 2 * x, 10 + 2 * y, 2, 2);
    EXPECT_EQ(covered, drawn);
    MGraphics::ReleasePictures();
}

TEST(MGraphicsSetup, DefaultFolderComesFromTheEnvironment)
{
    MGraphics::ReleasePictures();
    // The environment belongs to the whole process, so the old value is kept and put back at the
    // end; an empty result is treated as not set.
    const QByteArray before = qgetenv("KESTRANE_RESOURCES");
    qputenv("KESTRANE_RESOURCES", ResourcesDir().toLocal8Bit());
    // Called without a path, so the folder has to come from the variable set just above.
    MGraphics::SetupPictures();
    EXPECT_FALSE(MGraphics::gRectangleButton.isNull());
    MGraphics::ReleasePictures();
    if (before.isEmpty())
        qunsetenv("KESTRANE_RESOURCES");
    else
        qputenv("KESTRANE_RESOURCES", before);
}
