// A question takes only what the user did after seeing it: a key that
// reaches it in its first moment on screen (typed ahead with the answer to
// the question before it) is dropped, whichever key it is, and the same key
// once the question has been on screen a moment answers it; a letter typed
// into a text field in that moment is kept. A click answers at once: it is
// aimed at what the pointer is on. Measured on the real clock. The dialog a
// command of the user's brings up takes every key at once, and a held key
// answers nothing.
#include "ui/controls/DialogAnswer.h"
#include "ui/controls/MessageBoxAlertPresenter.h"

#include "support/BeepCounter.h"
#include "support/ReadDialog.h"
#include "support/WindowSystemKeys.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialogButtonBox>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QTest>
#include <QVBoxLayout>
#include <QWindow>
#include <qpa/qwindowsysteminterface.h>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>

namespace {

const MAlertTexts::AlertText kQuestion {"Save changes before quitting",
                                        "Do you want to save the changes you made?", "Save",
                                        "Cancel", "Don't Save"};

struct Typed
{
    const char* name;
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
    AlertButton answers;
};

// Return and Space press the default button, Escape the cancel button, Alt
// with an underlined letter its button (a shortcut, matched before the
// dialog sees the key).
const Typed kKeys[] = {
    {"Return", Qt::Key_Return, Qt::NoModifier, AlertButton::Action},
    {"Enter", Qt::Key_Enter, Qt::KeypadModifier, AlertButton::Action},
    {"Space", Qt::Key_Space, Qt::NoModifier, AlertButton::Action},
    {"Escape", Qt::Key_Escape, Qt::NoModifier, AlertButton::Cancel},
    {"Alt+D", Qt::Key_D, Qt::AltModifier, AlertButton::Alternate},
};

class QuestionOnScreen
{
public:
    explicit QuestionOnScreen(QWidget& window)
    {
        presenter_.ShowAlert(kQuestion, &window, [this](AlertButton button) { answer = button; });
        box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    }

    // The key to the box's focused control, as the keyboard sends it.
    void Press(const Typed& typed) const
    {
        QWidget* focused = box->focusWidget();
        QTest::keyClick(focused != nullptr ? focused : box.data(), typed.key, typed.modifiers);
    }

    std::optional<AlertButton> answer;
    QPointer<QMessageBox> box;

private:
    MessageBoxAlertPresenter presenter_;
};

// A dialog asking for a name, as a save dialog does: a field with the
// keyboard and an OK button that Return presses.
class NameDialog : public QDialog
{
public:
    explicit NameDialog(QWidget& window) : QDialog(&window)
    {
        auto* layout = new QVBoxLayout(this); // owned by the dialog
        layout->addWidget(field);
        auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
        layout->addWidget(buttons);
        connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
        connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
        field->setFocus();
    }

    // Shown modal to its window, once it has the keyboard.
    bool Up()
    {
        open();
        if (!QTest::qWaitForWindowExposed(this))
            return false;
        activateWindow();
        return QTest::qWaitForWindowActive(this);
    }

    QLineEdit* field = new QLineEdit(this);
};

QWidget* Focused(QWidget& dialog)
{
    QWidget* focused = dialog.focusWidget();
    return focused != nullptr ? focused : &dialog;
}

// The question on screen with the keyboard, once it can have been read.
testing::AssertionResult ReadWithTheKeyboard(QMessageBox* box)
{
    if (box == nullptr)
        return testing::AssertionFailure() << "no question came";
    if (!QTest::qWaitForWindowExposed(box))
        return testing::AssertionFailure() << "the question is not on screen";
    box->activateWindow();
    if (!QTest::qWaitForWindowActive(box))
        return testing::AssertionFailure() << "the question has no keyboard";
    if (!WaitUntilReadable(box))
        return testing::AssertionFailure() << "the question never became readable";
    return testing::AssertionSuccess();
}

} // namespace

