/*
 * Presents alerts and messages while marking their window as waiting on the user. The public calls
 * manage that mark and leave the actual display to the virtual Present functions, so an
 * implementation must run the callback it is handed, or the mark stays for as long as the callback
 * is kept.
 */
#include "ui/controls/AlertPresenter.h"

#include "ui/controls/WaitingOnUser.h"

#include <memory>
#include <optional>
#include <utility>

namespace {

// Marks the window waiting on the user until the returned call runs: the
// dialog's answer ends the wait before anything acts on it.
std::function<void()> WaitUntilAnswered(QWidget* window)
{
    // Copies of the returned function share this one mark: the first call ends the wait, and
    // further calls do nothing.
    auto waiting = std::make_shared<std::optional<WaitingOnUser>>();
    waiting->emplace(window);
    return [waiting] { waiting->reset(); };
}

} // namespace

void AlertPresenter::ShowAlert(const MAlertTexts::AlertText& alert, QWidget* window,
                               AlertAnswer then)
{
    PresentAlert(
        alert, window,
        [answered = WaitUntilAnswered(window), then = std::move(then)](AlertButton button) {
            // The wait must end first, because the answer may close the window, which does not
            // close while it waits.
            answered();
            // Calling an empty std::function throws, and ShowAlert allows an alert without a
            // follow-up.
            if (then)
                then(button);
        });
}

AlertButton AlertPresenter::AskApplicationModal(const MAlertTexts::AlertText& alert,
                                                QWidget* window)
{
    // Lives until the function returns, so the window waits for exactly as long as the alert runs.
    const WaitingOnUser waiting(window);
    return PresentApplicationModal(alert, window);
}

void AlertPresenter::ShowWindowMessage(const std::string& text, QWidget* window)
{
    PresentMessage(text, window, WaitUntilAnswered(window));
}

void AlertPresenter::PresentMessage(const std::string& text, QWidget* /*window*/,
                                    std::function<void()> dismissed)
{
    ShowMessage(text);
    dismissed();
}
