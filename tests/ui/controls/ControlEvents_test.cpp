// Focus and pointer events of any control as signals; focus that moves only
// for a pop-up, a window switch or a trip through the menu bar is no change.
#include "ui/controls/ControlEvents.h"

#include <QApplication>
#include <QFocusEvent>
#include <QLineEdit>
#include <QMenuBar>
#include <QTest>
#include <QVBoxLayout>
#include <QSignalSpy>
#include <gtest/gtest.h>

TEST(ControlEvents, FocusAndPointerBecomeSignals)
{
    QLineEdit field;
    ControlEvents* events = ControlEvents::Of(&field);
    EXPECT_EQ(ControlEvents::Of(&field), events); // one per control
    QSignalSpy got(events, &ControlEvents::GotFocus);
    QSignalSpy lost(events, &ControlEvents::LostFocus);
    QSignalSpy enter(events, &ControlEvents::MouseEnter);
    QSignalSpy exit(events, &ControlEvents::MouseExit);

    struct Case
    {
        QEvent::Type type;
        Qt::FocusReason reason;
    };
    for (const Case& c :
         {Case {QEvent::FocusIn, Qt::TabFocusReason}, Case {QEvent::FocusOut, Qt::PopupFocusReason},
          Case {QEvent::FocusIn, Qt::ActiveWindowFocusReason},
          Case {QEvent::FocusOut, Qt::MenuBarFocusReason},
          Case {QEvent::FocusIn, Qt::MenuBarFocusReason},
          Case {QEvent::FocusOut, Qt::MouseFocusReason}}) {
        QFocusEvent event(c.type, c.reason);
        QApplication::sendEvent(&field, &event);
    }
    EXPECT_EQ(got.count(), 1);
    EXPECT_EQ(lost.count(), 1);

    QEnterEvent in(QPointF(1, 1), QPointF(1, 1), QPointF(1, 1));
    QApplication::sendEvent(&field, &in);
    QEvent out(QEvent::Leave);
    QApplication::sendEvent(&field, &out);
    EXPECT_EQ(enter.count(), 1);
    EXPECT_EQ(exit.count(), 1);
}

// The keyboard goes into the menu bar and on to another control without
// coming back: the control has left then, and says so, so that what is done
// on leaving a field (taking its value) is never skipped. Back from the bar,
// it never left.
TEST(ControlEvents, AFieldLeftByWayOfTheMenuBarIsLeft)
{
    QWidget window;
    auto* layout = new QVBoxLayout(&window); // owned by the window
    auto* bar = new QMenuBar(&window);
    bar->addMenu(QStringLiteral("&File"));
    auto* first = new QLineEdit(&window);
    auto* second = new QLineEdit(&window);
    layout->setMenuBar(bar);
    layout->addWidget(first);
    layout->addWidget(second);
    window.show();
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    first->setFocus(Qt::TabFocusReason);
    ASSERT_EQ(QApplication::focusWidget(), first);

    QSignalSpy got(ControlEvents::Of(first), &ControlEvents::GotFocus);
    QSignalSpy lost(ControlEvents::Of(first), &ControlEvents::LostFocus);
    bar->setFocus(Qt::MenuBarFocusReason);
    first->setFocus(Qt::MenuBarFocusReason);
    EXPECT_EQ(got.count(), 0);
    EXPECT_EQ(lost.count(), 0);

    bar->setFocus(Qt::MenuBarFocusReason);
    EXPECT_EQ(lost.count(), 0);
    // Another window taking the keyboard for a while is no leaving.
    QLineEdit elsewhere;
    elsewhere.show();
    elsewhere.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&elsewhere));
    elsewhere.setFocus(Qt::MouseFocusReason);
    EXPECT_EQ(lost.count(), 0);
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    second->setFocus(Qt::MouseFocusReason);
    EXPECT_EQ(lost.count(), 1);
    first->setFocus(Qt::MouseFocusReason);
    EXPECT_EQ(got.count(), 1);
}
