// The number entry field driven by keys, pastes and texts set by its owner,
// under both pairs of system separators.
#include "ui/controls/EditNumberField.h"

#include "EntryFieldTestSupport.h"
#include "core/dates/MNumberFormatting.h"

#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QDropEvent>
#include <QInputMethodEvent>
#include <QMainWindow>
#include <QMenu>
#include <QMimeData>
#include <QTest>
#include <gtest/gtest.h>

#include <string>

namespace {

// Checks what EditNumberField lets in by key, input method, paste and drop, and what validity,
// background, Value and Precision follow from the resulting text. Before a test runs, the fixture
// writes one pair of separators into the MNumberFormatting globals, and Local() and Type() turn
// texts written with "." and "," into that pair. A test typically sets the limits with
// Properties(), puts text in, then reads the field's public members, its colour and the beep
// count. Table tests share one field across their cases, so each turn of the loop first brings
// field and counters back to a known state.
constexpr QRgb kWhite = EntryField::kValidBackground;
constexpr QRgb kOrange = EntryField::kErrorBackground;
constexpr QRgb kYellow = EntryField::kEmptyBackground;

// The suite's parameter, as UTF-8 texts. GoogleTest finds PrintTo() through argument-dependent
// lookup, so it has to stay in the same namespace as this type.
struct Separators
{
    const char* decimal;
    const char* thousands;
};

// The parameter as test names and failures show it.
void PrintTo(const Separators& separators, std::ostream* out)
{
    *out << "decimal " << separators.decimal << " thousands " << separators.thousands;
}

// Gives the suffix of each test name, which GoogleTest requires to be unique and made of letters,
// digits or underscores. Only the decimal separator is looked at, so another pair with a comma as
// decimal would clash with "CommaDecimal".
std::string PrintSeparators(const testing::TestParamInfo<Separators>& info)
{
    // Wrapped in std::string because == on two char pointers would compare addresses, not
    // characters.
    return std::string(info.param.decimal) == "." ? "PointDecimal" : "CommaDecimal";
}

// The tests write their texts with "." as decimal and "," as thousands
// separator; this puts in the system's separators of the test.
class EditNumberFieldTest : public testing::TestWithParam<Separators>
{
protected:
    // Runs after the members are built, so the field already exists when the separators change;
    // texts put in from here on are read with the new pair.
    void SetUp() override
    {
        MNumberFormatting::gDecSep = GetParam().decimal;
        MNumberFormatting::gThouSep = GetParam().thousands;
        MNumberFormatting::gSameDecThouSep = false;
        // Gives the untouched field the colour of an empty one, since no text has been judged yet.
        field.setBackgroundColor(QColor::fromRgb(kYellow));
    }

    // Works through the text once, character by character. Two replacements in a row would undo
    // each other for the swapped pair: "1,234.5" would become "1,234,5" and then "1.234.5" instead
    // of "1.234,5".
    QString Local(const QString& text) const
    {
        QString result;
        for (const QChar c : text) {
            if (c == QLatin1Char('.'))
                result += QString::fromUtf8(GetParam().decimal);
            else if (c == QLatin1Char(','))
                result += QString::fromUtf8(GetParam().thousands);
            else
                result += c;
        }
        return result;
    }

    // Knows only "." and ","; another decimal separator would be taken for a comma.
    Qt::Key DecimalKey() const
    {
        return std::string(GetParam().decimal) == "." ? Qt::Key_Period : Qt::Key_Comma;
    }
    Qt::Key ThousandsKey() const
    {
        return std::string(GetParam().thousands) == "," ? Qt::Key_Comma : Qt::Key_Period;
    }

    // The tests count on the old text being gone afterwards: with "3" in the field, typing "720"
    // has to leave "720".
    void Type(const QString& text) { TypeOver(field, Local(text)); }

