#include "ui/controls/CFPopupPeriods.h"

#include "core/dates/ActuarialDaycount.h"
#include "core/dates/MDaycount.h"
#include "core/dates/MNumberFormatting.h"

#include <QAbstractItemView>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

#include <climits>
#include <functional>

namespace {

// Counts the Change events a pop-up raises and the ValueSet and StoredValue
// each one saw.
struct ChangeLog
{
    explicit ChangeLog(CFPopupPeriods& popup)
    {
        QObject::connect(&popup, &CFPopupPeriods::Change, [this](CFPopupPeriods* control) {
            seen.push_back(control->ValueSet());
            stored.push_back(control->StoredValue());
        });
    }
    std::vector<std::int32_t> seen;
    std::vector<std::int32_t> stored;
};

} // namespace

TEST(CFPopupPeriods, StartsEmptyWithOneZeroCode)
{
    CFPopupPeriods popup;
    EXPECT_EQ(popup.Type(), 0);
    EXPECT_EQ(popup.count(), 0);
    EXPECT_EQ(popup.Values(), std::vector<std::int32_t> {0});
    EXPECT_EQ(popup.ValueSet(), 0);
    EXPECT_EQ(popup.DefaultIndex(), 0);
    EXPECT_EQ(popup.MainType(), 0);
}

TEST(CFPopupPeriods, SetupFillsRowsAndCodesAndSelectsNothingSilently)
{
    CFPopupPeriods popup;
    ChangeLog log(popup);
    popup.Setup(8);

    EXPECT_EQ(popup.Type(), 8);
    EXPECT_EQ(popup.count(), 14);
    EXPECT_EQ(popup.Values().size(), 14u);
    EXPECT_EQ(popup.currentIndex(), -1);
    EXPECT_EQ(popup.DefaultIndex(), 6);
    EXPECT_EQ(popup.itemText(6), "monthly");
    EXPECT_EQ(popup.itemText(13), "continuously");
    EXPECT_TRUE(log.seen.empty());

    popup.SetDefaultIndex();
    EXPECT_EQ(popup.currentIndex(), 6);
    EXPECT_EQ(popup.ValueSet(), 12);
    EXPECT_EQ(log.seen, std::vector<std::int32_t> {12});
}

// One selection by code on a freshly set-up pop-up: the row it lands on, the
// code of that row, and the code an owner stores (the code asked for where
// the row only stands in for it).
struct SelectionCase
{
    std::int32_t list;
    bool byIndex; // SetIndex (first row with the code) instead of SetValue (last)
    std::int32_t code;
    int row;
    std::int32_t valueSet;
    std::int32_t stored;
};

class CFPopupPeriodsSelection : public testing::TestWithParam<SelectionCase>
{
};

TEST_P(CFPopupPeriodsSelection, SelectsTheRowOfTheCodeOrTheDefaultRow)
{
    const SelectionCase c = GetParam();
    CFPopupPeriods popup;
    ChangeLog log(popup);
    popup.Setup(c.list);
    if (c.byIndex)
        popup.SetIndex(c.code);
    else
        popup.SetValue(c.code);
    EXPECT_EQ(popup.currentIndex(), c.row);
    EXPECT_EQ(popup.ValueSet(), c.valueSet);
    EXPECT_EQ(popup.StoredValue(), c.stored);
    EXPECT_EQ(popup.ShowsStandIn(), c.stored != c.valueSet);
    EXPECT_FALSE(popup.itemText(c.row).isEmpty()); // never a separator
    // No row was selected before, so this is exactly one change, whose
    // handler already finds the code to store.
    EXPECT_EQ(log.seen, std::vector<std::int32_t> {c.valueSet});
    EXPECT_EQ(log.stored, std::vector<std::int32_t> {c.stored});
}

