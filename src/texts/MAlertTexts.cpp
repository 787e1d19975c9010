/*
 * Turns an alert's kind and number into its texts and buttons, or into a note that the number is
 * not handled. Each numbered function knows only its own numbers and returns a NumberedAlert, so
 * the caller must check which alternative it holds. Numbers of one kind can be split over several
 * functions: lease alert 5 comes from ShowLeaseAlert, and AskLeaseAlert answers it with an
 * UnhandledAlert. The Ask functions describe alerts with a real choice, the Show functions notices
 * with a single button. Nothing is displayed or stored here.
 */
#include "texts/MAlertTexts.h"

#include "core/platform/SystemReason.h"
#include "texts/MStandardStrings.h"

#include <utility>

namespace MAlertTexts {
namespace {

// The prefix must end with a space, as the number follows it directly: "File alert " and 3 give
// "File alert 3 was not handled".
UnhandledAlert Unhandled(const char* prefix, std::int32_t number)
{
    return UnhandledAlert {prefix + std::to_string(number) + " was not handled"};
}

// Names the button "OK" outright, where other alerts here pass nullopt and leave the caption to
// the platform. Without cancel and alternate captions it is the only button.
AlertText ErrorWithOK(std::string explanation)
{
    return AlertText {"Error", std::move(explanation), MStandardStrings::sOK(), std::nullopt,
                      std::nullopt};
}

// The caller chooses both captions, since the cancel button often reads "Review" or similar. The
// alternate button stays hidden unless the caller sets its caption afterwards, as AskPrintAlert
// does.
AlertText Question(std::string message, std::string explanation, std::string action,
                   std::string cancel)
{
    return AlertText {std::move(message), std::move(explanation), std::move(action),
                      std::move(cancel), std::nullopt};
}

// The two alerts about too many extra payments share their sentences; what
// differs is the kind of payments they name.
std::string TooManyPayments(const std::string& kind, std::int32_t count)
{
    const std::string cr = MStandardStrings::sCR();
    std::string text = "Kestrane will need to change the total number of payments to accomodate "
                       "for the extra " +
        kind + " payments." + cr + cr +
        "If you do not want to change the total number of payments, ";
    // Zero gets its own sentence, so that the text does not read "no more than 0". With kind
    // "advance", a count of 0 gives "you can not specify any advance payments." and 3 gives "there
    // should be no more than 3 advance payments." A negative count would be printed as it is, so
    // callers pass zero or more.
    if (count == 0)
        text += "you can not specify any " + kind + " payments.";
    else
        text += "there should be no more than " + std::to_string(count) + " " + kind + " payments.";
    // The text ends in a blank line on purpose of layout only; comparisons of the whole text must
    // include the two closing carriage returns.
    return text + cr + cr + "What would you like to do?" + cr + cr;
}

// The statement brings its own end mark, as the question follows after a blank line and nothing is
// added between them.
std::string AreYouSure(const std::string& statement)
{
    const std::string cr = MStandardStrings::sCR();
    return statement + cr + cr + "Are you sure you want to do this?";
}

} // namespace

NumberedAlert ShowCalcAlert(std::int32_t number, std::int32_t value)
{
    if (number == 1)
        return ErrorWithOK("Invalid compounding type! Value: " + std::to_string(value));
    return Unhandled("Calc alert ", number);
}

NumberedAlert ShowCurrenciesAlert(std::int32_t number, std::int32_t errorNumber)
{
    // The action caption is nullopt, which still shows the button, but with the platform's own
    // wording.
    if (number == 1)
        return AlertText {"A connection error occurrred",
                          "Error Number: " + std::to_string(errorNumber), std::nullopt,
                          std::nullopt, std::nullopt};
    return Unhandled("Currencies alert ", number);
}

// Handles only number 3. Number 2 needs a system error code and is answered by the other overload,
// so the argument count decides which numbers are known.
NumberedAlert ShowHelpAlert(std::int32_t number)
{
    if (number == 3)
        return ErrorWithOK("Help was not successfully registered.");
    return Unhandled("Help alert ", number);
}

// Number 3 is unhandled here even though the overload without an error code knows it.
NumberedAlert ShowHelpAlert(std::int32_t number, std::int32_t systemErrorCode)
{
    if (number == 2)
        return ErrorWithOK("Help was not successfully registered." + MStandardStrings::sCR() +
                           "(OS error " + std::to_string(systemErrorCode) + ").");
    return Unhandled("Help alert ", number);
}

// The type and ID are used by alert 1 alone; alert 2 has nothing to fill in and belongs to the
// other overload.
NumberedAlert ShowPrefsAlert(std::int32_t number, const std::string& resourceType,
                             std::int32_t resourceNumber)
{
    if (number == 1)
        return ErrorWithOK("Error reading preferences. Type :" + resourceType +
                           " ID: " + std::to_string(resourceNumber));
    return Unhandled("Prefs alert ", number);
}

NumberedAlert ShowPrefsAlert(std::int32_t number)
{
    if (number == 2)
        return ErrorWithOK(
            "The preferences are from a different version, only compatible values will be used.");
    return Unhandled("Prefs alert ", number);
}

NumberedAlert ShowFileAlert(std::int32_t number)
{
    const std::string cr = MStandardStrings::sCR();
    // Number 3 has no case between 2 and 4, so it falls to the default and is reported as "File
    // alert 3 was not handled".
    switch (number) {
    case 0:
        return ErrorWithOK("Unable to open the document." + cr + cr +
                           "The file you are trying to open may have been created by a newer "
                           "version of Kestrane.");
    case 1:
        return ErrorWithOK("Unable to create a new window.");
    case 2:
        return ErrorWithOK("Unable to display the open file dialog.");
    case 4:
        return ErrorWithOK("Error writing to unknown file.");
    default:
        return Unhandled("File alert ", number);
    }
}

NumberedAlert AskPrintAlert(std::int32_t number)
{
    if (number == 1) {
        const std::string cr = MStandardStrings::sCR();
        AlertText alert = Question("Caution",
                                   "The text will not fit on the page!" + cr +
                                       "Do you want to print anyway?" + cr,
                                   MStandardStrings::sOK(), MStandardStrings::sCancel());
        // The third button is added to the finished question, making this an alert with three
        // answers: the caller has to handle Alternate as well as Action and Cancel.
        alert.alternateCaption = "Page Setup...";
        return alert;
    }
    return Unhandled("Print alert ", number);
}

NumberedAlert ShowPrintAlert(std::int32_t number)
{
    if (number == 2)
        return AlertText {"Error",
                          "Sorry, the text still won't fit. Please try again with a different page "
                          "setup.",
                          std::nullopt, std::nullopt, std::nullopt};
    // An empty reason and no PDF name give the general sentence, so alert 3 and a failure with a
    // known reason share one wording.
    if (number == 3)
        return PrintFailedAlert({});
    return Unhandled("Print alert ", number);
}

// The printer or the PDF file refused the job: nothing counts as printed.
AlertText PrintFailedAlert(const std::string& reason, const std::optional<std::string>& pdfFileName)
{
    // Only a missing name selects the general sentence. A name that is present but empty would
    // still give "to the file", so callers without a PDF file pass nullopt.
    const std::string failed = pdfFileName
        ? "Unable to print the document to the file " + *pdfFileName
        : std::string("Unable to print the document");
    // The full stop is added after the reason, which must therefore come without one.
    return AlertText {"Error", SystemReason::Appended(failed, reason) + ".", std::nullopt,
                      std::nullopt, std::nullopt};
}

// The reason opens the body and becomes its first sentence: "p.pdf is not a regular file" turns
// into "p.pdf is not a regular file. Choose another file for the PDF."
AlertText PdfFileRefusedAlert(const std::string& reason)
{
    return AlertText {"Error", reason + ". Choose another file for the PDF.", std::nullopt,
                      std::nullopt, std::nullopt};
}

// Only alert 1 reads text, and only alerts 1 and 4 read count; the others ignore both. Numbers 5,
// 8 and 9 are notices without a choice and belong to ShowLeaseAlert.
NumberedAlert AskLeaseAlert(std::int32_t number, const std::string& text, std::int32_t count)
{
    switch (number) {
    case 1:
        return Question("Too many extra payments", TooManyPayments(text, count), "Change Total",
                        "Review Steps");
    case 2:
        return Question("Warning!",
                        AreYouSure("You are about to reset ALL payment options to none!"),
                        "Reset Options", MStandardStrings::sCancel());
    case 3:
        return Question("Warning!",
                        AreYouSure("You are about to reset ALL payment options to none and to "
                                   "clear ALL option values!"),
                        "Clear Options", MStandardStrings::sCancel());
    // The same sentences as alert 1, with the kind fixed to "advance", so the text argument has no
    // effect here.
    case 4:
        return Question("Too many advance payments", TooManyPayments("advance", count),
                        "Change Total", "Review Advance Payments");
    case 6:
        return Question("Error!",
                        AreYouSure("The lease cost becomes invalid if you save the specified "
                                   "fixed amount values."),
                        "Save", "Review");
    case 7:
        return Question("Error!",
                        AreYouSure("The specified fixed amount values will require a lease cost "
                                   "that is greater than the maximum that Kestrane can handle."),
                        "Save", "Review");
    default:
        return Unhandled("Lease alert ", number);
    }
}

// These notices offer "OK" and no cancel button, so the answer carries no decision. The numbers
// fill the gaps that AskLeaseAlert leaves in the shared lease numbering.
NumberedAlert ShowLeaseAlert(std::int32_t number)
{
    switch (number) {
    case 5:
        return AlertText {"Negative last payment",
                          "Please note that the specified payment setup produces a negative last "
                          "payment.",
                          MStandardStrings::sOK(), std::nullopt, std::nullopt};
    case 8:
        return AlertText {"Negative payment",
                          "Please note that the specified payment setup produces a negative "
                          "payment.",
                          MStandardStrings::sOK(), std::nullopt, std::nullopt};
    case 9:
        return AlertText {"Balance left after the last payment",
                          "Please note that the specified payment setup does not repay the lease: "
                          "a balance is left owed, or paid over, after the last payment.",
                          MStandardStrings::sOK(), std::nullopt, std::nullopt};
    default:
        return Unhandled("Lease alert ", number);
    }
}

} // namespace MAlertTexts