    // First, so that it puts the format back after everything else is gone.
    ScopedNumberAndDateFormat savedFormat;
    // Declared before the field, so it is destroyed after it and outlives anything the field does
    // while going away.
    BeepCounter beeps;
    EditNumberField field;
};

// Runs each TEST_P twice, once per pair. In the second pair the two characters trade places, which
// shows up code that has "." or "," built in.
INSTANTIATE_TEST_SUITE_P(BothSeparatorPairs, EditNumberFieldTest,
                         testing::Values(Separators {".", ","}, Separators {",", "."}),
                         PrintSeparators);

// --- Validation ---------------------------------------------------------

struct ValidationCase
{
    // Goes through Local() before use. Texts with characters the key filter refuses at these
    // limits, such as "12a" or "-5", have to be set by the owner to get in at all.
    const char* text;
    bool typed; // typed with keys, else set by the owner
    bool valid;
    bool empty;
    QRgb background;
    double value; // after starting from the valid text 3
    // Belongs to the last valid text, like the value: "12.50" gives 2 and "12." gives 0, while a
    // text that was never valid leaves the 0 of the starting "3".
    int precision;
    // Counts beeps from judging the text, not from refused keys. Among these cases only the minus
    // sign in the middle of "12-5" beeps.
    int beeps;
};

TEST_P(EditNumberFieldTest, ValidatesEveryTextAgainstTheLimits)
{
    // White does not mean valid: a zero below the minimum and a lone sign or separator are invalid
    // but stay white. Typed texts are judged after every key, so "721" passes through the valid 7
    // and 72 and leaves Value at 72. Thousands separators are skipped wherever they stand, so
    // "1,5" reads as 15, and "1,234.5" fails because 1234.5 exceeds 720, not because of its
    // grouping.
    const ValidationCase cases[] = {
        {"1", true, true, false, kWhite, 1, 0, 0}, // the limits are inclusive
        {"720", true, true, false, kWhite, 720, 0, 0},
        {"721", true, false, false, kOrange, 72, 0, 0}, // above the maximum, after 72
        {"0", true, false, false, kWhite, 3, 0, 0},     // zero below the minimum
        {"0.5", true, false, false, kOrange, 3, 0, 0},  // not zero below the minimum
        {"12.50", true, true, false, kWhite, 12.5, 2, 0},
        {"12.", true, true, false, kWhite, 12, 0, 0},
        {"", true, false, true, kYellow, 3, 0, 0},
        {".", true, false, false, kWhite, 3, 0, 0},         // lone decimal separator
        {"-", false, false, false, kWhite, 3, 0, 0},        // lone minus sign
        {",", false, false, false, kWhite, 3, 0, 0},        // lone thousands separator
        {"12-5", false, false, false, kOrange, 3, 0, 1},    // misplaced minus sign
        {"-5", false, false, false, kOrange, 3, 0, 0},      // below the minimum
        {"2.251.5", false, false, false, kOrange, 3, 0, 0}, // two decimal separators
        {"12a", false, false, false, kOrange, 3, 0, 0},     // a stray character
        {"1,5", false, true, false, kWhite, 15, 0, 0},      // grouping is skipped
        {"1,234.5", false, false, false, kOrange, 3, 0, 0}, // grouped, above the maximum
        {"00012.5", false, true, false, kWhite, 12.5, 1, 0},
    };
    // The second argument marks an integer field; the third and fourth are the minimum and the
    // maximum.
    field.Properties(true, false, 1, 720, 2);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        // Starting from a valid 3 makes an untouched Value visible: a case that expects 3 never
        // passed through another valid text.
        field.setText(QStringLiteral("3"));
        ASSERT_TRUE(field.IsValid);
        beeps.reset();
        // Created after the starting text is set, so that change is not counted.
        QSignalSpy changes(&field, &EditNumberField::TextChange);
        if (c.typed)
            Type(QString::fromUtf8(c.text));
        else
            field.setText(Local(QString::fromUtf8(c.text)));
        EXPECT_EQ(field.text(), Local(QString::fromUtf8(c.text)));
        EXPECT_EQ(field.IsValid, c.valid);
        EXPECT_EQ(field.IsEmpty, c.empty);
        EXPECT_EQ(Background(field), c.background);
        // An error shows in the background alone; the text stays black.
        EXPECT_EQ(TextColour(field), 0x000000u);
        EXPECT_DOUBLE_EQ(field.Value, c.value);
        EXPECT_EQ(field.Precision, c.precision);
        EXPECT_EQ(beeps.count(), c.beeps);
        // At least one, not exactly one, because typed texts report a change for each key.
        EXPECT_GE(changes.count(), 1);
    }
}

