// Opening the option sheets from the lease window's buttons and Options menu,
// one at a time; taking an advance sheet's result in with one recalculation;
// the buttons' help tags; and Reset All and Clear All with their
// confirmations.
#include "OptionSheetScripts.h"

#include "lease/model/LeaseSlots.h"
#include "support/RecordingAlertPresenter.h"
#include "support/ShownToolTip.h"
#include "ui/controls/CFPopupPeriods.h"
#include "ui/controls/MAlerts.h"
#include "ui/controls/MGraphics.h"
#include "ui/controls/QWButtonClass.h"
#include "ui/sheets/WAdvance.h"
#include "ui/sheets/WLeaseOptions.h"
#include "ui/sheets/WResidual.h"

#include <QAction>
#include <QDir>
#include <QFontMetrics>
#include <QPushButton>
#include <QSignalSpy>
#include <QToolTip>

namespace {

using LeaseInputTest::FireTimer;
using OptionSheetScripts::WhenShown;

// Fixture for the option sheet tests. SetUp runs once the members exist, so the recording
// presenter is already installed when the window is made, and alerts raised by a command land in
// alerts instead of waiting for a user.
class LeaseWindowOptionSheets : public ::testing::Test
{
protected:
    void SetUp() override { window = OptionSheetScripts::TypedLeaseWindow(); }

    CFOptions& Options() { return window->lease().options; }
    bool Modified() const { return window->windowDocument().IsModified(); }

    ScreenFormats formats;
    RecordingAlertPresenter alerts;
    // Holds a reference to alerts, so it must be declared after it. The window comes last and is
    // therefore destroyed first, while the presenter is still installed.
    MAlerts::ScopedPresenter seam {alerts};
    std::unique_ptr<WLease> window;
};

} // namespace

TEST_F(LeaseWindowOptionSheets, AnAdvanceSheetsOKGivesTheSummaryTheLimitsAndOneRecalculation)
{
    // Both figures are read before the sheet opens, because the checks below compare with them
    // instead of fixed numbers: the minimum must rise and the payment must differ.
    const double paymentsMinimum = window->EditLeasePmts()->Minimum;
    const double payment = window->cf().variable();
    QSignalSpy calculations(&window->windowDocument(), &LeaseWindowDocument::calculationStarting);
    // The script must be registered before the button's action opens the sheet; otherwise nothing
    // would operate the sheet and the wait below would have nothing to end it.
    WhenShown<WAdvance>(*window, [](WAdvance& s) {
        // Row 2 is followed all the way through: the record's paymenttype becomes 2 and the
        // summary in optioninfo[0] becomes the text "2".
        s.PopupPaymentsAdvance()->SetValue(2);
        s.ButtonSave()->click();
    });
    emit window->QWButtonAdvance()->Action(0);
    OptionSheetScripts::UntilSheetClosed(*window);
    EXPECT_FALSE(window->sheetshown());
    EXPECT_EQ(Options().advance.paymenttype, 2);
    EXPECT_EQ(window->windowDocument().state.optioninfo[0], "2");
    EXPECT_TRUE(window->QWButtonAdvance()->IsActive);
    EXPECT_GT(window->EditLeasePmts()->Minimum, paymentsMinimum);
    EXPECT_TRUE(Modified());
    EXPECT_FALSE(window->needsUpdating());
    // The activation after the sheet arms the one recalculation; a second
    // activation from the window system adds none.
    WLeaseOptionsProbe::Activate(*window);
    // Fired only if still running, so the count of 1 holds whether the calculation has already
    // taken place or is still waiting on the timer.
    if (window->TimerCalculateInput()->IsRunning())
        FireTimer(*window);
    EXPECT_EQ(calculations.count(), 1);
    EXPECT_NE(window->cf().variable(), payment);
}

