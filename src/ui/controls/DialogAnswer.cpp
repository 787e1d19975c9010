#include "ui/controls/DialogAnswer.h"

#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QEvent>
#include <QWindow>

#include <memory>
#include <utility>

namespace DialogAnswer {
namespace {

constexpr const char* kGuardName = "kestraneWaitsToBeRead";

// Drops the keys that reach a dialog before it can have been read. It
// watches the whole application: a key goes to the dialog's focused
// control, and a shortcut is matched before any control sees the key.
class ReadingGuard : public QObject
{
public:
    explicit ReadingGuard(QDialog& dialog) : QObject(&dialog), dialog_(dialog)
    {
        setObjectName(QLatin1String(kGuardName));
        qApp->installEventFilter(this);
        if (dialog.isVisible())
            shown_.start();
    }

    bool Readable() const { return shown_.isValid() && shown_.elapsed() >= kReadMilliseconds; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        switch (event->type()) {
        case QEvent::Show:
            if (watched == &dialog_) {
                shown_.start();
                exposed_ = false;
            }
            break;
        case QEvent::Expose:
            // The dialog is on screen only once its window is drawn, which
            // may come a while after it was shown: the time to read it
            // starts then.
            if (!exposed_ && watched == dialog_.windowHandle() && dialog_.isVisible() &&
                dialog_.windowHandle()->isExposed()) {
                exposed_ = true;
                shown_.start();
            }
            break;
        case QEvent::KeyPress:
        case QEvent::KeyRelease:
        case QEvent::Shortcut:
            if (!Readable() && IsDialogs(watched))
                return true;
            break;
        case QEvent::ShortcutOverride:
            // Taken by the dialog, so that no shortcut matches the key,
            // which is then dropped as it reaches the dialog's control.
            if (!Readable() && IsDialogs(watched)) {
                event->accept();
                return true;
            }
            break;
        default:
            break;
        }
        return QObject::eventFilter(watched, event);
    }

private:
    bool IsDialogs(const QObject* watched) const
    {
        if (watched == dialog_.windowHandle())
            return true;
        const auto* widget = qobject_cast<const QWidget*>(watched);
        return widget != nullptr && widget->window() == &dialog_;
    }

    QDialog& dialog_;
    QElapsedTimer shown_;
    bool exposed_ = false;
};

const ReadingGuard* GuardOf(const QDialog& dialog)
{
    return static_cast<const ReadingGuard*>(
        dialog.findChild<QObject*>(QLatin1String(kGuardName), Qt::FindDirectChildrenOnly));
}

} // namespace

void OnFirst(QDialog& dialog, std::function<void(int)> answered)
{
    WaitsToBeRead(dialog);
    auto first = std::make_shared<bool>(true);
    QObject::connect(&dialog, &QDialog::finished, &dialog,
                     [&dialog, first, answered = std::move(answered)](int result) {
                         if (!std::exchange(*first, false))
                             return;
                         StopInput(dialog);
                         if (answered)
                             answered(result);
                     });
}

void StopInput(QDialog& dialog)
{
    // A disabled widget takes no key or mouse event, and its buttons'
    // shortcuts no longer match: whatever the window system still delivers
    // to the hidden dialog's focus widget is dropped.
    dialog.setEnabled(false);
}

void WaitsToBeRead(QDialog& dialog)
{
    if (GuardOf(dialog) == nullptr)
        new ReadingGuard(dialog); // owned by the dialog
}

bool Readable(const QDialog& dialog)
{
    const ReadingGuard* guard = GuardOf(dialog);
    return guard == nullptr || guard->Readable();
}

} // namespace DialogAnswer
