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

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QDoubleSpinBox>
#include <QPointer>
#include <QPrintDialog>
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
            if (dialog == nullptr || dialog == answered_)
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