TEST_F(LeaseWindowOptionSheets, CancelChangesNothing)
{
    // Going through QDialog reaches its public reject() whatever access WResidual gives its own
    // override; as the function is virtual, the override still runs.
    WhenShown<WResidual>(*window, [](WResidual& s) { static_cast<QDialog&>(s).reject(); });
    WLeaseOptionsProbe::ShowSheet(*window, 4);
    OptionSheetScripts::UntilSheetClosed(*window);
    EXPECT_FALSE(window->TimerCalculateInput()->IsRunning());
    EXPECT_FALSE(Modified());
    EXPECT_FALSE(window->QWButtonResidual()->IsActive);
}

TEST_F(LeaseWindowOptionSheets, AnUnchangedComputeOptionsSheetAsksForNoRecalculation)
{
    window->setNeedsUpdating(true); // whatever was pending before is the sheet's to decide
    WhenShown<WLeaseOptions>(*window, [](WLeaseOptions& s) { s.buttonSave()->click(); });
    WLeaseOptionsProbe::ShowLeaseOptions(*window);
    OptionSheetScripts::UntilSheetClosed(*window);
    // The flag set to true above must be false now. Saving an unchanged sheet therefore clears a
    // pending request instead of leaving it for the next activation to pick up.
    EXPECT_FALSE(window->needsUpdating());
    EXPECT_FALSE(window->TimerCalculateInput()->IsRunning());
    EXPECT_FALSE(Modified());
}

TEST_F(LeaseWindowOptionSheets, OneSheetAtATime)
{
    // Both flags start at the value that fails the test, so a script that never ran cannot pass
    // for a correct result.
    bool secondOpened = true;
    bool buttonsHeld = false;
    WhenShown<WAdvance>(*window, [this, &secondOpened, &buttonsHeld](WAdvance& s) {
        // Read inside the script because the buttons are disabled only while the sheet is open;
        // after it closes, the residual button must be enabled again.
        buttonsHeld =
            !window->QWButtonResidual()->isEnabled() && !window->QWButtonOptions()->isEnabled();
        WLeaseOptionsProbe::ShowResidual(*window);
        // A sheet is looked for among the window's children, so finding none shows that the second
        // request created no sheet at all, not merely a hidden one.
        secondOpened = window->findChild<WResidual*>() != nullptr;
        static_cast<QDialog&>(s).reject();
    });
    WLeaseOptionsProbe::ShowAdvance(*window);
    OptionSheetScripts::UntilSheetClosed(*window);
    EXPECT_TRUE(buttonsHeld);
    EXPECT_FALSE(secondOpened);
    EXPECT_TRUE(window->QWButtonResidual()->isEnabled());
    EXPECT_EQ(window->findChild<WAdvance*>(), nullptr);
}

TEST_F(LeaseWindowOptionSheets, ShowSheetOpensTheSheetOfItsNumberAndNothingElse)
{
    // Valid numbers run from 0 to 5, so -1 and 6 lie just outside either end and 99 well beyond.
    // No script is registered yet, so a sheet opened here would have nobody to close it.
    for (std::int32_t n : {-1, 6, 99})
        WLeaseOptionsProbe::ShowSheet(*window, n); // would wait on a sheet
    bool opened = false;
    WhenShown<WAdvance>(*window, [&opened](WAdvance& s) {
        opened = true;
        static_cast<QDialog&>(s).reject();
    });
    // The false answer does not mean that the sheet failed to open; opened, set by the script, is
    // what proves it did.
    EXPECT_FALSE(WLeaseOptionsProbe::ToolsAdvance(*window)); // Options handlers answer false
    OptionSheetScripts::UntilSheetClosed(*window);
    EXPECT_TRUE(opened);
}

