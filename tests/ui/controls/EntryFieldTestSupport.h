#pragma once
// Helpers of the entry-field tests: a beep counter in place of the alert
// sound, the number and date format put back after a test, a counter of the
// fields' TextChange events, and the clipboard set to a known text.
#include "core/dates/MDatesSystemFormat.h"
#include "core/dates/MNumberFormatting.h"
#include "support/BeepCounter.h"
#include "ui/controls/EntryField.h"
#include "ui/controls/SystemBeep.h"

#include <QClipboard>
#include <QColor>
#include <QGuiApplication>
#include <QSignalSpy>
#include <QTest>

#include <array>
#include <functional>
#include <memory>
#include <ostream>
#include <string>

// Keeps the number separators and the system date format that hold when it
// is made, and puts them back when it goes, so that a test may set its own
// without changing those of the tests after it.
class ScopedNumberAndDateFormat
{
public:
    ScopedNumberAndDateFormat() = default;
    ~ScopedNumberAndDateFormat()
    {
        MNumberFormatting::gDecSep = decSep_;
        MNumberFormatting::gThouSep = thouSep_;
        MNumberFormatting::gSameDecThouSep = sameSep_;
        MDates::SetSystemShortDate(shortDate_);
        MDates::gSystemFormat = systemFormat_;
        MDates::gSystemDateFields = dateFields_;
    }
    ScopedNumberAndDateFormat(const ScopedNumberAndDateFormat&) = delete;
    ScopedNumberAndDateFormat& operator=(const ScopedNumberAndDateFormat&) = delete;

private:
    std::string decSep_ = MNumberFormatting::gDecSep;
    std::string thouSep_ = MNumberFormatting::gThouSep;
    bool sameSep_ = MNumberFormatting::gSameDecThouSep;
    MDates::SystemShortDate shortDate_ = MDates::CurrentSystemShortDate();
    std::string systemFormat_ = MDates::gSystemFormat;
    std::array<std::string, 4> dateFields_ = MDates::gSystemDateFields;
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