TEST(DialogAnswer, AKeyInTheQuestionsFirstMomentIsDroppedAndOnceReadItAnswers)
{
    QWidget window;
    window.resize(400, 300);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    for (const Typed& typed : kKeys) {
        SCOPED_TRACE(typed.name);
        // Only a key that came within the moment tells: a machine that
        // stalled longer than that tries again with a new question.
        std::unique_ptr<QuestionOnScreen> question;
        for (int tries = 0; tries < 3; ++tries) {
            if (question && question->box)
                question->box->done(0);
            question = std::make_unique<QuestionOnScreen>(window);
            ASSERT_NE(question->box, nullptr);
            // Its moment on screen starts once it is exposed, before this
            // clock.
            ASSERT_TRUE(QTest::qWaitForWindowExposed(question->box.data()));
            QElapsedTimer clock;
            clock.start();
            question->box->activateWindow();
            ASSERT_TRUE(QTest::qWaitForWindowActive(question->box.data()));
            question->Press(typed);
            QCoreApplication::processEvents();
            if (clock.elapsed() < DialogAnswer::kReadMilliseconds)
                break;
        }
        EXPECT_FALSE(question->answer.has_value());
        ASSERT_TRUE(question->box && question->box->isVisible());

        ASSERT_TRUE(WaitUntilReadable(question->box.data()));
        question->Press(typed);
        ASSERT_TRUE(QTest::qWaitFor([&question] { return question->answer.has_value(); }));
        EXPECT_EQ(question->answer, typed.answers);
    }
}

TEST(DialogAnswer, AClickAnswersAtOnce)
{
    QWidget window;
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    QuestionOnScreen question(window);
    ASSERT_NE(question.box, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(question.box.data()));
    EXPECT_FALSE(DialogAnswer::Readable(*question.box));
    for (QAbstractButton* button : question.box->buttons()) {
        if (question.box->buttonRole(button) == QMessageBox::ActionRole)
            QTest::mouseClick(button, Qt::LeftButton);
    }
    ASSERT_TRUE(QTest::qWaitFor([&question] { return question.answer.has_value(); }));
    EXPECT_EQ(question.answer, AlertButton::Alternate);
}

// A dialog takes keys only once it has been shown: one built and not yet on
// screen has nobody who read it.
TEST(DialogAnswer, ADialogNotShownIsNotReadable)
{
    QDialog dialog;
    DialogAnswer::WaitsToBeRead(dialog);
    EXPECT_FALSE(DialogAnswer::Readable(dialog));
    QDialog other;
    EXPECT_TRUE(DialogAnswer::Readable(other)) << "a dialog that does not wait";
}

// A dialog after an answer (the save dialog after a close question's Save)
// keeps a name typed into its field at once, while Return in the same moment
// answers nothing; once read, Return answers.
TEST(DialogAnswer, InItsFirstMomentADialogKeepsWhatIsTypedIntoItsFieldAndTakesNoAnswer)
{
    QWidget window;
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    std::unique_ptr<NameDialog> dialog;
    // Only a Return that came within the moment tells: a machine that
    // stalled longer than that tries again with a new dialog.
    bool inMoment = false;
    for (int tries = 0; tries < 3 && !inMoment; ++tries) {
        dialog = std::make_unique<NameDialog>(window);
        DialogAnswer::WaitsToBeRead(*dialog);
        // Started before the dialog comes: never later than its own moment.
        QElapsedTimer clock;
        clock.start();
        ASSERT_TRUE(dialog->Up());
        QTest::keyClicks(dialog->field, QStringLiteral("report"));
        QTest::keyClick(Focused(*dialog), Qt::Key_Return);
        QCoreApplication::processEvents();
        inMoment = clock.elapsed() < DialogAnswer::kReadMilliseconds;
        EXPECT_EQ(dialog->field->text(), QStringLiteral("report"));
    }
    if (inMoment) {
        EXPECT_TRUE(dialog->isVisible());
        EXPECT_EQ(dialog->result(), QDialog::Rejected);
    } else {
        // Answered once read, as it should be; open a fresh one to go on.
        dialog = std::make_unique<NameDialog>(window);
        DialogAnswer::WaitsToBeRead(*dialog);
        ASSERT_TRUE(dialog->Up());
    }

    ASSERT_TRUE(WaitUntilReadable(dialog.get()));
    QTest::keyClick(Focused(*dialog), Qt::Key_Return);
    EXPECT_EQ(dialog->result(), QDialog::Accepted);
}