TEST_F(LeaseWindowOptionSheets, EveryPaymentSheetOpenedIsRememberedByItsNumber)
{
    // Has to live until the end of the test, since it cancels the sheets opened below. The number
    // is remembered even though no sheet is saved.
    const OptionSheetScripts::ModalCanceller cancelling;
    // Neighbouring numbers differ, so a pass cannot succeed on the value left by the one before.
    // The list ends with 2, the number that must survive opening sheet 5.
    for (std::int32_t option : {3, 0, 4, 1, 2}) {
        WLeaseOptionsProbe::ShowSheet(*window, option);
        OptionSheetScripts::UntilSheetClosed(*window);
        EXPECT_EQ(window->windowDocument().state.lastOption, option);
    }
    // The compute options are no payment option: the number stays.
    WLeaseOptionsProbe::ShowSheet(*window, 5);
    OptionSheetScripts::UntilSheetClosed(*window);
    EXPECT_EQ(window->windowDocument().state.lastOption, 2);
}

TEST_F(LeaseWindowOptionSheets, HelpTagsShowOneLinePerPart)
{
    using ShownToolTip::ShownTipHeight;
    WLeaseOptionsProbe::AdvanceMouseEnter(*window);
    WLeaseOptionsProbe::OptionsMouseEnter(*window);
    QWidget& advance = *window->QWButtonAdvance();
    // The same button shows a text without a line break, which gives the height of one line as a
    // baseline for the real tags.
    const int oneLine = ShownTipHeight(advance, QStringLiteral("Advance payments: none"));
    const int twoLines = ShownTipHeight(advance);
    const int fourLines = ShownTipHeight(*window->QWButtonOptions());
    // A height of 0 would let the first difference below pass without proving that there is a
    // second line.
    ASSERT_GT(oneLine, 0);
    // One pixel less than the font's line spacing leaves room for rounding. The advance tag has
    // two parts and the options tag four, so the second comparison expects two more lines.
    const int line = QFontMetrics(QToolTip::font()).lineSpacing() - 1;
    EXPECT_GE(twoLines - oneLine, line);
    EXPECT_GE(fourLines - twoLines, 2 * line);
    // Qt shows one tool tip for the whole application, so it would otherwise stay up into later
    // tests.
    QToolTip::hideText();
}

TEST_F(LeaseWindowOptionSheets, HelpTagsSummariseTheCurrentOptions)
{
    WLeaseOptionsProbe::AdvanceMouseEnter(*window);
    EXPECT_EQ(window->QWButtonAdvance()->toolTip(), QStringLiteral("Advance payments:\rnone"));
    // Changed behind the summary's back: the next entry shows the record.
    Options().advance.paymenttype = 3;
    WLeaseOptionsProbe::AdvanceMouseEnter(*window);
    EXPECT_EQ(window->QWButtonAdvance()->toolTip(), QStringLiteral("Advance payments:\r3"));
    EXPECT_TRUE(window->QWButtonAdvance()->IsActive);

    struct Case
    {
        std::int32_t method, rounding;
        const char* tag;
    };
    window->lease().value[LeaseSlot::kAdjustDates] = 1;
    window->lease().value[LeaseSlot::kDaycount] = 3; // 30/360
    window->lease().value[LeaseSlot::kYearLength] = 365;
    // The method decides which slot names the day count. Method 0 reads the day count code 3 and
    // gives "30/360"; method 1 reads the year length and gives "365 day year". The date adjustment
    // of 1 reads "end of month" in both.
    for (const Case& c :
         {Case {0, 1, "Compute options:\r30/360 day count\rend of month\rround to nearest"},
          // A rounding no row shows is named unknown.
          Case {1, 7, "Compute options:\r365 day year day count\rend of month\runknown"}}) {
        window->lease().value[LeaseSlot::kComputeMethod] = c.method;
        window->lease().value[LeaseSlot::kRoundingMethod] = c.rounding;
        WLeaseOptionsProbe::OptionsMouseEnter(*window);
        EXPECT_EQ(window->QWButtonOptions()->toolTip().toStdString(), c.tag) << c.method;
    }
}