TEST_P(EditNumberFieldTest, EmptyingInOneStepKeepsTheLastValue)
{
    field.Properties(true, false, 1, 720, 2);
    Type(QStringLiteral("12"));
    ASSERT_DOUBLE_EQ(field.Value, 12);
    // Deleting the selection goes straight from "12" to "" with no valid text between, so no new
    // number is read and Value stays at 12.
    field.selectAll();
    QTest::keyClick(&field, Qt::Key_Delete);
    EXPECT_TRUE(field.IsEmpty);
    EXPECT_FALSE(field.IsValid);
    EXPECT_DOUBLE_EQ(field.Value, 12);

    // Erasing one character at a time passes through the valid text 1.
    Type(QStringLiteral("12"));
    QTest::keyClick(&field, Qt::Key_Backspace);
    EXPECT_DOUBLE_EQ(field.Value, 1);
    QTest::keyClick(&field, Qt::Key_Backspace);
    EXPECT_DOUBLE_EQ(field.Value, 1);
    EXPECT_EQ(Background(field), kYellow);
}

// A minimum of 1000 separates zero from other small numbers: "0" stays white, while "5" turns
// orange at once although more digits could still bring it to 5000.
TEST_P(EditNumberFieldTest, ZeroBelowAThousandStaysWhite)
{
    field.Properties(true, false, 1000, 100000000, 1);
    Type(QStringLiteral("0"));
    EXPECT_FALSE(field.IsValid);
    EXPECT_EQ(Background(field), kWhite);
    Type(QStringLiteral("5"));
    EXPECT_FALSE(field.IsValid);
    EXPECT_EQ(Background(field), kOrange);
    // Passes through orange texts such as "1" before it ends within the limits; only the final
    // state is checked.
    Type(QStringLiteral("1,000,000.25"));
    EXPECT_TRUE(field.IsValid);
    EXPECT_DOUBLE_EQ(field.Value, 1000000.25);
    EXPECT_EQ(field.Precision, 2);
}

// The integer flag restricts what can be typed, not what is valid. Text set by the owner is judged
// by the limits alone, so 12.50 passes and keeps its two decimals.
TEST_P(EditNumberFieldTest, IntegerFieldTakesDecimalsSetByItsOwner)
{
    field.Properties(true, true, 1, 720, 2);
    field.setText(Local(QStringLiteral("12.50")));
    EXPECT_TRUE(field.IsValid);
    EXPECT_DOUBLE_EQ(field.Value, 12.5);
    EXPECT_EQ(field.Precision, 2);
}

TEST_P(EditNumberFieldTest, NewLimitsApplyAtTheNextChangeOrRevalidation)
{
    field.Properties(true, false, 1, 720, 2);
    field.setText(QStringLiteral("500"));
    ASSERT_TRUE(field.IsValid);
    // Replaces the limits without judging the text already there, so 500 stays valid and white
    // under a maximum of 100 until something triggers a new judgement.
    field.Properties(true, false, 0, 100, 0);
    EXPECT_TRUE(field.IsValid);
    EXPECT_EQ(Background(field), kWhite);

    // Setting the same text again tells nobody; revalidate() does.
    QSignalSpy changes(&field, &EditNumberField::TextChange);
    field.setText(QStringLiteral("500"));
    EXPECT_EQ(changes.count(), 0);
    field.revalidate();
    EXPECT_EQ(changes.count(), 1);
    EXPECT_FALSE(field.IsValid);
    EXPECT_EQ(Background(field), kOrange);
}

// Colour and IsValid are separate states: after SignalError() the field is orange while IsValid is
// still true, so an owner must not read validity from the colour.
TEST_P(EditNumberFieldTest, SignalErrorOnlyColours)
{
    field.Properties(true, false, 1, 720, 2);
    field.setText(QStringLiteral("5"));
    field.SignalError();
    EXPECT_EQ(Background(field), kOrange);
    EXPECT_TRUE(field.IsValid);
    EXPECT_DOUBLE_EQ(field.Value, 5);
}

// Value starts at 0, which can lie outside the limits, as it does here with a minimum of 1.
// IsValid therefore has to be checked before Value is used.
TEST_P(EditNumberFieldTest, NoTextEverValidLeavesValueAtZero)
{
    field.Properties(true, false, 1, 720, 2);
    field.setText(QStringLiteral("999"));
    EXPECT_DOUBLE_EQ(field.Value, 0);
    EXPECT_EQ(field.Precision, 0);
}

TEST_P(EditNumberFieldTest, HugeTextsAreNeverWithinTheLimits)
{
    field.Properties(true, false, 1, 720, 2);
    // 400 nines exceed the range of a double, about 1.8e308, and still have to count as above the
    // maximum.
    field.setText(QString(400, QLatin1Char('9')));
    EXPECT_FALSE(field.IsValid);
    EXPECT_EQ(Background(field), kOrange);
    // The number is 1e-401, smaller than the smallest positive double, so nothing is left of it
    // but zero and it gets zero's white background.
    field.setText(
        Local(QStringLiteral("0.") + QString(400, QLatin1Char('0')) + QStringLiteral("1")));
    EXPECT_FALSE(field.IsValid);
    EXPECT_EQ(Background(field), kWhite); // reads as zero, below the minimum
}