// The first dialog a command of the user's brings up takes every key at
// once; a question it asks first waits all the same, and takes the command's
// claim with it.
TEST(DialogAnswer, TheDialogTheUsersCommandBringsUpTakesEveryKeyAtOnce)
{
    QWidget window;
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    {
        NameDialog asked(window);
        NameDialog next(window);
        {
            const DialogAnswer::UsersCommand command;
            DialogAnswer::WaitsToBeRead(asked);
            DialogAnswer::WaitsToBeRead(next);
        }
        ASSERT_TRUE(asked.Up());
        EXPECT_TRUE(DialogAnswer::Readable(asked));
        QTest::keyClicks(asked.field, QStringLiteral("report"));
        QTest::keyClick(Focused(asked), Qt::Key_Return);
        EXPECT_EQ(asked.field->text(), QStringLiteral("report"));
        EXPECT_EQ(asked.result(), QDialog::Accepted);
        QElapsedTimer clock;
        clock.start();
        ASSERT_TRUE(next.Up());
        // Judged only when the machine took less than the moment to show it.
        if (clock.elapsed() < DialogAnswer::kReadMilliseconds) {
            EXPECT_FALSE(DialogAnswer::Readable(next)) << "the second waits";
        }
    }
    const DialogAnswer::UsersCommand command;
    QElapsedTimer clock;
    clock.start();
    QuestionOnScreen question(window);
    NameDialog after(window);
    DialogAnswer::WaitsToBeRead(after);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(question.box.data()));
    if (clock.elapsed() < DialogAnswer::kReadMilliseconds) {
        EXPECT_FALSE(DialogAnswer::Readable(*question.box));
    }
    question.box->done(0);
    clock.start();
    ASSERT_TRUE(after.Up());
    if (clock.elapsed() < DialogAnswer::kReadMilliseconds) {
        EXPECT_FALSE(DialogAnswer::Readable(after));
    }
}

// A held key answers nothing: not its repeats, nor the release of a key
// that was down when the question came; a new press answers. A dropped key
// makes no sound.
TEST(DialogAnswer, AHeldKeyAnswersNothingAndANewPressAnswers)
{
    DialogAnswer::WatchKeys();
    QWidget window;
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    const struct
    {
        const Typed& typed;
        bool downBefore;
    } cases[] = {{kKeys[0], true}, {kKeys[4], true}, {kKeys[0], false},
                 {kKeys[2], false}, {kKeys[3], false}, {kKeys[4], false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.typed.name) + (c.downBefore ? " down before" : " repeated"));
        if (c.downBefore)
            QTest::keyPress(&window, c.typed.key, c.typed.modifiers);
        QuestionOnScreen question(window);
        ASSERT_TRUE(ReadWithTheKeyboard(question.box.data()));
        const BeepCounter beeps;
        const QString text = c.typed.key == Qt::Key_Return ? QStringLiteral("\r") : QString();
        for (int i = 0; i < 3; ++i)
            QTest::simulateEvent(Focused(*question.box), true, c.typed.key, c.typed.modifiers,
                                 text, true);
        if (c.downBefore)
            QTest::keyRelease(Focused(*question.box), c.typed.key, c.typed.modifiers);
        // A mnemonic clicks its button a moment later.
        QTest::qWait(250);
        EXPECT_FALSE(question.answer.has_value());
        EXPECT_EQ(beeps.count(), 0);
        ASSERT_TRUE(question.box && question.box->isVisible());
        question.Press(kKeys[0]);
        ASSERT_TRUE(QTest::qWaitFor([&question] { return question.answer.has_value(); }));
        EXPECT_EQ(question.answer, AlertButton::Action);
    }
}

