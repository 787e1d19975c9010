#pragma once
// Shows the numbered alerts as QMessageBoxes: warning icon, the headline as
// text, the explanation as informative text, and the action, cancel and
// alternate buttons in the accept, reject and action roles, each answering
// to Alt with an underlined letter of its caption; Return presses the action
// button, or the cancel button of an alert whose default it is, and Escape
// the cancel button. An alert or message within a window has the window's
// document name as its title. Those of no window (the refusals of the files
// the program was started with, say) come one at a time, in the order they
// were raised.
#include "ui/controls/AlertPresenter.h"

#include <functional>
#include <memory>

class QAbstractButton;
class QMessageBox;

class MessageBoxAlertPresenter : public AlertPresenter
{
public:
    void ShowMessage(const std::string& text) override;

    // The dialog ShowAlert opens, before it is shown: window-modal on window,
    // application-modal without one.
    static std::unique_ptr<QMessageBox> BuildDialog(const MAlertTexts::AlertText& alert,
                                                    QWidget* window);
    // The box ShowMessage shows; within a window, the box ShowWindowMessage
    // opens, modal within it and titled with its document.
    static std::unique_ptr<QMessageBox> BuildMessageBox(const std::string& text,
                                                        QWidget* window = nullptr);
    // Which of the alert's buttons a button of a built dialog is.
    static AlertButton ButtonOf(const QMessageBox& dialog, QAbstractButton* button);

protected:
    void PresentAlert(const MAlertTexts::AlertText& alert, QWidget* window,
                      AlertAnswer answered) override;
    AlertButton PresentApplicationModal(const MAlertTexts::AlertText& alert,
                                        QWidget* window) override;
    void PresentMessage(const std::string& text, QWidget* window,
                        std::function<void()> dismissed) override;

private:
    // Shows a box: handed what to run once it is answered, so that the next
    // box of no window may come.
    using Turn = std::function<void(std::function<void()> next)>;
    // A box within a window at once; a box of no window once those raised
    // before it are answered.
    static void InTurn(QWidget* window, Turn show);
    // `next`, to run once: when the box is answered (the call returned), or
    // when it goes without an answer.
    static std::function<void()> OnceGone(QMessageBox& box, std::function<void()> next);
    // Shows a built box without waiting for it (window-modal with open(),
    // application-modal without a window) and runs `answered` once it is
    // answered, then deletes it.
    static void Open(QMessageBox& dialog, QWidget* window, std::function<void()> answered);
};
