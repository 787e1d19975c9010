// Page Setup on a machine with no printer installed: the printer writes PDF,
// the page layout dialog sets it up, and Qt says nothing on stderr (this
// program fails on any Qt warning). Print the first time runs it too.
#include "lease/model/LeaseModel.h"
#include "output/LeaseReportFromModel.h"
#include "output/MPrinting.h"
#include "output/qt/PageLayoutDialog.h"
#include "output/qt/PrintLeaseReport.h"
#include "output/qt/PrinterPageSetup.h"
#include "output/qt/QtPrintJobHost.h"
#include "support/LeaseTestSupport.h"
#include "support/SettingsGuard.h"
#include "support/TestFiles.h"
#include "ui/controls/DialogAnswer.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QDoubleSpinBox>
#include <QLocale>
#include <QPointer>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace {

// Answers the modal dialogs as they come up, one step each, and keeps their
// kinds; a dialog left without a step is cancelled.
class DialogAnswers
{
public:
    using Step = std::function<void(QDialog&)>;

    explicit DialogAnswers(std::vector<Step> steps) : steps_(std::move(steps))
    {
        timer_.setInterval(0);
        QObject::connect(&timer_, &QTimer::timeout, [this] {
            auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
            // The user reads a dialog before typing into it.
            if (dialog == nullptr || dialog == answered_ || !DialogAnswer::Readable(*dialog))
                return;
            answered_ = dialog;
            shown.push_back(dialog->metaObject()->className());
            if (next_ < steps_.size())
                steps_[next_++](*dialog);
            else
                dialog->reject();
        });
        timer_.start();
    }

    std::vector<std::string> shown;

private:
    std::vector<Step> steps_;
    std::size_t next_ = 0;
    QPointer<QDialog> answered_;
    QTimer timer_;
};

class PageSetupCommand : public ::testing::Test
{
protected:
    void SetUp() override
    {
        if (!QPrinterInfo::defaultPrinterName().isEmpty())
            GTEST_SKIP() << "a printer is installed here";
        MPrinting::gPrinterSetup.reset();
    }
    void TearDown() override { MPrinting::gPrinterSetup.reset(); }

    static QPageLayout LayoutOfTheSetup()
    {
        EXPECT_TRUE(MPrinting::gPrinterSetup.has_value());
        const auto layout =
            PrinterPageSetup::LayoutFromText(MPrinting::gPrinterSetup.value().setupString);
        EXPECT_TRUE(layout.has_value());
        return layout.value_or(QPageLayout());
    }

    SettingsGuard globals;
};

} // namespace

TEST_F(PageSetupCommand, OKTakesTheLayoutTheUserChose)
{
    DialogAnswers answers({[](QDialog& dialog) {
        auto& page = dynamic_cast<PageLayoutDialog&>(dialog);
        page.Paper()->setCurrentIndex(page.Paper()->findText(QPageSize(QPageSize::A5).name()));
        page.Orientation()->setCurrentIndex(1);
        page.Margin(0)->setValue(30);
        // A picture for people to look at.
        QDir().mkpath(QStringLiteral(KESTRANE_RENDERS_DIR));
        page.grab().save(QStringLiteral(KESTRANE_RENDERS_DIR "/page-setup.png"));
        page.accept();
    }});
    EXPECT_TRUE(MPrinting::DoPageSetup());
    EXPECT_EQ(answers.shown, std::vector<std::string> {"PageLayoutDialog"});
    const QPageLayout layout = LayoutOfTheSetup();
    EXPECT_TRUE(layout.pageSize().isEquivalentTo(QPageSize(QPageSize::A5)));
    EXPECT_EQ(layout.orientation(), QPageLayout::Landscape);
    // Kept in millimetres, as the dialog shows them.
    EXPECT_EQ(layout.units(), QPageLayout::Millimeter);
    EXPECT_EQ(layout.margins(QPageLayout::Millimeter).left(), 30);
    // The printable width the report lays out with follows the layout.
    EXPECT_EQ(MPrinting::gPrinterSetup->printableWidth,
              layout.paintRectPixels(MPrinting::gPrinterSetup->horizontalResolution).width());
}

