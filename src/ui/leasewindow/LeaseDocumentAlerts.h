#pragma once
// The texts a lease window shows about its document: the prompt to save
// changes before it closes or the application quits, and the alerts of a
// document that could not be opened or saved, which name the file and say
// why.
#include "texts/MAlertTexts.h"

#include <string>

namespace LeaseDocumentAlerts {

// "Save", "Don't Save" and the standard Cancel; the message ends in
// "quitting" or "closing".
MAlertTexts::AlertText SaveChanges(bool quitting);

// The file alert of a document that was not opened, with the reason, which
// names the file.
MAlertTexts::AlertText OpenRefused(const std::string& reason);

// The alert of a save that failed, with the reason, which names the file.
MAlertTexts::AlertText SaveFailed(const std::string& reason);

// What a lease window writes besides its lease document.
enum class MadeFile { Export, PallardDocument, PdfFile };
// The alert of a write of such a file that was refused, headed by what was
// not written, so that it never reads as a failed save of the lease
// document; the reason names the file.
MAlertTexts::AlertText MadeFileRefused(MadeFile file, const std::string& reason);

} // namespace LeaseDocumentAlerts
