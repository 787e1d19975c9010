// Draws the interface pictures of Kestrane into the folder given on the command
// line: each sheet at normal resolution ("Name.png") and at double resolution
// ("Name@2x.png", the same layout with every length doubled). Given a second
// folder, it also draws the application's icon there for the desktop, one
// "<size>/kestrane.png" per icon size.
//
// Button sheets are one row of tiles: normal, disabled, pressed, then the mask
// (black opaque, white transparent) that all three share. The payment-option
// icons sit on white, which the application makes transparent.
#include "ButtonArt.h"
#include "Canvas.h"
#include "IconArt.h"

#include <QDir>
#include <QString>
#include <cstdio>

namespace {

using ButtonArt::Look;

const Look kLooks[3] = {Look::Normal, Look::Disabled, Look::Pressed};

QImage BevelSheet(QSize tile, int scale, bool round, bool sliders)
{
    std::vector<QImage> states;
    for (Look look : kLooks) {
        states.push_back(Canvas::Draw(tile, scale, [&](QPainter& painter) {
            if (round)
                ButtonArt::RoundBevel(painter, tile, look);
            else
                ButtonArt::RectangleBevel(painter, tile, look);
            if (sliders)
                ButtonArt::SlidersGlyph(painter, tile, look);
        }));
    }
    return Canvas::MaskedRow(states);
}

QImage PaymentTypeIcons(int scale)
{
    constexpr int kWidth = 17;
    constexpr int kHeight = 13;
    // Columns 0, 1, 3 and 4 are read; 2 and 5 stay white.
    struct Column
    {
        int index;
        IconArt::GlyphLook look;
    };
    const Column columns[] = {
        {0, {true, false}}, {1, {true, true}}, {3, {false, false}}, {4, {false, true}}};
    const QImage drawn =
        Canvas::Draw(QSize(6 * kWidth, 5 * kHeight), scale, [&](QPainter& painter) {
            painter.fillRect(QRect(0, 0, 6 * kWidth, 5 * kHeight), Qt::white);
            for (int option = 0; option < 5; ++option) {
                for (const Column& column : columns) {
                    painter.save();
                    painter.translate(column.index * kWidth, option * kHeight);
                    IconArt::PaymentGlyph(painter, option, column.look);
                    painter.restore();
                }
            }
        });
    return drawn.convertToFormat(QImage::Format_RGB32);
}

QImage Flags(int scale)
{
    return Canvas::Draw(QSize(IconArt::FlagCount * 17 - 1, 11), scale, [](QPainter& painter) {
        for (int i = 0; i < IconArt::FlagCount; ++i) {
            painter.save();
            painter.translate(17 * i, 0);
            IconArt::Flag(painter, i);
            painter.restore();
        }
    });
}

QImage Whole(QSize size, int scale, void (*icon)(QPainter&))
{
    return Canvas::Draw(size, scale, [icon](QPainter& painter) { icon(painter); })
        .convertToFormat(QImage::Format_ARGB32);
}

// The application picture alone, on a transparent ground, at the desktop's
// usual icon sizes: drawn at 64, 128 and 256 pixels, the small sizes scaled
// down from 128.
bool SaveDesktopIcons(const QDir& folder)
{
    bool ok = true;
    for (int size : {32, 48, 64, 128, 256}) {
        const int scale = size >= 64 ? size / 64 : 2;
        QImage icon = Canvas::Draw({64, 64}, scale, IconArt::AppIcon);
        icon.setDevicePixelRatio(1);
        if (icon.width() != size)
            icon = icon.scaled(size, size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        const QString sizeFolder = QStringLiteral("%1x%1").arg(size);
        const QString file = folder.filePath(sizeFolder + QStringLiteral("/kestrane.png"));
        if (!QDir().mkpath(folder.filePath(sizeFolder)) || !icon.save(file, "PNG")) {
            std::fprintf(stderr, "spritegen: cannot write %s\n", qPrintable(file));
            ok = false;
        }
    }
    return ok;
}

bool Save(const QDir& folder, const QString& name, int scale, const QImage& image)
{
    const QString file =
        folder.filePath(name + (scale == 1 ? QString() : QStringLiteral("@2x")) + ".png");
    if (image.save(file, "PNG"))
        return true;
    std::fprintf(stderr, "spritegen: cannot write %s\n", qPrintable(file));
    return false;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 2 && argc != 3) {
        std::fprintf(stderr, "usage: %s <output folder> [<icon folder>]\n", argv[0]);
        return 2;
    }
    const QDir folder(QString::fromLocal8Bit(argv[1]));
    if (!QDir().mkpath(folder.path())) {
        std::fprintf(stderr, "spritegen: cannot create %s\n", argv[1]);
        return 1;
    }

    bool ok = true;
    for (int scale : {1, 2}) {
        ok &= Save(folder, "ButtonComputeOptions", scale, BevelSheet({37, 22}, scale, false, true));
        ok &= Save(folder, "CountryFlags", scale, Flags(scale));
        ok &= Save(folder, "AppIcon", scale,
                   Canvas::MaskedRow({Canvas::Draw({64, 64}, scale, IconArt::AppIcon)}));
        ok &= Save(folder, "PaymentTypeIcons", scale, PaymentTypeIcons(scale));
        ok &= Save(folder, "RectangleButton", scale, BevelSheet({34, 22}, scale, false, false));
        ok &= Save(folder, "RoundButton", scale, BevelSheet({24, 23}, scale, true, false));
        ok &= Save(folder, "CompatibilityWarning", scale,
                   Whole({20, 20}, scale, IconArt::CompatibilityWarning));
        ok &= Save(folder, "ToolbarPrinter", scale, Whole({32, 32}, scale, IconArt::Printer));
        ok &= Save(folder, "ToolbarUpdates", scale, Whole({32, 32}, scale, IconArt::Updates));
        ok &= Save(folder, "ToolbarGear", scale, Whole({32, 32}, scale, IconArt::Gear));
    }
    if (argc == 3)
        ok &= SaveDesktopIcons(QDir(QString::fromLocal8Bit(argv[2])));
    return ok ? 0 : 1;
}
