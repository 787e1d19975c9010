// The preferences window: the pane it opens on, the rows of each compute
// method, the samples of the clipboard forms, what closing stores and writes,
// and the Software Update pane.
#include "PrefsWindowTestSupport.h"
#include "UpdateCheckTestSupport.h"

#include "core/cashflow/PrintSelections.h"
#include "core/cashflow/SettingsGlobals.h"
#include "core/dates/ActuarialDaycount.h"
#include "lease/model/LeaseSlots.h"
#include "prefs/MacPADConstants.h"
#include "ui/controls/CFPopupPeriods.h"
#include "ui/controls/PagePanel.h"
#include "ui/controls/TToolbar.h"
#include "ui/prefs/LastCheckTime.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

namespace {

using namespace PrefsWindowSupport;
using namespace MGlobalsAndConstants;

// The initializer runs before main, so the environment is registered by the time the tests start.
// Googletest takes ownership of the object, so nothing here deletes it; the variable exists only
// to make the call.
[[maybe_unused]] const auto* const kEnvironment =
    ::testing::AddGlobalTestEnvironment(new PrefsWindowSupport::Environment);

// Clicks a toolbar item as the user does.
void ClickItem(WPrefs* window, QAction* item)
{
    // widgetForAction gives the button the toolbar made for the action, or null for an action that
    // is not on this toolbar. The assertion then leaves only this helper, and the calling test
    // goes on.
    QWidget* button = window->ToolbarPrefs()->widgetForAction(item);
    ASSERT_NE(button, nullptr);
    QTest::mouseClick(button, Qt::LeftButton);
}

// Chooses the row of a coded pop-up that carries `code`, as the user does.
void Choose(CFPopupPeriods* popup, std::int32_t code)
{
    // A code the list lacks makes find return end(), so row equals codes.size() and the assertion
    // stops before an index out of range is set.
    const auto& codes = popup->Values();
    const auto row = std::find(codes.begin(), codes.end(), code) - codes.begin();
    ASSERT_LT(row, static_cast<long>(codes.size())) << "no row for " << code;
    popup->setCurrentIndex(static_cast<int>(row));
    // setCurrentIndex never emits activated, which Qt keeps for a choice made by the user. It is
    // emitted by hand so that whatever the window connects to that signal runs too.
    emit popup->activated(static_cast<int>(row));
}

// Clicks a check box on its box, as the user does.
void TickByClick(QCheckBox* box)
{
    // By default mouseClick aims at the centre of the widget, which in a wide box can lie past the
    // end of its label, where a QCheckBox takes no click. Six pixels from the left at mid-height
    // lands on the box itself.
    QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(6, box->height() / 2));
}

// ---- The pane it opens on ------------------------------------------------------------

TEST_F(PrefsWindowTest, AStoredPaneOutsideTheToolbarsOpensOnGeneral)
{
    // The panes are 0 for General, 1 for Print and 2 for Software Update, so these values lie just
    // above the range, below it and far beyond it.
    for (std::int32_t pane : {3, 4, -1, 99}) {
        MPreferences::gLastPrefsPane = pane;
        WPrefs* window = Open();
        EXPECT_EQ(window->PagePanelPrefs()->Value(), 0) << pane;
        EXPECT_TRUE(window->ToolButtonGeneral->isChecked());
        EXPECT_FALSE(window->ToolButtonPrint->isChecked());
        EXPECT_FALSE(window->ToolButtonUpdates->isChecked());
        Close(window);
        // Left on the pane it showed: the stored number stays as read.
        EXPECT_EQ(MPreferences::gLastPrefsPane, pane);
    }
}

TEST_F(PrefsWindowTest, PrintChosenAndClosedReopensOnPrint)
{
    // Starting from 0 means that the pane shown on reopening can only come from the click on
    // Print.
    MPreferences::gLastPrefsPane = 0;
    WPrefs* window = Open();
    ClickItem(window, window->ToolButtonPrint);
    EXPECT_EQ(window->PagePanelPrefs()->Value(), 1);
    EXPECT_TRUE(window->ToolButtonPrint->isChecked());
    EXPECT_FALSE(window->ToolButtonGeneral->isChecked()) << "one item pushed at a time";
    Close(window);
    EXPECT_EQ(MPreferences::gLastPrefsPane, 1);

    window = Open();
    EXPECT_EQ(window->PagePanelPrefs()->Value(), 1);
    EXPECT_TRUE(window->ToolButtonPrint->isChecked());
    EXPECT_FALSE(window->ToolButtonGeneral->isChecked());
}