namespace {

// A lease with every payment option in use and its values entered.
void UseEveryOption(CFOptions& o)
{
    o.advance.paymenttype = 99;
    o.advance.pct = 10;
    o.advance.pctvalid = true;
    o.stepup.steps = 1;
    // Step entries are filled from index 1, so with steps at 1 the entry in use is [1], not [0].
    o.stepup.substeps[1] = 6;
    o.stepup.type[1] = 1;
    o.stepup.amt[1] = 500;
    o.stepup.amtvalid[1] = true;
    o.stepdown.steps = 1;
    o.stepdown.substeps[1] = 3;
    o.stepdown.pct[1] = 50;
    o.stepdown.pctvalid[1] = true;
    o.seasonal.month[7] = true;
    o.seasonal.monthtype[7] = 1;
    o.seasonal.monthamt[7] = 250;
    o.seasonal.monthamtvalid[7] = true;
    // The month gets a percentage as well as an amount because the two fare differently: Clear All
    // zeroes the percentage but keeps the amount, while Reset All keeps the percentage.
    o.seasonal.monthpct[7] = 20;
    o.residual.payments = 1;
    o.residual.type = 1;
    o.residual.amt = 1000;
    // Both flags are set although one type is chosen, so that Clear All can be seen to drop the
    // two together.
    o.residual.amtvalid = true;
    o.residual.pctvalid = true;
    o.residual.occurs = 2;
}

} // namespace

TEST_F(LeaseWindowOptionSheets, ResetAllSwitchesTheOptionsOffAndKeepsTheirValues)
{
    UseEveryOption(Options());
    // The options were written straight into the record, so the buttons' state and summaries have
    // to be brought up to date before the command can be seen to change them.
    WLeaseOptionsProbe::UpdateOptionButtons(*window);
    window->UpdatePaymentOption(4); // the options' minimum amount in force
    const double minimum = window->EditLeaseAmount()->Minimum;
    // The limit has to be above 1000 beforehand, or its return to 1000 after the reset would prove
    // nothing.
    ASSERT_GT(minimum, 1000);
    // Created after the preparation, so it counts only calculations started by the reset.
    QSignalSpy calculations(&window->windowDocument(), &LeaseWindowDocument::calculationStarting);
    EXPECT_FALSE(WLeaseOptionsProbe::ToolsReset(*window));
    ASSERT_EQ(alerts.alerts.size(), 1u);
    EXPECT_EQ(alerts.alerts[0].alert.actionCaption, "Reset Options");

    const CFOptions& o = Options();
    EXPECT_EQ(o.advance.paymenttype, 0);
    EXPECT_EQ(o.stepup.steps, 0);
    EXPECT_EQ(o.stepdown.steps, 0);
    EXPECT_FALSE(o.seasonal.month[7]);
    EXPECT_EQ(o.residual.payments, 0);
    // The values stay for an option switched on again.
    EXPECT_TRUE(o.advance.pctvalid);
    EXPECT_TRUE(o.stepup.amtvalid[1]);
    EXPECT_EQ(o.stepup.type[1], 1);
    EXPECT_DOUBLE_EQ(o.seasonal.monthpct[7], 20);
    EXPECT_TRUE(o.residual.amtvalid);
    // The five summaries belong to the payment options 0 to 4; the compute options have no entry
    // here.
    for (std::size_t n = 0; n < 5; ++n)
        EXPECT_EQ(window->windowDocument().state.optioninfo[n], "none") << n;
    EXPECT_FALSE(window->QWButtonResidual()->IsActive);
    EXPECT_EQ(window->EditLeaseAmount()->Minimum, 1000);
    // Five options are switched off together, yet the calculation starts once, not once per
    // option. The test fires no timer, so the command itself must have brought it about.
    EXPECT_EQ(calculations.count(), 1);
    EXPECT_TRUE(Modified());
}

