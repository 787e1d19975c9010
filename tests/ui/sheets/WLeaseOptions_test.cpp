// The compute-options sheet on a stand-in lease window: its rows and
// heights, the method changes, and what OK, Cancel and Escape write.
#include "SheetTestSupport.h"

#include "support/LeaseTestSupport.h"
#include "ui/controls/CFPopupPeriods.h"
#include "ui/sheets/WLeaseOptions.h"

#include <QLabel>
#include <QPushButton>

#include <algorithm>

using SheetTestSupport::FakeWindow;
using SheetTestSupport::ShowWithScript;

namespace {

// Every test starts from the same state: a regular lease, adjust-dates code 1 and Alt reported as
// up. With these the sheet opens short, so a test that wants the tall layout has to change one of
// them before Run.
class ComputeOptionsSheet : public ::testing::Test
{
protected:
    void SetUp() override
    {
        FillRegularLease(window.lease());
        // Code 1 is needed for the short layout; with 0 or 3 stored here the sheet opens with all
        // its rows.
        window.lease().value[LeaseSlot::kAdjustDates] = 1;
        // The reader looks at altHeld when it is called, so a test may set the flag after SetUp.
        // The lambda holds this fixture's address and must not outlive it.
        previousReader = WLeaseOptions::SetOptionKeyReader([this] { return altHeld; });
    }
    // Putting the former reader back drops the lambda that points to this fixture; left in place,
    // it would read a destroyed altHeld in a later test.
    void TearDown() override { WLeaseOptions::SetOptionKeyReader(previousReader); }

    // Makes a sheet (with Alt as altHeld says), shows it on the window with
    // the script running while it is up; true when the sheet is gone after.
    bool Run(std::function<void(WLeaseOptions&)> script)
    {
        // The sheet is made inside this call, so the lease codes and altHeld have to be set before
        // Run.
        return ShowWithScript<WLeaseOptions>(new WLeaseOptions, std::move(script),
                                             [this](WLeaseOptions& s) { s.ShowMe(window); });
    }

    static bool Shown(const WLeaseOptions& sheet, const QWidget* control)
    {
        // isVisibleTo tells whether the control would show once the sheet does, so the answer
        // depends on the layout and not on whether the sheet itself is on screen.
        return control->isVisibleTo(&sheet);
    }

    // One window serves every Run of a test. What OK wrote is there for the next sheet, and the
    // counters add up.
    FakeWindow window;
    bool altHeld = false;
    std::function<bool()> previousReader;
};

} // namespace

TEST_F(ComputeOptionsSheet, AUsualDocumentShowsThreeRowsAndOKChangesNothing)
{
    // A full copy of the record, so that the comparison after the sheet also catches a write to a
    // field this test does not name.
    const CFLeaseRecord before = window.lease();
    EXPECT_TRUE(Run([this](WLeaseOptions& s) {
        EXPECT_TRUE(window.sheetshown());
        EXPECT_FALSE(s.showAllOptions());
        // The tall layout is 214 high. The two hidden rows take 28 each, and 214 - 56 = 158; the
        // buttons move by the same 56, from 174 to 118.
        EXPECT_EQ(s.AreaSize().height(), 158);
        EXPECT_EQ(s.PlaceInArea(s.buttonCancel()).y(), 118);
        EXPECT_EQ(s.PlaceInArea(s.buttonSave()).y(), 118);
        EXPECT_TRUE(Shown(s, s.PopupComputeMethod()));
        EXPECT_TRUE(Shown(s, s.PopupDayCount()));
        EXPECT_FALSE(Shown(s, s.PopupYearLength()));
        EXPECT_FALSE(Shown(s, s.PopupAdjustDates()));
        EXPECT_FALSE(Shown(s, s.PopupRoundingMethod()));
        EXPECT_EQ(s.PopupDayCount()->currentText(), QStringLiteral("30/360"));
        // The key goes to the popup that has the choice, not to the button, so this also checks
        // that Return there reaches OK.
        QTest::keyClick(s.PopupComputeMethod(), Qt::Key_Return);
    }));
    EXPECT_FALSE(window.sheetshown());
    EXPECT_EQ(window.lease().value, before.value);
    EXPECT_FALSE(window.needsUpdating());
    // The window is activated once for a sheet that closes, even when nothing was changed.
    EXPECT_EQ(window.activations, 1);
    EXPECT_EQ(window.recalculations, 0);
    EXPECT_TRUE(window.updatedOptions.empty());
}