// The Preferences command while the window is open brings it forward with
// the user's changes as they are, on the pane the user left it on; closing
// then stores them.
TEST_F(PrefsWindowTest, ThereIsOneWindowAndTheCommandBringsItForwardAsTheUserLeftIt)
{
    // Each start value differs from the one chosen further down (365 becomes 360, method 1 becomes
    // 2, pane 0 becomes 1), so the checks after closing can pass only if closing stored the
    // choice.
    gYearLength = 365;
    gComputeMethod = 1;
    MPreferences::gLastPrefsPane = 0;
    MPrinting::gPrint[LeasePrintItem::kNote] = false;
    // Kept so that the test can choose and expect the opposite, whatever value the setting has
    // when it starts.
    const bool checking = MacPADConstants::gCheckForUpdates;
    WPrefs* window = Open();
    EXPECT_EQ(WPrefs::Instance(), window);
    EXPECT_TRUE(MPreferences::gPreferencesWindowVisible);

    window->CheckForUpdates()->setChecked(!checking);
    Choose(window->PopupYearLength(), 360);
    // The note box is ticked with a real mouse click, so the Print pane is brought up first.
    // Choose works through the pop-up's index and signal and does not depend on which pane is
    // showing.
    ClickItem(window, window->ToolButtonPrint);
    TickByClick(window->CheckPrintNote());
    ASSERT_TRUE(window->CheckPrintNote()->isChecked());
    Choose(window->PopupComputeMethod(), 2);

    // The globals still hold the old values here. If this second Open filled the controls from
    // them again, the year length would be back at 365, the method at 1 and the note unticked.
    EXPECT_EQ(Open(), window);
    EXPECT_TRUE(window->isVisible());
    EXPECT_TRUE(window->CheckPrintNote()->isChecked());
    EXPECT_EQ(window->CheckForUpdates()->isChecked(), !checking);
    EXPECT_EQ(window->PopupYearLength()->ValueSet(), 360);
    EXPECT_EQ(window->PopupComputeMethod()->ValueSet(), 2);
    EXPECT_EQ(window->PagePanelPrefs()->Value(), 1);
    EXPECT_TRUE(window->ToolButtonPrint->isChecked());
    EXPECT_FALSE(MPrinting::gPrint[LeasePrintItem::kNote]) << "nothing stored while open";

    Close(window);
    EXPECT_FALSE(MPreferences::gPreferencesWindowVisible);
    EXPECT_EQ(WPrefs::Existing(), nullptr);
    EXPECT_TRUE(MPrinting::gPrint[LeasePrintItem::kNote]);
    EXPECT_EQ(MacPADConstants::gCheckForUpdates, !checking);
    EXPECT_EQ(gYearLength, 360);
    EXPECT_EQ(gComputeMethod, 2);
    EXPECT_EQ(MPreferences::gLastPrefsPane, 1);
}

// Escape closes the window, as it closes About and the help, and the window
// stores what it shows as its close box does.
TEST_F(PrefsWindowTest, EscapeClosesItAndStoresWhatItShows)
{
    MPrinting::gPrint[LeasePrintItem::kNote] = false;
    WPrefs* window = Open();
    ClickItem(window, window->ToolButtonPrint);
    TickByClick(window->CheckPrintNote());
    // A QPointer turns null when its object is destroyed, so it can be asked about the window
    // after closing, when a plain pointer would dangle.
    const QPointer<WPrefs> closing = window;
    // Pressed on the control the user last used.
    QTest::keyClick(window->CheckPrintNote(), Qt::Key_Escape);
    // A deletion put off with deleteLater waits for an event loop to carry it out, and none is
    // running in the test at this point. Sending the DeferredDelete events by hand completes it
    // before the pointer is checked.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(closing.isNull());
    EXPECT_FALSE(MPreferences::gPreferencesWindowVisible);
    EXPECT_TRUE(MPrinting::gPrint[LeasePrintItem::kNote]);
}

