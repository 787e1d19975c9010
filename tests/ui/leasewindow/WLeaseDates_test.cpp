// The lease date and the first payment date in a window: the ranges they
// keep against each other, their canonical form, the deferment menu beside
// the first payment date, today's date from the Edit menu, and the dates
// written anew when the system's date order changes.
#include "LeaseInputTestSupport.h"

#include "core/dates/MDatesStepping.h"
#include "support/RecordingChoicePresenter.h"
#include "ui/controls/PopupArrow.h"
#include "ui/controls/TBBevelButtonResult.h"

#include <QCursor>
#include <QTest>

namespace {

using LeaseInputTest::Day;
using LeaseInputTest::LeaveField;
using LeaseInputTest::ScreenDate;
using LeaseInputTest::TypeInto;

// The day numbers that limit the two date fields when the other date sets no nearer limit.
// kLastDay is the upper limit the help tag test reads as 31 December 2200.
constexpr std::int32_t kFirstDay = 366;
constexpr std::int32_t kLastDay = 108477;

// Each test gets its own window, built in SetUp once the member formats exists. As formats is
// declared before window, the window is destroyed first.
class LeaseWindowDates : public ::testing::Test
{
protected:
    void SetUp() override { window = LeaseInputTest::NewDocumentWindow(); }

    // The live record of the window's document, not a copy: tests read from it what typing has
    // stored, and one writes the date adjustment straight into it.
    CFLeaseRecord& Lease() { return window->windowDocument().model().lease; }
    EditDateField* LeaseDate() const { return window->EditLeaseDate(); }
    EditDateField* FirstDate() const { return window->EditLeaseFirstPmtDate(); }
    // Types the lease date while the former first payment date still stands, so the two may clash
    // until the second date is in. Focus ends outside both fields; a test that needs a focused
    // date field has to give it focus again.
    void SetDates(const QString& lease, const QString& first)
    {
        TypeInto(LeaseDate(), lease);
        TypeInto(FirstDate(), first);
        LeaveField();
    }

    ScreenFormats formats;
    std::unique_ptr<WLease> window;
};

} // namespace

TEST_F(LeaseWindowDates, EachDateBoundsTheOther)
{
    SetDates(ScreenDate(15, 1, 2010), ScreenDate(15, 2, 2010));
    // Only the ends that face each other move: the lease date's upper limit and the first payment
    // date's lower one. The outer ends stay at the fixed days.
    EXPECT_EQ(LeaseDate()->MinimumDay, kFirstDay);
    EXPECT_EQ(LeaseDate()->MaximumDay, Day(15, 2, 2010));
    EXPECT_EQ(FirstDate()->MinimumDay, Day(15, 1, 2010));
    EXPECT_EQ(FirstDate()->MaximumDay, kLastDay);
    EXPECT_TRUE(LeaseDate()->IsValid);
    EXPECT_TRUE(FirstDate()->IsValid);

    // The same day for both is allowed.
    TypeInto(FirstDate(), ScreenDate(15, 1, 2010));
    // Both limits are inclusive: 15 January is now the lease date's maximum and the first payment
    // date's minimum.
    EXPECT_TRUE(LeaseDate()->IsValid);
    EXPECT_TRUE(FirstDate()->IsValid);

    // An empty lease date bounds nothing.
    TypeInto(LeaseDate(), QString());
    // The lower limit falls back from 15 January 2010 to the fixed first day.
    EXPECT_EQ(FirstDate()->MinimumDay, kFirstDay);
    EXPECT_EQ(FirstDate()->MaximumDay, kLastDay);
    EXPECT_TRUE(FirstDate()->IsValid);
}

TEST_F(LeaseWindowDates, ALeaseDateAfterTheFirstPaymentIsKeptButNotCalculated)
{
    // With these three values and two good dates the calculation timer runs, so its stopping
    // further down can only come from the lease date.
    TypeInto(window->EditLeaseRate(), QStringLiteral("6"));
    TypeInto(window->EditLeaseAmount(), QStringLiteral("10000"));
    TypeInto(window->EditLeasePmts(), QStringLiteral("12"));
    SetDates(ScreenDate(15, 1, 2010), ScreenDate(15, 2, 2010));
    ASSERT_TRUE(window->TimerCalculateInput()->IsRunning());

    TypeInto(LeaseDate(), ScreenDate(1, 3, 2010));
    // The record and the field judge differently. 1 March can be read as a date, so the record
    // marks it valid and stores it; the field's IsValid is false because its maximum is 15
    // February.
    EXPECT_TRUE(Lease().valid[LeaseSlot::kLeaseDate]);
    EXPECT_EQ(Lease().value[LeaseSlot::kLeaseDate], Day(1, 3, 2010));
    EXPECT_FALSE(LeaseDate()->IsValid);
    // The mask drops the alpha byte that rgb() puts above red, green and blue.
    EXPECT_EQ(LeaseDate()->backgroundColor().rgb() & 0xFFFFFF, EntryField::kErrorBackground);
    EXPECT_TRUE(window->PopupFirstDate()->isVisible());
    EXPECT_FALSE(window->TimerCalculateInput()->IsRunning());

    // A deferment from a lease date out of range changes nothing.
    RecordingChoicePresenter choices;
    // The presenter is declared before the seam that refers to it, so it outlives the seam.
    const Choices::ScopedPresenter seam(choices);
    // A choice is waiting, so an unchanged date below shows that the deferment was refused, not
    // that nothing was chosen.
    choices.menuChoices.push_back(QStringLiteral("1 month"));
    WLeaseInputProbe::DoDefermentClick(*window);
    EXPECT_EQ(FirstDate()->text(), ScreenDate(15, 2, 2010));
    EXPECT_EQ(Lease().value[LeaseSlot::kDeferment], 0);
}

