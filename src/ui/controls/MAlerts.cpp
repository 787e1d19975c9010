/*
 * Brings numbered alerts to the presenter in place and turns the button pressed back into a
 * number. The Show functions and AskLeaseAlert go through Present, which sorts out unhandled
 * numbers; AskPrintAlert does that sorting itself because it returns its answer. PostAlert and
 * PostMessage hold their text back until the window is free. The presenter is looked up through
 * gPresenter each time something is shown, so a replacement takes effect from the next alert on.
 */
#include "ui/controls/MAlerts.h"

#include "ui/controls/MessageBoxAlertPresenter.h"
#include "ui/controls/WaitingOnUser.h"

#include <QPointer>

#include <utility>
#include <variant>

namespace MAlerts {
namespace {

// Null stands for the message boxes. The pointer is not owned, so a presenter must be taken out
// with SetPresenter before it is destroyed.
AlertPresenter* gPresenter = nullptr;

// The number an Ask function answers for a button.
std::int32_t Number(AlertButton button)
{
    switch (button) {
    case AlertButton::Action:
        return 1;
    case AlertButton::Cancel:
        return 2;
    case AlertButton::Alternate:
        return 3;
    case AlertButton::None:
        break;
    }
    return 0;
}

void Present(const MAlertTexts::NumberedAlert& alert, QWidget* window,
             std::function<void(std::int32_t)> then = {})
{
    // An unhandled number still gets its answer: `then` is called with -1 before Present returns,
    // so callers must be ready for it to run inside their own call.
    if (const auto* unhandled = std::get_if<MAlertTexts::UnhandledAlert>(&alert)) {
        Presenter().ShowMessage(unhandled->text);
        if (then)
            then(-1);
        return;
    }
    AlertAnswer answer;
    // Without `then` the answer stays empty, and a presenter has to check it before calling it.
    if (then)
        answer = [then = std::move(then)](AlertButton button) { then(Number(button)); };
    Presenter().ShowAlert(std::get<MAlertTexts::AlertText>(alert), window, std::move(answer));
}

} // namespace

AlertPresenter& Presenter()
{
    // Built on the first call, even if another presenter is in place by then, and kept until the
    // program ends.
    static MessageBoxAlertPresenter messageBoxes;
    return gPresenter != nullptr ? *gPresenter : messageBoxes;
}

AlertPresenter* SetPresenter(AlertPresenter* presenter)
{
    // Handing back the previous presenter lets replacements nest, provided they are undone in
    // reverse order, as ScopedPresenter does by scope.
    AlertPresenter* previous = gPresenter;
    gPresenter = presenter;
    return previous;
}

void ShowCalcAlert(std::int32_t number, std::int32_t value)
{
    Present(MAlertTexts::ShowCalcAlert(number, value), nullptr);
}

void ShowCurrenciesAlert(std::int32_t number, std::int32_t errorNumber)
{
    Present(MAlertTexts::ShowCurrenciesAlert(number, errorNumber), nullptr);
}

void ShowHelpAlert(std::int32_t number)
{
    Present(MAlertTexts::ShowHelpAlert(number), nullptr);
}

void ShowHelpAlert(std::int32_t number, std::int32_t systemErrorCode)
{
    Present(MAlertTexts::ShowHelpAlert(number, systemErrorCode), nullptr);
}

void ShowPrefsAlert(std::int32_t number, const std::string& resourceType,
                    std::int32_t resourceNumber)
{
    Present(MAlertTexts::ShowPrefsAlert(number, resourceType, resourceNumber), nullptr);
}

void ShowPrefsAlert(std::int32_t number)
{
    Present(MAlertTexts::ShowPrefsAlert(number), nullptr);
}

void ShowFileAlert(std::int32_t number)
{
    Present(MAlertTexts::ShowFileAlert(number), nullptr);
}

std::int32_t AskPrintAlert(std::int32_t number, QWidget* window)
{
    const MAlertTexts::NumberedAlert alert = MAlertTexts::AskPrintAlert(number);
    // The unhandled case is split off first, since std::get on the other alternative would throw.
    if (const auto* unhandled = std::get_if<MAlertTexts::UnhandledAlert>(&alert)) {
        Presenter().ShowMessage(unhandled->text);
        return -1;
    }
    return Number(Presenter().AskApplicationModal(std::get<MAlertTexts::AlertText>(alert), window));
}

void ShowPrintAlert(std::int32_t number, QWidget* window)
{
    Present(MAlertTexts::ShowPrintAlert(number), window);
}

void ShowPrintFailed(const std::string& reason, QWidget* window,
                     const std::optional<std::string>& pdfFileName)
{
    Present(MAlertTexts::PrintFailedAlert(reason, pdfFileName), window);
}

void AskLeaseAlert(std::int32_t number, const std::string& text, std::int32_t count,
                   QWidget* window, std::function<void(std::int32_t)> then)
{
    Present(MAlertTexts::AskLeaseAlert(number, text, count), window, std::move(then));
}

void ShowLeaseAlert(std::int32_t number, QWidget* window)
{
    Present(MAlertTexts::ShowLeaseAlert(number), window);
}

void PostAlert(const MAlertTexts::AlertText& alert, QWidget* window)
{
    // The alert is copied because the wait can outlast the caller's own. The QPointer turns null
    // if the window is destroyed meanwhile, and nothing is shown then.
    WaitingOnUser::WhenFree(window, [alert, shownIn = QPointer<QWidget>(window)] {
        if (shownIn)
            Presenter().ShowAlert(alert, shownIn);
    });
}

void PostMessage(const std::string& text, QWidget* window)
{
    // Text and window are held as in PostAlert; a null window shows nothing either.
    WaitingOnUser::WhenFree(window, [text, shownIn = QPointer<QWidget>(window)] {
        if (shownIn)
            Presenter().ShowWindowMessage(text, shownIn);
    });
}

} // namespace MAlerts