// The US Rule box is live only under simple interest, the one method whose
// new leases read it: there it shows and stores the setting; under every
// other method it is disabled and changes nothing.
TEST_F(PrefsWindowTest, TheUSRuleBoxIsLiveOnlyUnderTheMethodThatReadsIt)
{
    // isVisible is true only if every parent is shown as well, so the window must open on General
    // for the box to pass the assertion and take the mouse click.
    MPreferences::gLastPrefsPane = 0;
    gComputeMethod = ComputeMethod::kSimple;
    gUSRule = false;
    WPrefs* window = Open();
    QCheckBox* box = window->CheckUSRule();
    ASSERT_TRUE(box->isVisible());
    EXPECT_TRUE(box->isEnabled());
    EXPECT_FALSE(box->isChecked());
    TickByClick(box);
    ASSERT_TRUE(box->isChecked());
    Close(window);
    EXPECT_TRUE(gUSRule) << "the tick reaches the setting";

    window = Open();
    box = window->CheckUSRule();
    EXPECT_TRUE(box->isChecked()) << "the setting is shown";
    // The setting is now true and the stored method is still simple interest. The loop moves
    // through the other methods in the open window without storing anything.
    for (const std::int32_t method :
         {ComputeMethod::kCompound, ComputeMethod::kActuarial, ComputeMethod::kTValueNormal,
          ComputeMethod::kTValueUSRule}) {
        SCOPED_TRACE(method);
        Choose(window->PopupComputeMethod(), method);
        EXPECT_FALSE(box->isEnabled());
    }
    // The other methods may show the box in their own way, as method 5 does in TValueMethodChosen,
    // so the return to simple interest has to bring back the user's tick.
    Choose(window->PopupComputeMethod(), ComputeMethod::kSimple);
    EXPECT_TRUE(box->isEnabled());
    EXPECT_TRUE(box->isChecked()) << "the setting, not what another method showed";
    QTest::keyClick(box, Qt::Key_Space);
    EXPECT_FALSE(box->isChecked());
    // The window closes while the box is disabled. The untick made just before, under simple
    // interest, must still be stored, and with it the new method.
    Choose(window->PopupComputeMethod(), ComputeMethod::kCompound);
    Close(window);
    EXPECT_FALSE(gUSRule) << "the last tick under simple interest";
    EXPECT_EQ(gComputeMethod, ComputeMethod::kCompound);
}

// ---- The compute method decides the rows -------------------------------------------------

struct MethodRows
{
    // The code put in gComputeMethod before the window opens, and the one expected back from
    // StoredValue, even for method 3, which has no row of its own in the pop-up.
    std::int32_t method;
    std::int32_t compoundingList; // 0: the list stays
    bool dayCount;                // else the year length shows there
    bool interestOnInterest;
    bool rounding; // else the note shows in their place
    const char* compoundingLabel;
};

// PrefsWindowTest is already a googletest fixture, so only the parameter interface is added.
// TestWithParam would bring in a second Test base.
class ComputeMethodRows : public PrefsWindowTest, public testing::WithParamInterface<MethodRows>
{
};