INSTANTIATE_TEST_SUITE_P(
    Codes, CFPopupPeriodsSelection,
    testing::Values(
        SelectionCase {9, false, 26, 6, 26, 26}, // "biweekly"
        SelectionCase {25, false, MDaycount::kDaycountAct365F, 4, MDaycount::kDaycountAct365F,
                       MDaycount::kDaycountAct365F},
        SelectionCase {16, true, 99, 0, 99, 99}, // the residual's "none"
        // A code no row carries selects the default row, which stands in for
        // it: the row's code is ValueSet, the code asked for is stored.
        SelectionCase {9, false, 3, 4, 12, 3}, // "monthly"
        SelectionCase {9, true, 3, 4, 12, 3},
        SelectionCase {25, false, MDaycount::kDaycount30_360ISDA, 0, MDaycount::kDaycount30_360,
                       MDaycount::kDaycount30_360ISDA},
        SelectionCase {25, false, 23, 0, MDaycount::kDaycount30_360, 23}, // known, not listed
        SelectionCase {31, false, 100, 0, 365, 100},
        SelectionCase {30, false, ComputeMethod::kCanadian, 0, ComputeMethod::kCompound,
                       ComputeMethod::kCanadian},
        SelectionCase {24, true, 7, 0, MNumberFormatting::kRoundToNearest, 7},
        SelectionCase {27, false, 7, 0, 0, 7}, SelectionCase {17, true, 13, 0, 0, 13},
        SelectionCase {29, false, 0, 0, 1, 0},
        SelectionCase {8, false, INT_MAX, 6, 12, INT_MAX},
        SelectionCase {8, true, INT_MIN, 6, 12, INT_MIN},
        // Separators carry codes, but no code selects one: -1 (and list 23's
        // 99) is a code no row carries.
        SelectionCase {8, false, -1, 6, 12, -1}, SelectionCase {8, true, -1, 6, 12, -1},
        SelectionCase {30, false, -1, 0, ComputeMethod::kCompound, -1},
        SelectionCase {32, false, -1, 4, 12, -1}, SelectionCase {36, true, -1, 4, 12, -1},
        SelectionCase {23, false, 99, 0, 0, 99}, SelectionCase {23, true, 99, 0, 0, 99}));

TEST(CFPopupPeriods, TheUserChoosingARowEndsTheStandIn)
{
    struct Case
    {
        const char* how;
        std::function<void(CFPopupPeriods&)> choose;
        std::int32_t chosen;
    };
    const std::vector<Case> cases {
        {"the row shown, from the menu",
         [](CFPopupPeriods& p) {
             p.showPopup();
             QTest::keyClick(p.view(), Qt::Key_Return);
         },
         365},
        {"another row, from the menu",
         [](CFPopupPeriods& p) {
             p.showPopup();
             QTest::keyClick(p.view(), Qt::Key_Down);
             QTest::keyClick(p.view(), Qt::Key_Return);
         },
         364},
        {"another row, by the keyboard", [](CFPopupPeriods& p) { QTest::keyClick(&p, Qt::Key_End); },
         360},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.how);
        CFPopupPeriods popup;
        popup.Setup(31);
        popup.SetValue(366);
        ASSERT_TRUE(popup.ShowsStandIn());
        ChangeLog log(popup);
        c.choose(popup);
        EXPECT_FALSE(popup.ShowsStandIn());
        EXPECT_EQ(popup.StoredValue(), c.chosen);
        // One change, whose handler finds the chosen code to store.
        EXPECT_EQ(log.stored, std::vector<std::int32_t> {c.chosen});
    }
}

TEST(CFPopupPeriods, ASelectionByCodeOfARowEndsTheStandInAndAMenuLeftAloneKeepsIt)
{
    CFPopupPeriods popup;
    popup.Setup(25);
    popup.SetValue(23);
    popup.showPopup();
    QTest::keyClick(popup.view(), Qt::Key_Escape);
    EXPECT_EQ(popup.StoredValue(), 23);

    popup.SetValue(MDaycount::kDaycount30_360); // the row shown, as a row
    EXPECT_FALSE(popup.ShowsStandIn());
    EXPECT_EQ(popup.StoredValue(), MDaycount::kDaycount30_360);

    popup.SetIndex(-7);
    popup.SetDefaultIndex(); // the default row, chosen for itself
    EXPECT_EQ(popup.StoredValue(), MDaycount::kDaycount30_360);

    popup.SetIndex(-7);
    popup.setValueSet(5); // an owner's own code
    EXPECT_EQ(popup.StoredValue(), 5);

    // A code an owner knows no row means, although a row carries it.
    popup.ShowDefaultRowFor(MDaycount::kDaycountAct360);
    EXPECT_EQ(popup.currentIndex(), 0);
    EXPECT_EQ(popup.StoredValue(), MDaycount::kDaycountAct360);
}

