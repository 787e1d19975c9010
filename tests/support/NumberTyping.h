#pragma once
// Typing numbers into a pop-up whose rows are numbers, case by case, as the
// keyboard does: the row before, the keys, the row after and the beeps.
#include "support/BeepCounter.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QTest>
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace NumberTyping {

// The platform's key-search interval for one test: long enough that the
// keys of one case always fall within it, or 0 so that every key starts
// a new number.
class KeySearchInterval
{
public:
    explicit KeySearchInterval(int milliseconds)
        : saved_(QApplication::keyboardInputInterval())
    {
        QApplication::setKeyboardInputInterval(milliseconds);
    }
    ~KeySearchInterval() { QApplication::setKeyboardInputInterval(saved_); }
    KeySearchInterval(const KeySearchInterval&) = delete;
    KeySearchInterval& operator=(const KeySearchInterval&) = delete;

private:
    int saved_;
};

inline constexpr int kWithinInterval = 60 * 60 * 1000;

struct Case
{
    const char* before; // the row shown
    const char* typed;  // the keys, within the interval
    const char* after;  // the row shown afterwards
    int beeps;
};

// Types the keys as one number: the first begins a new one, whatever was
// typed before, and the others follow within the interval.
inline void TypeNumber(QWidget* receiver, const char* typed)
{
    const QString keys = QString::fromLatin1(typed);
    {
        const KeySearchInterval fresh(0);
        QTest::keyClicks(receiver, keys.left(1));
    }
    QTest::keyClicks(receiver, keys.mid(1));
}

// Types each case into the pop-up, with its menu closed and then open (the
// typed row highlighted, Return choosing it), and checks row, focus, value
// what `untouched` reads (the value fields beside it) and beeps.
inline void RunCases(QComboBox* popup, const std::vector<Case>& cases,
                     const std::function<std::vector<QString>()>& untouched,
                     bool menuChoiceKeepsFocus = true)
{
    BeepCounter beeps;
    const KeySearchInterval interval(kWithinInterval);
    for (const bool menuOpen : {false, true}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(popup->objectName().toStdString() + " " + c.before + " + \"" +
                         c.typed + "\"" + (menuOpen ? " in the open menu" : ""));
            popup->setCurrentIndex(popup->findText(QString::fromLatin1(c.before)));
            ASSERT_EQ(popup->currentText(), QString::fromLatin1(c.before));
            popup->setFocus();
            ASSERT_EQ(QApplication::focusWidget(), popup);
            const std::vector<QString> fields = untouched();
            beeps.reset();
            if (menuOpen) {
                QTest::keyClick(popup, Qt::Key_Space);
                ASSERT_TRUE(popup->view()->isVisible());
                TypeNumber(popup->view(), c.typed);
                EXPECT_TRUE(popup->view()->isVisible());
                QTest::keyClick(popup->view(), Qt::Key_Return);
                EXPECT_FALSE(popup->view()->isVisible());
            } else {
                TypeNumber(popup, c.typed);
            }
            EXPECT_EQ(popup->currentText(), QString::fromLatin1(c.after));
            if (!menuOpen || menuChoiceKeepsFocus) {
                EXPECT_EQ(QApplication::focusWidget(), popup);
            }
            EXPECT_EQ(untouched(), fields);
            EXPECT_EQ(beeps.count(), c.beeps);
        }
    }
}

} // namespace NumberTyping