TEST_P(ComputeMethodRows, ShowTheMethodsRowsAndCompoundingList)
{
    const MethodRows& m = GetParam();
    gComputeMethod = m.method;
    gCPY = 12;
    WPrefs* window = Open();

    // isHidden tells whether the control itself was hidden. isVisible would also be false for a
    // control on a pane that is not showing, and this test does not set which pane the window
    // opens on.
    const auto shown = [](QWidget* control) { return !control->isHidden(); };
    EXPECT_EQ(shown(window->LabelOptionsDaycount()), m.dayCount);
    EXPECT_EQ(shown(window->PopupDayCount()), m.dayCount);
    EXPECT_EQ(shown(window->LabelOptionsYearLength()), !m.dayCount);
    EXPECT_EQ(shown(window->PopupYearLength()), !m.dayCount);
    // Day count and year length take turns in one place, so their positions must agree whichever
    // of the two is showing.
    EXPECT_EQ(window->PopupYearLength()->geometry(), window->PopupDayCount()->geometry());
    EXPECT_EQ(window->LabelOptionsYearLength()->pos(), window->LabelOptionsDaycount()->pos());
    EXPECT_EQ(shown(window->LabelOptionsInterestOnInterest()), m.interestOnInterest);
    EXPECT_EQ(shown(window->CheckUSRule()), m.interestOnInterest);
    // The list's type is spelled out because labels and pop-ups are different classes, from which
    // no common element type would be deduced.
    for (QWidget* row : std::initializer_list<QWidget*> {
             window->LabelOptionsRoundingMethod(), window->PopupRoundingMethod(),
             window->LabelOptionsAdjustDates(), window->PopupAdjustDates(),
             window->LabelOptionsRoundAmounts(), window->PopupRoundAmounts(),
             window->LabelOptionsRoundPct(), window->PopupRoundPercentages()})
        EXPECT_EQ(shown(row), m.rounding) << row->objectName().toStdString();
    EXPECT_EQ(shown(window->LabelNoTValueAdjustments()), !m.rounding);
    EXPECT_EQ(window->LabelOptionsCompoundingFrequency()->text().toStdString(), m.compoundingLabel);
    // What closing stores: the method's own code.
    EXPECT_EQ(window->PopupComputeMethod()->StoredValue(), m.method);
    if (m.compoundingList != 0) {
        EXPECT_EQ(window->PopupCPY()->Type(), m.compoundingList);
        // The setting is 12 for each method. Where a method's list lacks 12, the pop-up must have
        // settled on a code the list does hold.
        const auto& codes = window->PopupCPY()->Values();
        EXPECT_NE(std::find(codes.begin(), codes.end(), window->PopupCPY()->ValueSet()),
                  codes.end())
            << "the compounding stored on close is one the method offers";
    }
}

// Reading the case of method 2: list 33, the year length in place of the day count, the interest
// on interest row with its US Rule box, and the rounding rows instead of the note. It is the only
// case with the interest row, as method 0 is the only one with the day count.
INSTANTIATE_TEST_SUITE_P(
    Methods, ComputeMethodRows,
    testing::Values(MethodRows {0, 8, true, false, true, "Compounding period:"},
                    MethodRows {1, 32, false, false, true, "Compounding period:"},
                    MethodRows {2, 33, false, true, true, "Day count period:"},
                    MethodRows {4, 35, false, false, false, "Compounding period:"},
                    MethodRows {5, 36, false, false, false, "Day count period:"},
                    // Method 3, which no row offers, is shown by its own
                    // name and laid out as a new lease of it calculates:
                    // its own compounding list, the year length, and the
                    // note in place of the rounding rows, as its leases keep
                    // month ends and round to nearest.
                    MethodRows {3, 34, false, false, false, "Compounding period:"}));

TEST_F(PrefsWindowTest, ChangingTheMethodResetsTheCompoundingToTheStoredDefault)
{
    gComputeMethod = 0;
    gCPY = 12;
    WPrefs* window = Open();
    // The 4 is picked but not stored, so the change of method drops it and the pop-up goes back to
    // the 12 in gCPY.
    Choose(window->PopupCPY(), 4);
    Choose(window->PopupComputeMethod(), 1);
    EXPECT_EQ(window->PopupCPY()->ValueSet(), 12);

    // A list that lacks the stored compounding shows its default row, and
    // that row's code is what closing stores.
    gCPY = 999;
    // The pop-up looks up gCPY at the moment the method changes, not when the window opens, so the
    // 999 set while the window is open takes effect here.
    Choose(window->PopupComputeMethod(), 2);
    const CFPopupPeriods* cpy = window->PopupCPY();
    EXPECT_EQ(cpy->currentIndex(), cpy->DefaultIndex());
    // The code is copied out before closing, because the pop-up goes away with the window and
    // could not be asked afterwards.
    const std::int32_t shown = cpy->Values()[static_cast<std::size_t>(cpy->DefaultIndex())];
    EXPECT_EQ(cpy->ValueSet(), shown);
    Close(window);
    EXPECT_EQ(gCPY, shown);
}

struct TValueCase
{
    // The test starts with gUSRule false, so a tick expected for method 5 can only come from the
    // method itself.
    std::int32_t method;
    bool usRuleTicked;
};

class TValueMethodChosen : public PrefsWindowTest, public testing::WithParamInterface<TValueCase>
{
};

