#pragma once
// Round trips through a window's menu bar with the keyboard and the mouse:
// each opens menus (Alt and a letter, F10, Alt alone, a click on a title)
// and leaves them (Escape, a click outside), and the focus must be back on
// the control that had it, with the menus closed.
#include <QApplication>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QTest>
#include <QWidget>
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace MenuRoundTrips {

// A key pressed where the keyboard is now: in the open menu, else in the
// focused widget, else in the window.
inline void Press(QWidget& window, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    QWidget* target = QApplication::activePopupWidget();
    if (!target)
        target = QApplication::focusWidget();
    if (!target)
        target = &window;
    QTest::keyClick(target, key, modifiers);
}

// A click in the window's content, away from its controls, below the bar.
inline void ClickOutside(QWidget& window, QMenuBar& bar)
{
    const QPoint below = bar.mapTo(&window, QPoint(bar.width() - 3, bar.height() + 3));
    QWidget* target = QApplication::activePopupWidget();
    if (target)
        QTest::mouseClick(target, Qt::LeftButton, Qt::NoModifier,
                          target->mapFromGlobal(window.mapToGlobal(below)));
    else
        QTest::mouseClick(&window, Qt::LeftButton, Qt::NoModifier, below);
}

// The offscreen platform may leave no window active once a menu has closed,
// where a desktop keeps the window active; the window's own focus is what
// the user finds when it is.
inline void ActivateIfNeeded(QWidget& window)
{
    QCoreApplication::processEvents();
    if (!window.isActiveWindow()) {
        window.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&window));
    }
}

struct Trip
{
    const char* name;
    std::function<void(QWidget& window, QMenuBar& bar)> keys;
};

inline std::vector<Trip> Trips()
{
    const auto press = [](std::vector<std::pair<Qt::Key, Qt::KeyboardModifiers>> keys) {
        return [keys](QWidget& window, QMenuBar&) {
            for (const auto& [key, modifiers] : keys)
                Press(window, key, modifiers);
        };
    };
    const Qt::KeyboardModifiers none = Qt::NoModifier;
    return {
        {"Alt+F, Esc, Esc", press({{Qt::Key_F, Qt::AltModifier},
                                   {Qt::Key_Escape, none},
                                   {Qt::Key_Escape, none}})},
        {"Alt+F, Esc, Alt+O, Esc, Esc", press({{Qt::Key_F, Qt::AltModifier},
                                               {Qt::Key_Escape, none},
                                               {Qt::Key_O, Qt::AltModifier},
                                               {Qt::Key_Escape, none},
                                               {Qt::Key_Escape, none}})},
        {"Alt+E, Right, Right, Esc, Esc", press({{Qt::Key_E, Qt::AltModifier},
                                                 {Qt::Key_Right, none},
                                                 {Qt::Key_Right, none},
                                                 {Qt::Key_Escape, none},
                                                 {Qt::Key_Escape, none}})},
        {"F10, Esc, Esc", press({{Qt::Key_F10, none},
                                 {Qt::Key_Escape, none},
                                 {Qt::Key_Escape, none}})},
        {"F10, Esc, Alt+H, Esc, Esc", press({{Qt::Key_F10, none},
                                             {Qt::Key_Escape, none},
                                             {Qt::Key_H, Qt::AltModifier},
                                             {Qt::Key_Escape, none},
                                             {Qt::Key_Escape, none}})},
        {"Alt+F, a click outside",
         [](QWidget& window, QMenuBar& bar) {
             Press(window, Qt::Key_F, Qt::AltModifier);
             ClickOutside(window, bar);
         }},
        {"Alt+F, Esc, a click outside",
         [](QWidget& window, QMenuBar& bar) {
             Press(window, Qt::Key_F, Qt::AltModifier);
             Press(window, Qt::Key_Escape);
             ClickOutside(window, bar);
         }},
        {"a click on File, a click outside",
         [](QWidget& window, QMenuBar& bar) {
             const QRect file = bar.actionGeometry(bar.actions().front());
             QTest::mouseClick(&bar, Qt::LeftButton, Qt::NoModifier, file.center());
             ClickOutside(window, bar);
         }},
    };
}

// Runs every trip from `control`, which must have the focus again after
// each, with no menu open.
inline void ExpectFocusBackAfterEachTrip(QWidget& window, QMenuBar& bar, QWidget* control)
{
    for (const Trip& trip : Trips()) {
        SCOPED_TRACE(std::string(trip.name) + " from " + control->objectName().toStdString());
        ActivateIfNeeded(window);
        control->setFocus(Qt::TabFocusReason);
        ASSERT_EQ(QApplication::focusWidget(), control);
        // A field is left as the user left it: the caret where it was and
        // nothing selected, so the next key typed goes where it was meant.
        auto* field = qobject_cast<QLineEdit*>(control);
        if (field != nullptr) {
            field->deselect();
            field->end(false);
        }
        const int caret = field != nullptr ? field->cursorPosition() : 0;
        trip.keys(window, bar);
        ActivateIfNeeded(window);
        EXPECT_TRUE(QTest::qWaitFor([control] {
            return QApplication::activePopupWidget() == nullptr &&
                QApplication::focusWidget() == control;
        })) << "the focus is on "
            << (QApplication::focusWidget()
                    ? QApplication::focusWidget()->metaObject()->className()
                    : "nothing")
            << ", the active window is "
            << (QApplication::activeWindow() ? QApplication::activeWindow()->metaObject()->className()
                                             : "none");
        if (field != nullptr) {
            EXPECT_FALSE(field->hasSelectedText()) << field->selectedText().toStdString();
            EXPECT_EQ(field->cursorPosition(), caret);
        }
        // Whatever a trip left open is closed, so the next one starts clean.
        while (QWidget* popup = QApplication::activePopupWidget())
            popup->close();
    }
}

} // namespace MenuRoundTrips