TEST_F(ComputeOptionsSheet, AltOrUnusualValuesShowAllFiveRows)
{
    struct Case
    {
        bool alt;
        double adjust;
        double rounding;
    };
    // Each case has just one reason for the tall layout: Alt, an adjust-dates code other than 1,
    // or a rounding code other than 1. A reason that stopped working could not hide behind
    // another.
    for (const Case& c : {Case {true, 1, 1}, Case {false, 0, 1}, Case {false, 1, 2}}) {
        SCOPED_TRACE(testing::Message() << c.alt << " " << c.adjust << " " << c.rounding);
        altHeld = c.alt;
        // Both codes are written on each pass, because the window keeps those of the pass before.
        window.lease().value[LeaseSlot::kAdjustDates] = c.adjust;
        window.lease().value[LeaseSlot::kRoundingMethod] = c.rounding;
        Run([](WLeaseOptions& s) {
            EXPECT_TRUE(s.showAllOptions());
            EXPECT_EQ(s.AreaSize().height(), 214);
            EXPECT_EQ(s.PlaceInArea(s.buttonSave()).y(), 174);
            // The two extra rows stand 28 apart, at 106 and 134, below the row at 78 that day
            // count and year length share.
            EXPECT_EQ(s.PlaceInArea(s.PopupAdjustDates()).y(), 106);
            EXPECT_EQ(s.PlaceInArea(s.PopupRoundingMethod()).y(), 134);
            EXPECT_EQ(s.PlaceInArea(s.LabelOptionsRoundingMethod()).y(), 134);
            EXPECT_TRUE(Shown(s, s.PopupAdjustDates()));
            EXPECT_TRUE(Shown(s, s.PopupRoundingMethod()));
            EXPECT_TRUE(s.PopupRoundingMethod()->isEnabled());
        });
    }
}

TEST_F(ComputeOptionsSheet, TheMethodSwapsTheSecondRowAndGovernsTheLastTwo)
{
    altHeld = true;
    // Codes 0 and 3 differ from the rows the US rule forces, so a row that was kept can be told
    // from one that was reset.
    window.lease().value[LeaseSlot::kAdjustDates] = 0;
    window.lease().value[LeaseSlot::kRoundingMethod] = 3;
    Run([](WLeaseOptions& s) {
        CFPopupPeriods* adjust = s.PopupAdjustDates();
        CFPopupPeriods* rounding = s.PopupRoundingMethod();
        EXPECT_EQ(adjust->ValueSet(), 0);
        EXPECT_EQ(rounding->ValueSet(), 3);

        // Simple interest: the year length in the day count's place, the
        // last rows as they were.
        s.PopupComputeMethod()->SetValue(2);
        EXPECT_FALSE(Shown(s, s.PopupDayCount()));
        EXPECT_TRUE(Shown(s, s.PopupYearLength()));
        // The row at 78 is shared: the popup stands at x 180 and its label at x 20, and the hidden
        // day count leaves no gap.
        EXPECT_EQ(s.PlaceInArea(s.PopupYearLength()).topLeft(), QPoint(180, 78));
        EXPECT_EQ(s.PlaceInArea(s.LabelOptionsYearLength()).topLeft(), QPoint(20, 78));
        EXPECT_EQ(adjust->ValueSet(), 0);
        EXPECT_EQ(rounding->ValueSet(), 3);
        EXPECT_EQ(s.AreaSize().height(), 214);

        // US rule: both greyed out on "end of month" and "round to nearest".
        s.PopupComputeMethod()->SetValue(5);
        EXPECT_FALSE(adjust->isEnabled());
        EXPECT_FALSE(rounding->isEnabled());
        EXPECT_EQ(adjust->currentText(), QStringLiteral("end of month"));
        EXPECT_EQ(rounding->currentText(), QStringLiteral("round to nearest"));

        // Compound interest: enabled again, the day count back.
        rounding->SetValue(2);
        s.PopupComputeMethod()->SetValue(0);
        EXPECT_TRUE(adjust->isEnabled());
        // The row held 2 just before the method changed, so this 1 is written by leaving the US
        // rule. Without that 2, a 1 could be a mere leftover.
        EXPECT_EQ(rounding->ValueSet(), 1);
        EXPECT_TRUE(Shown(s, s.PopupDayCount()));
        EXPECT_FALSE(Shown(s, s.PopupYearLength()));
        EXPECT_EQ(s.AreaSize().height(), 214);
    });
}

