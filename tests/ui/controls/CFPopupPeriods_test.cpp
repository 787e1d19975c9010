#include "ui/controls/CFPopupPeriods.h"

#include "core/dates/ActuarialDaycount.h"
#include "core/dates/MDaycount.h"
#include "core/dates/MNumberFormatting.h"

#include <QAbstractItemView>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// Counts the Change events a pop-up raises and the ValueSet each one saw.
struct ChangeLog
{
    explicit ChangeLog(CFPopupPeriods& popup)
    {
        QObject::connect(&popup, &CFPopupPeriods::Change,
                         [this](CFPopupPeriods* control) { seen.push_back(control->ValueSet()); });
    }
    std::vector<std::int32_t> seen;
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

TEST(CFPopupPeriods, SelectsRowsByCode)
{
    CFPopupPeriods popup;
    ChangeLog log(popup);
    popup.Setup(9);
    popup.SetValue(26);
    EXPECT_EQ(popup.currentIndex(), 6);
    EXPECT_EQ(popup.currentText(), "biweekly");
    EXPECT_EQ(popup.ValueSet(), 26);

    popup.Setup(25);
    popup.SetValue(MDaycount::kDaycountAct365F);
    EXPECT_EQ(popup.currentIndex(), 4);
    EXPECT_EQ(popup.currentText(), "actual/365");
    EXPECT_EQ(popup.ValueSet(), MDaycount::kDaycountAct365F);

    popup.Setup(16);
    popup.SetIndex(99);
    EXPECT_EQ(popup.currentText(), "none");
    EXPECT_EQ(popup.ValueSet(), 99);
    EXPECT_EQ(log.seen, (std::vector<std::int32_t> {26, MDaycount::kDaycountAct365F, 99}));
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

TEST(CFPopupPeriods, UnlistedStoredCodeIsKeptUntilARowIsChosen)
{
    CFPopupPeriods popup;
    ChangeLog log(popup);
    popup.Setup(9);
    popup.SetValue(3); // no row carries 3: the default row is shown
    EXPECT_EQ(popup.currentIndex(), 4);
    EXPECT_EQ(popup.currentText(), "monthly");
    EXPECT_EQ(popup.ValueSet(), 3);
    EXPECT_EQ(log.seen, std::vector<std::int32_t> {3});

    // Selecting by code the row that is shown replaces the kept code.
    popup.SetValue(12);
    EXPECT_EQ(popup.currentIndex(), 4);
    EXPECT_EQ(popup.ValueSet(), 12);
    EXPECT_EQ(log.seen, (std::vector<std::int32_t> {3, 12}));

    // An unlisted code while its default row is already shown: no row
    // change, but the owner hears of the new ValueSet.
    popup.SetIndex(7);
    EXPECT_EQ(popup.currentIndex(), 4);
    EXPECT_EQ(popup.ValueSet(), 7);
    EXPECT_EQ(log.seen, (std::vector<std::int32_t> {3, 12, 7}));

    // SetDefaultIndex is a choice of the default row's own code.
    popup.SetDefaultIndex();
    EXPECT_EQ(popup.ValueSet(), 12);
}

TEST(CFPopupPeriods, UserChoiceReplacesAnUnlistedCode)
{
    CFPopupPeriods popup;
    ChangeLog log(popup);
    popup.Setup(31);
    popup.SetValue(100); // shown as "365", answered as 100
    ASSERT_EQ(popup.currentIndex(), 0);
    ASSERT_EQ(popup.ValueSet(), 100);

    // The user confirms the row shown: that is a choice of its code.
    popup.showPopup();
    QTest::keyClick(popup.view(), Qt::Key_Return);
    EXPECT_EQ(popup.currentIndex(), 0);
    EXPECT_EQ(popup.ValueSet(), 365);
    EXPECT_EQ(log.seen, (std::vector<std::int32_t> {100, 365}));

    QTest::keyClick(&popup, Qt::Key_Down);
    EXPECT_EQ(popup.currentText(), "364");
    EXPECT_EQ(popup.ValueSet(), 364);
    EXPECT_EQ(log.seen, (std::vector<std::int32_t> {100, 365, 364}));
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

TEST(CFPopupPeriods, SeparatorsAreNeverSelected)
{
    CFPopupPeriods popup;
    popup.Setup(8);
    // Both separators carry -1; neither SetValue nor SetIndex lands on one.
    popup.SetValue(-1);
    EXPECT_EQ(popup.currentIndex(), 6);
    popup.Setup(8);
    popup.SetIndex(-1);
    EXPECT_EQ(popup.currentIndex(), 6);

    popup.Setup(23); // its separator carries 99
    popup.SetValue(99);
    EXPECT_EQ(popup.currentIndex(), 0);

    // The keyboard steps over a separator too.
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
    EXPECT_EQ(popup.ValueSet(), ComputeMethod::kCanadian);
}

TEST(CFPopupPeriods, UnknownListTypeLeavesNoRowsAndNoCodes)
{
    for (std::int32_t type : {26, 7, 38, -5}) {
        CFPopupPeriods popup;
        ChangeLog log(popup);
        popup.Setup(8);
        popup.SetValue(365);
        popup.Setup(type);
        EXPECT_EQ(popup.Type(), type);
        EXPECT_EQ(popup.count(), 0);
        EXPECT_TRUE(popup.Values().empty());
        EXPECT_EQ(popup.currentIndex(), -1);

        // Selecting on the empty pop-up shows nothing and keeps the asked code.
        popup.SetDefaultIndex();
        popup.SetValue(12);
        EXPECT_EQ(popup.currentIndex(), -1);
        EXPECT_EQ(popup.ValueSet(), 12);
        EXPECT_EQ(log.seen, (std::vector<std::int32_t> {365, 12}));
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
