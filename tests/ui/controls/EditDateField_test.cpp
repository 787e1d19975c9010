// The date entry field driven by keys, pastes and texts set by its owner, in
// the order [dd/mm/yyyy] with the lease window's limits 1 January 1905 to
// 31 December 2200 (day numbers 366 to 108477).
#include "ui/controls/EditDateField.h"

#include "EntryFieldTestSupport.h"
#include "core/dates/MDates.h"
#include "core/dates/MDatesSystemFormat.h"
#include "core/dates/MNumberFormatting.h"

#include <QAction>
#include <QApplication>
#include <QDropEvent>
#include <QInputMethodEvent>
#include <QMimeData>
#include <QTest>
#include <gtest/gtest.h>

#include <limits>
#include <string>

namespace {

// White does not mean valid: the tests expect it both for a valid date and for a text that is
// still too short to judge, so IsValid has to be checked as well.
constexpr QRgb kWhite = EntryField::kValidBackground;
constexpr QRgb kOrange = EntryField::kErrorBackground;
constexpr QRgb kYellow = EntryField::kEmptyBackground;

// Days count from 1 January 1904 as day 0. 1904 is a leap year, so 1 January 1905 is day 366, and
// earlier dates are negative.
constexpr std::int32_t k1Jan1905 = 366;
constexpr std::int32_t k31Dec2200 = 108477;
// 1 January 2010 is day 38717; adding 31 days of January and 28 of February gives 38776.
constexpr std::int32_t k1Mar2010 = 38776;

// The system's short date of 2 January 1904, its pattern, and the number
// separators in force, which the date field must not care about.
struct SystemSettings
{
    const char* name;
    // Has to be 2 January 1904 written in the order and with the separator of the pattern below,
    // since both go to SetSystemShortDate as a pair.
    const char* probeText;
    const char* pattern;
    const char* decimalSeparator;
    const char* thousandsSeparator;
};

// The parameter as test names and failures show it.
void PrintTo(const SystemSettings& settings, std::ostream* out)
{
    *out << settings.name;
}

// A date text written with "/" in the system separator.
QString InSystemSeparator(QString text)
{
    // The text is taken by value, so the caller's string stays as it was. The first entry of
    // gSystemDateFields is the separator, read at the time of the call: after a UseShortDate the
    // same text comes out differently.
    return text.replace(QLatin1Char('/'), QString::fromStdString(MDates::gSystemDateFields[0]));
}

// The second step rebuilds gSystemFormat from the date just set; without it the format would still
// be that of the previous setting. A test may call this after SetUp to change the order under a
// field that already exists.
void UseShortDate(const char* probeText, const char* pattern)
{
    MDates::SetSystemShortDate({probeText, pattern});
    MDates::gSystemFormat = MDates::SystemFormat();
}

// Runs each test once per system setting, on a field with the lease limits. The settings are
// globals, so savedFormat has to stay the first member: members are destroyed in reverse order,
// and the field is then gone before the format is put back.
class EditDateFieldTest : public testing::TestWithParam<SystemSettings>
{
protected:
    void SetUp() override
    {
        MNumberFormatting::gDecSep = GetParam().decimalSeparator;
        MNumberFormatting::gThouSep = GetParam().thousandsSeparator;
        // Has to come before the limits are set, because the field also keeps them as texts
        // written in the system format.
        UseShortDate(GetParam().probeText, GetParam().pattern);
        field.setBackgroundColor(QColor::fromRgb(kYellow));
        field.PropertiesDaynumber(true, k1Jan1905, k31Dec2200);
    }

    // Replaces what the field holds, so a test can call it repeatedly without clearing the field
    // first.
    void Type(const QString& text) { TypeOver(field, text); }

