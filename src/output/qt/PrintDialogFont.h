#pragma once
// The application's default font given in points for as long as a print or
// page-setup dialog is open. The program sizes its default font in pixels,
// which leaves the font without a point size; the page preview of those
// dialogs draws its sample text at a quarter of the default font's point
// size and would ask for a size below zero. Given in points, the font looks
// the same on screen; the pixel-sized font comes back when the guard ends.
#include <QFont>

class PrintDialogFont
{
public:
    PrintDialogFont();
    ~PrintDialogFont();
    PrintDialogFont(const PrintDialogFont&) = delete;
    PrintDialogFont& operator=(const PrintDialogFont&) = delete;

private:
    QFont pixelSized_;
    bool changed_ = false;
};
