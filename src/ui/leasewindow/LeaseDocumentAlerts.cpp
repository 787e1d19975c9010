/*
 * Builds the alert texts for a lease window's document and shows none of them itself. The three
 * failure alerts go through Error, which gives them one title and a single OK button; SaveChanges
 * fills all three button texts instead.
 */
#include "ui/leasewindow/LeaseDocumentAlerts.h"

#include "texts/MStandardStrings.h"

#include <utility>

namespace LeaseDocumentAlerts {
namespace {

MAlertTexts::AlertText Error(std::string explanation)
{
    return MAlertTexts::AlertText {"Error", std::move(explanation), MStandardStrings::sOK(),
                                   std::nullopt, std::nullopt};
}

} // namespace

MAlertTexts::AlertText SaveChanges(bool quitting)
{
    // The std::string is needed here: the literal and the chosen word are both character pointers,
    // which cannot be added.
    return MAlertTexts::AlertText {
        std::string("Save changes before ") + (quitting ? "quitting" : "closing"),
        "Do you want to save the changes you made to this document?" + MStandardStrings::sCR() +
            "If you don't save, your changes will be lost.",
        "Save", MStandardStrings::sCancel(), "Don't Save"};
}

MAlertTexts::AlertText OpenRefused(const std::string& reason)
{
    const std::string cr = MStandardStrings::sCR();
    return Error("Unable to open the document." + cr + cr + reason);
}

MAlertTexts::AlertText SaveFailed(const std::string& reason)
{
    const std::string cr = MStandardStrings::sCR();
    return Error("Error writing the document." + cr + cr + reason);
}

MAlertTexts::AlertText MadeFileRefused(MadeFile file, const std::string& reason)
{
    const std::string cr = MStandardStrings::sCR();
    // The switch has no default, so a new MadeFile value needs its own case; without one its alert
    // would begin with blank lines.
    const char* heading = "";
    switch (file) {
    case MadeFile::Export:
        heading = "The results were not exported.";
        break;
    case MadeFile::PallardDocument:
        heading = "The Pallard document was not saved.";
        break;
    case MadeFile::PdfFile:
        heading = "The PDF file was not written.";
        break;
    }
    return Error(heading + cr + cr + reason);
}

} // namespace LeaseDocumentAlerts
