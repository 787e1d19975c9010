// Every sheet over its lease window: each text fits its control, and a
// picture of the sheet over the window goes to the build's renders folder
// for people to look at. With KESTRANE_SCREENSHOT_DIR set (a run on a real
// display), the whole screen is also taken with ImageMagick's import.
#include "SheetTestSupport.h"

#include "support/LeaseTestSupport.h"
#include "support/PopupRows.h"
#include "ui/controls/CFPopupPeriods.h"
#include "ui/controls/EditNumberField.h"
#include "ui/leasewindow/WLease.h"
#include "ui/sheets/WAdvance.h"
#include "ui/sheets/WLeaseOptions.h"
#include "ui/sheets/WResidual.h"
#include "ui/sheets/WSeasonal.h"
#include "ui/sheets/WSteps.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QProcess>
#include <QPushButton>

using SheetTestSupport::ShowWithScript;

namespace {

// Whether the texts of every control the sheet shows fit their controls.
void ExpectTextsFit(const QWidget& sheet)
{
    // The search goes through all descendants, so labels nested in other widgets count too. The
    // checks are EXPECT, not ASSERT, so one run names every text that does not fit.
    for (const QLabel* label : sheet.findChildren<QLabel*>()) {
        // Visibility is asked relative to the sheet: a label the sheet has hidden is skipped,
        // whatever the state of the sheet's own window.
        if (!label->isVisibleTo(&sheet) || label->text().isEmpty())
            continue;
        const QFontMetrics metrics = label->fontMetrics();
        // The text is measured as a single line against the label's contents, without frame and
        // margins. A label that wraps its text would fail here.
        EXPECT_LE(metrics.horizontalAdvance(label->text()), label->contentsRect().width())
            << label->text().toStdString();
        EXPECT_LE(metrics.height(), label->height()) << label->text().toStdString();
    }
    for (const QPushButton* button : sheet.findChildren<QPushButton*>()) {
        if (button->isVisibleTo(&sheet)) {
            // The size hint adds the style's frame and padding to the text, so a button fails even
            // when the bare text would just fit.
            EXPECT_LE(button->sizeHint().width(), button->width()) << button->text().toStdString();
        }
    }
    for (const QCheckBox* box : sheet.findChildren<QCheckBox*>()) {
        if (box->isVisibleTo(&sheet)) {
            EXPECT_LE(box->sizeHint().width(), box->width()) << box->text().toStdString();
        }
    }
    // Every row a pop-up offers shows its whole text when chosen.
    for (const QComboBox* popup : sheet.findChildren<QComboBox*>()) {
        if (popup->isVisibleTo(&sheet)) {
            EXPECT_LE(popup->sizeHint().width(), popup->width())
                << popup->currentText().toStdString();
            // Comparing with an empty list, instead of asking whether the list is empty, makes a
            // failure print the rows that were returned.
            EXPECT_EQ(PopupRows::CutOff(*popup), std::vector<std::string>());
        }
    }
}

// The window with the sheet drawn where it stands over it.
void SavePicture(WLease& window, QWidget& sheet, const QString& name)
{
    // Saving an image creates no folders, so the folder is made first; mkpath also succeeds when
    // it exists. The macro must be a string literal, as it is joined to the file name at compile
    // time below.
    QDir().mkpath(QStringLiteral(KESTRANE_RENDERS_DIR));
    QImage picture = window.grab().toImage();
    {
        // The inner block ends the painter before the picture is saved, so that all drawing has
        // reached the image.
        QPainter g(&picture);
        // Both corners are taken in screen coordinates, and their difference is the sheet's place
        // in the window's picture: a window at (100, 100) and a sheet at (150, 180) give (50, 80).
        // What lies outside the window is cut off.
        const QPoint at = sheet.mapToGlobal(QPoint(0, 0)) - window.mapToGlobal(QPoint(0, 0));
        g.drawImage(at, sheet.grab().toImage());
    }
    picture.save(QStringLiteral(KESTRANE_RENDERS_DIR "/sheet-%1.png").arg(name));

    const QString screens = qEnvironmentVariable("KESTRANE_SCREENSHOT_DIR");
    if (!screens.isEmpty()) {
        // The wait keeps the event loop running, so paint events are still handled, which a plain
        // sleep would prevent.
        QTest::qWait(300); // let the window system draw both windows
        // The call blocks until the program has ended, so the sheet is still up while the screen
        // is taken. Its result is not looked at: a failed capture does not fail the test.
        QProcess::execute(QStringLiteral("import"),
                          {QStringLiteral("-window"), QStringLiteral("root"),
                           QStringLiteral("%1/sheet-%2.png").arg(screens, name)});
    }
}

class SheetGallery : public ::testing::Test
{
protected:
    void SetUp() override
    {
        FillRegularLease(window.lease());
        window.resize(800, 560);
    }

    // Callers must name the sheet type, because it cannot be deduced from lambdas passed as
    // std::function. The prepare step runs while the sheet is up, and the show step is what opens
    // it.
    template <class Sheet>
    void Picture(Sheet* sheet, const QString& name, std::function<void(Sheet&)> prepare,
                 std::function<void(Sheet&)> show)
    {
        ShowWithScript<Sheet>(
            sheet,
            [this, name, prepare](Sheet& s) {
                prepare(s);
                // Resizing or typing in the prepare step can leave layout and paint events
                // waiting. They are handled here, so that the checks and the picture see the
                // settled sheet.
                QCoreApplication::processEvents();
                ExpectTextsFit(s);
                SavePicture(window, s, name);
            },
            show);
    }