// --- Key filter ---------------------------------------------------------

struct KeyCase
{
    const char* name;
    double minimum;
    double maximum;
    bool integer;
    // Set by the owner, not typed, so it can hold texts the key filter would not let through.
    const char* text; // the field's text before the key
    int selectFrom;   // selection start, or the insertion point
    // Zero means no selection, just a caret at selectFrom.
    int selectLength;
    Qt::Key key; // Qt::Key_unknown: the decimal separator; Key_F35: the thousands one
    Qt::KeyboardModifiers modifiers;
    bool accepted;
    // Left empty for refused keys, where the text before the key is expected instead.
    const char* after; // the text after an accepted key
};

// Markers for the table, which is the same for both pairs of separators. The loop replaces them
// with the key of the current pair, so neither Key_unknown nor Key_F35 can be tested here as a key
// of its own.
constexpr Qt::Key kDecimalKey = Qt::Key_unknown;
constexpr Qt::Key kThousandsKey = Qt::Key_F35;

TEST_P(EditNumberFieldTest, KeyFilterAcceptsOnlyKeysOfANumberWithinTheLimits)
{
    // Selected text counts as already gone: a decimal separator may replace the whole of "1.5",
    // but with only the "5" selected the first separator stays and a second is refused. A minus
    // needs a minimum below zero, the start of the text and no other minus left. The thousands
    // separator is refused for limits up to 100 or 720 and accepted once a limit reaches 1000 in
    // size, even as -1000 to 0. Modifier keys alone must pass silently, or every Shift would beep.
    const KeyCase cases[] = {
        {"digit", 1, 720, true, "12", 2, 0, Qt::Key_7, {}, true, "127"},
        {"decimal in integer field", 1, 720, true, "12", 2, 0, kDecimalKey, {}, false, ""},
        {"decimal", 0, 100, false, "12", 2, 0, kDecimalKey, {}, true, "12."},
        {"second decimal", 0, 100, false, "1.5", 3, 0, kDecimalKey, {}, false, ""},
        {"decimal over one", 0, 100, false, "1.5", 0, 3, kDecimalKey, {}, true, "."},
        {"decimal beside selection", 0, 100, false, "1.5", 2, 1, kDecimalKey, {}, false, ""},
        {"minus, minimum 0", 0, 100, false, "", 0, 0, Qt::Key_Minus, {}, false, ""},
        {"minus, minimum 1", 1, 720, true, "5", 0, 0, Qt::Key_Minus, {}, false, ""},
        {"minus at start", -5000, 5000, false, "5", 0, 0, Qt::Key_Minus, {}, true, "-5"},
        {"minus, minimum -0.5", -0.5, 5, false, "", 0, 0, Qt::Key_Minus, {}, true, "-"},
        {"minus inside", -5000, 5000, false, "5", 1, 0, Qt::Key_Minus, {}, false, ""},
        {"second minus", -5000, 5000, false, "-5", 0, 0, Qt::Key_Minus, {}, false, ""},
        {"minus over minus", -5000, 5000, false, "-5", 0, 2, Qt::Key_Minus, {}, true, "-"},
        {"thousands to 100", 0, 100, false, "1", 1, 0, kThousandsKey, {}, false, ""},
        {"thousands to 720", 1, 720, true, "1", 1, 0, kThousandsKey, {}, false, ""},
        {"thousands in amount", 1000, 1e8, false, "1,", 2, 0, kThousandsKey, {}, true, "1,,"},
        {"thousands at start", 1000, 1e8, false, "1", 0, 0, kThousandsKey, {}, true, ",1"},
        {"thousands, minimum -1000", -1000, 0, false, "", 0, 0, kThousandsKey, {}, true, ","},
        {"letter", 0, 100, false, "1", 1, 0, Qt::Key_A, {}, false, ""},
        {"space", 0, 100, false, "1", 1, 0, Qt::Key_Space, {}, false, ""},
        {"plus", 0, 100, false, "1", 1, 0, Qt::Key_Plus, {}, false, ""},
        {"help", 0, 100, false, "1", 1, 0, Qt::Key_Help, {}, false, ""},
        {"escape", 0, 100, false, "1", 1, 0, Qt::Key_Escape, {}, false, ""},
        {"home", 0, 100, false, "12", 2, 0, Qt::Key_Home, {}, true, "12"},
        {"end", 0, 100, false, "12", 0, 0, Qt::Key_End, {}, true, "12"},
        {"control home", 0, 100, false, "12", 2, 0, Qt::Key_Home, Qt::ControlModifier, false, ""},
        {"page up", 0, 100, false, "1", 1, 0, Qt::Key_PageUp, {}, false, ""},
        {"page down", 0, 100, false, "1", 1, 0, Qt::Key_PageDown, {}, false, ""},
        {"function key", 0, 100, false, "1", 1, 0, Qt::Key_F5, {}, false, ""},
        {"control letter", 0, 100, false, "12", 2, 0, Qt::Key_K, Qt::ControlModifier, false, ""},
        {"redo", 0, 100, false, "12", 2, 0, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier,
         false, ""},
        {"erase left", 0, 100, false, "12", 2, 0, Qt::Key_Backspace, {}, true, "1"},
        {"erase right", 0, 100, false, "12", 0, 0, Qt::Key_Delete, {}, true, "2"},
        {"left arrow", 0, 100, false, "12", 2, 0, Qt::Key_Left, {}, true, "12"},
        {"right arrow", 0, 100, false, "12", 0, 0, Qt::Key_Right, {}, true, "12"},
        {"up arrow", 0, 100, false, "12", 2, 0, Qt::Key_Up, {}, true, "12"},
        {"down arrow", 0, 100, false, "12", 2, 0, Qt::Key_Down, {}, true, "12"},
        {"select by arrow", 0, 100, false, "12", 2, 0, Qt::Key_Left, Qt::ShiftModifier, true, "12"},
        {"tab", 0, 100, false, "12", 2, 0, Qt::Key_Tab, {}, true, "12"},
        {"return", 0, 100, false, "12", 2, 0, Qt::Key_Return, {}, true, "12"},
        {"enter", 0, 100, false, "12", 2, 0, Qt::Key_Enter, Qt::KeypadModifier, true, "12"},
        {"keypad digit", 0, 100, false, "1", 1, 0, Qt::Key_2, Qt::KeypadModifier, true, "12"},
        {"select all", 0, 100, false, "12", 2, 0, Qt::Key_A, Qt::ControlModifier, true, "12"},
        {"copy", 0, 100, false, "12", 2, 0, Qt::Key_C, Qt::ControlModifier, true, "12"},
        {"undo", 0, 100, false, "12", 2, 0, Qt::Key_Z, Qt::ControlModifier, true, "12"},
        {"shift alone", 0, 100, false, "12", 2, 0, Qt::Key_Shift, {}, true, "12"},
        {"control alone", 0, 100, false, "12", 2, 0, Qt::Key_Control, {}, true, "12"},
        {"alt alone", 0, 100, false, "12", 2, 0, Qt::Key_Alt, {}, true, "12"},
        {"meta alone", 0, 100, false, "12", 2, 0, Qt::Key_Meta, {}, true, "12"},
        {"caps lock", 0, 100, false, "12", 2, 0, Qt::Key_CapsLock, {}, true, "12"},
        {"dead key", 0, 100, false, "12", 2, 0, Qt::Key_Dead_Acute, {}, true, "12"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        field.Properties(true, c.integer, c.minimum, c.maximum, 1);
        field.setText(Local(QString::fromUtf8(c.text)));
        // Needed because cases in a row share a text such as "12": setting an equal text changes
        // nothing, and Properties() does not judge the text either, so the field would keep the
        // verdict of the previous case's limits.
        field.revalidate();
        field.setSelection(c.selectFrom, c.selectLength);
        // Puts the caret at selectFrom explicitly instead of relying on what a selection of length
        // zero does to it.
        if (c.selectLength == 0)
            field.setCursorPosition(c.selectFrom);
        // Taken after revalidate(), so that any difference found later comes from the key alone.
        const bool validBefore = field.IsValid;
        const QRgb colourBefore = Background(field);
        const double valueBefore = field.Value;
        beeps.reset();
        QSignalSpy changes(&field, &EditNumberField::TextChange);

        const Qt::Key key = c.key == kDecimalKey ? DecimalKey()
            : c.key == kThousandsKey             ? ThousandsKey()
                                                 : c.key;
        ClickKey(&field, key, c.modifiers);

        // An accepted key may change validity, colour and value, so only the text and the silence
        // are checked. A refused key must beep exactly once and leave everything as it was.
        if (c.accepted) {
            EXPECT_EQ(beeps.count(), 0);
            EXPECT_EQ(field.text(), Local(QString::fromUtf8(c.after)));
        } else {
            EXPECT_EQ(beeps.count(), 1);
            EXPECT_EQ(field.text(), Local(QString::fromUtf8(c.text)));
            EXPECT_EQ(changes.count(), 0);
            EXPECT_EQ(field.IsValid, validBefore);
            EXPECT_EQ(Background(field), colourBefore);
            EXPECT_DOUBLE_EQ(field.Value, valueBefore);
        }
    }
}

// The text grows to "91,234.5", eight characters, so End lands at 8. Shift with Home then selects
// back from there to the start, and from position 2 Shift with End takes ",234.5".
TEST_P(EditNumberFieldTest, HomeAndEndMoveTheCaretAndWithShiftSelect)
{
    field.Properties(true, false, 0, 1e8, 1);
    field.setText(Local("1,234.5"));
    field.setCursorPosition(3);
    beeps.reset();
    QSignalSpy changes(&field, &EditNumberField::TextChange);
    ClickKey(&field, Qt::Key_Home);
    EXPECT_EQ(field.cursorPosition(), 0);
    ClickKey(&field, Qt::Key_9);
    EXPECT_EQ(field.text(), Local("91,234.5"));
    ClickKey(&field, Qt::Key_End);
    EXPECT_EQ(field.cursorPosition(), 8);
    ClickKey(&field, Qt::Key_Home, Qt::ShiftModifier);
    EXPECT_EQ(field.selectedText(), Local("91,234.5"));
    field.setCursorPosition(2);
    ClickKey(&field, Qt::Key_End, Qt::ShiftModifier);
    EXPECT_EQ(field.selectedText(), Local(",234.5"));
    EXPECT_EQ(beeps.count(), 0);
    EXPECT_EQ(changes.count(), 1); // the digit only
}

// One key event can carry several characters. Each is judged as if those before it were already
// in, so the second separator of "1.5." is refused. One bad character refuses the whole text: "1a"
// leaves the field empty, not holding "1".
TEST_P(EditNumberFieldTest, EveryCharacterOfAKeyTextIsJudged)
{
    field.Properties(true, false, 0, 100, 0);
    const struct
    {
        QString keyText;
        bool accepted;
        QString after;
    } cases[] = {
        {QStringLiteral("12"), true, QStringLiteral("12")},
        {Local(QStringLiteral("1.5")), true, Local(QStringLiteral("1.5"))},
        {QStringLiteral("1a"), false, QString()},
        {Local(QStringLiteral("1.5.")), false, QString()}, // the second separator follows the first
        {QStringLiteral("5-"), false, QString()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.keyText.toStdString());
        field.clear();
        beeps.reset();
        // Key_unknown names no editing key or command, so the verdict has to come from the text.
        QTest::sendKeyEvent(QTest::Click, &field, Qt::Key_unknown, c.keyText, Qt::NoModifier);
        EXPECT_EQ(beeps.count(), c.accepted ? 0 : 1);
        EXPECT_EQ(field.text(), c.after);
    }
}

TEST_P(EditNumberFieldTest, InputMethodTextPassesTheSameFilter)
{
    field.Properties(true, true, 1, 720, 2);
    field.setText(QStringLiteral("1"));
    field.setCursorPosition(1);

    QInputMethodEvent digits;
    digits.setCommitString(QStringLiteral("20"));
    QApplication::sendEvent(&field, &digits);
    EXPECT_EQ(field.text(), QStringLiteral("120"));
    EXPECT_EQ(beeps.count(), 0);

    // The field is an integer one, so the decimal separator sent next is refused just like this
    // letter. Each refusal beeps once, which makes the two beeps expected below.
    QInputMethodEvent letter;
    letter.setCommitString(QStringLiteral("x"));
    QApplication::sendEvent(&field, &letter);
    QInputMethodEvent separator;
    separator.setCommitString(Local(QStringLiteral(".")));
    QApplication::sendEvent(&field, &separator);
    EXPECT_EQ(field.text(), QStringLiteral("120"));
    EXPECT_EQ(beeps.count(), 2);
    EXPECT_DOUBLE_EQ(field.Value, 120);
}

// --- Clipboard test -----------------------------------------------------

struct ClipboardCase
{
    const char* name;
    double minimum;
    double maximum;
    bool integer;
    QString clipboard; // written with "." and ","
    // The expected result of ClipboardOK(), and the state expected of an enabled Paste item after
    // EnableMenuItems().
    bool ok;
};

TEST_P(EditNumberFieldTest, ClipboardTestLooksAtTheClipboardTextAlone)
{
    // The limits decide only which characters may occur, not how large the number may be:
    // 1,234,567,890.12 passes under a maximum of 1e8. The length counts separators too, so that
    // text just fits with its 16 characters and one more fails. White space is not trimmed, so a
    // trailing line end is enough to fail, while an empty clipboard passes.
    const ClipboardCase cases[] = {
        {"empty", 1, 720, true, QString(), true},
        {"digits", 1, 720, true, QStringLiteral("12"), true},
        {"decimal in integer field", 1, 720, true, QStringLiteral("1.5"), false},
        {"thousands to 720", 1, 720, true, QStringLiteral("1,000"), false},
        {"decimal", 0, 100, false, QStringLiteral("12.5"), true},
        {"two decimals", 0, 100, false, QStringLiteral("1.2.3"), false},
        {"two decimals, leading", 0, 100, false, QStringLiteral(".1.2"), false},
        {"minus, minimum 0", 0, 100, false, QStringLiteral("-5"), false},
        {"minus, minimum -5000", -5000, 5000, false, QStringLiteral("-5"), true},
        {"minus inside", -5000, 5000, false, QStringLiteral("5-"), false},
        {"16 characters", 1000, 1e8, false, QStringLiteral("1,234,567,890.12"), true},
        {"17 characters", 1000, 1e8, false, QStringLiteral("1,234,567,890.123"), false},
        {"17 digits", 1000, 1e8, false, QStringLiteral("12345678901234567"), false},
        {"letter", 0, 100, false, QStringLiteral("12a"), false},
        {"space", 0, 100, false, QStringLiteral(" 12"), false},
        {"line end", 0, 100, false, QStringLiteral("12\n"), false},
        {"tab", 0, 100, false, QStringLiteral("12\t"), false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        field.Properties(true, c.integer, c.minimum, c.maximum, 1);
        SetClipboardText(Local(c.clipboard));
        EXPECT_EQ(field.ClipboardOK(), c.ok);

        QAction paste(QStringLiteral("Paste"));
        field.EnableMenuItems(&paste);
        EXPECT_EQ(paste.isEnabled(), c.ok); // disabled on failure, never enabled
        paste.setEnabled(false);
        field.EnableMenuItems(&paste);
        EXPECT_FALSE(paste.isEnabled());
    }
}

TEST_P(EditNumberFieldTest, PasteShortcutIsGatedByTheClipboardTest)
{
    field.Properties(true, false, 0, 100, 0);
    field.setText(Local(QStringLiteral("2.25")));
    field.setCursorPosition(field.text().size());

    // A blocked paste is silent, unlike a refused key, which beeps.
    SetClipboardText(QStringLiteral("7a"));
    QTest::keyClick(&field, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(field.text(), Local(QStringLiteral("2.25")));
    EXPECT_EQ(beeps.count(), 0);

    // A text that passes is pasted whole; the result is judged as a number,
    // so two decimal separators never read as the number before the second.
    SetClipboardText(Local(QStringLiteral("1.5")));
    QTest::keyClick(&field, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(field.text(), Local(QStringLiteral("2.251.5")));
    EXPECT_FALSE(field.IsValid);
    EXPECT_EQ(Background(field), kOrange);
    EXPECT_DOUBLE_EQ(field.Value, 2.25);
    EXPECT_EQ(field.Precision, 2);
}

// Both states are tried in one field, which shows that the clipboard is tested anew each time the
// menu opens.
TEST_P(EditNumberFieldTest, ContextMenuOffersPasteOnlyWhenTheClipboardPasses)
{
    field.Properties(true, true, 1, 720, 2);
    field.show();
    for (const bool ok : {false, true}) {
        SCOPED_TRACE(ok);
        SetClipboardText(ok ? QStringLiteral("12") : QStringLiteral("1x"));
        QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(2, 2),
                                field.mapToGlobal(QPoint(2, 2)));
        QApplication::sendEvent(&field, &event);
        // The line edit's menu pops up without blocking, so sendEvent() has returned and the menu
        // is still the active popup.
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        ASSERT_NE(menu, nullptr);
        int pasteItems = 0;
        for (QAction* action : menu->actions()) {
            // Compared by its start because Qt can append the shortcut to the item's text. The
            // lookup goes through QLineEdit's own translation, so it also matches in another
            // language.
            if (action->text().startsWith(QLineEdit::tr("&Paste"))) {
                ++pasteItems;
                EXPECT_EQ(action->isEnabled(), ok);
            }
        }
        // Without this the loop would pass unnoticed if no item matched.
        EXPECT_EQ(pasteItems, 1);
        // Closed so that the next turn finds its own menu as the active popup.
        menu->close();
    }
}

// The drag entering and the drop itself are checked separately, since each is an event of its own.
TEST_P(EditNumberFieldTest, DropsAreGatedLikePastes)
{
    field.Properties(true, true, 1, 720, 2);
    field.show();
    for (const auto& [dropped, ok] :
         {std::pair {QStringLiteral("1x"), false}, std::pair {QStringLiteral("12"), true}}) {
        SCOPED_TRACE(dropped.toStdString());
        field.clear();
        // The events hold only a pointer to this data, so it has to live until both have been
        // sent.
        QMimeData data;
        data.setText(dropped);
        QDragEnterEvent enter(QPoint(2, 2), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(&field, &enter);
        EXPECT_EQ(enter.isAccepted(), ok);
        // Sent even when the drag was not accepted, to show that the drop handler refuses "1x" by
        // itself.
        QDropEvent drop(QPointF(2, 2), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(&field, &drop);
        EXPECT_EQ(field.text(), ok ? dropped : QString());
    }
}

// --- Shortcuts of the application --------------------------------------

TEST_P(EditNumberFieldTest, ControlCombinationsReachTheApplicationsShortcuts)
{
    // Redo is no command of the Edit menu; the line edit would keep its
    // shortcut for itself if the field did not leave it to the application.
    const QKeySequence redo(QKeySequence::Redo);
    // The keys for redo depend on the platform; with none assigned there would be nothing to
    // press.
    ASSERT_FALSE(redo.isEmpty());
    QMainWindow window;
    // Owned and deleted by the window. The fixture's field stands in no main window, and the
    // shortcut needs a focused field in the same window as the action.
    auto* own = new EditNumberField(&window);
    window.setCentralWidget(own);
    QAction command(QStringLiteral("Command"));
    command.setShortcut(redo);
    window.addAction(&command);
    QSignalSpy triggered(&command, &QAction::triggered);
    window.show();
    window.activateWindow();
    own->setFocus();
    // The action's shortcut only fires in the active window, and activation can arrive late, so
    // the keys must wait for it.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    own->setText(QStringLiteral("12"));
    own->setCursorPosition(2);

    // The key filter beeps at a redo combination that reaches it as an ordinary key. Here the
    // action takes the keys first, so it triggers once with no beep and the text stays as it is.
    QTest::keySequence(own, redo);
    EXPECT_EQ(triggered.count(), 1);
    EXPECT_EQ(beeps.count(), 0);
    EXPECT_EQ(own->text(), QStringLiteral("12"));
}

// --- Limit texts --------------------------------------------------------

TEST_P(EditNumberFieldTest, LimitTexts)
{
    // Whole limits are grouped in thousands and limits with a fraction are not: 1000 gives "1,000"
    // but -1234.125 gives "-1234.125". In these cases the minimum keeps its three decimals, while
    // the maximum is rounded to one, so 12.26 becomes "12.3".
    field.Properties(true, false, 1000, 100000000, 1);
    EXPECT_EQ(field.MinimumString(), Local(QStringLiteral("1,000")));
    EXPECT_EQ(field.MaximumString(), Local(QStringLiteral("100,000,000")));
    field.MinMax(-1234.125, 12.26);
    EXPECT_EQ(field.MinimumString(), Local(QStringLiteral("-1234.125")));
    EXPECT_EQ(field.MaximumString(), Local(QStringLiteral("12.3")));
    field.MinMax(0.5, 0);
    EXPECT_EQ(field.MinimumString(), Local(QStringLiteral("0.5")));
    EXPECT_EQ(field.MaximumString(), QStringLiteral("0"));

    // With one character for both separators, whole limits are not grouped.
    MNumberFormatting::gThouSep = MNumberFormatting::gDecSep;
    // The flag is a global of its own and does not follow from the two texts, so it has to be set
    // along with them; SetUp() clears it for the next test.
    MNumberFormatting::gSameDecThouSep = true;
    field.MinMax(-1000, 100000000);
    EXPECT_EQ(field.MinimumString(), QStringLiteral("-1000"));
    EXPECT_EQ(field.MaximumString(), QStringLiteral("100000000"));
}

} // namespace