TEST_F(LeaseWindowDates, TheDefermentMenuSetsTheFirstPaymentDate)
{
    // A day the target month lacks becomes that month's last: 31 January plus one month gives 28
    // February 2011, and so does 30 November plus three. Otherwise the day number stays, so 30
    // November plus two gives 30 January, not the 31st. Under kAdjustEndOfMonth a lease date on a
    // month's last day gives a month's last day: 28 February goes to 31 March instead of 28 March.
    const struct
    {
        QString leaseDate;
        std::int32_t adjustment;
        const char* choice;
        QString firstPayment;
        std::int32_t months;
    } cases[] = {
        {ScreenDate(31, 1, 2011), MDates::kAdjustNone, "1 month", ScreenDate(28, 2, 2011), 1},
        {ScreenDate(28, 2, 2011), MDates::kAdjustNone, "1 month", ScreenDate(28, 3, 2011), 1},
        {ScreenDate(28, 2, 2011), MDates::kAdjustEndOfMonth, "1 month", ScreenDate(31, 3, 2011), 1},
        {ScreenDate(30, 11, 2010), MDates::kAdjustNone, "3 months", ScreenDate(28, 2, 2011), 3},
        {ScreenDate(30, 11, 2010), MDates::kAdjustNone, "2 months", ScreenDate(30, 1, 2011), 2},
        {ScreenDate(30, 11, 2010), MDates::kAdjustNone, "lease date", ScreenDate(30, 11, 2010), 0},
    };
    RecordingChoicePresenter choices;
    const Choices::ScopedPresenter seam(choices);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.choice);
        // 1 January 2020 lies after every lease date in the table, so the lease date is in range
        // when the menu is used. It is also none of the expected results, so a menu that did
        // nothing would fail.
        SetDates(c.leaseDate, ScreenDate(1, 1, 2020));
        // Set in the record before the arrow is used, because the new date is worked out at the
        // choice.
        Lease().value[LeaseSlot::kAdjustDates] = c.adjustment;
        choices.menuChoices.push_back(QString::fromLatin1(c.choice));
        // The arrow takes the press, and its release shows the menu.
        ASSERT_TRUE(window->PopupFirstDate()->MouseDown(5, 5));
        emit window->PopupFirstDate()->MouseUp(5, 5);
        EXPECT_EQ(FirstDate()->text(), c.firstPayment);
        EXPECT_TRUE(FirstDate()->IsValid);
        // Field and record must agree on the day, not only on the text shown.
        EXPECT_EQ(Lease().value[LeaseSlot::kFirstPaymentDate], FirstDate()->DayNumber);
        EXPECT_EQ(Lease().value[LeaseSlot::kDeferment], c.months);
        EXPECT_TRUE(FirstDate()->hasFocus());
        EXPECT_EQ(FirstDate()->cursorPosition(), FirstDate()->text().size());
    }
    ASSERT_FALSE(choices.menus.empty());
    EXPECT_EQ(choices.menus.back().items,
              QStringList({"lease date", "-", "1 month", "2 months", "3 months"}));

    // The same choice again sets the same date and reports nothing; leaving
    // the menu without a choice changes nothing.
    window->windowDocument().SetDirty(false);
    // The last case left both dates at 30 November 2010, so "lease date" gives the date already
    // there. One choice is queued for two clicks; the second click finds none and stands for a
    // menu left without a choice.
    choices.menuChoices.push_back(QStringLiteral("lease date"));
    WLeaseInputProbe::DoDefermentClick(*window);
    WLeaseInputProbe::DoDefermentClick(*window);
    EXPECT_EQ(FirstDate()->text(), ScreenDate(30, 11, 2010));
    EXPECT_FALSE(window->windowDocument().IsModified());
}