TEST(CFPopupPeriods, SelectingTheShownRowByCodeReplacesACodeTheOwnerWrote)
{
    CFPopupPeriods popup;
    ChangeLog log(popup);
    popup.Setup(9);
    popup.SetValue(12);
    popup.setValueSet(7); // an owner keeps a code of its own
    popup.SetValue(12);   // the row is shown already
    EXPECT_EQ(popup.currentIndex(), 4);
    EXPECT_EQ(popup.ValueSet(), 12);
    EXPECT_EQ(log.seen, (std::vector<std::int32_t> {12, 12}));

    popup.setValueSet(7);
    popup.SetIndex(3); // no row has 3: the default row, shown already
    EXPECT_EQ(popup.ValueSet(), 12);
    EXPECT_EQ(log.seen, (std::vector<std::int32_t> {12, 12, 12}));
}

TEST(CFPopupPeriods, OneChangePerSelectionChange)
{
    CFPopupPeriods popup;
    ChangeLog log(popup);
    popup.Setup(24);
    popup.SetValue(MNumberFormatting::kRoundUp);
    popup.SetValue(MNumberFormatting::kRoundUp); // the row is shown already: no change
    popup.SetIndex(MNumberFormatting::kRoundUp);
    popup.SetValue(MNumberFormatting::kRoundNone);
    EXPECT_EQ(
        log.seen,
        (std::vector<std::int32_t> {MNumberFormatting::kRoundUp, MNumberFormatting::kRoundNone}));
}

TEST(CFPopupPeriods, UserChoiceOfTheShownRowReplacesACodeTheOwnerWrote)
{
    CFPopupPeriods popup;
    ChangeLog log(popup);
    popup.Setup(31);
    popup.SetValue(365);
    popup.setValueSet(100); // shown as "365", answered as 100
    log.seen.clear();

    // The user confirms the row shown: that is a choice of its code.
    popup.showPopup();
    QTest::keyClick(popup.view(), Qt::Key_Return);
    EXPECT_EQ(popup.currentIndex(), 0);
    EXPECT_EQ(popup.ValueSet(), 365);
    EXPECT_EQ(log.seen, (std::vector<std::int32_t> {365}));

    QTest::keyClick(&popup, Qt::Key_Down);
    EXPECT_EQ(popup.currentText(), "364");
    EXPECT_EQ(popup.ValueSet(), 364);
    EXPECT_EQ(log.seen, (std::vector<std::int32_t> {365, 364}));
}

TEST(CFPopupPeriods, AChoiceFromTheMenuRaisesChangeOnceAlsoForTheRowShown)
{
    CFPopupPeriods popup;
    popup.Setup(9);
    popup.SetValue(12);
    ChangeLog log(popup);

    // The row already shown, chosen again: no row changes, one Change.
    popup.showPopup();
    QTest::keyClick(popup.view(), Qt::Key_Return);
    EXPECT_EQ(popup.currentText(), "monthly");
    EXPECT_EQ(log.seen, std::vector<std::int32_t> {12});

    // Another row: one Change, not a second for the choice itself.
    popup.showPopup();
    QTest::keyClick(popup.view(), Qt::Key_Down);
    QTest::keyClick(popup.view(), Qt::Key_Return);
    EXPECT_EQ(popup.currentText(), "semimonthly");
    EXPECT_EQ(log.seen, (std::vector<std::int32_t> {12, 24}));

    // A menu closed without a choice, then a row changed by code and the
    // keyboard back to the row shown at the menu: one Change each.
    popup.showPopup();
    QTest::keyClick(popup.view(), Qt::Key_Escape);
    popup.SetValue(26);
    QTest::keyClick(&popup, Qt::Key_Up);
    EXPECT_EQ(popup.currentText(), "semimonthly");
    EXPECT_EQ(log.seen, (std::vector<std::int32_t> {12, 24, 26, 24}));
}

TEST(CFPopupPeriods, TheKeyboardStepsOverSeparators)
{
    CFPopupPeriods popup;
    popup.Setup(8);
    popup.SetValue(Compounding::kNone);
    ASSERT_EQ(popup.currentIndex(), 0);
    QTest::keyClick(&popup, Qt::Key_Down);
    EXPECT_EQ(popup.currentIndex(), 2);
    EXPECT_EQ(popup.ValueSet(), 1);
}

TEST(CFPopupPeriods, ReSetupKeepsValueSetUntilARowIsSelected)
{
    CFPopupPeriods popup;
    ChangeLog log(popup);
    popup.Setup(8);
    popup.SetValue(12);
    ASSERT_EQ(popup.currentIndex(), 6);

    popup.Setup(32);
    EXPECT_EQ(popup.currentIndex(), -1);
    EXPECT_EQ(popup.ValueSet(), 12);
    EXPECT_EQ(log.seen, std::vector<std::int32_t> {12});

    popup.SetValue(popup.ValueSet());
    EXPECT_EQ(popup.currentIndex(), 4);
    EXPECT_EQ(popup.ValueSet(), 12);
    EXPECT_EQ(log.seen, (std::vector<std::int32_t> {12, 12}));
}