TEST_P(TValueMethodChosen, StoresEndOfMonthAndRoundToNearestOnClose)
{
    // Adjustment 0 and rounding 3 both differ from the 1 and 1 expected at the end, so the choice
    // of the method must have replaced them.
    gComputeMethod = 0;
    gAdjustDates = 0;
    gRoundingType = 3;
    gUSRule = false;
    WPrefs* window = Open();
    Choose(window->PopupComputeMethod(), GetParam().method);
    EXPECT_EQ(window->CheckUSRule()->isChecked(), GetParam().usRuleTicked);
    EXPECT_FALSE(window->CheckUSRule()->isEnabled());
    Close(window);

    EXPECT_EQ(gComputeMethod, GetParam().method);
    EXPECT_EQ(gAdjustDates, 1);
    EXPECT_EQ(gRoundingType, 1);
    EXPECT_FALSE(gUSRule) << "the method's own rule is no setting of simple interest";
}

INSTANTIATE_TEST_SUITE_P(Normal_USRule, TValueMethodChosen,
                         testing::Values(TValueCase {4, false}, TValueCase {5, true}));

TEST_F(PrefsWindowTest, AStoredTValueMethodLeftAloneKeepsItsAdjustmentAndRounding)
{
    gComputeMethod = 4;
    gAdjustDates = 0;
    gRoundingType = 3;
    // The window opens with method 4 already set and no choice is made. The replacement of
    // adjustment and rounding belongs to choosing the method, not to having it, so 0 and 3 survive
    // the close.
    Close(Open());
    EXPECT_EQ(gComputeMethod, 4);
    EXPECT_EQ(gAdjustDates, 0);
    EXPECT_EQ(gRoundingType, 3);
}

// ---- The clipboard samples ----------------------------------------------------------------

struct Samples
{
    std::int32_t form;
    const char* amount;
    const char* rate;
};

class ClipboardSamples : public PrefsWindowTest, public testing::WithParamInterface<Samples>
{
};

TEST_P(ClipboardSamples, FollowTheFormAndTheStoredDecimals)
{
    gCopyFormat = GetParam().form;
    // Two decimals for amounts and five for rates give 1.234,57 and 12,34567, with a point between
    // thousands and a comma before the decimals.
    MNumberFormatting::gAmountsRounding = 2;
    MNumberFormatting::gPercentageRounding = 5;
    WPrefs* window = Open();
    EXPECT_EQ(window->ExampleFormat(0)->text().toStdString(), GetParam().amount);
    EXPECT_EQ(window->ExampleFormat(1)->text().toStdString(), GetParam().rate);
}

// Forms 3 to 5 put a label before the number as forms 0 to 2 write it. The texts are compared
// exactly, so the space that ends the amount in forms 1 and 4 and the double space in form 5
// count.
INSTANTIATE_TEST_SUITE_P(
    Forms, ClipboardSamples,
    testing::Values(Samples {0, "1.234,57", "12,34567"}, Samples {1, "1.234,57 ", "12,34567 %"},
                    Samples {2, "1.234,57", "% 12,34567"},
                    Samples {3, "Periodic payment: 1.234,57", "Nominal annual rate: 12,34567"},
                    Samples {4, "Periodic payment: 1.234,57 ", "Nominal annual rate: 12,34567 %"},
                    Samples {5, "Periodic payment:  1.234,57", "Nominal annual rate: % 12,34567"}));

TEST_F(PrefsWindowTest, ChoosingAClipboardFormStoresItAtOnce)
{
    gCopyFormat = 0;
    MNumberFormatting::gAmountsRounding = 0;
    WPrefs* window = Open();
    // Only the index is set, without the activated signal that Choose sends, so the change of
    // index alone must store the form and redraw the sample. With no decimals 1.234,57 rounds to
    // 1.235.
    window->PopupCopyResults()->setCurrentIndex(3);
    EXPECT_EQ(gCopyFormat, 3);
    EXPECT_EQ(window->ExampleFormat(0)->text(), QStringLiteral("Periodic payment: 1.235"));
}

// ---- Closing stores the controls and writes the file ---------------------------------------