// A click shows the deferment menu at the mouse; the keyboard, with the
// pointer anywhere, drops it from the arrow, under its left edge.
TEST_F(LeaseWindowDates, TheDefermentMenuOpensWhereTheUserLooks)
{
    SetDates(ScreenDate(15, 1, 2010), ScreenDate(15, 2, 2010));
    RecordingChoicePresenter choices;
    const Choices::ScopedPresenter seam(choices);
    PopupArrow* arrow = window->PopupFirstDate();
    // The pointer is put well away from the arrow, so a menu opened at the pointer would not pass
    // for one dropped from the arrow's lower left corner.
    QCursor::setPos(arrow->mapToGlobal(QPoint(400, 300)));
    QTest::keyClick(arrow, Qt::Key_Space);
    ASSERT_EQ(choices.menus.size(), 1u);
    EXPECT_EQ(choices.menus.back().at, arrow->mapToGlobal(QPoint(0, arrow->height())));

    const QPoint click = arrow->mapToGlobal(QPoint(5, 4));
    QCursor::setPos(click);
    // Without this check, a platform that does not move the pointer would make the position
    // compared below meaningless.
    ASSERT_EQ(QCursor::pos(), click);
    ASSERT_TRUE(arrow->MouseDown(5, 4));
    emit arrow->MouseUp(5, 4);
    ASSERT_EQ(choices.menus.size(), 2u);
    EXPECT_EQ(choices.menus.back().at, click);
}

TEST_F(LeaseWindowDates, LeavingADateShowsItInCanonicalFormAndMarksNoDate)
{
    SetDates(ScreenDate(15, 1, 2010), ScreenDate(15, 2, 2010));
    window->windowDocument().SetDirty(false);
    // The same date in another form, put in whole.
    LeaseDate()->setFocus();
    // One step leads from one text for 15 January to another, with no other date between, so the
    // stored day does not change.
    LeaseDate()->setText(QStringLiteral("15/1/2010"));
    EXPECT_FALSE(window->windowDocument().IsModified());
    LeaveField();
    EXPECT_EQ(LeaseDate()->text(), ScreenDate(15, 1, 2010));
    EXPECT_FALSE(window->windowDocument().IsModified());

    // An unfinished date is marked when left.
    TypeInto(LeaseDate(), QStringLiteral("15/1"));
    EXPECT_FALSE(Lease().valid[LeaseSlot::kLeaseDate]);
    EXPECT_EQ(window->windowDocument().model().last.value[LeaseSlot::kLeaseDate], -1);
    EXPECT_FALSE(window->PopupFirstDate()->isVisible());
    LeaveField();
    // Leaving the field rewrites only a date that can be read; unfinished text stays as typed and
    // gets the error colour.
    EXPECT_EQ(LeaseDate()->text(), QStringLiteral("15/1"));
    EXPECT_EQ(LeaseDate()->backgroundColor().rgb() & 0xFFFFFF, EntryField::kErrorBackground);

    // An empty first payment date is no error; typing the date again is a change.
    TypeInto(FirstDate(), QString());
    EXPECT_FALSE(Lease().valid[LeaseSlot::kFirstPaymentDate]);
    LeaveField();
    // Empty and unreadable both leave the record's date not valid, but the colours tell them
    // apart.
    EXPECT_EQ(FirstDate()->backgroundColor().rgb() & 0xFFFFFF, EntryField::kEmptyBackground);
    window->windowDocument().SetDirty(false);
    TypeInto(FirstDate(), ScreenDate(15, 2, 2010));
    EXPECT_TRUE(window->windowDocument().IsModified());
}

TEST_F(LeaseWindowDates, ADateTypedWithBlanksAroundItIsTheDate)
{
    // Where the system writes its dates with blanks between the parts.
    ScreenFormats::Use("02 01 1904", "dd MM yyyy");
    TypeInto(window->EditLeaseRate(), QStringLiteral("6"));
    TypeInto(window->EditLeaseAmount(), QStringLiteral("10000"));
    TypeInto(window->EditLeasePmts(), QStringLiteral("12"));
    SetDates(QStringLiteral("01 01 2027"), QStringLiteral("01 03 2027"));
    for (const char* typed : {" 01 02 2027", "01 02 2027 "}) {
        SCOPED_TRACE(typed);
        TypeInto(LeaseDate(), QString::fromLatin1(typed));
        EXPECT_TRUE(Lease().valid[LeaseSlot::kLeaseDate]);
        // The blanks between the parts must survive while those outside are ignored. Day comes
        // first here, so this is 1 February, before the first payment on 1 March.
        EXPECT_EQ(Lease().value[LeaseSlot::kLeaseDate], Day(1, 2, 2027));
        LeaveField();
        EXPECT_EQ(LeaseDate()->text(), QStringLiteral("01 02 2027"));
        EXPECT_EQ(LeaseDate()->backgroundColor().rgb() & 0xFFFFFF, EntryField::kValidBackground);
        LeaseInputTest::FireTimer(*window);
        EXPECT_FALSE(window->BevelButtonResult(0)->Result().isEmpty());
    }
}