// On a busy machine the window system's repeat of a held key (a let-go and a
// press with the same time) can reach the program with neither flagged as a
// repeat. Such a pair is still the key held from before the question came,
// and answers nothing; a press of the key at another time is a new one.
TEST(DialogAnswer, ARepeatTheWindowSystemDidNotFlagAnswersNothing)
{
    DialogAnswer::WatchKeys();
    QWidget window;
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    QTest::keyPress(&window, Qt::Key_Return);
    QuestionOnScreen question(window);
    ASSERT_TRUE(ReadWithTheKeyboard(question.box.data()));
    const auto send = [&question](QEvent::Type type, quint64 time) {
        QKeyEvent key(type, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"), false);
        key.setTimestamp(time);
        QApplication::sendEvent(Focused(*question.box), &key);
    };
    for (quint64 time : {5000, 5033, 5066}) {
        send(QEvent::KeyRelease, time);
        send(QEvent::KeyPress, time);
    }
    QTest::qWait(100);
    EXPECT_FALSE(question.answer.has_value());
    ASSERT_TRUE(question.box && question.box->isVisible());
    send(QEvent::KeyRelease, 5100);
    send(QEvent::KeyPress, 5400);
    ASSERT_TRUE(QTest::qWaitFor([&question] { return question.answer.has_value(); }));
    EXPECT_EQ(question.answer, AlertButton::Action);
}

// Through the window system's own path: a name typed into the field of a
// dialog that follows an answer is kept whole in its first moment, and a
// held Backspace erases; Return in that moment answers nothing, and once the
// dialog has been read it answers.
TEST(DialogAnswer, WhatIsTypedThroughTheDialogsWindowIsJudgedByTheFieldItReaches)
{
    DialogAnswer::WatchKeys();
    QWidget window;
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    std::unique_ptr<NameDialog> dialog;
    bool inMoment = false;
    for (int tries = 0; tries < 3 && !inMoment; ++tries) {
        dialog = std::make_unique<NameDialog>(window);
        DialogAnswer::WaitsToBeRead(*dialog);
        QElapsedTimer clock;
        clock.start();
        ASSERT_TRUE(dialog->Up());
        QWindow* at = dialog->windowHandle();
        quint64 time = FreshMoment();
        TypeAtWindow(at, QStringLiteral("reportx"), time);
        // Backspace held: a press, two repeats flagged as such and one sent
        // as a let-go and a press at one moment, then its let-go.
        WindowKey(at, QEvent::KeyPress, Qt::Key_Backspace, time += 300);
        WindowKey(at, QEvent::KeyRelease, Qt::Key_Backspace, time += 30, QString(), true);
        WindowKey(at, QEvent::KeyPress, Qt::Key_Backspace, time, QString(), true);
        WindowKey(at, QEvent::KeyRelease, Qt::Key_Backspace, time += 30);
        WindowKey(at, QEvent::KeyPress, Qt::Key_Backspace, time);
        WindowKey(at, QEvent::KeyRelease, Qt::Key_Backspace, time += 30);
        WindowKey(at, QEvent::KeyPress, Qt::Key_Return, time += 100, QStringLiteral("\r"));
        WindowKey(at, QEvent::KeyRelease, Qt::Key_Return, time += 50, QStringLiteral("\r"));
        QCoreApplication::processEvents();
        inMoment = clock.elapsed() < DialogAnswer::kReadMilliseconds;
        EXPECT_EQ(dialog->field->text(), QStringLiteral("repo"));
    }
    if (inMoment) {
        EXPECT_TRUE(dialog->isVisible());
        EXPECT_EQ(dialog->result(), QDialog::Rejected);
    }
    ASSERT_TRUE(WaitUntilReadable(dialog.get()));
    quint64 time = FreshMoment();
    TypeAtWindow(dialog->windowHandle(), QStringLiteral("rt"), time);
    WindowKey(dialog->windowHandle(), QEvent::KeyPress, Qt::Key_Return, ++time,
              QStringLiteral("\r"));
    EXPECT_EQ(dialog->result(), QDialog::Accepted);
    EXPECT_TRUE(dialog->field->text().endsWith(QStringLiteral("rt")));
}

// Space held through a chain of questions, its repeats sent unflagged (a
// let-go and a press at one moment) as a busy machine delivers them: the
// press the first question took answers it on its let-go, and nothing after
// answers the next question, whichever window the let-gos reach (the one
// under the question, which takes no key, included). A new press answers.
TEST(DialogAnswer, AHeldKeysUnflaggedRepeatsAnswerNoLaterQuestionWhereverTheyAreLetGo)
{
    DialogAnswer::WatchKeys();
    QWidget window;
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    QWindow* under = window.windowHandle();
    const QString space = QStringLiteral(" ");

    QuestionOnScreen first(window);
    ASSERT_TRUE(ReadWithTheKeyboard(first.box.data()));
    quint64 time = FreshMoment();
    WindowKey(first.box->windowHandle(), QEvent::KeyPress, Qt::Key_Space, time, space);
    // The first repeat's let-go is the first question's let-go: it answers.
    WindowKey(first.box->windowHandle(), QEvent::KeyRelease, Qt::Key_Space, time += 660, space);
    ASSERT_TRUE(QTest::qWaitFor([&first] { return first.answer.has_value(); }));
    EXPECT_EQ(first.answer, AlertButton::Action);

    QuestionOnScreen second(window);
    ASSERT_TRUE(ReadWithTheKeyboard(second.box.data()));
    QWindow* at = second.box->windowHandle();
    // The press of that repeat comes once the next question can be read.
    WindowKey(at, QEvent::KeyPress, Qt::Key_Space, time, space);
    for (int repeat = 0; repeat < 6; ++repeat) {
        time += 40;
        WindowKey(repeat % 2 == 0 ? at : under, QEvent::KeyRelease, Qt::Key_Space, time, space);
        WindowKey(at, QEvent::KeyPress, Qt::Key_Space, time, space);
    }
    WindowKey(at, QEvent::KeyRelease, Qt::Key_Space, time += 40, space);
    QTest::qWait(150);
    EXPECT_FALSE(second.answer.has_value());
    ASSERT_TRUE(second.box && second.box->isVisible());

    WindowKey(at, QEvent::KeyPress, Qt::Key_Space, time += 400, space);
    WindowKey(at, QEvent::KeyRelease, Qt::Key_Space, time += 90, space);
    ASSERT_TRUE(QTest::qWaitFor([&second] { return second.answer.has_value(); }));
    EXPECT_EQ(second.answer, AlertButton::Action);
}

// The dialog a command of the user's brings up takes the keys typed before
// the window system gives it the keyboard: they reach its field in the
// order typed, and none reaches the field of the window it came over.
TEST(DialogAnswer, KeysTypedBeforeTheUsersDialogHasTheKeyboardReachItsField)
{
    DialogAnswer::WatchKeys();
    QWidget window;
    auto* layout = new QVBoxLayout(&window); // owned by the window
    auto* own = new QLineEdit(&window);      // owned by the window
    layout->addWidget(own);
    window.show();
    own->setFocus();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    QWindow* under = window.windowHandle();

    // Typed just after the command, while it builds its dialog: the window
    // system has sent them to the window the command was given in, and they
    // wait in the queue, behind the command, ahead of the dialog's keyboard.
    quint64 time = FreshMoment();
    TypeAtWindow(under, QStringLiteral("march"), time, false);
    NameDialog dialog(window);
    {
        const DialogAnswer::UsersCommand command;
        DialogAnswer::WaitsToBeRead(dialog);
        dialog.open();
    }
    ASSERT_EQ(QGuiApplication::focusWindow(), under);
    QWindowSystemInterface::flushWindowSystemEvents();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
    TypeAtWindow(dialog.windowHandle(), QStringLiteral("lease"), time);
    EXPECT_EQ(dialog.field->text(), QStringLiteral("marchlease"));
    EXPECT_EQ(own->text(), QString());
}

// A letter held down from before the dialog came (the mnemonic of the
// question it follows, held through its answer) writes nothing into the
// dialog's field, flagged or not; pressed anew, it writes.
TEST(DialogAnswer, ALetterHeldFromBeforeTheDialogWritesNothingIntoItsField)
{
    DialogAnswer::WatchKeys();
    QWidget window;
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    quint64 time = FreshMoment();
    const QString s = QStringLiteral("s");
    WindowKey(window.windowHandle(), QEvent::KeyPress, Qt::Key_S, time, s);
    NameDialog dialog(window);
    DialogAnswer::WaitsToBeRead(dialog);
    ASSERT_TRUE(dialog.Up());
    QWindow* at = dialog.windowHandle();
    WindowKey(at, QEvent::KeyPress, Qt::Key_S, time += 660, s, true);
    WindowKey(at, QEvent::KeyRelease, Qt::Key_S, time += 40, s);
    WindowKey(at, QEvent::KeyPress, Qt::Key_S, time, s);
    WindowKey(at, QEvent::KeyRelease, Qt::Key_S, time += 40, s);
    EXPECT_EQ(dialog.field->text(), QString());
    WindowKey(at, QEvent::KeyPress, Qt::Key_S, time += 200, s);
    WindowKey(at, QEvent::KeyRelease, Qt::Key_S, time += 60, s);
    EXPECT_EQ(dialog.field->text(), s);
}