TEST_F(LeaseWindowOptionSheets, ClearAllAlsoInvalidatesTheEnteredValues)
{
    UseEveryOption(Options());
    WLeaseOptionsProbe::OptionsClearAll(*window);
    ASSERT_EQ(alerts.alerts.size(), 1u);
    EXPECT_EQ(alerts.alerts[0].alert.actionCaption, "Clear Options");
    const CFOptions& o = Options();
    EXPECT_EQ(o.advance.paymenttype, 0);
    EXPECT_FALSE(o.advance.pctvalid);
    // Only the validity flag goes; the number stays in the record, so code must consult pctvalid
    // before using pct.
    EXPECT_DOUBLE_EQ(o.advance.pct, 10);
    EXPECT_EQ(o.stepup.steps, 0);
    EXPECT_FALSE(o.stepup.amtvalid[1]);
    // Unlike Reset All, which leaves this type at 1, Clear All sets it back to 0, while the amount
    // and substeps of the same step stay.
    EXPECT_EQ(o.stepup.type[1], 0);
    EXPECT_DOUBLE_EQ(o.stepup.amt[1], 500);
    EXPECT_EQ(o.stepup.substeps[1], 6);
    EXPECT_FALSE(o.stepdown.pctvalid[1]);
    EXPECT_FALSE(o.seasonal.month[7]);
    // The percentage is set to 0 itself, where the other options lose a validity flag and keep
    // their number.
    EXPECT_DOUBLE_EQ(o.seasonal.monthpct[7], 0);
    // The month's amount, type and flags stay.
    EXPECT_DOUBLE_EQ(o.seasonal.monthamt[7], 250);
    EXPECT_EQ(o.seasonal.monthtype[7], 1);
    EXPECT_TRUE(o.seasonal.monthamtvalid[7]);
    EXPECT_EQ(o.residual.payments, 0);
    EXPECT_FALSE(o.residual.amtvalid);
    EXPECT_FALSE(o.residual.pctvalid);
    EXPECT_EQ(o.residual.occurs, 2);
    EXPECT_TRUE(Modified());
}

TEST_F(LeaseWindowOptionSheets, CancelledResetOrClearChangesNothingButTheModifiedMark)
{
    UseEveryOption(Options());
    WLeaseOptionsProbe::UpdateOptionButtons(*window);
    window->UpdatePaymentOption(4);
    const double minimum = window->EditLeaseAmount()->Minimum;
    // Entry 1 is the step-up summary, matching the step-up button checked in the loop.
    const std::string summary = window->windowDocument().state.optioninfo[1];
    alerts.defaultAnswer = AlertButton::Cancel;
    QSignalSpy calculations(&window->windowDocument(), &LeaseWindowDocument::calculationStarting);
    const struct
    {
        const char* command;
        void (*run)(WLease&);
    } commands[] = {{"Reset All", WLeaseOptionsProbe::OptionsResetAll},
                    {"Clear All", WLeaseOptionsProbe::OptionsClearAll}};
    for (const auto& c : commands) {
        SCOPED_TRACE(c.command);
        // Cleared on each pass, so the second command has to set the mark itself and cannot
        // inherit it from the first.
        window->windowDocument().SetDirty(false);
        c.run(*window);
        EXPECT_EQ(Options().advance.paymenttype, 99);
        EXPECT_TRUE(Options().residual.amtvalid);
        EXPECT_EQ(Options().stepup.steps, 1);
        EXPECT_TRUE(window->QWButtonStepUp()->IsActive);
        EXPECT_EQ(window->windowDocument().state.optioninfo[1], summary);
        EXPECT_EQ(window->EditLeaseAmount()->Minimum, minimum);
        // The spy is shared by both passes, so 0 after the second shows that neither command
        // started a calculation.
        EXPECT_EQ(calculations.count(), 0);
        // Closing the window would ask whether to save.
        EXPECT_TRUE(Modified());
    }
    // One confirmation from each command, and no further alert after the cancelled answer.
    EXPECT_EQ(alerts.alerts.size(), 2u);
}

