// The print dialogs under the application's pixel-sized default font: the
// page preview of the printer properties draws without asking Qt for a
// size below zero (a Qt warning fails the test), and the default font is
// the pixel-sized one again once the dialog has closed.
#include "output/qt/PrintDialogFont.h"
#include "output/qt/QtPrintJobHost.h"
#include "ui/controls/ControlFont.h"

#include <QApplication>
#include <QDialog>
#include <QFontInfo>
#include <QPointer>
#include <QPrinter>
#include <QPushButton>
#include <QTimer>

#include <gtest/gtest.h>

namespace {

class DialogHost : public QtPrintJobHost
{
public:
    DialogHost() : QtPrintJobHost(nullptr, QStringLiteral("Lease")) {}
    using QtPrintJobHost::ExecPrintDialog;
};

QDialog* ModalDialog()
{
    return qobject_cast<QDialog*>(QApplication::activeModalWidget());
}

// Opens the print dialog, presses its Properties button, draws the
// properties (the page preview among them) and cancels both.
void OpenThePrinterProperties()
{
    QTimer::singleShot(0, [] {
        const QPointer<QDialog> print = ModalDialog();
        ASSERT_TRUE(print);
        auto* properties = print->findChild<QPushButton*>(QStringLiteral("properties"));
        QTimer::singleShot(0, [print] {
            QDialog* shown = ModalDialog();
            EXPECT_NE(shown, print.data()) << "no printer properties";
            if (shown != nullptr && shown != print) {
                shown->grab();
                shown->reject();
            }
            if (print)
                print->reject();
        });
        if (properties == nullptr || !properties->isEnabled()) {
            ADD_FAILURE() << "no Properties button";
            return;
        }
        properties->click();
    });
    QPrinter printer(QPrinter::HighResolution);
    DialogHost host;
    EXPECT_FALSE(host.ExecPrintDialog(printer));
}

TEST(PrintDialogFont, ThePagePreviewDrawsUnderThePixelSizedApplicationFont)
{
    ASSERT_EQ(QApplication::font().pixelSize(), ControlFont::kSystemSize);
    OpenThePrinterProperties();
    EXPECT_EQ(QApplication::font().pixelSize(), ControlFont::kSystemSize);
}

TEST(PrintDialogFont, TheDefaultFontHasAPointSizeOfTheSameLookWhileItLasts)
{
    const QFont before = QApplication::font();
    ASSERT_EQ(before.pixelSize(), ControlFont::kSystemSize);
    {
        const PrintDialogFont font;
        const QFont inPoints;
        EXPECT_GT(inPoints.pointSizeF(), 0.0);
        EXPECT_EQ(QFontInfo(inPoints).pixelSize(), ControlFont::kSystemSize);
        EXPECT_EQ(inPoints.family(), before.family());
    }
    EXPECT_EQ(QApplication::font(), before);
    EXPECT_EQ(QApplication::font().pixelSize(), ControlFont::kSystemSize);
}

} // namespace