    // Declared before the window, the guard is constructed first and destroyed last, so the
    // separators hold for the window's whole life.
    NumberSeparatorsGuard separators {".", ","};
    WLease window;
};

} // namespace

TEST_F(SheetGallery, ComputeOptions)
{
    const auto reader = WLeaseOptions::SetOptionKeyReader([] { return true; });
    Picture<WLeaseOptions>(
        new WLeaseOptions, QStringLiteral("compute-options"), [](WLeaseOptions&) {},
        [this](WLeaseOptions& s) { s.ShowMe(window); });
    WLeaseOptions::SetOptionKeyReader(reader);
}

// Under method 3 the compute-method pop-up gains the row "Canadian
// semiannual", the longest a pop-up of the sheet shows.
TEST_F(SheetGallery, ComputeOptionsOfACanadianLease)
{
    window.lease().value[LeaseSlot::kComputeMethod] = ComputeMethod::kCanadian;
    window.lease().value[LeaseSlot::kCompounding] = 2;
    window.lease().value[LeaseSlot::kPaymentsPerYear] = 2;
    const auto reader = WLeaseOptions::SetOptionKeyReader([] { return true; });
    Picture<WLeaseOptions>(
        new WLeaseOptions, QStringLiteral("compute-options-canadian"),
        [](WLeaseOptions& s) {
            // This runs before the texts are measured, so the test cannot pass on a picture that
            // shows some other, shorter row.
            EXPECT_EQ(s.PopupComputeMethod()->currentText(), QStringLiteral("Canadian semiannual"));
        },
        [this](WLeaseOptions& s) { s.ShowMe(window); });
    WLeaseOptions::SetOptionKeyReader(reader);
}

TEST_F(SheetGallery, AdvancePayments)
{
    // The type is set before the sheet opens, so that the percentage field is in use when the
    // prepare step types into it.
    window.lease().options.advance.paymenttype = CFAdvance::kPercentOfCost;
    Picture<WAdvance>(
        new WAdvance, QStringLiteral("advance"),
        [](WAdvance& s) { QTest::keyClicks(s.EditCostPct(), QStringLiteral("12.5")); },
        [this](WAdvance& s) { s.ShowMe(window, window.lease().options.advance); });
}

TEST_F(SheetGallery, StepPayments)
{
    CFStep& steps = window.lease().options.stepup;
    steps.steps = 3;
    // Rows count from 1. All twelve are filled although the first picture uses three, so the
    // second only has to raise the count. The remainder mixes the types: row 4 gets type 1, 4
    // payments, 40.0 and 100.00, row 5 gets type 2, and row 6 type 0.
    for (std::size_t i = 1; i <= 12; ++i) {
        steps.type[i] = static_cast<std::int32_t>(i % 3);
        steps.substeps[i] = static_cast<std::int32_t>(i);
        steps.pct[i] = 10.0 * static_cast<double>(i);
        steps.pctvalid[i] = true;
        steps.pctprecision[i] = 1;
        steps.amt[i] = 100;
        steps.amtvalid[i] = true;
        steps.amtprecision[i] = 2;
    }
    // The step record is read when the sheet is shown, not when the lambda is made, so the second
    // picture sees the count of 12.
    const auto show = [this](WSteps& s) { s.ShowMe(window, window.lease().options.stepup, 0); };
    Picture<WSteps>(
        new WSteps, QStringLiteral("steps-3"), [](WSteps&) {}, show);
    steps.steps = 12;
    Picture<WSteps>(
        new WSteps, QStringLiteral("steps-12"), [](WSteps&) {}, show);
}

TEST_F(SheetGallery, SeasonalPayments)
{
    CFSeasonal& seasonal = window.lease().options.seasonal;
    // Months count from 1 in the lease. These four cover all three type codes: January and July
    // get 1, August 2 and December 0.
    for (std::size_t m : {1, 7, 8, 12}) {
        seasonal.month[m] = true;
        seasonal.monthtype[m] = static_cast<std::int32_t>(m % 3);
        seasonal.monthpct[m] = 50;
        seasonal.monthpctvalid[m] = true;
        seasonal.monthamt[m] = 1250;
        seasonal.monthamtvalid[m] = true;
        seasonal.monthamtprecision[m] = 2;
    }
    const auto show = [this](WSeasonal& s) { s.ShowMe(window, window.lease().options.seasonal); };
    Picture<WSeasonal>(
        new WSeasonal, QStringLiteral("seasonal"), [](WSeasonal&) {}, show);
    // Resized by the user: the controls stay at the top left.
    Picture<WSeasonal>(
        new WSeasonal, QStringLiteral("seasonal-resized"),
        [](WSeasonal& s) { s.resize(s.width() + 160, s.height() - 60); }, show);
}

TEST_F(SheetGallery, ResidualPayment)
{
    CFResidual& residual = window.lease().options.residual;
    residual.payments = 1;
    residual.type = CFResidual::kPercentOfCost;
    residual.pct = 12.5;
    residual.pctvalid = true;
    residual.pctprecision = 1;
    residual.occurs = CFResidual::kOnePeriodAfterLast;
    const auto show = [this](WResidual& s) { s.ShowMe(window, window.lease().options.residual); };
    Picture<WResidual>(
        new WResidual, QStringLiteral("residual"), [](WResidual&) {}, show);
    // The sheet grows in the prepare step, so the text checks are repeated at the new size before
    // the picture is taken.
    Picture<WResidual>(
        new WResidual, QStringLiteral("residual-resized"),
        [](WResidual& s) { s.resize(s.width() + 160, s.height() + 60); }, show);
}
