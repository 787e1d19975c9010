// Whether the user is typing: for a pause after any key or click, whether
// or not the cursor rests in the field typed into; what waits on the typing
// runs once, after it.
#include "ui/controls/UserTyping.h"

#include <QDialog>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTest>
#include <QVBoxLayout>
#include <QWidget>
#include <gtest/gtest.h>

#include <memory>

namespace {

using UserTyping::kPauseMilliseconds;

// A window of two fields and a button, active, with no key or click of an
// earlier test still counting.
class TypingWindow : public testing::Test
{
protected:
    TypingWindow()
    {
        UserTyping::Install();
        auto* layout = new QVBoxLayout(&window); // owned by the window
        for (QWidget* control : {static_cast<QWidget*>(&first), static_cast<QWidget*>(&second),
                                 static_cast<QWidget*>(&button)})
            layout->addWidget(control);
        window.show();
        window.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&window));
        QTest::qWait(kPauseMilliseconds + 50);
    }

    QWidget window;
    QLineEdit first {&window};
    QLineEdit second {&window};
    QPushButton button {QStringLiteral("OK"), &window};
};

} // namespace

TEST_F(TypingWindow, APauseEndsTheTypingWhetherOrNotTheCursorHasLeftTheField)
{
    first.setFocus(Qt::TabFocusReason);
    // The focus alone, without a key typed, is no typing.
    EXPECT_FALSE(UserTyping::Typing());
    QTest::keyClick(&first, '5');
    EXPECT_TRUE(UserTyping::Typing());
    int ran = 0;
    UserTyping::AfterTyping(window, [&ran] { ++ran; });
    QTest::keyClick(&first, '0');
    EXPECT_EQ(ran, 0);
    // The cursor rests in the field: the pause ends the typing all the same.
    EXPECT_TRUE(QTest::qWaitFor([&ran] { return ran == 1; }, 4 * kPauseMilliseconds));
    EXPECT_TRUE(first.hasFocus());
    EXPECT_FALSE(UserTyping::Typing());
    EXPECT_EQ(first.text(), QStringLiteral("50"));
    ran = 0;
    UserTyping::AfterTyping(window, [&ran] { ++ran; });
    QTest::keyClick(&first, '0');

    // Tab leaves the field: the user is done there and then, and what waits
    // comes at once, not a pause later.
    QElapsedTimer sinceTab;
    sinceTab.start();
    QTest::keyClick(&first, Qt::Key_Tab);
    ASSERT_TRUE(second.hasFocus());
    EXPECT_FALSE(UserTyping::Typing());
    EXPECT_TRUE(QTest::qWaitFor([&ran] { return ran == 1; }, 3 * kPauseMilliseconds));
    EXPECT_LT(sinceTab.elapsed(), kPauseMilliseconds / 2);
    EXPECT_FALSE(UserTyping::Typing());
    QTest::qWait(kPauseMilliseconds + 100);
    EXPECT_EQ(ran, 1);
}

TEST_F(TypingWindow, AKeyOrAClickElsewhereHoldsOnlyForThePause)
{
    for (const bool click : {false, true}) {
        SCOPED_TRACE(click ? "click" : "key");
        if (click)
            QTest::mouseClick(&button, Qt::LeftButton);
        else
            QTest::keyClick(&button, Qt::Key_Right);
        EXPECT_TRUE(UserTyping::Typing());
        EXPECT_TRUE(QTest::qWaitFor([] { return !UserTyping::Typing(); }, 3 * kPauseMilliseconds));
    }
}

TEST_F(TypingWindow, WithoutTypingWhatWaitsRunsAtTheNextTurnAndNeverOnceItsContextIsGone)
{
    int ran = 0;
    UserTyping::AfterTyping(window, [&ran] { ++ran; });
    EXPECT_EQ(ran, 0); // never within the caller
    EXPECT_TRUE(QTest::qWaitFor([&ran] { return ran == 1; }, 100));

    auto context = std::make_unique<QObject>();
    QTest::keyClick(&first, '1');
    UserTyping::AfterTyping(*context, [&ran] { ++ran; });
    context.reset();
    first.clearFocus();
    QTest::qWait(kPauseMilliseconds + 100);
    EXPECT_EQ(ran, 1);
}

// An open menu or list, and a dialog that holds the keyboard (a sheet of the
// window that waits), hold what waits for as long as they are up: the keys
// the user types next are theirs.
TEST_F(TypingWindow, AnOpenMenuOrDialogHoldsWhatWaitsUntilItCloses)
{
    QMenu menu(&window);
    menu.addAction(QStringLiteral("1 month"));
    QDialog sheet(&window);
    sheet.setWindowModality(Qt::WindowModal);
    const struct
    {
        const char* what;
        QWidget* shown;
    } cases[] = {{"a menu", &menu}, {"a sheet", &sheet}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        int ran = 0;
        if (c.shown == &menu)
            menu.popup(window.mapToGlobal(QPoint(10, 10)));
        else
            sheet.open();
        ASSERT_TRUE(QTest::qWaitFor([&c] { return c.shown->isVisible(); }));
        UserTyping::AfterTyping(window, [&ran] { ++ran; });
        QTest::qWait(2 * kPauseMilliseconds + 100);
        EXPECT_TRUE(UserTyping::Typing(&window));
        EXPECT_EQ(ran, 0);
        c.shown->hide();
        EXPECT_TRUE(QTest::qWaitFor([&ran] { return ran == 1; }, 3 * kPauseMilliseconds));
    }

    // A sheet left open on another window holds nothing back.
    QWidget other;
    other.show();
    QDialog othersSheet(&other);
    othersSheet.setWindowModality(Qt::WindowModal);
    othersSheet.open();
    ASSERT_TRUE(QTest::qWaitFor([&othersSheet] { return othersSheet.isVisible(); }));
    QTest::qWait(kPauseMilliseconds + 100);
    EXPECT_TRUE(UserTyping::Typing(&other));
    EXPECT_FALSE(UserTyping::Typing(&window));
    int ran = 0;
    UserTyping::AfterTyping(window, [&ran] { ++ran; });
    EXPECT_TRUE(QTest::qWaitFor([&ran] { return ran == 1; }, 3 * kPauseMilliseconds));
}
