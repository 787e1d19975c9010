#pragma once
// While it lives, every modal dialog that comes up (an option sheet, a
// prompt) is cancelled at once, so that a test that sets one off goes on.
#include <QApplication>
#include <QDialog>
#include <QTimer>

class ModalCanceller
{
public:
    ModalCanceller()
    {
        timer_.setInterval(0);
        QObject::connect(&timer_, &QTimer::timeout, [] {
            if (auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget()))
                dialog->reject();
        });
        timer_.start();
    }

private:
    QTimer timer_;
};
