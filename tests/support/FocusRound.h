#pragma once
// The keyboard round of a window: Tab (or Shift+Tab) pressed from a control
// until the focus comes back to it.
#include <QApplication>
#include <QTest>
#include <QWidget>
#include <gtest/gtest.h>

#include <vector>

namespace FocusRound {

// The controls the focus reached, `start` first. A press that leaves the
// focus where it was (a trap) or a round that never ends fails the test.
inline std::vector<QWidget*> Walk(QWidget* start, Qt::Key key, Qt::KeyboardModifiers modifiers)
{
    start->setFocus();
    std::vector<QWidget*> reached {QApplication::focusWidget()};
    for (int press = 0; press < 100; ++press) {
        QWidget* before = QApplication::focusWidget();
        QTest::keyClick(before, key, modifiers);
        QWidget* now = QApplication::focusWidget();
        if (now == before) {
            ADD_FAILURE() << "the focus stayed in " << now->objectName().toStdString();
            return reached;
        }
        if (now == start)
            return reached;
        reached.push_back(now);
    }
    ADD_FAILURE() << "the focus never came back";
    return reached;
}

// `round` in the order Shift+Tab visits it from the same first control.
inline std::vector<QWidget*> Reversed(const std::vector<QWidget*>& round)
{
    std::vector<QWidget*> backward;
    if (round.empty())
        return backward;
    backward.push_back(round.front());
    backward.insert(backward.end(), round.rbegin(), round.rend() - 1);
    return backward;
}

} // namespace FocusRound
