// A warned lease typed into slowly, key by key through the keyboard, with
// the real message boxes, which take the keyboard when they come up: every
// key lands in the field it was typed into, in this window or another, and
// the warning's alert comes once, when the warning newly appears, in its own
// window while it is in use, never under the typing. The label, the beep
// and the marked row follow every calculation.
#include "LeaseInputTestSupport.h"
#include "ShownFigures.h"

#include "core/cashflow/SettingsGlobals.h"
#include "core/dates/MDatesStepping.h"
#include "core/dates/MDaycount.h"
#include "support/BeepCounter.h"
#include "support/ReadDialog.h"
#include "ui/controls/ListBox.h"
#include "ui/controls/MAlerts.h"
#include "ui/controls/MessageBoxAlertPresenter.h"
#include "ui/controls/UserTyping.h"

#include <QGuiApplication>
#include <QLabel>
#include <QMessageBox>
#include <QWindow>

#include <memory>
#include <vector>

namespace {

using LeaseInputTest::ScreenDate;
using LeaseInputTest::TypeInto;

// Longer than the 300 milliseconds after which a keystroke recalculates.
constexpr int kSlowTyping = 450;
const QString kWarning = QStringLiteral("Negative last payment!");

// The headline of every message box that comes up.
class ShownBoxes : public QObject
{
public:
    ShownBoxes() { qApp->installEventFilter(this); }

    std::vector<QString> headlines;

    static QMessageBox* Up()
    {
        for (QWidget* window : QApplication::topLevelWidgets())
            if (auto* box = qobject_cast<QMessageBox*>(window); box && box->isVisible())
                return box;
        return nullptr;
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Show && !event->spontaneous())
            if (const auto* box = qobject_cast<QMessageBox*>(watched))
                headlines.push_back(box->text());
        return QObject::eventFilter(watched, event);
    }
};

class TypingIntoAWarnedLease : public testing::Test
{
protected:
    // A new lease at 0 %, monthly from 15 January 2024, its amounts rounded
    // to whole units: the payment's rounding leaves the last row negative
    // for some amounts.
    TypingIntoAWarnedLease()
    {
        SettingsSnapshot settings;
        settings.dayCount = MDaycount::kDaycount30_360;
        settings.roundingType = MNumberFormatting::kRoundToNearest;
        settings.amountDecimals = 0;
        settings.adjustDates = MDates::kAdjustNone;
        MGlobalsAndConstants::ApplySettings(settings);
        window = LeaseInputTest::NewDocumentWindow();
    }

    void TypeLease(const char* amount, const char* payments)
    {
        TypeInto(window->EditLeaseRate(), QStringLiteral("0"));
        TypeInto(window->EditLeaseAmount(), QString::fromLatin1(amount));
        TypeInto(window->EditLeasePmts(), QString::fromLatin1(payments));
        TypeInto(window->EditLeaseDate(), ScreenDate(15, 1, 2024));
        TypeInto(window->EditLeaseFirstPmtDate(), ScreenDate(15, 2, 2024));
        LeaseInputTest::LeaveField();
        ASSERT_TRUE(QTest::qWaitFor([this] { return window->ListSchedule()->RowCount() > 1; }));
    }

    // A key as the keyboard sends it: to whichever window has the keyboard,
    // a box that came up included.
    static void Press(Qt::Key key)
    {
        QWindow* keyboard = QGuiApplication::focusWindow();
        ASSERT_NE(keyboard, nullptr);
        QTest::keyClick(keyboard, key);
    }