// The lease windows learn of a change of the preferences by this count.
TEST_F(PrefsWindowTest, ClosingCountsAChangeOfTheSettingsOrPrintSelections)
{
    // The count is global and other tests may have raised it, so only its growth from here is
    // checked.
    const std::int32_t before = gPreferenceChanges;
    Close(Open());
    EXPECT_EQ(gPreferenceChanges, before) << "closed unchanged";
    WPrefs* window = Open();
    // Picks 3 if the rounding is 2 and otherwise 2, so the choice is a real change whatever the
    // setting was.
    Choose(window->PopupRoundingMethod(), gRoundingType == 2 ? 3 : 2);
    Close(window);
    EXPECT_EQ(gPreferenceChanges, before + 1) << "a setting";
    window = Open();
    window->CheckPrintTitle()->setChecked(!window->CheckPrintTitle()->isChecked());
    Close(window);
    EXPECT_EQ(gPreferenceChanges, before + 2) << "a print selection";
}

TEST_F(PrefsWindowTest, ClosingStoresTheControlsAndWritesThePreferenceFile)
{
    using namespace LeasePrintItem;
    gComputeMethod = 0;
    gCPY = 12;
    MacPADConstants::gCheckForUpdates = true;
    WPrefs* window = Open();
    // The method comes before the compounding because changing it resets the compounding to gCPY.
    // In the other order the 365 would be lost.
    Choose(window->PopupComputeMethod(), 2);
    Choose(window->PopupYearLength(), 360);
    Choose(window->PopupCPY(), 365);
    Choose(window->PopupDayCount(), 5);
    // These two pop-ups are set by row, and the row number is the number of decimals: row 3 stores
    // 3 and row 4 stores 4.
    window->PopupRoundPercentages()->setCurrentIndex(3);
    window->PopupRoundAmounts()->setCurrentIndex(4);
    Choose(window->PopupRoundingMethod(), 2);
    Choose(window->PopupAdjustDates(), 1);
    window->CheckPrintTitle()->setChecked(false);
    window->CheckPrintDate()->setChecked(false);
    window->CheckPrintNote()->setChecked(true);
    window->CheckPrintPreparedBy()->setChecked(true);
    window->CheckForUpdates()->setChecked(false);
    ClickItem(window, window->ToolButtonUpdates);
    Close(window);

    // Run twice: on the globals right after closing, and again on what the preference reader takes
    // from the file.
    const auto check = [] {
        EXPECT_EQ(gComputeMethod, 2);
        EXPECT_EQ(gYearLength, 360);
        EXPECT_EQ(gCPY, 365);
        EXPECT_EQ(gDayCountConvention, 5);
        EXPECT_EQ(MNumberFormatting::gPercentageRounding, 3);
        EXPECT_EQ(MNumberFormatting::gAmountsRounding, 4);
        EXPECT_EQ(gRoundingType, 2);
        EXPECT_EQ(gAdjustDates, 1);
        EXPECT_FALSE(MPrinting::gPrint[kTitle]);
        EXPECT_FALSE(MPrinting::gPrint[kDate]);
        EXPECT_TRUE(MPrinting::gPrint[kNote]);
        EXPECT_TRUE(MPrinting::gPrint[kPreparedBy]);
        EXPECT_FALSE(MacPADConstants::gCheckForUpdates);
        EXPECT_EQ(MPreferences::gLastPrefsPane, 2);
    };
    check();

    // What the file holds, read back by the preference reader at the next start.
    gComputeMethod = 0;
    // Each number is set to something other than what check expects, such as 365 against 360, so
    // the second run passes only on values that came from the file.
    gYearLength = 365;
    gCPY = 12;
    gDayCountConvention = 3;
    MNumberFormatting::gPercentageRounding = 5;
    MNumberFormatting::gAmountsRounding = 2;
    gRoundingType = 1;
    gAdjustDates = 0;
    MPrinting::gPrint.fill(true);
    MacPADConstants::gCheckForUpdates = true;
    MPreferences::gLastPrefsPane = 0;
    // The list held in memory is dropped before reading, as at a start where no preferences have
    // been read yet.
    MPreferences::prefsPlist.reset();
    MPreferences::ReadPreferences(Folders());
    check();
}

// ---- The Software Update pane ----------------------------------------------------------------

class UpdatesPaneTest : public PrefsWindowTest
{
protected:
    // The update check's scene, around the window's.
    struct Scene : UpdateCheckSupport::UpdateCheckTest
    {
        // TestBody is pure virtual in googletest, so it needs a body before Scene can be a plain
        // member. Googletest does not run Scene as a test, nor does it call its SetUp or TearDown;
        // it works through construction and destruction.
        void TestBody() override {}
        using UpdateCheckTest::alerts;
        using UpdateCheckTest::opened;
        using UpdateCheckTest::server;
    };
    Scene scene;
};