TEST_F(ComputeOptionsSheet, OKAfterAChangeWritesItAndRecalculatesOnce)
{
    Run([](WLeaseOptions& s) {
        // The method comes first because method 1 is what brings the year-length row into view.
        s.PopupComputeMethod()->SetValue(1);
        s.PopupYearLength()->SetValue(360);
        s.buttonSave()->click();
    });
    EXPECT_EQ(window.lease().value[LeaseSlot::kComputeMethod], 1);
    EXPECT_EQ(window.lease().value[LeaseSlot::kYearLength], 360);
    // Two fields changed, yet the lease is calculated once, and no update is left due afterwards.
    EXPECT_EQ(window.recalculations, 1);
    EXPECT_FALSE(window.needsUpdating());
}

TEST_F(ComputeOptionsSheet, ChoosingARowAndTheOldOneAgainIsNoChange)
{
    window.setNeedsUpdating(true); // a recalculation that is due stays due
    Run([](WLeaseOptions& s) {
        s.PopupComputeMethod()->SetValue(2);
        s.PopupComputeMethod()->SetValue(0);
        s.buttonSave()->click();
    });
    EXPECT_EQ(window.lease().value[LeaseSlot::kComputeMethod], 0);
    // The one recalculation comes from the flag set before the sheet opened. An untouched OK
    // without that flag gives 0, as the first test shows.
    EXPECT_EQ(window.recalculations, 1);
}

TEST_F(ComputeOptionsSheet, StoredCodesWithoutARowShowTheDefaultRowsAndOKKeepsThem)
{
    // Method 2 hides the day-count row, so 99 is in a row out of view and 366 in one the user
    // sees. Neither may be replaced by an OK that follows no choice.
    window.lease().value[LeaseSlot::kDaycount] = 99;
    window.lease().value[LeaseSlot::kYearLength] = 366;
    window.lease().value[LeaseSlot::kAdjustDates] = 3; // "following": not in the list
    window.lease().value[LeaseSlot::kComputeMethod] = 2;
    Run([](WLeaseOptions& s) {
        // The adjust-dates code 3 alone opens the tall layout, since Alt is up.
        EXPECT_TRUE(s.showAllOptions());
        EXPECT_EQ(s.PopupDayCount()->currentText(), QStringLiteral("30/360"));
        EXPECT_EQ(s.PopupYearLength()->currentText(), QStringLiteral("365"));
        EXPECT_EQ(s.PopupAdjustDates()->currentText(), QStringLiteral("no"));
        s.buttonSave()->click();
    });
    // The rows only stand in for the codes: nothing was chosen, so nothing
    // is written and nothing is recalculated.
    EXPECT_EQ(window.lease().value[LeaseSlot::kDaycount], 99);
    EXPECT_EQ(window.lease().value[LeaseSlot::kYearLength], 366);
    EXPECT_EQ(window.lease().value[LeaseSlot::kAdjustDates], 3);
    EXPECT_EQ(window.recalculations, 0);
}

