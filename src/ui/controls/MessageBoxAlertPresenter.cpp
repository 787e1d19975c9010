#include "ui/controls/MessageBoxAlertPresenter.h"

#include "ui/controls/DialogAnswer.h"
#include "ui/controls/ModalInFront.h"
#include "ui/controls/ScreenText.h"
#include "ui/controls/WaitingOnUser.h"
#include "ui/controls/WindowTitle.h"

#include <QAbstractButton>
#include <QKeyEvent>
#include <QKeySequence>
#include <QLabel>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>

#include <deque>
#include <memory>
#include <utility>

namespace {

using ScreenText::Shown;

// The caption with the first of its letters that no other button of the
// dialog has taken marked as its mnemonic, so that Alt with that letter
// presses the button; an "&" of the caption itself stays a plain character.
QString WithMnemonic(const QString& caption, QString& taken)
{
    QString marked;
    bool placed = false;
    for (const QChar c : caption) {
        if (!placed && c.isLetter() && !taken.contains(c.toLower())) {
            taken += c.toLower();
            marked += QLatin1Char('&');
            placed = true;
        }
        marked += c;
        if (c == QLatin1Char('&'))
            marked += QLatin1Char('&');
    }
    return marked;
}

// QMessageBox presses a button when its underlined letter is typed alone, so
// a letter typed just as the save prompt comes up could throw the changes
// away. Only Alt with the letter answers (the button's own shortcut); the
// letter alone is dropped. Return, Enter and Escape carry on as before.
class BareMnemonicFilter : public QObject
{
public:
    explicit BareMnemonicFilter(QMessageBox& dialog) : QObject(&dialog), dialog_(dialog) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::KeyPress && IsBareMnemonic(*static_cast<QKeyEvent*>(event)))
            return true;
        return QObject::eventFilter(watched, event);
    }

private:
    bool IsBareMnemonic(const QKeyEvent& key) const
    {
        if (key.modifiers() & (Qt::AltModifier | Qt::ControlModifier | Qt::MetaModifier))
            return false;
        for (const QAbstractButton* button : dialog_.buttons()) {
            const QKeySequence shortcut = button->shortcut();
            if (!shortcut.isEmpty() && shortcut[0].key() == key.key())
                return true;
        }
        return false;
    }

    QMessageBox& dialog_;
};

// Every text of the box (the message and the explanation, which names files
// and carries what the update server and the system said) is shown as the
// characters it is: the box's own text format reaches its message only.
void ShowsPlainText(QMessageBox& box)
{
    box.setTextFormat(Qt::PlainText);
    for (QLabel* label : box.findChildren<QLabel*>())
        ScreenText::ShowsPlain(*label);
}

// Modal within the window, titled with its document: Quit asks about one
// changed document after another, and each prompt says which. Without a
// window the box is application-modal.
void WithinWindow(QMessageBox& box, const QWidget* window)
{
    box.setWindowModality(window != nullptr ? Qt::WindowModal : Qt::ApplicationModal);
    if (window != nullptr)
        box.setWindowTitle(WindowTitle::Name(window->window()->windowTitle()));
}

// The window an answered alert was about has the keyboard again, whether or
// not the window system hands it back: its next alert, or the user's typing,
// goes there.
void GiveBackTheKeyboard(QWidget* window)
{
    if (window != nullptr && window->isVisible())
        window->window()->activateWindow();
}

} // namespace

std::unique_ptr<QMessageBox>
MessageBoxAlertPresenter::BuildDialog(const MAlertTexts::AlertText& alert, QWidget* window)
{
    auto dialog = std::make_unique<QMessageBox>(window);
    dialog->setIcon(QMessageBox::Warning);
    dialog->setText(Shown(alert.message));
    dialog->setInformativeText(Shown(alert.explanation));
    ShowsPlainText(*dialog);
    WithinWindow(*dialog, window);

    QString taken;
    QPushButton* action = alert.actionCaption
        ? dialog->addButton(WithMnemonic(Shown(*alert.actionCaption), taken),
                            QMessageBox::AcceptRole)
        : dialog->addButton(QMessageBox::Ok);
    QPushButton* cancel = nullptr;
    if (alert.cancelCaption) {
        cancel = dialog->addButton(WithMnemonic(Shown(*alert.cancelCaption), taken),
                                   QMessageBox::RejectRole);
        dialog->setEscapeButton(cancel);
    }
    if (alert.alternateCaption)
        dialog->addButton(WithMnemonic(Shown(*alert.alternateCaption), taken),
                          QMessageBox::ActionRole);
    dialog->setDefaultButton(alert.cancelIsDefault && cancel != nullptr ? cancel : action);
    dialog->installEventFilter(new BareMnemonicFilter(*dialog));
    return dialog;
}