TEST(LeaseWindowOptionButtons, TheSixButtonsDrawTheirPicturesWithTheInUseMark)
{
    // The pictures are set up before the window and its buttons are made, and released only after
    // the last drawing.
    MGraphics::SetupPictures();
    WLease window;
    window.lease().options.residual.payments = 1;
    WLeaseOptionsProbe::UpdateOptionButtons(window);
    // Called after the button has become active, so that the picture is brought in line with its
    // in-use state.
    window.QWButtonResidual()->UpdateIcon();
    for (QWButtonClass* button :
         {window.QWButtonOptions(), window.QWButtonAdvance(), window.QWButtonStepUp(),
          window.QWButtonSeasonal(), window.QWButtonStepDown(), window.QWButtonResidual()}) {
        EXPECT_EQ(button->ButtonStyle, 1);
        EXPECT_FALSE(button->Backdrop().isNull()) << button->ButtonType;
    }
    EXPECT_EQ(window.QWButtonOptions()->ButtonType, 6);
    EXPECT_EQ(window.QWButtonResidual()->ButtonType, 11);
    EXPECT_TRUE(window.QWButtonResidual()->IsActive);
    EXPECT_FALSE(window.QWButtonStepDown()->IsActive);
    // Saving a picture does not create missing folders, so the path is made first; mkpath also
    // succeeds when it already exists.
    QDir().mkpath(QStringLiteral(KESTRANE_RENDERS_DIR));
    window.grab(QRect(0, 0, 745, 40))
        .save(QStringLiteral(KESTRANE_RENDERS_DIR "/lease-window-option-buttons.png"));
    MGraphics::ReleasePictures();
}

// A document may hold codes and counts no sheet offers; each sheet opens on
// them, and the window redraws its summaries, without harm (each pop-up
// shows its default row for a code it lacks).
TEST_F(LeaseWindowOptionSheets, EverySheetOpensOnCodesAndCountsNoSheetOffers)
{
    // A reference to the window's own record, so the checks at the end see anything the sheets or
    // the redraw wrote into it.
    CFOptions& o = Options();
    o.advance.paymenttype = 7;
    // Far more steps than the twelve entries filled below, so code that trusts the count would run
    // past them.
    o.stepup.steps = 300;
    for (std::size_t i = 1; i <= 12; ++i) {
        o.stepup.type[i] = static_cast<std::int32_t>(i) * 5;
        // Covers both directions: a huge count in the first step and negative counts in the other
        // eleven. The types beside them run from 5 to 60 in steps of 5.
        o.stepup.substeps[i] = i == 1 ? 30000 : -7;
        o.stepup.amtprecision[i] = 40;
    }
    o.stepdown.steps = -4;
    o.seasonal.month[2] = true;
    o.seasonal.monthtype[2] = 8;
    o.residual.payments = -2;
    o.residual.type = 5;
    o.residual.occurs = 9;
    window->lease().value[LeaseSlot::kComputeMethod] = 7;
    window->lease().value[LeaseSlot::kDaycount] = -3;
    window->lease().value[LeaseSlot::kYearLength] = 0;
    window->lease().value[LeaseSlot::kRoundingMethod] = 12;
    window->lease().value[LeaseSlot::kAdjustDates] = 40;
    window->lease().value[LeaseSlot::kAmountDecimals] = 40;
    window->lease().value[LeaseSlot::kPercentageDecimals] = -3;
    // The summaries have to cope with these values before the first sheet opens.
    WLeaseOptionsProbe::UpdateOptionButtons(*window);

    const OptionSheetScripts::ModalCanceller cancelling;
    for (std::int32_t option : {0, 1, 2, 3, 4, 5}) {
        SCOPED_TRACE(option);
        WLeaseOptionsProbe::ShowSheet(*window, option);
        OptionSheetScripts::UntilSheetClosed(*window);
    }
    // Lets the waiting calculation run on the same values, so it is tried as well as the sheets.
    FireTimer(*window);
    // Cancelled, the sheets left the record as it was.
    EXPECT_EQ(o.advance.paymenttype, 7);
    EXPECT_EQ(o.stepup.steps, 300);
    EXPECT_EQ(o.stepup.substeps[1], 30000);
    EXPECT_EQ(o.residual.occurs, 9);
}