TEST_F(ComputeOptionsSheet, AComputeMethodWithoutARowIsLaidOutAsStoredAndOKKeepsIt)
{
    // Unlike 99, code 3 is one the calculation knows. The layout must follow the stored code and
    // not a default row, which for method 0 would show the day count.
    window.lease().value[LeaseSlot::kComputeMethod] = 3;
    Run([](WLeaseOptions& s) {
        // Calculated, so shown by its own name.
        EXPECT_EQ(s.PopupComputeMethod()->currentText(), QStringLiteral("Canadian semiannual"));
        // Laid out for method 3: the year-length row, the last two enabled.
        EXPECT_TRUE(Shown(s, s.PopupYearLength()));
        EXPECT_FALSE(Shown(s, s.PopupDayCount()));
        // Method 5 is the one that greys these rows out; 3 must not be treated like it.
        EXPECT_TRUE(s.PopupAdjustDates()->isEnabled());
        s.buttonSave()->click();
    });
    EXPECT_EQ(window.lease().value[LeaseSlot::kComputeMethod], 3);
    EXPECT_EQ(window.recalculations, 0);
}

TEST_F(ComputeOptionsSheet, CancelAndEscapeWriteNothing)
{
    const CFLeaseRecord before = window.lease();
    for (int way = 0; way < 3; ++way) {
        SCOPED_TRACE(way);
        EXPECT_TRUE(Run([way](WLeaseOptions& s) {
            s.PopupComputeMethod()->SetValue(5);
            // Method 5 has just put the day-count row out of view, so this changes a hidden row,
            // whose value has to be dropped as well.
            s.PopupDayCount()->SetValue(1);
            if (way == 0)
                s.buttonCancel()->click();
            else if (way == 1)
                QTest::keyClick(s.PopupComputeMethod(), Qt::Key_Escape);
            else
                s.close(); // the window manager's close
        }));
        EXPECT_EQ(window.lease().value, before.value);
        EXPECT_FALSE(window.needsUpdating());
        EXPECT_FALSE(window.sheetshown());
    }
    EXPECT_EQ(window.recalculations, 0);
    // The counters run on over the three passes: one activation for each sheet that closed, and no
    // recalculation from any of them.
    EXPECT_EQ(window.activations, 3);
}

TEST_F(ComputeOptionsSheet, OKAndCancelStandAtTheRightEdge)
{
    Run([](WLeaseOptions& s) {
        const QRect save = s.PlaceInArea(s.buttonSave());
        const QRect cancel = s.PlaceInArea(s.buttonCancel());
        // The width follows the button's text and font, so the places are worked out from it. With
        // both buttons 80 wide, OK stands at 340 - 80 - 20 = 240 and Cancel at 240 - 80 - 12 =
        // 148.
        EXPECT_EQ(save.width(), s.buttonSave()->sizeHint().width());
        EXPECT_EQ(save.x(), 340 - save.width() - 20);
        EXPECT_EQ(cancel.x(), save.x() - cancel.width() - 12);
        EXPECT_TRUE(s.buttonSave()->isDefault());
        EXPECT_EQ(s.MenuBindings().size(), 1u);
        EXPECT_FALSE(s._FileQuit_Action());
    });
}

