// A question takes only what the user did after seeing it: a key that
// reaches it in its first moment on screen (typed ahead with the answer to
// the question before it) is dropped, whichever key it is, and the same key
// once the question has been on screen a moment answers it. A click answers
// at once: it is aimed at what the pointer is on. Measured on the real
// clock.
#include "ui/controls/DialogAnswer.h"
#include "ui/controls/MessageBoxAlertPresenter.h"

#include "support/ReadDialog.h"

#include <QAbstractButton>
#include <QApplication>
#include <QElapsedTimer>
#include <QMessageBox>
#include <QPointer>
#include <QTest>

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
