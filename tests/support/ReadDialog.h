#pragma once
// A person reads a question before answering it: a dialog takes no key in
// its first moment on screen (DialogAnswer::Readable). A test that answers
// a dialog with the keyboard waits with this until it takes keys.
#include "ui/controls/DialogAnswer.h"

#include <QApplication>
#include <QDialog>
#include <QPointer>
#include <QTest>

#include <functional>

// True once the dialog takes keys; false when it went away first.
inline bool WaitUntilReadable(QDialog* dialog)
{
    const QPointer<QDialog> shown(dialog);
    return QTest::qWaitFor([&shown] { return !shown || DialogAnswer::Readable(*shown); }) && shown;
}

// A key held down, as the window system sends it: after its press, repeats
// (a release and a press flagged as repeats) every `every` milliseconds for
// `repeats` times, each to what has the keyboard then, then its release.
// The press itself is the caller's.
inline void HoldDown(Qt::Key key, int repeats, int every)
{
    const QString text = key == Qt::Key_Return ? QStringLiteral("\r") : QString();
    const auto target = [] {
        QWidget* focused = QApplication::focusWidget();
        return focused != nullptr ? focused : QApplication::activeWindow();
    };
    for (int i = 0; i < repeats; ++i) {
        QTest::qWait(every);
        if (QWidget* to = target()) {
            QTest::simulateEvent(to, false, key, Qt::NoModifier, text, true);
            QTest::simulateEvent(to, true, key, Qt::NoModifier, text, true);
        }
    }
    if (QWidget* to = target())
        QTest::simulateEvent(to, false, key, Qt::NoModifier, text, false);
}