TEST(CFPopupPeriods, ListsWithoutDefaultRowStartAtTheirFirstRow)
{
    CFPopupPeriods popup;
    popup.Setup(8); // default row 6; list 30 has only six rows
    popup.Setup(30);
    EXPECT_EQ(popup.DefaultIndex(), 0);
    popup.SetValue(ComputeMethod::kCanadian); // list 30 has no compute method 3
    EXPECT_EQ(popup.currentText(), "compound interest");
    EXPECT_EQ(popup.ValueSet(), ComputeMethod::kCompound);
}

TEST(CFPopupPeriods, UnknownListTypeLeavesNoRowsAndKeepsTheCodes)
{
    for (std::int32_t type : {26, 7, 38, -5}) {
        CFPopupPeriods popup;
        ChangeLog log(popup);
        popup.Setup(8);
        const std::vector<std::int32_t> codes = popup.Values();
        popup.SetValue(365);
        popup.Setup(type);
        EXPECT_EQ(popup.Type(), type);
        EXPECT_EQ(popup.count(), 0);
        EXPECT_EQ(popup.Values(), codes);
        EXPECT_EQ(popup.DefaultIndex(), 6);
        EXPECT_EQ(popup.currentIndex(), -1);

        // The empty pop-up has no row to select: nothing changes.
        popup.SetDefaultIndex();
        popup.SetValue(12);
        popup.SetIndex(3);
        EXPECT_EQ(popup.currentIndex(), -1);
        EXPECT_EQ(popup.ValueSet(), 365);
        EXPECT_EQ(log.seen, std::vector<std::int32_t> {365});
    }
}

TEST(CFPopupPeriods, ClearingTheSelectionKeepsValueSetAndRaisesChange)
{
    CFPopupPeriods popup;
    ChangeLog log(popup);
    popup.Setup(19);
    popup.SetValue(2);
    popup.setCurrentIndex(-1);
    EXPECT_EQ(popup.ValueSet(), 2);
    EXPECT_EQ(log.seen, (std::vector<std::int32_t> {2, 2}));
}

// Whether each change came from a key, as the owner sees it while the change
// is raised: the arrows and typing in the pop-up, a row chosen in its menu
// with Return, but not the mouse, nor a selection by code.
TEST(CFPopupPeriods, AChangeTellsWhetherAKeyMadeIt)
{
    CFPopupPeriods popup;
    popup.Setup(9);
    popup.SetValue(12);
    popup.show();
    std::vector<bool> byKey;
    QObject::connect(&popup, &CFPopupPeriods::Change,
                     [&byKey](CFPopupPeriods* control) { byKey.push_back(control->ChangedByKey()); });

    QTest::keyClick(&popup, Qt::Key_Down); // arrowed
    QTest::keyClick(&popup, Qt::Key_W);    // typed: "weekly"
    popup.showPopup();                     // chosen in the menu with the keyboard
    QTest::keyClick(popup.view(), Qt::Key_Up);
    QTest::keyClick(popup.view(), Qt::Key_Return);
    QCoreApplication::processEvents();
    popup.SetValue(1); // by code
    popup.showPopup(); // chosen in the menu with the mouse
    const QRect row = popup.view()->visualRect(popup.model()->index(0, 0));
    QTest::mouseClick(popup.view()->viewport(), Qt::LeftButton, {}, row.center());
    popup.showPopup();
    QTest::mouseClick(popup.view()->viewport(), Qt::LeftButton, {},
                      popup.view()->visualRect(popup.model()->index(2, 0)).center());
    EXPECT_EQ(byKey, (std::vector<bool> {true, true, true, false, false, false}));
    EXPECT_FALSE(popup.ChangedByKey());
}

TEST(CFPopupPeriods, ReturnOpensTheMenuOnlyWhereTheOwnerAsks)
{
    CFPopupPeriods popup;
    popup.Setup(9);
    popup.show();
    QTest::keyClick(&popup, Qt::Key_Return);
    EXPECT_FALSE(popup.view()->isVisible());
    popup.SetReturnOpensMenu(true);
    QTest::keyClick(&popup, Qt::Key_Return);
    EXPECT_TRUE(popup.view()->isVisible());
    popup.hidePopup();
}