    // First, so that it puts the format back after everything else is gone.
    ScopedNumberAndDateFormat savedFormat;
    BeepCounter beeps;
    EditDateField field;
};

// In the second setting the period is both the date separator and the thousands separator, and the
// year pattern has two digits. The same expectations hold in both, which shows that number
// separators and pattern width do not change how a date is read.
INSTANTIATE_TEST_SUITE_P(
    SlashAndPeriodOrders, EditDateFieldTest,
    testing::Values(SystemSettings {"Slash", "02/01/1904", "dd/MM/yyyy", ".", ","},
                    SystemSettings {"Period", "02.01.04", "dd.MM.yy", ",", "."}),
    [](const testing::TestParamInfo<SystemSettings>& info) {
        // Becomes part of the test's name, where GoogleTest allows only letters, digits and
        // underscores.
        return std::string(info.param.name);
    });

// --- Validation ---------------------------------------------------------

struct DateCase
{
    const char* text;
    bool typed; // typed with keys, else set by the owner
    // True only for a real date within the limits; validDate below is also true for a real date
    // outside them.
    bool valid;
    bool validDate;
    QRgb background;
    std::int32_t dayNumber; // after starting from 1/3/2010
};

// Checks that the day number follows the last real date the field has seen, even one outside the
// limits, and that a text which is no date leaves it alone. An owner must therefore look at
// IsValid before using DayNumber.
TEST_P(EditDateFieldTest, JudgesEveryTextByTheSystemOrderAndTheLimits)
{
    // Typed rows pass through their shorter forms. "1/2/2010/5" is a real date at "1/2/2010",
    // which sets day 38748; the fourth part then makes it an error but keeps that day. "1/1/1903/"
    // keeps -365 in the same way. "31/02/2010" is never a real date on its way, so the day of the
    // starting text remains.
    const DateCase cases[] = {
        {"", true, false, false, kYellow, k1Mar2010},
        {"31/02/2010", true, false, false, kOrange, k1Mar2010}, // not a real date
        {"15/6/2010", true, true, true, kWhite, 38882},
        {"1/1/2201", true, false, true, kOrange, 108478},     // real, after the limits
        {"31/12/1904", true, false, true, kOrange, 365},      // real, before the limits
        {"31/12/2200", true, true, true, kWhite, k31Dec2200}, // the limits are inclusive
        {"1/1/1905", true, true, true, kWhite, k1Jan1905},
        {"1/1/190", true, false, false, kWhite, k1Mar2010},     // the year is not typed yet
        {"1/1/1900", true, false, true, kOrange, -1460},        // before 1904: counted back
        {"1-2.2010", true, true, true, kWhite, 38748},          // mixed separators
        {"12/31/2010", true, false, false, kOrange, k1Mar2010}, // month 31
        {"5/6/2010", true, true, true, kWhite, 38872},
        {"1/2/2010/5", true, false, false, kOrange, 38748}, // four parts, after 1/2/2010
        {"/1/2/2010", true, false, false, kOrange, k1Mar2010},
        {"0/1/2010", true, false, false, kOrange, k1Mar2010}, // day 0
        {"1/0/2010", true, false, false, kOrange, k1Mar2010}, // month 0
        {"1/1/1903/", true, false, false, kOrange, -365},
        {"1a/2/2010", false, false, false, kOrange, k1Mar2010}, // a part that is no number
        {"3/x", false, false, false, kWhite, k1Mar2010},        // the second part is not judged yet
        {"1/1/ 2010", false, false, false, kOrange, k1Mar2010},
        {"1/1/2010000000", false, false, false, kOrange, k1Mar2010}, // year beyond reading
        {"1/1/99999999999", false, false, false, kOrange, k1Mar2010},
        // A long part shows no error before it is judged: a text of one part
        // is not yet a date, and of two parts only the first is judged.
        {"1234567890", true, false, false, kWhite, k1Mar2010},
        {"ab", false, false, false, kWhite, k1Mar2010},
        {"3/1234567890", true, false, false, kWhite, k1Mar2010},
        {"3/1234567890/", true, false, false, kOrange, k1Mar2010},
        {"1234567890/", true, false, false, kOrange, k1Mar2010},
        {"000000000001/000000000001/2010", true, true, true, kWhite,
         38717}, // zeros count for nothing
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        // Gives each row the same valid start, day 38776, so that a day number left over from the
        // row before cannot pass for a kept one.
        field.setText(QStringLiteral("1/3/2010"));
        ASSERT_TRUE(field.IsValid);
        beeps.reset();
        // Created after the starting text is set, so that change is not counted.
        QSignalSpy changes(&field, &EditDateField::TextChange);
        const QString text = QString::fromUtf8(c.text);
        // Letters and blanks have to be set, as the key filter would refuse them. The overlong
        // years are set for another reason: typing "1/1/2010000000" would pass through 1/1/2010
        // and leave day 38717 instead of the starting day.
        if (c.typed)
            Type(text);
        else
            field.setText(text);
        EXPECT_EQ(field.text(), text);
        EXPECT_EQ(field.IsValid, c.valid);
        EXPECT_EQ(field.IsValidDate, c.validDate);
        EXPECT_EQ(field.IsEmpty, text.isEmpty());
        EXPECT_EQ(Background(field), c.background);
        EXPECT_EQ(TextColour(field), 0x000000u);
        EXPECT_EQ(field.DayNumber, c.dayNumber);
        // The factor is a double because the product does not fit 32 bits: 38776 days are
        // 3,350,246,400 seconds.
        EXPECT_DOUBLE_EQ(field.Seconds, c.dayNumber * 86400.0);
        // A wrong date is shown by colour alone; the beep is for refused input.
        EXPECT_EQ(beeps.count(), 0);
        // At least one, not exactly one, because typing may raise a change for each key.
        EXPECT_GE(changes.count(), 1);
    }
}

TEST_P(EditDateFieldTest, ColoursEachStepOfTyping)
{
    // A day or month is judged once a separator closes it: "32" could not yet be called wrong,
    // "32/" is. An unfinished year such as "201" stays white.
    const struct
    {
        const char* text;
        QRgb background;
    } cases[] = {
        {"3", kWhite},     {"3/", kWhite},     {"32/", kOrange},
        {"3/13", kWhite},  {"3/13/", kOrange}, {"3/1/", kWhite},
        {"3/1/2", kWhite}, {"3/1/20", kWhite}, {"3/1/201", kWhite},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        Type(QString::fromUtf8(c.text));
        EXPECT_FALSE(field.IsValid);
        EXPECT_FALSE(field.IsValidDate);
        EXPECT_EQ(Background(field), c.background);
    }
    // The last text typed was "3/1/201", so this one key completes 3/1/2010: day 38717 plus 2.
    QTest::keyClick(&field, Qt::Key_0);
    EXPECT_TRUE(field.IsValid);
    EXPECT_EQ(field.DayNumber, 38719); // 3 January 2010
}

// A date that becomes incomplete again loses both flags but neither turns orange nor resets its
// day, so DayNumber is then out of step with the visible text.
TEST_P(EditDateFieldTest, ErasingTheLastDigitKeepsTheDay)
{
    Type(QStringLiteral("1/1/2010"));
    ASSERT_TRUE(field.IsValid);
    QTest::keyClick(&field, Qt::Key_Backspace);
    EXPECT_EQ(field.text(), QStringLiteral("1/1/201"));
    EXPECT_FALSE(field.IsValid);
    EXPECT_FALSE(field.IsValidDate);
    EXPECT_EQ(Background(field), kWhite);
    EXPECT_EQ(field.DayNumber, 38717);
}

// With the year in front, 1900 is marked at its separator, before month and day are there; it lies
// before the lower limit's year, 1905. The order is switched after the limits were set, which
// works because they are held as day numbers.
TEST_P(EditDateFieldTest, AYearFirstIsJudgedAtItsSeparator)
{
    UseShortDate("1904/01/02", "yyyy/MM/dd");
    Type(QStringLiteral("1900/"));
    EXPECT_EQ(Background(field), kOrange);
    Type(QStringLiteral("2010/6/15"));
    EXPECT_TRUE(field.IsValid);
    EXPECT_EQ(field.DayNumber, 38882);
}

TEST_P(EditDateFieldTest, FollowsAChangedSystemOrderAtTheNextChange)
{
    field.setText(QStringLiteral("5/6/2010"));
    ASSERT_EQ(field.DayNumber, 38872); // 5 June
    UseShortDate("1/2/1904", "M/d/yyyy");
    // Needed because the text itself stays the same. Read month first, "5/6/2010" is 6 May: 38717
    // plus 120 days up to the end of April plus 5 gives 38842.
    field.revalidate();
    EXPECT_TRUE(field.IsValid);
    EXPECT_EQ(field.DayNumber, 38842); // 6 May
}

// A field whose owner sets no limits behaves as if both were day 0. 2 January 1904 is day 1, thus
// a real date but not a valid one.
TEST_P(EditDateFieldTest, WithoutLimitsOnlyTheFirstDayOf1904IsWithinThem)
{
    EditDateField fresh;
    fresh.setText(QStringLiteral("1/1/1904"));
    EXPECT_TRUE(fresh.IsValid);
    EXPECT_EQ(fresh.DayNumber, 0);
    fresh.setText(QStringLiteral("2/1/1904"));
    EXPECT_FALSE(fresh.IsValid);
    EXPECT_TRUE(fresh.IsValidDate);
    EXPECT_EQ(Background(fresh), kOrange);
}

// Lets an owner mark a text for reasons of its own. The orange background then stands beside a
// true IsValid, so colour must not be used to tell whether the date is valid.
TEST_P(EditDateFieldTest, SignalErrorOnlyColours)
{
    field.setText(QStringLiteral("1/1/2010"));
    field.SignalError();
    EXPECT_EQ(Background(field), kOrange);
    EXPECT_TRUE(field.IsValid);
}

TEST_P(EditDateFieldTest, RevalidateRaisesTextChangeForTheSameText)
{
    field.setText(QStringLiteral("1/1/2300"));
    ASSERT_FALSE(field.IsValid);
    // 1 January 2300 is day 144637: beyond the old maximum of 108477, within the new one.
    field.PropertiesDaynumber(true, k1Jan1905, 200000);
    EXPECT_FALSE(field.IsValid); // new limits wait for the next change
    QSignalSpy changes(&field, &EditDateField::TextChange);
    // Setting an equal text is no change, so it neither raises the signal nor applies the new
    // limits; only revalidate does.
    field.setText(QStringLiteral("1/1/2300"));
    EXPECT_EQ(changes.count(), 0);
    field.revalidate();
    EXPECT_EQ(changes.count(), 1);
    EXPECT_TRUE(field.IsValid);
}

// --- Key filter ---------------------------------------------------------

TEST_P(EditDateFieldTest, KeyFilterAcceptsDigitsAndDateSeparatorsOnly)
{
    // Slash, dash and period pass under both settings, whichever is the system separator. The
    // comma is refused under both, although it is the decimal separator of one and the thousands
    // separator of the other. Refused rows leave the last column empty, as their text must simply
    // stay "1/2".
    const struct
    {
        const char* name;
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        bool accepted;
        const char* after; // from "1/2" with the insertion point at the end
    } cases[] = {
        {"digit", Qt::Key_5, {}, true, "1/25"},
        {"slash", Qt::Key_Slash, {}, true, "1/2/"},
        {"dash", Qt::Key_Minus, {}, true, "1/2-"},
        {"period", Qt::Key_Period, {}, true, "1/2."},
        {"erase left", Qt::Key_Backspace, {}, true, "1/"},
        {"left arrow", Qt::Key_Left, {}, true, "1/2"},
        {"down arrow", Qt::Key_Down, {}, true, "1/2"},
        {"return", Qt::Key_Return, {}, true, "1/2"},
        {"enter", Qt::Key_Enter, Qt::KeypadModifier, true, "1/2"},
        {"tab", Qt::Key_Tab, {}, true, "1/2"},
        {"shift alone", Qt::Key_Shift, {}, true, "1/2"},
        {"select all", Qt::Key_A, Qt::ControlModifier, true, "1/2"},
        {"letter", Qt::Key_A, {}, false, ""},
        {"space", Qt::Key_Space, {}, false, ""},
        {"comma", Qt::Key_Comma, {}, false, ""},
        {"help", Qt::Key_Help, {}, false, ""},
        {"escape", Qt::Key_Escape, {}, false, ""},
        {"home", Qt::Key_Home, {}, true, "1/2"},
        {"end", Qt::Key_End, Qt::ShiftModifier, true, "1/2"},
        {"control end", Qt::Key_End, Qt::ControlModifier, false, ""},
        {"control letter", Qt::Key_J, Qt::ControlModifier, false, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        field.setText(QStringLiteral("1/2"));
        field.setCursorPosition(3);
        beeps.reset();
        // Remembered to show that a refused key leaves no trace but the beep: text, flag, colour
        // and signal count stay as they were.
        const bool validBefore = field.IsValid;
        const QRgb colourBefore = Background(field);
        QSignalSpy changes(&field, &EditDateField::TextChange);
        ClickKey(&field, c.key, c.modifiers);
        if (c.accepted) {
            EXPECT_EQ(beeps.count(), 0);
            EXPECT_EQ(field.text(), QString::fromUtf8(c.after));
        } else {
            EXPECT_EQ(beeps.count(), 1);
            EXPECT_EQ(field.text(), QStringLiteral("1/2"));
            EXPECT_EQ(changes.count(), 0);
            EXPECT_EQ(field.IsValid, validBefore);
            EXPECT_EQ(Background(field), colourBefore);
        }
    }
}

// The comma, refused under the two standard settings, passes once it is the system's own
// separator.
TEST_P(EditDateFieldTest, TheSystemSeparatorIsAcceptedWhateverItIs)
{
    UseShortDate("02,01,1904", "dd,MM,yyyy");
    Type(QStringLiteral("15,6,2010"));
    EXPECT_EQ(beeps.count(), 0);
    EXPECT_TRUE(field.IsValid);
    EXPECT_EQ(field.DayNumber, 38882);
}

TEST_P(EditDateFieldTest, KeyTextsAndInputMethodTextAreJudgedWhole)
{
    // The key code says nothing here, so the filter has to judge the text the event carries. "1/2"
    // goes in as a whole; of "/x" not even the permitted slash is inserted.
    QTest::sendKeyEvent(QTest::Click, &field, Qt::Key_unknown, QStringLiteral("1/2"),
                        Qt::NoModifier);
    EXPECT_EQ(field.text(), QStringLiteral("1/2"));
    QTest::sendKeyEvent(QTest::Click, &field, Qt::Key_unknown, QStringLiteral("/x"),
                        Qt::NoModifier);
    EXPECT_EQ(field.text(), QStringLiteral("1/2"));
    EXPECT_EQ(beeps.count(), 1);

    // Committed input method text arrives without a key press, yet it meets the same rule: "/2010"
    // completes the date, "ab" is refused with a beep.
    QInputMethodEvent year;
    year.setCommitString(QStringLiteral("/2010"));
    QApplication::sendEvent(&field, &year);
    EXPECT_TRUE(field.IsValid);
    QInputMethodEvent letters;
    letters.setCommitString(QStringLiteral("ab"));
    QApplication::sendEvent(&field, &letters);
    EXPECT_EQ(field.text(), QStringLiteral("1/2/2010"));
    EXPECT_EQ(beeps.count(), 2);
}

// --- Paste test ---------------------------------------------------------

struct PasteCase
{
    const char* name;
    const char* fieldText;
    int selectFrom;
    int selectLength;
    const char* clipboard;
    bool ok;
};

TEST_P(EditDateFieldTest, PasteTestAcceptsWholeDatesWithinTheLimits)
{
    // An empty field takes a complete date within the limits. A field with text takes one only if
    // the whole text is selected and the new date has the same length. In "part selected" the
    // selection "/02/2010" is as long as the clipboard's 8 characters, but it is not the whole
    // text, so the paste is refused.
    const PasteCase cases[] = {
        {"first day", "", 0, 0, "1/1/1905", true},
        {"last day", "", 0, 0, "31/12/2200", true},
        {"after the limits", "", 0, 0, "1/1/2201", false},
        {"before the limits", "", 0, 0, "31/12/1904", false},
        {"not a real date", "", 0, 0, "31/02/2010", false},
        {"two parts", "", 0, 0, "1/2", false},
        {"four parts", "", 0, 0, "1/2/2010/5", false},
        {"letters after the year", "", 0, 0, "1/2/2010x", false},
        {"line end", "", 0, 0, "1/2/2010\n", false},
        {"blank", "", 0, 0, "1/2/ 2010", false},
        {"empty clipboard", "", 0, 0, "", false},
        {"mixed separators", "", 0, 0, "1-2.2010", true},
        {"huge year", "", 0, 0, "1/1/99999999999", false},
        {"all selected, same length", "1/2/2010", 0, 8, "1/3/2010", true},
        {"all selected, same length, other separators", "1/2/2010", 0, 8, "1-3.2010", true},
        {"all selected, longer", "1/2/2010", 0, 8, "01/02/2010", false},
        {"all selected, shorter", "01/02/2010", 0, 10, "1/3/2010", false},
        {"all selected, one longer", "1/2/2010", 0, 8, "01/3/2010", false},
        {"all selected, both long", "01/02/2010", 0, 10, "15/06/2010", true},
        {"part selected, same length", "01/02/2010", 2, 8, "1/3/2010", false},
        {"nothing selected", "1/2/2010", 8, 0, "1/3/2010", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        field.setText(QString::fromUtf8(c.fieldText));
        field.setSelection(c.selectFrom, c.selectLength);
        SetClipboardText(QString::fromUtf8(c.clipboard));
        EXPECT_EQ(field.ClipboardOK(), c.ok);
        QAction paste(QStringLiteral("Paste"));
        // The menu item has to agree with ClipboardOK, or the menu would offer a paste the field
        // refuses.
        field.EnableMenuItems(&paste);
        EXPECT_EQ(paste.isEnabled(), c.ok);
    }
}

TEST_P(EditDateFieldTest, PasteShortcutReplacesOnlyAWholeTextOfTheSameLength)
{
    field.setText(QStringLiteral("01/02/2010"));
    field.setSelection(2, 8);
    SetClipboardText(QStringLiteral("1/3/2010"));
    QTest::keyClick(&field, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(field.text(), QStringLiteral("01/02/2010"));

    field.selectAll(); // the whole text, but of another length
    QTest::keyClick(&field, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(field.text(), QStringLiteral("01/02/2010"));
    EXPECT_EQ(field.DayNumber, 38748);

    SetClipboardText(QStringLiteral("01/03/2010"));
    field.selectAll();
    QTest::keyClick(&field, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(field.text(), QStringLiteral("01/03/2010"));
    EXPECT_EQ(field.DayNumber, k1Mar2010);
    // Unlike a refused letter key, a refused paste is silent.
    EXPECT_EQ(beeps.count(), 0);
}

// The first pass would be a permitted paste: everything is selected and both dates have 8
// characters. A drop is refused all the same, so drops follow a stricter rule than the clipboard.
TEST_P(EditDateFieldTest, DropsGoOnlyIntoAnEmptyField)
{
    QMimeData data;
    data.setText(QStringLiteral("1/3/2010"));
    for (const auto& [before, ok] :
         {std::pair {QStringLiteral("1/2/2010"), false}, std::pair {QString(), true}}) {
        SCOPED_TRACE(before.toStdString());
        field.setText(before);
        field.selectAll();
        QDragEnterEvent enter(QPoint(2, 2), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(&field, &enter);
        EXPECT_EQ(enter.isAccepted(), ok);
        // Sent even after the field has refused the drag, so the drop itself must be refused too,
        // not just its announcement.
        QDropEvent drop(QPointF(2, 2), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(&field, &drop);
        EXPECT_EQ(field.text(), ok ? QStringLiteral("1/3/2010") : before);
    }
}

// --- Blanks around a date -------------------------------------------------

TEST_P(EditDateFieldTest, BlanksAroundADateAreNoPartOfIt)
{
    const struct
    {
        const char* text;
        bool valid;
        QRgb background;
    } cases[] = {
        {" 1/2/2010", true, kWhite},
        {"1/2/2010 ", true, kWhite},
        {"\t 1/2/2010\u00A0\u202F", true, kWhite}, // a tab, the no-break spaces
        {"1/ 2/2010", false, kOrange},               // a blank inside stays an error
        {"1/2/2010\n", false, kOrange},               // a line end is no blank
        {"   ", false, kYellow},                      // nothing but blanks: empty
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        // Set by the owner rather than typed, because the key filter refuses a space under these
        // two settings.
        field.setText(InSystemSeparator(QString::fromUtf8(c.text)));
        EXPECT_EQ(field.IsValid, c.valid);
        EXPECT_EQ(Background(field), c.background);
        if (c.valid) {
            EXPECT_EQ(field.DayNumber, 38748); // 1 February 2010
        }
    }

    // Pasted with blanks around it: into an empty field, and over a whole
    // date as long as it without them.
    field.setText(QString());
    // Twelve characters with the blanks, ten without.
    SetClipboardText(InSystemSeparator(QStringLiteral(" 01/03/2010 ")));
    EXPECT_TRUE(field.ClipboardOK());
    QTest::keyClick(&field, Qt::Key_V, Qt::ControlModifier);
    EXPECT_TRUE(field.IsValid);
    EXPECT_EQ(field.DayNumber, k1Mar2010);
    field.setText(InSystemSeparator(QStringLiteral("01/02/2010")));
    field.selectAll();
    EXPECT_TRUE(field.ClipboardOK());
    // With its blanks this text has 10 characters, as many as the selected date, but only 8 count.
    // Comparing untrimmed lengths would wrongly let it in.
    SetClipboardText(InSystemSeparator(QStringLiteral(" 1/3/2010 ")));
    EXPECT_FALSE(field.ClipboardOK());
    EXPECT_EQ(beeps.count(), 0);
}

// Here a blank can be a separator or mere padding, depending on where it stands. After the third
// part it is padding and must not open a fourth part, whereas a closing slash makes "1/1/1903/" an
// error.
TEST_P(EditDateFieldTest, WhereBlanksSeparateThePartsBlanksAroundTheDateAreNoPartOfIt)
{
    UseShortDate("02 01 1904", "dd MM yyyy");
    for (const char* typed : {" 01 02 2027", "01 02 2027 ", "  01 02 2027  "}) {
        SCOPED_TRACE(typed);
        Type(QString::fromLatin1(typed));
        EXPECT_TRUE(field.IsValid);
        EXPECT_EQ(Background(field), kWhite);
        EXPECT_EQ(field.DayNumber, MDates::DaynumberFromDayMonthYear(1, 2, 2027));
    }
    // Typed step by step, a blank after the first or the second part is the
    // separator: each part is judged at its separator.
    const struct
    {
        // The blank that ends " 32 " must not be dropped as padding before judging: it closes the
        // day and so turns the field orange, while " 3" stays open and white.
        const char* text;
        QRgb background;
    } steps[] = {
        {" 3", kWhite}, {" 32 ", kOrange}, {"3 ", kWhite}, {"3 13 ", kOrange}, {"3 1 ", kWhite},
    };
    for (const auto& c : steps) {
        SCOPED_TRACE(c.text);
        Type(QString::fromLatin1(c.text));
        EXPECT_FALSE(field.IsValid);
        EXPECT_EQ(Background(field), c.background);
    }
    // Separators alone do not make three empty parts; the field counts as empty and turns yellow,
    // not orange.
    Type(QStringLiteral("   "));
    EXPECT_TRUE(field.IsEmpty);
    EXPECT_EQ(Background(field), kYellow);
    EXPECT_EQ(beeps.count(), 0);
}

// --- Limits and parts ---------------------------------------------------

TEST_P(EditDateFieldTest, LimitsFromDayNumbers)
{
    EXPECT_EQ(field.MinimumDay, k1Jan1905);
    EXPECT_DOUBLE_EQ(field.MinimumSeconds, k1Jan1905 * 86400.0);
    // The year has four digits even under the setting whose pattern ends in "yy"; two digits could
    // not tell 1905 from 2005.
    EXPECT_EQ(field.MinimumString, InSystemSeparator(QStringLiteral("01/01/1905")));
    EXPECT_EQ(field.MaximumDay, k31Dec2200);
    EXPECT_DOUBLE_EQ(field.MaximumSeconds, k31Dec2200 * 86400.0);
    EXPECT_EQ(field.MaximumString, InSystemSeparator(QStringLiteral("31/12/2200")));
}

TEST_P(EditDateFieldTest, LimitsFromDateTextsAreDayMonthYearInAnyOrder)
{
    UseShortDate("1904-01-02", "yyyy-MM-dd");
    // The texts are read as day, month, year with slashes although the system order is year first
    // with dashes; only the stored limit texts follow the system order.
    field.PropertiesDateString(true, QStringLiteral("1/1/1905"), QStringLiteral("31/12/2200"));
    EXPECT_EQ(field.MinimumDay, k1Jan1905);
    EXPECT_DOUBLE_EQ(field.MinimumSeconds, k1Jan1905 * 86400.0);
    EXPECT_EQ(field.MinimumString, QStringLiteral("1905-01-01"));
    EXPECT_EQ(field.MaximumDay, k31Dec2200);
    EXPECT_EQ(field.MaximumString, QStringLiteral("2200-12-31"));

    // A maximum that is no date does not keep the minimum from being set, and a minimum before
    // 1904 gives a negative day number and negative seconds.
    field.PropertiesDateString(true, QStringLiteral("1/1/1900"), QStringLiteral("no date"));
    EXPECT_EQ(field.MinimumDay, -1460);
    EXPECT_DOUBLE_EQ(field.MinimumSeconds, -1460 * 86400.0);
}

TEST_P(EditDateFieldTest, SelectsThePartsByTheSystemOrder)
{
    // Uses the system separator because the selection divides the text at that one only, while
    // validation also accepts mixed separators.
    field.setText(InSystemSeparator(QStringLiteral("15/06/2010")));
    field.SelectDay();
    EXPECT_EQ(field.selectedText(), QStringLiteral("15"));
    field.SelectMonth();
    EXPECT_EQ(field.selectedText(), QStringLiteral("06"));
    field.SelectYear();
    EXPECT_EQ(field.selectedText(), QStringLiteral("2010"));

    // Only the system separator divides the text here.
    field.setText(QStringLiteral("15-06-2010"));
    // With dashes the text is a single part, so there is no month: nothing is selected and the
    // insertion point goes to the start. The day, being the first part, then covers the whole
    // text.
    field.SelectMonth();
    EXPECT_EQ(field.selectedText(), QString());
    EXPECT_EQ(field.cursorPosition(), 0);
    field.SelectDay();
    EXPECT_EQ(field.selectedText(), QStringLiteral("15-06-2010"));

    // The order is looked up when a part is selected: the day is now the third part and the year
    // the first.
    UseShortDate("1904/01/02", "yyyy/MM/dd");
    field.setText(QStringLiteral("2010/06/15"));
    field.SelectDay();
    EXPECT_EQ(field.selectedText(), QStringLiteral("15"));
    field.SelectYear();
    EXPECT_EQ(field.selectedText(), QStringLiteral("2010"));
}

} // namespace