    // Types the keys one by one into the amount field, pausing after each
    // for longer than the recalculation delay: the digits over its text,
    // selected as Tab leaves it, or after its text (End first). After each
    // key the field holds what was typed, and the lease, once the amount is
    // within its limits, is calculated and shows the warning.
    void TypeAmountSlowly(const QString& keys, bool afterTheText = false)
    {
        EditNumberField* field = window->EditLeaseAmount();
        field->setFocus(Qt::TabFocusReason); // its text selected
        QString typed = afterTheText ? field->text() : QString();
        if (afterTheText)
            Press(Qt::Key_End);
        for (const QChar key : keys) {
            if (key == QLatin1Char('<')) {
                Press(Qt::Key_Backspace);
                typed.chop(1);
            } else {
                Press(static_cast<Qt::Key>(key.unicode()));
                typed += key;
            }
            QTest::qWait(kSlowTyping);
            SCOPED_TRACE(typed.toStdString());
            EXPECT_EQ(field->text(), typed);
            if (QString(typed).remove(QLatin1Char(',')).toInt() >= 1000)
                EXPECT_TRUE(QTest::qWaitFor([this] { return Label() == kWarning; }));
            else
                EXPECT_EQ(Label(), QString());
        }
    }

    QString Label() const { return window->LabelNegative()->text(); }

    void AnswerTheBox()
    {
        ASSERT_TRUE(QTest::qWaitFor([] {
            QMessageBox* box = ShownBoxes::Up();
            return box != nullptr && QGuiApplication::focusWindow() == box->windowHandle();
        }));
        ASSERT_TRUE(WaitUntilReadable(ShownBoxes::Up()));
        Press(Qt::Key_Return);
        ASSERT_TRUE(QTest::qWaitFor([] { return ShownBoxes::Up() == nullptr; }));
    }

    ScreenFormats formats;
    MessageBoxAlertPresenter boxes;
    MAlerts::ScopedPresenter presenter {boxes};
    ShownBoxes shown;
    std::unique_ptr<WLease> window;
};

} // namespace

// 5,000 over 465 payments shows a negative last payment, and so does 50,000:
// typing a 0 after 5,000, erasing it and typing it again keeps the lease
// calculated, and each calculation shows the warning the one before showed.
TEST_F(TypingIntoAWarnedLease, EveryKeyLandsAndTheWarningItKeepsBringsNoAlert)
{
    TypeLease("5000", "465");
    EXPECT_EQ(Label(), kWarning);
    // The warning is new: its alert comes, once.
    AnswerTheBox();
    ASSERT_EQ(shown.headlines.size(), 1u);
    EXPECT_EQ(shown.headlines[0], QStringLiteral("Negative last payment"));

    const BeepCounter beeps;
    TypeAmountSlowly(QStringLiteral("0<0"), true);
    EXPECT_EQ(beeps.count(), 3);
    ListBox& list = *window->ListSchedule();
    EXPECT_EQ(RowColour(list, list.RowCount() - 1), QColor::fromRgb(kWarnedRow));
    // Nor does leaving the field bring it again.
    Press(Qt::Key_Tab);
    QTest::qWait(UserTyping::kPauseMilliseconds + 300);
    EXPECT_EQ(shown.headlines.size(), 1u);
    EXPECT_EQ(ShownBoxes::Up(), nullptr);
}

// 10,000 and 50,000 over 465 payments show a negative last payment. Typing
// "50000" over 10,000, the amounts 5, 50 and 500 are below the least a lease
// may be (1,000): the results are cleared, and the warning with them. At
// 5,000 it is back, and counts as new: its alert comes once, after the
// typing, as a warning that newly appeared.
TEST_F(TypingIntoAWarnedLease, AWarningBackAfterAnInvalidAmountComesAnew)
{
    TypeLease("10000", "465");
    AnswerTheBox();

    const BeepCounter beeps;
    TypeAmountSlowly(QStringLiteral("50000"));
    EXPECT_EQ(beeps.count(), 2);
    EXPECT_EQ(shown.headlines.size(), 1u);

    Press(Qt::Key_Tab);
    AnswerTheBox();
    ASSERT_EQ(shown.headlines.size(), 2u);
    EXPECT_EQ(shown.headlines[1], QStringLiteral("Negative last payment"));
    EXPECT_EQ(Label(), kWarning);
    QTest::qWait(UserTyping::kPauseMilliseconds + 300);
    EXPECT_EQ(shown.headlines.size(), 2u);
}

