#include "ui/controls/DialogAnswer.h"

#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPointer>
#include <QTextEdit>
#include <QWindow>

#include <map>
#include <memory>
#include <set>
#include <utility>

namespace DialogAnswer {
namespace {

constexpr const char* kGuardName = "kestraneWaitsToBeRead";

// The most time between the let-go and the press of one repeat of a held key.
constexpr quint64 kRepeatPairMilliseconds = 1;

// The key an event is about: its code, or for a key without one its place
// on the keyboard.
int KeyOf(const QKeyEvent& key)
{
    if (key.key() != 0 && key.key() != Qt::Key_unknown)
        return key.key();
    return -static_cast<int>(key.nativeScanCode()) - 1;
}

// The keys down now, as far as the program has seen them press and let go.
// A repeat of a held key is no press, nor the let-go the window system
// sends with it.
class KeysDown : public QObject
{
public:
    static void Watch()
    {
        static QPointer<KeysDown> installed;
        if (installed || qApp == nullptr)
            return;
        installed = new KeysDown(qApp); // owned by the application
        qApp->installEventFilter(installed);
    }

    static const std::set<int>& Now() { return Keys(); }

    // Called by every filter that may drop a key, so that a key dropped
    // before this watch saw it still counts.
    static void Note(const QEvent& event)
    {
        if (event.type() != QEvent::KeyPress && event.type() != QEvent::KeyRelease)
            return;
        const auto& key = static_cast<const QKeyEvent&>(event);
        if (key.isAutoRepeat())
            return;
        if (key.type() == QEvent::KeyPress)
            Keys().insert(KeyOf(key));
        else
            Keys().erase(KeyOf(key));
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        Note(*event);
        // Keys let go while another program has the keyboard are never
        // seen: none counts as down any more.
        if (event->type() == QEvent::ApplicationStateChange &&
            QGuiApplication::applicationState() != Qt::ApplicationActive)
            Keys().clear();
        return QObject::eventFilter(watched, event);
    }

private:
    using QObject::QObject;

    static std::set<int>& Keys()
    {
        static std::set<int> keys;
        return keys;
    }
};

// A key typed into a text field adds to it; every other key answers the
// dialog or presses something in it: Return, Enter and Escape, Space or an
// arrow on a button, a letter that is a button's mnemonic, and any key with
// Ctrl, Alt or Meta (a shortcut).
bool AnswersOrActs(const QObject* watched, const QKeyEvent& key)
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
    if (const auto* line = qobject_cast<const QLineEdit*>(watched))
        return line->isReadOnly();
    if (const auto* text = qobject_cast<const QTextEdit*>(watched))
        return text->isReadOnly();
    if (const auto* plain = qobject_cast<const QPlainTextEdit*>(watched))
        return plain->isReadOnly();
    return true;
}

// The command the user gave that runs now, and whether a dialog has come up
// in it yet.
bool gCommandRuns = false;
bool gCommandAsked = false;

// Drops the keys that reach a dialog before it can have been read, and the
// held keys. It watches the whole application: a key goes to the dialog's
// focused control, and a shortcut is matched before any control sees the
// key.
class ReadingGuard : public QObject
{
public:
    ReadingGuard(QDialog& dialog, int moment) : QObject(&dialog), dialog_(dialog), moment_(moment)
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
            KeysDown::Note(*event);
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
        const std::set<int>& down = KeysDown::Now();
        heldFromBefore_.insert(down.begin(), down.end());
    }

    bool Drops(const QObject* watched, QKeyEvent& key)
    {
        const int code = KeyOf(key);
        // A key held from before is let go wherever it goes. A press that is
        // no repeat is a new one: its key was let go where the program did
        // not see it (over a window that has gone).
        bool letGo = false;
        if (!key.isAutoRepeat()) {
            if (key.type() == QEvent::KeyRelease) {
                letGo = heldFromBefore_.erase(code) > 0;
                if (letGo)
                    letGoAt_[code] = key.timestamp();
            } else if (RepeatUnflagged(code, key)) {
                heldFromBefore_.insert(code);
            } else {
                heldFromBefore_.erase(code);
                if (key.type() == QEvent::KeyPress)
                    letGoAt_.erase(code);
            }
        }
        if (!IsDialogs(watched))
            return false;
        const bool held = letGo || heldFromBefore_.count(code) > 0 || key.isAutoRepeat();
        if (key.type() == QEvent::ShortcutOverride) {
            // Taken by the dialog, so that no shortcut matches the key,
            // which is then judged as it reaches the dialog's control.
            if (!Readable() || held) {
                key.accept();
                return true;
            }
            return false;
        }
        if (letGo || heldFromBefore_.count(code) > 0)
            return true;
        // A repeat answers nothing, and presses nothing; in a text field
        // it types, as held Backspace erases.
        if (key.isAutoRepeat() && AnswersOrActs(watched, key))
            return true;
        return !Readable() && AnswersOrActs(watched, key);
    }

    // The window system repeats a held key as a let-go and a press that
    // carry the same time. On a busy machine the two can reach the program
    // apart, and then neither is flagged as a repeat: a press at the very
    // moment its key was let go is that repeat, never a new press, which a
    // hand cannot make within a millisecond. Events without a time (made by
    // the program itself) are taken as they are flagged.
    bool RepeatUnflagged(int code, const QKeyEvent& key) const
    {
        const auto it = letGoAt_.find(code);
        return it != letGoAt_.end() && key.timestamp() != 0 &&
            key.timestamp() - it->second <= kRepeatPairMilliseconds;
    }

    bool IsDialogs(const QObject* watched) const
    {
        if (watched == dialog_.windowHandle())
            return true;
        const auto* widget = qobject_cast<const QWidget*>(watched);
        return widget != nullptr && widget->window() == &dialog_;
    }

    QDialog& dialog_;
    const int moment_;
    QElapsedTimer shown_;
    bool exposed_ = false;
    std::set<int> heldFromBefore_;
    std::map<int, quint64> letGoAt_; // when a key held from before was let go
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
    const bool asked = gCommandRuns && !std::exchange(gCommandAsked, true) &&
        qobject_cast<const QMessageBox*>(&dialog) == nullptr;
    new ReadingGuard(dialog, asked ? 0 : kReadMilliseconds); // owned by the dialog
}

void DropsHeldKeys(QDialog& dialog)
{
    if (GuardOf(dialog) != nullptr)
        return;
    KeysDown::Watch();
    new ReadingGuard(dialog, 0); // owned by the dialog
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
