#include "output/qt/PrintDialogFont.h"

#include <QApplication>
#include <QScreen>

namespace {

// Points per inch, the unit a point size counts in.
constexpr qreal kPointsPerInch = 72.0;

} // namespace

PrintDialogFont::PrintDialogFont() : pixelSized_(QApplication::font())
{
    const int pixels = pixelSized_.pixelSize();
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (pixels <= 0 || screen == nullptr)
        return; // already in points, or nothing to show a dialog on
    QFont inPoints = pixelSized_;
    inPoints.setPointSizeF(pixels * kPointsPerInch / screen->logicalDotsPerInchY());
    QApplication::setFont(inPoints);
    changed_ = true;
}

PrintDialogFont::~PrintDialogFont()
{
    if (changed_)
        QApplication::setFont(pixelSized_);
}