// The margins come back as the user typed them, not as whole points.
TEST_F(PageSetupCommand, TheMarginsComeBackAsTyped)
{
    const auto type = [](QDoubleSpinBox* box, const char* text) {
        box->setFocus();
        QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(box, QString::fromLatin1(text));
        QTest::keyClick(box, Qt::Key_Tab);
    };
    DialogAnswers answers({[&type](QDialog& dialog) {
                               auto& page = dynamic_cast<PageLayoutDialog&>(dialog);
                               type(page.Margin(0), "25");
                               type(page.Margin(1), "20");
                               type(page.Margin(2), "12.7");
                               QTest::keyClick(&dialog, Qt::Key_Return);
                           },
                           [](QDialog& dialog) {
                               auto& page = dynamic_cast<PageLayoutDialog&>(dialog);
                               EXPECT_EQ(page.Margin(0)->text(), QStringLiteral("25.0 mm"));
                               EXPECT_EQ(page.Margin(1)->text(), QStringLiteral("20.0 mm"));
                               EXPECT_EQ(page.Margin(2)->text(), QStringLiteral("12.7 mm"));
                               dialog.reject();
                           }});
    ASSERT_TRUE(MPrinting::DoPageSetup());
    const QMarginsF margins = LayoutOfTheSetup().margins(QPageLayout::Millimeter);
    EXPECT_EQ(margins.left(), 25);
    EXPECT_EQ(margins.top(), 20);
    EXPECT_EQ(margins.right(), 12.7);
    // Page Setup again shows them as they were typed.
    EXPECT_FALSE(MPrinting::DoPageSetup());
    EXPECT_EQ(answers.shown, (std::vector<std::string> {"PageLayoutDialog", "PageLayoutDialog"}));
}

TEST_F(PageSetupCommand, CancelKeepsTheSetupThereWas)
{
    const QPageLayout before(QPageSize(QPageSize::Letter), QPageLayout::Portrait,
                             QMarginsF(36, 36, 36, 36), QPageLayout::Point);
    MPrinting::gPrinterSetup = PrinterPageSetup::Of(before, 1200);
    const std::string text = MPrinting::gPrinterSetup->setupString;
    DialogAnswers answers({[](QDialog& dialog) {
        dynamic_cast<PageLayoutDialog&>(dialog).Orientation()->setCurrentIndex(1);
        dialog.reject();
    }});
    EXPECT_FALSE(MPrinting::DoPageSetup());
    EXPECT_EQ(MPrinting::gPrinterSetup->setupString, text);
}

// Page Setup with OK and nothing changed, or with only the paper turned,
// keeps every margin as it was, to the point; a margin typed changes that
// margin alone.
TEST_F(PageSetupCommand, OKChangesNoMarginTheUserLeftAlone)
{
    const QPageLayout before(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                             QMarginsF(10, 10, 10, 10), QPageLayout::Point);
    const auto turned = [](QDialog& dialog) {
        dynamic_cast<PageLayoutDialog&>(dialog).Orientation()->setCurrentIndex(1);
        dialog.accept();
    };
    const auto typed = [](QDialog& dialog) {
        dynamic_cast<PageLayoutDialog&>(dialog).Margin(0)->setValue(20);
        dialog.accept();
    };
    MPrinting::gPrinterSetup = PrinterPageSetup::Of(before, 1200);
    DialogAnswers answers({[](QDialog& dialog) { dialog.accept(); }, turned, typed});
    ASSERT_TRUE(MPrinting::DoPageSetup());
    EXPECT_EQ(LayoutOfTheSetup().margins(QPageLayout::Point), before.margins());
    ASSERT_TRUE(MPrinting::DoPageSetup());
    EXPECT_EQ(LayoutOfTheSetup().orientation(), QPageLayout::Landscape);
    EXPECT_EQ(LayoutOfTheSetup().margins(QPageLayout::Point), before.margins());
    ASSERT_TRUE(MPrinting::DoPageSetup());
    const QMarginsF margins = LayoutOfTheSetup().margins(QPageLayout::Millimeter);
    EXPECT_EQ(margins.left(), 20);
    // 10 points are 3.5278 mm, shown as 3.5 mm.
    for (const double kept : {margins.top(), margins.right(), margins.bottom()})
        EXPECT_NEAR(kept, 3.5278, 0.005);
}

// The print dialog holds the page layout in the locale's unit, rounded to
// hundredths (10 points are 0.14 inches under en_US, which reads 3.6 mm);
// accepted with nothing changed, it hands the printer back the layout it was
// shown.
TEST_F(PageSetupCommand, ThePrintDialogAcceptedKeepsThePageSetup)
{
    struct Host : QtPrintJobHost
    {
        explicit Host(std::optional<std::filesystem::path> file)
            : QtPrintJobHost(nullptr, QStringLiteral("Lease 7"), std::move(file))
        {}
        using QtPrintJobHost::ExecPrintDialog;
    };
    const QPageLayout before(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                             QMarginsF(10, 10, 10, 10), QPageLayout::Point);
    const QLocale locale;
    TestFiles::TempFolder folder;
    Host host(folder.path() / "Lease 7.qwkv");
    for (const char* name : {"C", "en_US", "de_DE"}) {
        SCOPED_TRACE(name);
        QLocale::setDefault(QLocale(QString::fromLatin1(name)));
        QPrinter printer(QPrinter::HighResolution);
        printer.setPageLayout(before);
        DialogAnswers answers({[](QDialog& dialog) { dialog.accept(); }});
        EXPECT_TRUE(host.ExecPrintDialog(printer));
        EXPECT_EQ(answers.shown, std::vector<std::string> {"QPrintDialog"});
        EXPECT_EQ(PrinterPageSetup::LayoutText(printer.pageLayout()),
                  PrinterPageSetup::LayoutText(before));
    }
    QLocale::setDefault(locale);
}