std::unique_ptr<QMessageBox> MessageBoxAlertPresenter::BuildMessageBox(const std::string& text,
                                                                       QWidget* window)
{
    auto box = std::make_unique<QMessageBox>(window);
    box->setIcon(QMessageBox::NoIcon);
    box->setText(Shown(text));
    box->setStandardButtons(QMessageBox::Ok);
    ShowsPlainText(*box);
    // What a message names (an address to open by hand, a file) can be
    // selected and copied.
    box->setTextInteractionFlags(Qt::TextSelectableByMouse);
    WithinWindow(*box, window);
    return box;
}

AlertButton MessageBoxAlertPresenter::ButtonOf(const QMessageBox& dialog, QAbstractButton* button)
{
    if (button == nullptr)
        return AlertButton::None;
    switch (dialog.buttonRole(button)) {
    case QMessageBox::AcceptRole:
        return AlertButton::Action;
    case QMessageBox::RejectRole:
        return AlertButton::Cancel;
    case QMessageBox::ActionRole:
        return AlertButton::Alternate;
    default:
        return AlertButton::None;
    }
}

void MessageBoxAlertPresenter::PresentAlert(const MAlertTexts::AlertText& alert, QWidget* window,
                                            AlertAnswer answered)
{
    InTurn(window, [alert, window = QPointer<QWidget>(window),
                    answered = std::move(answered)](std::function<void()> next) {
        QMessageBox* dialog = BuildDialog(alert, window).release();
        const std::function<void()> done = OnceGone(*dialog, std::move(next));
        Open(*dialog, window, [dialog, answered, done] {
            answered(ButtonOf(*dialog, dialog->clickedButton()));
            done();
        });
    });
}

AlertButton MessageBoxAlertPresenter::PresentApplicationModal(const MAlertTexts::AlertText& alert,
                                                              QWidget* window)
{
    const auto dialog = BuildDialog(alert, window);
    // Printing holds every window already; so does its alert.
    dialog->setWindowModality(Qt::ApplicationModal);
    // It comes up after the print dialog's answer: a key typed with that
    // answer is not this one's.
    DialogAnswer::WaitsToBeRead(*dialog);
    dialog->exec();
    const AlertButton button = ButtonOf(*dialog, dialog->clickedButton());
    GiveBackTheKeyboard(window);
    return button;
}

void MessageBoxAlertPresenter::ShowMessage(const std::string& text)
{
    PresentMessage(text, nullptr, [] {});
}

void MessageBoxAlertPresenter::PresentMessage(const std::string& text, QWidget* window,
                                              std::function<void()> dismissed)
{
    InTurn(window, [text, window = QPointer<QWidget>(window),
                    dismissed = std::move(dismissed)](std::function<void()> next) {
        QMessageBox* box = BuildMessageBox(text, window).release();
        const std::function<void()> done = OnceGone(*box, std::move(next));
        Open(*box, window, [dismissed, done] {
            dismissed();
            done();
        });
    });
}

std::function<void()> MessageBoxAlertPresenter::OnceGone(QMessageBox& box,
                                                         std::function<void()> next)
{
    auto pending = std::make_shared<std::function<void()>>(std::move(next));
    const auto once = [pending] {
        if (*pending)
            std::exchange(*pending, nullptr)();
    };
    QObject::connect(&box, &QObject::destroyed, once);
    return once;
}

void MessageBoxAlertPresenter::InTurn(QWidget* window, Turn show)
{
    if (window != nullptr) {
        show([] {});
        return;
    }
    // What waits holds its texts and answers only, no dialog: a box is made
    // when its turn comes.
    static std::deque<Turn> waiting;
    static bool showing = false;
    // The next comes up at once, once the answer to the one before has been
    // acted on: the program, which ends when its last window closes with no
    // box up, never finds a moment with none.
    static const std::function<void()> next = [] {
        if (waiting.empty()) {
            showing = false;
            return;
        }
        Turn turn = std::move(waiting.front());
        waiting.pop_front();
        turn(next);
    };
    if (showing) {
        waiting.push_back(std::move(show));
        return;
    }
    showing = true;
    show(next);
}

void MessageBoxAlertPresenter::Open(QMessageBox& dialog, QWidget* window,
                                    std::function<void()> answered)
{
    // A box of no window holds every window: it stays where the user looks.
    if (window == nullptr)
        ModalInFront::Keep(dialog);
    WaitingOnUser::Open(
        dialog,
        [window = QPointer<QWidget>(window), answered = std::move(answered)](int /*result*/) {
            GiveBackTheKeyboard(window);
            answered();
        });
}