TEST_F(LeaseWindowDates, TodayGoesIntoTheFocusedDateField)
{
    TypeInto(LeaseDate(), ScreenDate(15, 1, 2010));
    window->windowDocument().SetDirty(false);
    // The lease date still has the focus from the typing above, which is how the command finds its
    // field.
    EXPECT_TRUE(WLeaseInputProbe::EnterCurrentDate(*window));
    EXPECT_EQ(LeaseDate()->text(),
              QString::fromStdString(MDates::DateStringFromDaynumber(MDates::gToday)));
    EXPECT_EQ(LeaseDate()->selectedText(), LeaseDate()->text());
    EXPECT_EQ(Lease().value[LeaseSlot::kLeaseDate], MDates::gToday);
    EXPECT_TRUE(window->windowDocument().IsModified());

    // With no date field focused the command changes nothing.
    TypeInto(FirstDate(), ScreenDate(1, 1, 2199));
    // Takes the focus out of the date fields. The command still returns true below, so its result
    // does not tell whether a date was entered.
    LeaveField();
    EXPECT_TRUE(WLeaseInputProbe::EnterCurrentDate(*window));
    EXPECT_EQ(FirstDate()->text(), ScreenDate(1, 1, 2199));

    // Index 1 is the first payment date. With false as the last argument the cursor ends behind
    // the text and nothing is selected, whereas the command above left the whole date selected.
    WLeaseInputProbe::SetDateContents(*window, 1, ScreenDate(2, 2, 2020), false);
    EXPECT_EQ(FirstDate()->cursorPosition(), FirstDate()->text().size());
    EXPECT_TRUE(FirstDate()->selectedText().isEmpty());
}

TEST_F(LeaseWindowDates, HelpTagsShowTheRangeInForce)
{
    SetDates(ScreenDate(15, 1, 2010), ScreenDate(15, 2, 2010));
    QEvent enter(QEvent::Enter);
    QApplication::sendEvent(FirstDate(), &enter);
    // The lower limit named is the current lease date, not the fixed first day.
    EXPECT_EQ(FirstDate()->toolTip(),
              "Enter a date from " + ScreenDate(15, 1, 2010) + " to " + ScreenDate(31, 12, 2200) +
                  " (year must have 4 digits)");
}

TEST_F(LeaseWindowDates, ANewDateOrderRewritesTheDatesWithoutAReport)
{
    SetDates(ScreenDate(1, 2, 2010), ScreenDate(1, 3, 2010));
    // A print date whose day and month differ, so that the new order rewrites
    // its text too (today's date may read the same in both orders).
    TypeInto(window->EditPrintDate(), ScreenDate(4, 5, 2010));
    LeaveField();
    window->windowDocument().SetDirty(false);
    // The new order reaches the fields through ResetInputDate, called next.
    ScreenFormats::Use("1/2/1904", "M/d/yyyy");
    WLeaseInputProbe::ResetInputDate(*window);
    // The pattern has single letters, yet the canonical form keeps two digits for day and month.
    EXPECT_EQ(LeaseDate()->text(), QStringLiteral("02/01/2010"));
    EXPECT_EQ(FirstDate()->text(), QStringLiteral("03/01/2010"));
    EXPECT_EQ(window->EditPrintDate()->text(), QStringLiteral("05/04/2010"));
    // The days must stay the same although the texts change: "02/01/2010" read in the old order
    // would be 2 January, not 1 February.
    EXPECT_EQ(Lease().value[LeaseSlot::kLeaseDate], Day(1, 2, 2010));
    EXPECT_EQ(Lease().value[LeaseSlot::kFirstPaymentDate], Day(1, 3, 2010));
    EXPECT_EQ(Lease().value[LeaseSlot::kPrintDate], Day(4, 5, 2010));
    EXPECT_TRUE(LeaseDate()->IsValid);
    EXPECT_TRUE(FirstDate()->IsValid);
    EXPECT_FALSE(window->windowDocument().IsModified());
    EXPECT_FALSE(window->windowDocument().doingupdate());

    // A document modified before stays modified.
    window->windowDocument().SetDirty(true);
    ScreenFormats::Use("02/01/1904", "dd/MM/yyyy");
    WLeaseInputProbe::ResetInputDate(*window);
    EXPECT_EQ(window->EditPrintDate()->text(), QStringLiteral("04/05/2010"));
    EXPECT_TRUE(window->windowDocument().IsModified());
}