// A code the calculation knows that the list lacks is shown by its own name,
// so the sheet shows what is calculated; an untouched OK keeps it, and a
// row the user picks replaces it.
TEST_F(ComputeOptionsSheet, AKnownCodeTheListLacksIsShownByItsOwnName)
{
    const struct
    {
        std::size_t slot;
        std::int32_t code;
        const char* shown;
    } cases[] = {{LeaseSlot::kDaycount, 6, "30/360 ISDA"},
                 {LeaseSlot::kDaycount, 21, "act/365 NL"},
                 {LeaseSlot::kDaycount, 23, "act/365 L"},
                 {LeaseSlot::kDaycount, 12, "30/360 US Bond"},
                 {LeaseSlot::kComputeMethod, 3, "Canadian semiannual"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.shown);
        // The second sheet of the former pass stored a listed row, so the lease is filled afresh
        // before the next code goes in.
        FillRegularLease(window.lease());
        window.lease().value[LeaseSlot::kAdjustDates] = 1;
        window.lease().value[c.slot] = c.code;
        const CFLeaseRecord before = window.lease();
        Run([&c](WLeaseOptions& s) {
            CFPopupPeriods* popup = c.slot == LeaseSlot::kDaycount ? s.PopupDayCount()
                                                                   : s.PopupComputeMethod();
            EXPECT_EQ(popup->currentText(), QString::fromLatin1(c.shown));
            // This is what sets a known code apart from one like 99: the text belongs to the code
            // itself, and no default row stands in for it.
            EXPECT_FALSE(popup->ShowsStandIn());
            s.buttonSave()->click();
        });
        EXPECT_EQ(window.lease().value, before.value);

        // The first OK left the code as it was, so this second sheet opens on it again and the
        // pick really replaces an unlisted code.
        Run([&c](WLeaseOptions& s) {
            CFPopupPeriods* popup = c.slot == LeaseSlot::kDaycount ? s.PopupDayCount()
                                                                   : s.PopupComputeMethod();
            popup->setCurrentIndex(0);
            s.buttonSave()->click();
        });
        // A row's index is not its code: row 0 of the day counts is 30/360 and stores 3, while row
        // 0 of the methods stores 0.
        EXPECT_EQ(window.lease().value[c.slot], c.slot == LeaseSlot::kDaycount ? 3 : 0);
    }
}

// Choosing another method brings the day-count or year-length row into
// view; a row standing in there for a code no row carries is then the
// user's, and OK stores it. Loading the sheet alone stores nothing.
TEST_F(ComputeOptionsSheet, ANewMethodStoresTheStandInRowItShows)
{
    const struct
    {
        // The first three are what the lease holds, newMethod is what the user picks, and the last
        // two are what OK must leave. In {3, 99, 0, 2, 99, 365} method 2 shows the year length, so
        // 0 becomes 365, while the hidden day count stays 99. In {1, 6, 365, 0, 6, 365} the day
        // count comes into view, but 6 has its own name and stays.
        std::int32_t method, daycount, yearLength, newMethod, storedDaycount, storedYearLength;
    } cases[] = {{0, 3, 0, 1, 3, 365},   {0, 3, -1, 5, 3, 365},  {1, 99, 365, 0, 3, 365},
                 {3, 99, 0, 2, 99, 365}, {99, 3, 0, 4, 3, 365}, {1, 6, 365, 0, 6, 365}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.newMethod);
        FillRegularLease(window.lease());
        window.lease().value[LeaseSlot::kComputeMethod] = c.method;
        window.lease().value[LeaseSlot::kDaycount] = c.daycount;
        window.lease().value[LeaseSlot::kYearLength] = c.yearLength;
        Run([&c](WLeaseOptions& s) {
            CFPopupPeriods* method = s.PopupComputeMethod();
            const auto& values = method->Values();
            // The code is turned into its row index and picked as a user would. It has to be in
            // the list, or find gives an index past the last row.
            method->setCurrentIndex(static_cast<int>(
                std::find(values.begin(), values.end(), c.newMethod) - values.begin()));
            s.buttonSave()->click();
        });
        EXPECT_EQ(window.lease().value[LeaseSlot::kComputeMethod], c.newMethod);
        EXPECT_EQ(window.lease().value[LeaseSlot::kDaycount], c.storedDaycount);
        EXPECT_EQ(window.lease().value[LeaseSlot::kYearLength], c.storedYearLength);
    }
}
