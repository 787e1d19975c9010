#include "ui/controls/DialogAnswer.h"

#include "ui/controls/EditableText.h"
#include "ui/controls/HeldKeys.h"
#include "ui/controls/KeyRoute.h"

#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QEvent>
#include <QKeyEvent>
#include <QMessageBox>
#include <QPointer>
#include <QWindow>

#include <memory>
#include <set>
#include <utility>

namespace DialogAnswer {
namespace {

constexpr const char* kGuardName = "kestraneWaitsToBeRead";

// Notes the keys that reach a window without passing the window system
// (sent by the program itself), and forgets the keys down when another
// program takes the keyboard.
class KeysDown : public QObject
{
public:
    static void Watch()
    {
        static QPointer<KeysDown> installed;
        if (installed || qApp == nullptr)
            return;
        KeyRoute::Install();
        installed = new KeysDown(qApp); // owned by the application
        qApp->installEventFilter(installed);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::KeyPress || event->type() == QEvent::KeyRelease)
            HeldKeys::Note(static_cast<const QKeyEvent&>(*event));
        if (event->type() == QEvent::ApplicationStateChange &&
            QGuiApplication::applicationState() != Qt::ApplicationActive)
            HeldKeys::ForgetDown();
        return QObject::eventFilter(watched, event);
    }

private:
    using QObject::QObject;
};

// A key typed into a text field adds to it; every other key answers the
// dialog or presses something in it: Return, Enter and Escape, Space or an
// arrow on a button, a letter that is a button's mnemonic, and any key with
// Ctrl, Alt or Meta (a shortcut). `receiver` is the widget the key reaches.
bool AnswersOrActs(const QObject* receiver, const QKeyEvent& key)
{
    if (key.modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))
        return true;
    switch (key.key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Escape:
        return true;
    default:
        break;
    }
    return !IsEditableText(receiver);
}

// What the user writes into a field, whenever it comes: a letter, a digit,
// or the key that takes one away.
bool Writes(const QKeyEvent& key)
{
    if (key.key() == Qt::Key_Backspace || key.key() == Qt::Key_Delete)
        return true;
    const QString text = key.text();
    return text.size() == 1 && text.front().isLetterOrNumber();
}

// The command the user gave that runs now, and whether a dialog has come up
// in it yet.
bool gCommandRuns = false;
bool gCommandAsked = false;

// Drops the keys that reach a dialog before it can have been read, and the
// held keys. It watches the whole application: the window system hands a key
// to the dialog's window, which hands it on to the control that has the
// keyboard, and a shortcut is matched before any control sees the key. At
// every stage the key is judged by the widget it will reach.
class ReadingGuard : public QObject
{
public:
    ReadingGuard(QDialog& dialog, int moment, bool handTo)
        : QObject(&dialog), dialog_(dialog), moment_(moment), handTo_(handTo)
    {
        setObjectName(QLatin1String(kGuardName));
        qApp->installEventFilter(this);
        if (dialog.isVisible())
            OnScreen();
    }

    bool Readable() const { return shown_.isValid() && shown_.elapsed() >= moment_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        switch (event->type()) {
        case QEvent::Show:
            if (watched == &dialog_) {
                OnScreen();
                exposed_ = false;
                // What the user types from now on is the dialog's, even
                // before the window system gives it the keyboard.
                if (handTo_ && dialog_.windowHandle() != nullptr)
                    KeyRoute::HandTo(*dialog_.windowHandle());
            }
            break;
        case QEvent::Expose:
            // The dialog is on screen only once its window is drawn, which
            // may come a while after it was shown: the time to read it
            // starts then.
            if (!exposed_ && watched == dialog_.windowHandle() && dialog_.isVisible() &&
                dialog_.windowHandle()->isExposed()) {
                exposed_ = true;
                OnScreen();
            }
            break;
        case QEvent::KeyPress:
        case QEvent::KeyRelease:
        case QEvent::ShortcutOverride:
            HeldKeys::Note(static_cast<const QKeyEvent&>(*event));
            if (Drops(watched, static_cast<QKeyEvent&>(*event)))
                return true;
            break;
        case QEvent::Shortcut:
            if (!Readable() && IsDialogs(watched))
                return true;
            break;
        default:
            break;
        }
        return QObject::eventFilter(watched, event);
    }

private:
    // The time to read it starts now; a key down now was pressed for
    // something else.
    void OnScreen()
    {
        shown_.start();
        const std::set<int>& down = HeldKeys::Down();
        held_.insert(down.begin(), down.end());
        before_.insert(down.begin(), down.end());
    }