// What a dialog answered is kept, unless it is the layout it was shown with
// the margins only written in another unit, as Qt's dialogs round them.
TEST(PageSetupAnswered, OnlyTheUnitOfTheMarginsGivesWayToTheLayoutShown)
{
    const QPageLayout shown(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                            QMarginsF(10, 10, 10, 10), QPageLayout::Point);
    const auto in = [&shown](QPageLayout::Unit unit) {
        QPageLayout layout = shown;
        layout.setUnits(unit);
        return layout;
    };
    QPageLayout wider = in(QPageLayout::Inch);
    wider.setLeftMargin(0.15);
    QPageLayout letter = shown;
    letter.setPageSize(QPageSize(QPageSize::Letter));
    QPageLayout turned = shown;
    turned.setOrientation(QPageLayout::Landscape);
    const struct
    {
        const char* what;
        QPageLayout answered;
        bool keepsShown;
    } cases[] = {
        {"in inches", in(QPageLayout::Inch), true},
        {"in millimetres", in(QPageLayout::Millimeter), true},
        {"as shown", shown, true},
        {"a margin changed", wider, false},
        {"another paper", letter, false},
        {"turned", turned, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const QPageLayout kept = PrinterPageSetup::Answered(shown, c.answered);
        EXPECT_EQ(PrinterPageSetup::LayoutText(kept),
                  PrinterPageSetup::LayoutText(c.keepsShown ? shown : c.answered));
    }
}

TEST_F(PageSetupCommand, ALayoutLeftAloneComesBackAsItWas)
{
    const QPageLayout layouts[] = {
        QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(10, 12, 14, 16),
                    QPageLayout::Millimeter),
        QPageLayout(QPageSize(QPageSize::Letter), QPageLayout::Landscape,
                    QMarginsF(36.5, 18, 72, 0), QPageLayout::Point),
        // A size no row offers is offered too.
        QPageLayout(QPageSize(QSizeF(300, 400), QPageSize::Point, QStringLiteral("Card")),
                    QPageLayout::Portrait, QMarginsF(7, 7, 7, 7), QPageLayout::Point),
    };
    for (const QPageLayout& layout : layouts) {
        SCOPED_TRACE(PrinterPageSetup::LayoutText(layout));
        const PageLayoutDialog dialog(layout);
        EXPECT_EQ(PrinterPageSetup::LayoutText(dialog.Layout()),
                  PrinterPageSetup::LayoutText(layout));
    }
}

TEST_F(PageSetupCommand, AMarginCannotTakeTheWholePage)
{
    PageLayoutDialog dialog(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                                        QMarginsF(10, 10, 10, 10), QPageLayout::Millimeter));
    dialog.Margin(0)->setValue(500);
    dialog.Margin(3)->setValue(500);
    EXPECT_NEAR(dialog.Margin(0)->value(), 105, 0.01); // half of 210 mm
    EXPECT_NEAR(dialog.Margin(3)->value(), 148.5, 0.01);
    EXPECT_GT(dialog.Layout().paintRect(QPageLayout::Millimeter).width(), 0);
    // Turned, the page is half as high across.
    dialog.Orientation()->setCurrentIndex(1);
    EXPECT_NEAR(dialog.Margin(3)->value(), 105, 0.01);
}

TEST_F(PageSetupCommand, PrintTheFirstTimeSetsUpThePageThenShowsThePrintDialog)
{
    NumberSeparatorsGuard separators {".", ","};
    LeaseModel model;
    FillRegularLease(model.lease);
    model.CalculateLease();
    const LeaseReport report = LeaseReportFromModel(model, {"[dd/mm/yyyy]"}, "Lease 7");
    DialogAnswers answers({[](QDialog& dialog) { dialog.accept(); }});
    PrintLeaseReport(report, nullptr, std::nullopt, nullptr); // the print dialog is cancelled
    EXPECT_EQ(answers.shown, (std::vector<std::string> {"PageLayoutDialog", "QPrintDialog"}));
    EXPECT_TRUE(MPrinting::gPrinterSetup.has_value());
}