// 50,000 over 180 payments is repaid without a word; 1,000 and 10,000 show a
// negative last payment. Typing "10000", the warning appears at 1,000 while
// the user is typing: its alert waits until the user pauses, in the field or
// out of it, and then comes once.
TEST_F(TypingIntoAWarnedLease, AWarningThatAppearsWhileTypingWaitsAndComesOnce)
{
    TypeLease("50000", "180");
    QTest::qWait(UserTyping::kPauseMilliseconds + 100);
    EXPECT_EQ(Label(), QString());
    EXPECT_TRUE(shown.headlines.empty());

    const BeepCounter beeps;
    TypeAmountSlowly(QStringLiteral("10000"));
    EXPECT_EQ(beeps.count(), 2);
    EXPECT_TRUE(shown.headlines.empty());
    // The user rests in the field: that is a pause, and the alert comes.
    EXPECT_TRUE(window->EditLeaseAmount()->hasFocus());
    AnswerTheBox();
    ASSERT_EQ(shown.headlines.size(), 1u);
    EXPECT_EQ(shown.headlines[0], QStringLiteral("Negative last payment"));
    EXPECT_EQ(Label(), kWarning);
    QTest::qWait(UserTyping::kPauseMilliseconds + 300);
    EXPECT_EQ(shown.headlines.size(), 1u);
}

// 10,000 over 190 payments leaves the last payment negative; over 191 it is
// repaid. The user types 190, leaves the field and goes on in another window
// before the lease is calculated: the warning's alert waits for its own
// window while every key typed in the other lands there, and comes once the
// window is in use again.
TEST_F(TypingIntoAWarnedLease, AnAlertWaitsForItsWindowAndNeverTakesAnothersKeys)
{
    TypeLease("10000", "191");
    QTest::qWait(UserTyping::kPauseMilliseconds + 100);
    ASSERT_EQ(Label(), QString());

    EditNumberField* payments = window->EditLeasePmts();
    payments->setFocus(Qt::TabFocusReason);
    for (const Qt::Key key : {Qt::Key_1, Qt::Key_9, Qt::Key_0, Qt::Key_Tab})
        Press(key);
    ASSERT_EQ(payments->text(), QStringLiteral("190"));
    const std::unique_ptr<WLease> other = LeaseInputTest::NewDocumentWindow();
    EditNumberField* amount = other->EditLeaseAmount();
    amount->setFocus(Qt::TabFocusReason);
    // The user looks at the other window a while before typing there.
    QTest::qWait(UserTyping::kPauseMilliseconds + 300);
    EXPECT_EQ(Label(), kWarning); // calculated meanwhile, in its window
    EXPECT_EQ(ShownBoxes::Up(), nullptr);
    const QString digits = QStringLiteral("12345");
    for (qsizetype i = 0; i < digits.size(); ++i) {
        Press(static_cast<Qt::Key>(digits.at(i).unicode()));
        QTest::qWait(kSlowTyping);
        EXPECT_EQ(amount->text(), digits.left(i + 1));
    }
    QTest::qWait(UserTyping::kPauseMilliseconds + 300);
    EXPECT_TRUE(shown.headlines.empty());
    EXPECT_EQ(ShownBoxes::Up(), nullptr);
    EXPECT_TRUE(other->isActiveWindow());

    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    ASSERT_TRUE(QTest::qWaitFor([] { return ShownBoxes::Up() != nullptr; }));
    EXPECT_EQ(ShownBoxes::Up()->parentWidget()->window(), window.get());
    AnswerTheBox();
    ASSERT_EQ(shown.headlines.size(), 1u);
    EXPECT_EQ(shown.headlines[0], QStringLiteral("Negative last payment"));
    // Going from window to window brings it no more.
    other->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(other.get()));
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    QTest::qWait(UserTyping::kPauseMilliseconds + 300);
    EXPECT_EQ(shown.headlines.size(), 1u);
}