TEST_F(UpdatesPaneTest, ACheckThatEndsWhileTheWindowIsOpenRewritesThePane)
{
    MacPADConstants::gCheckForUpdatesCode = MacPADConstants::kNeverChecked;
    MacPADConstants::gCheckForUpdatesDateTime = 0;
    WPrefs* window = Open();
    EXPECT_EQ(window->LabelCheckForUpdatesInfo()->text(), QStringLiteral("Not checked yet.\n\n"));
    EXPECT_TRUE(window->ButtonDownload()->isHidden());

    // The reply is queued before the click, so it is ready when the check asks the server for the
    // version file.
    scene.server.Push(LocalUpdateServer::Page(200, UpdateCheckSupport::VersionFile("2.0.1")));
    QTest::mouseClick(window->ButtonCheckForUpdates(), Qt::LeftButton);
    const QPointer<WCheckForUpdates> check = WCheckForUpdates::Existing();
    ASSERT_FALSE(check.isNull());
    // The check runs through events, which qWaitFor keeps processing until the check's window is
    // destroyed and the pointer turns null, or ten seconds have passed.
    ASSERT_TRUE(QTest::qWaitFor([&check] { return check.isNull(); }, 10000));

    EXPECT_EQ(window->LabelCheckForUpdatesInfo()->text(),
              QStringLiteral("Last check: ") + LastCheckTime::Text(UpdateCheckSupport::kNow) +
                  QStringLiteral("\n\nYour software is up to date.\nThis version of Kestrane "
                                 "(2.0.1) is the current version."));
    EXPECT_TRUE(window->ButtonDownload()->isHidden());
    EXPECT_EQ(scene.alerts.alerts.size(), 1U);

    // A newer version shows the download button.
    scene.server.Push(LocalUpdateServer::Page(200, UpdateCheckSupport::NewerFile()));
    QTest::mouseClick(window->ButtonCheckForUpdates(), Qt::LeftButton);
    const QPointer<WCheckForUpdates> second = WCheckForUpdates::Existing();
    ASSERT_TRUE(QTest::qWaitFor([&second] { return second.isNull(); }, 10000));
    // Only the end of the text is compared, as the line with the time of the last check was
    // covered above.
    EXPECT_TRUE(window->LabelCheckForUpdatesInfo()->text().endsWith(
        QStringLiteral("Update available.\nA new version of Kestrane (2.1b2) is available for "
                       "download.")));
    EXPECT_FALSE(window->ButtonDownload()->isHidden());
}

TEST_F(UpdatesPaneTest, DownloadNewVersionShowsTheAddressThenOpensIt)
{
    // The outcome of a check is set directly, with no check run. The window reads it on opening
    // and shows the download button.
    MacPADConstants::gCheckForUpdatesCode = MacPADConstants::kNewerVersion;
    MacPADConstants::gCheckForUpdatesNewVersionURL = "https://dl.kestrane.test/k.tgz";
    WPrefs* window = Open();
    ASSERT_FALSE(window->ButtonDownload()->isHidden());
    QTest::mouseClick(window->ButtonDownload(), Qt::LeftButton);
    EXPECT_EQ(scene.alerts.messages, std::vector<std::string> {"https://dl.kestrane.test/k.tgz"});
    EXPECT_EQ(scene.opened,
              std::vector<QString> {QStringLiteral("https://dl.kestrane.test/k.tgz")});

    // The address is changed while the window is open, so the click must read it afresh. The count
    // of opened addresses stays at the one from the first click.
    MacPADConstants::gCheckForUpdatesNewVersionURL = "file:///etc/passwd";
    QTest::mouseClick(window->ButtonDownload(), Qt::LeftButton);
    EXPECT_EQ(scene.opened.size(), 1U) << "no address but a web address is opened";
    // ... and the user is told so.
    EXPECT_EQ(scene.alerts.messages.back(),
              "The address \"file:///etc/passwd\" in the update information is not a web "
              "address (http or https), so it was not opened.");
}

} // namespace
