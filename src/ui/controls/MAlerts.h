#pragma once
// The numbered alerts of the system, one function per kind. The Ask
// functions answer the button pressed: 1 action, 2 cancel, 3 alternate,
// 0 none of them, and -1 when the number is not handled (a plain message box
// then said so). Every call returns at once, the alert still up; an Ask
// function hands its answer on the moment it is given (AskPrintAlert alone,
// asked while printing holds every window, returns it).
#include "ui/controls/AlertPresenter.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

class QWidget;

namespace MAlerts {

void ShowCalcAlert(std::int32_t number, std::int32_t value);
void ShowCurrenciesAlert(std::int32_t number, std::int32_t errorNumber);
void ShowHelpAlert(std::int32_t number);
void ShowHelpAlert(std::int32_t number, std::int32_t systemErrorCode);
void ShowPrefsAlert(std::int32_t number, const std::string& resourceType,
                    std::int32_t resourceNumber);
void ShowPrefsAlert(std::int32_t number);
void ShowFileAlert(std::int32_t number);
// Application-modal, as the print dialogs are; the window waits meanwhile.
std::int32_t AskPrintAlert(std::int32_t number, QWidget* window);
// Modal within window.
void ShowPrintAlert(std::int32_t number, QWidget* window);
// Print alert 3 naming why the job failed, and the PDF file it wrote if it
// wrote one; modal within window.
void ShowPrintFailed(const std::string& reason, QWidget* window,
                     const std::optional<std::string>& pdfFileName = std::nullopt);
void AskLeaseAlert(std::int32_t number, const std::string& text, std::int32_t count,
                   QWidget* window, std::function<void(std::int32_t)> then);
void ShowLeaseAlert(std::int32_t number, QWidget* window);

// The alert or message within the window holding `window`, titled with its
// document, shown from the event loop once nothing else of that window waits
// on the user: a window shows one alert at a time, so what its activation
// has to say comes after the alert that is up, whichever way it arose.
// Nothing shows once the window is gone. The presenter in place then shows
// it.
void PostAlert(const MAlertTexts::AlertText& alert, QWidget* window);
void PostMessage(const std::string& text, QWidget* window);

// The presenter every alert goes through: message boxes unless replaced.
AlertPresenter& Presenter();
// Replaces the presenter (null restores the message boxes) and returns the
// one it replaced, or null for the message boxes. The caller keeps ownership.
AlertPresenter* SetPresenter(AlertPresenter* presenter);

// Puts a presenter in place for its own lifetime.
class ScopedPresenter
{
public:
    explicit ScopedPresenter(AlertPresenter& presenter) : previous_(SetPresenter(&presenter)) {}
    ~ScopedPresenter() { SetPresenter(previous_); }
    ScopedPresenter(const ScopedPresenter&) = delete;
    ScopedPresenter& operator=(const ScopedPresenter&) = delete;

private:
    AlertPresenter* previous_;
};

} // namespace MAlerts