    // Judged alike at every stage a key passes, so that the first stage
    // decides: what one stage lets through, the next lets through too.
    bool Drops(const QObject* watched, QKeyEvent& key)
    {
        const int code = HeldKeys::KeyOf(key);
        // A key held is let go wherever it goes. A press that repeats a held
        // key, flagged or not, is that key still held; any other press is a
        // new one (its key was let go where the program did not see it).
        bool letGo = false;
        bool fromBefore = before_.count(code) > 0;
        if (!key.isAutoRepeat()) {
            if (key.type() == QEvent::KeyRelease) {
                letGo = held_.erase(code) > 0;
            } else if (HeldKeys::Repeats(key)) {
                held_.insert(code);
            } else {
                held_.erase(code);
                before_.erase(code);
                fromBefore = false;
            }
        }
        if (!IsDialogs(watched))
            return false;
        const QObject* receiver = Receiver(watched);
        const bool writes = !AnswersOrActs(receiver, key);
        const bool held = letGo || held_.count(code) > 0;
        // A letter, a digit, Backspace or Delete written into a field is the
        // user's: never dropped, nor its repeats (a held Backspace erases).
        // A key held down from before the dialog came (a question's
        // mnemonic, held through its answer) writes nothing here.
        if (writes && Writes(key) && !fromBefore)
            return false;
        if (key.type() == QEvent::ShortcutOverride) {
            // Taken by the dialog, so that no shortcut matches the key,
            // which is then judged as it reaches the dialog's control.
            if (!Readable() || held || key.isAutoRepeat()) {
                key.accept();
                return true;
            }
            return false;
        }
        if (held)
            return true;
        // A repeat answers nothing, and presses nothing; in a text field
        // it types.
        if (key.isAutoRepeat() && !writes)
            return true;
        return !Readable() && !writes;
    }

    bool IsDialogs(const QObject* watched) const
    {
        if (watched == dialog_.windowHandle())
            return true;
        const auto* widget = qobject_cast<const QWidget*>(watched);
        return widget != nullptr && widget->window() == &dialog_;
    }

    // The widget a key that reached `watched` goes to: from the dialog's
    // window, the control that has the keyboard in it.
    const QObject* Receiver(const QObject* watched) const
    {
        if (watched != dialog_.windowHandle())
            return watched;
        if (QWidget* grabber = QWidget::keyboardGrabber())
            return grabber;
        if (QWidget* popup = QApplication::activePopupWidget())
            return popup->focusWidget() != nullptr ? popup->focusWidget() : popup;
        QWidget* focused = dialog_.focusWidget();
        return focused != nullptr ? focused : &dialog_;
    }

    QDialog& dialog_;
    const int moment_;
    const bool handTo_;
    QElapsedTimer shown_;
    bool exposed_ = false;
    // Keys held: down as the dialog came on screen, or pressed again by a
    // repeat, until let go.
    std::set<int> held_;
    // Keys down as the dialog came on screen, until pressed anew: a
    // let-go may be half of a repeat.
    std::set<int> before_;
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
    if (GuardOf(dialog) != nullptr)
        return;
    KeysDown::Watch();
    // A question is the program's, never what the user asked for.
    const bool question = qobject_cast<const QMessageBox*>(&dialog) != nullptr;
    const bool asked = gCommandRuns && !std::exchange(gCommandAsked, true) && !question;
    // A question has nothing to type into: a key the user typed before it
    // came was meant for something else.
    new ReadingGuard(dialog, asked ? 0 : kReadMilliseconds, !question); // owned by the dialog
}

void DropsHeldKeys(QDialog& dialog)
{
    if (GuardOf(dialog) != nullptr)
        return;
    KeysDown::Watch();
    new ReadingGuard(dialog, 0, true); // owned by the dialog
}

bool Readable(const QDialog& dialog)
{
    const ReadingGuard* guard = GuardOf(dialog);
    return guard == nullptr || guard->Readable();
}

void WatchKeys()
{
    KeysDown::Watch();
}

UsersCommand::UsersCommand()
    : outer_(std::exchange(gCommandRuns, true)), outerAsked_(std::exchange(gCommandAsked, false))
{
    // The keys of the command itself are seen going down and up.
    KeysDown::Watch();
}

UsersCommand::~UsersCommand()
{
    gCommandRuns = outer_;
    gCommandAsked = outerAsked_;
}

} // namespace DialogAnswer
