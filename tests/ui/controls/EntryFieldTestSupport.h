#pragma once
// Helpers of the entry-field tests: a beep counter in place of the alert
// sound, a counter of the fields' TextChange events, and the clipboard set
// to a known text.
#include "ui/controls/EntryField.h"
#include "ui/controls/SystemBeep.h"

#include <QClipboard>
#include <QColor>
#include <QGuiApplication>
#include <QSignalSpy>
#include <QTest>
#include <functional>
#include <memory>
#include <ostream>

class BeepCounter
{
public:
    BeepCounter() : previous_(SystemBeep::SetHandler([this] { ++count_; })) {}
    ~BeepCounter() { SystemBeep::SetHandler(std::move(previous_)); }
    BeepCounter(const BeepCounter&) = delete;
    BeepCounter& operator=(const BeepCounter&) = delete;

    int count() const { return count_; }
    void reset() { count_ = 0; }

private:
    int count_ = 0;
    std::function<void()> previous_;
};

// Lets test failures show texts as texts.
QT_BEGIN_NAMESPACE
inline void PrintTo(const QString& text, std::ostream* out)
{
    *out << '"' << text.toStdString() << '"';
}
QT_END_NAMESPACE

inline QRgb Background(const EntryField& field)
{
    return field.backgroundColor().rgb() & 0xFFFFFF;
}

inline QRgb TextColour(const EntryField& field)
{
    return field.textColor().rgb() & 0xFFFFFF;
}

inline void SetClipboardText(const QString& text)
{
    QGuiApplication::clipboard()->setText(text);
}

// A key click as QTest sends it; dead keys, which QTest cannot spell, go
// without a text as the platform sends them.
inline void ClickKey(QWidget* widget, Qt::Key key, Qt::KeyboardModifiers modifiers = {})
{
    if (key >= Qt::Key_Dead_Grave && key <= Qt::Key_Dead_Longsolidusoverlay)
        QTest::sendKeyEvent(QTest::Click, widget, key, QString(), modifiers);
    else
        QTest::keyClick(widget, key, modifiers);
}

// Replaces the whole text of a field by typing it; an empty text erases it.
inline void TypeOver(EntryField& field, const QString& text)
{
    field.selectAll();
    if (text.isEmpty())
        QTest::keyClick(&field, Qt::Key_Backspace);
    else
        QTest::keyClicks(&field, text);
}
