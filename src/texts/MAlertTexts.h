#pragma once
// The texts and buttons of the numbered alerts, by kind and number. Plain
// C++: MAlerts shows what these functions describe. Line ends inside the
// texts are carriage returns.
#include <cstdint>
#include <optional>
#include <string>
#include <variant>

namespace MAlertTexts {

// One alert dialog: always the caution icon and no title.
struct AlertText
{
    std::string message;     // the headline
    std::string explanation; // the body
    // The action button is always shown; nullopt keeps the platform's caption.
    std::optional<std::string> actionCaption;
    // The cancel and alternate buttons are shown only with a caption.
    std::optional<std::string> cancelCaption;
    std::optional<std::string> alternateCaption;
    // Return presses the action button, unless the cancel button is the
    // default: a question whose action destroys what a user keeps has the
    // answer that does nothing as its default, so that neither Return nor
    // Escape can destroy it.
    bool cancelIsDefault = false;

    bool operator==(const AlertText&) const = default;
};

// A number the function does not handle: a plain message box says so.
struct UnhandledAlert
{
    std::string text;

    bool operator==(const UnhandledAlert&) const = default;
};

using NumberedAlert = std::variant<AlertText, UnhandledAlert>;

NumberedAlert ShowCalcAlert(std::int32_t number, std::int32_t value);
NumberedAlert ShowCurrenciesAlert(std::int32_t number, std::int32_t errorNumber);
NumberedAlert ShowHelpAlert(std::int32_t number);
NumberedAlert ShowHelpAlert(std::int32_t number, std::int32_t systemErrorCode);
NumberedAlert ShowPrefsAlert(std::int32_t number, const std::string& resourceType,
                             std::int32_t resourceNumber);
NumberedAlert ShowPrefsAlert(std::int32_t number);
NumberedAlert ShowFileAlert(std::int32_t number);
NumberedAlert AskPrintAlert(std::int32_t number);
NumberedAlert ShowPrintAlert(std::int32_t number);
// Print alert 3 with the reason the job failed, the system's or the PDF
// writer's own, after the sentence; none gives alert 3 as it stands. A job
// that wrote a PDF file names the file, as a failed export names its file:
// "Unable to print the document to the file report.pdf: No space left on
// device."
AlertText PrintFailedAlert(const std::string& reason,
                           const std::optional<std::string>& pdfFileName = std::nullopt);
// The print dialog's PDF file refused before anything was drawn, with the
// reason, which names it ("p.pdf is not a regular file"); the dialog stays
// up for another file.
AlertText PdfFileRefusedAlert(const std::string& reason);
// text names the kind of extra payments (alert 1); count is the most
// payments of that kind the alert's sentence allows.
NumberedAlert AskLeaseAlert(std::int32_t number, const std::string& text, std::int32_t count);
NumberedAlert ShowLeaseAlert(std::int32_t number);

} // namespace MAlertTexts
