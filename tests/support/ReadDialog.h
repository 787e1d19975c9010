#pragma once
// A person reads a question before answering it: a dialog takes no key in
// its first moment on screen (DialogAnswer::Readable). A test that answers
// a dialog with the keyboard waits with this until it takes keys.
#include "ui/controls/DialogAnswer.h"

#include <QDialog>
#include <QPointer>
#include <QTest>

// True once the dialog takes keys; false when it went away first.
inline bool WaitUntilReadable(QDialog* dialog)
{
    const QPointer<QDialog> shown(dialog);
    return QTest::qWaitFor([&shown] { return !shown || DialogAnswer::Readable(*shown); }) && shown;
}
