#pragma once
// Keys as the window system hands them to the program: queued for a window,
// stamped with the window system's own time, and delivered by the event
// loop, so that each passes every stage a typed key passes.
#include <QEvent>
#include <QString>
#include <QWindow>
#include <qpa/qwindowsysteminterface.h>

// A key as the window system hands it over: queued for a window (the first
// stage a key passes, where no control has it yet) at the window system's
// own time, and delivered as the event loop delivers what is queued.
inline void WindowKey(QWindow* window, QEvent::Type type, Qt::Key key, quint64 time,
                      const QString& text = QString(), bool flaggedRepeat = false,
                      bool deliver = true)
{
    QWindowSystemInterface::handleKeyEvent<QWindowSystemInterface::AsynchronousDelivery>(
        window, time, type, key, Qt::NoModifier, text, flaggedRepeat);
    if (deliver)
        QWindowSystemInterface::flushWindowSystemEvents();
}

// A moment of the window system's clock that no earlier key of this
// program was stamped near.
inline quint64 FreshMoment()
{
    static quint64 next = 4'000'000'000;
    return next += 1'000'000;
}

// Letters typed at the window, one a millisecond; left queued for the event
// loop unless delivered.
inline void TypeAtWindow(QWindow* window, const QString& letters, quint64& time,
                         bool deliver = true)
{
    for (const QChar letter : letters) {
        const auto key = static_cast<Qt::Key>(Qt::Key_A + (letter.unicode() - u'a'));
        WindowKey(window, QEvent::KeyPress, key, ++time, QString(letter), false, deliver);
        WindowKey(window, QEvent::KeyRelease, key, ++time, QString(letter), false, deliver);
    }
}
