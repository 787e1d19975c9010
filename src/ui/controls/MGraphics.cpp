#include "ui/controls/MGraphics.h"

#include "ui/controls/ResourceFolder.h"

#include <QDir>
#include <QFileInfo>
#include <QPainter>
#include <array>

namespace MGraphics {

QImage gButtonComputeOptions;
QImage gFlags;
QImage gAppIcon;
QImage gPaymentTypeIcons;
QImage gRectangleButton;
QImage gRoundButton;
QImage gPrinterPng;
QImage gUpdatesPng;
QImage gGearPng;
QImage gCompatibilityWarning;

namespace {

// The double-resolution twins of the sheets, in the order of kSheets.
std::array<QImage, 10> gDoubled;

struct SheetFile
{
    const char* name;
    QImage* sheet;
};

// In the order in which the sheets are loaded.
const std::array<SheetFile, 10> kSheets = {{
    {"ButtonComputeOptions", &gButtonComputeOptions},
    {"CountryFlags", &gFlags},
    {"AppIcon", &gAppIcon},
    {"PaymentTypeIcons", &gPaymentTypeIcons},
    {"RectangleButton", &gRectangleButton},
    {"RoundButton", &gRoundButton},
    {"ToolbarPrinter", &gPrinterPng},
    {"ToolbarUpdates", &gUpdatesPng},
    {"ToolbarGear", &gGearPng},
    {"CompatibilityWarning", &gCompatibilityWarning},
}};

const QSize kComputeOptionsTile(37, 22);
const QSize kRectangleTile(34, 22);
const QSize kRoundTile(24, 23);
const QSize kIconTile(17, 13);
const QSize kAppIconTile(64, 64);
const QPoint kIconPlace(9, 5);
// Rows of the payment-type icons: advance, step up, seasonal, step down, residual.
constexpr int kPaymentOptionCount = 5;

// Places of the cut sheets in kSheets.
constexpr std::size_t kComputeOptionsSheet = 0;
constexpr std::size_t kAppIconSheet = 2;
constexpr std::size_t kPaymentIconsSheet = 3;
constexpr std::size_t kRectangleSheet = 4;
constexpr std::size_t kRoundSheet = 5;
constexpr std::size_t kCompatibilityWarningSheet = 9;

// The sheet to cut from and how many of its pixels make one logical pixel.
struct Source
{
    const QImage& image;
    int factor;
};

Source Pick(std::size_t sheet, qreal scale)
{
    if (scale > 1 && !gDoubled[sheet].isNull())
        return {gDoubled[sheet], 2};
    return {*kSheets[sheet].sheet, 1};
}

QImage Blank(QSize pixels)
{
    QImage picture(pixels, QImage::Format_ARGB32);
    picture.fill(Qt::transparent);
    return picture;
}

// Copies the rectangle at `from` of the source into a new picture; what lies
// outside the source stays transparent.
QImage Cut(const QImage& source, QRect from)
{
    QImage picture = Blank(from.size());
    if (!source.isNull()) {
        QPainter painter(&picture);
        painter.setCompositionMode(QPainter::CompositionMode_Source);
        painter.drawImage(QPoint(0, 0), source, from);
    }
    return picture;
}

// Gives the picture the coverage of the grey mask at `from` of the source:
// black opaque, white transparent.
void ApplyMask(QImage& picture, const QImage& source, QRect from)
{
    const QRect inside = from.intersected(source.rect());
    for (int y = inside.top(); y <= inside.bottom(); ++y) {
        for (int x = inside.left(); x <= inside.right(); ++x) {
            const int alpha = 255 - qGray(source.pixel(x, y));
            const QPoint at(x - from.left(), y - from.top());
            const QRgb colour = picture.pixel(at);
            picture.setPixel(at, qRgba(qRed(colour), qGreen(colour), qBlue(colour), alpha));
        }
    }
}

// The tile in column `colour` of a sheet with the coverage of the mask tile in
// column `mask`, and an optional icon drawn into the picture (not into the
// mask) at `iconPlace`. Without a colour column (-1) the picture stays blank
// and takes no mask.
QImage MaskedTile(std::size_t sheet, int colour, int mask, QSize tile, qreal scale,
                  const QImage& icon = QImage(), QPoint iconPlace = QPoint())
{
    const Source source = Pick(sheet, scale);
    const QSize pixels = tile * source.factor;
    const bool cut = colour >= 0 && !source.image.isNull();
    QImage picture = Blank(pixels);
    if (cut) {
        // The colour tiles are opaque; the mask alone decides the coverage.
        picture = Cut(source.image, QRect(QPoint(colour * pixels.width(), 0), pixels))
                      .convertToFormat(QImage::Format_RGB32)
                      .convertToFormat(QImage::Format_ARGB32);
    }
    if (!icon.isNull()) {
        // The icon covers its own logical size, whichever sheet it came from.
        const QRect place(iconPlace * source.factor,
                          icon.deviceIndependentSize().toSize() * source.factor);
        QImage iconPixels = icon;
        iconPixels.setDevicePixelRatio(1);
        QPainter painter(&picture);
        painter.drawImage(place, iconPixels);
    }
    if (cut)
        ApplyMask(picture, source.image, QRect(QPoint(mask * pixels.width(), 0), pixels));
    picture.setDevicePixelRatio(source.factor);
    return picture;
}

// The colour column of a button sheet for a tile state; -1 for none.
int ButtonColumn(int tileState)
{
    return tileState >= kNormal && tileState <= kPressed ? tileState : -1;
}

constexpr int kButtonMaskColumn = 3;

int IconColumn(int tileState, bool active)
{
    if (tileState == kNormal)
        return active ? 0 : 3;
    if (tileState == kDisabled)
        return active ? 1 : 4;
    return 0;
}

void LoadSheet(const QDir& images, std::size_t index)
{
    const QString file =
        images.filePath(QString::fromLatin1(kSheets[index].name) + QStringLiteral(".png"));
    // Regular files only: opening a pipe in their place would wait for ever.
    if (!QFileInfo(file).isFile())
        return;
    *kSheets[index].sheet = QImage(file);
    // A twin that does not match the sheet just loaded must not outlive it.
    const QString doubled =
        images.filePath(QString::fromLatin1(kSheets[index].name) + QStringLiteral("@2x.png"));
    gDoubled[index] = QFileInfo(doubled).isFile() ? QImage(doubled) : QImage();
    // The reader marks an "@2x" file as double resolution; it is cut in pixels.
    gDoubled[index].setDevicePixelRatio(1);
}

} // namespace

void SetupPictures(const QString& resourcesFolder)
{
    const QDir images(QDir(resourcesFolder).filePath(QStringLiteral("Images")));
    if (!QFileInfo(images.path()).isDir())
        return;
    for (std::size_t i = 0; i < kSheets.size(); ++i)
        LoadSheet(images, i);
}

void SetupPictures()
{
    SetupPictures(ResourceFolder::Path());
}

void ReleasePictures()
{
    for (std::size_t i = 0; i < kSheets.size(); ++i) {
        *kSheets[i].sheet = QImage();
        gDoubled[i] = QImage();
    }
}

QImage GetButtonComputeOptions(int tileState, qreal scale)
{
    return MaskedTile(kComputeOptionsSheet, ButtonColumn(tileState), kButtonMaskColumn,
                      kComputeOptionsTile, scale);
}

QImage GetRoundButton(int tileState, qreal scale)
{
    return MaskedTile(kRoundSheet, ButtonColumn(tileState), kButtonMaskColumn, kRoundTile, scale);
}

QImage GetButtonPaymentOption(int tileState, int option, bool active, qreal scale)
{
    return MaskedTile(kRectangleSheet, ButtonColumn(tileState), kButtonMaskColumn, kRectangleTile,
                      scale, GetPaymentTypeIcon(tileState, option, active, scale), kIconPlace);
}

QImage GetPaymentTypeIcon(int tileState, int option, bool active, qreal scale)
{
    const Source source = Pick(kPaymentIconsSheet, scale);
    const QSize pixels = kIconTile * source.factor;
    // A row beyond the five options lies outside the sheet: the icon stays blank.
    if (option < 0 || option >= kPaymentOptionCount) {
        QImage blank = Blank(pixels);
        blank.setDevicePixelRatio(source.factor);
        return blank;
    }
    const QPoint corner(IconColumn(tileState, active) * pixels.width(), option * pixels.height());
    QImage icon = Cut(source.image, QRect(corner, pixels));
    for (int y = 0; y < icon.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(icon.scanLine(y));
        for (int x = 0; x < icon.width(); ++x) {
            if ((line[x] & 0x00FFFFFFu) == 0x00FFFFFFu)
                line[x] = qRgba(255, 255, 255, 0);
        }
    }
    icon.setDevicePixelRatio(source.factor);
    return icon;
}

QImage GetAppIcon(qreal scale)
{
    return MaskedTile(kAppIconSheet, 0, 1, kAppIconTile, scale);
}

QImage GetCompatibilityWarning(qreal scale)
{
    const Source source = Pick(kCompatibilityWarningSheet, scale);
    QImage picture = source.image.convertToFormat(QImage::Format_ARGB32);
    picture.setDevicePixelRatio(source.factor);
    return picture;
}

} // namespace MGraphics
