#pragma once
// The print dialog's PDF file, judged before the dialog's own check touches
// it. That check opens the file for appending, which on a named pipe waits
// for a reader for ever, and holds every window with it. A path that is
// there and is not a regular file (a folder, a named pipe, a device, a
// socket) is refused with its reason, without being opened, and the dialog
// stays up for another file. Every other file goes on to the dialog's check
// (whose question before replacing a file stays).
#include <QString>

#include <optional>
#include <string>

class QPrintDialog;

namespace PdfFileCheck {

// Puts the judgement in front of the dialog's Print button (Return presses
// it too); the refusal is an alert over the dialog. False when the dialog is
// not built as this expects (a Qt of another make): the judgement is then
// not in place, though the PDF writer still refuses such a file once the
// dialog is gone.
bool Install(QPrintDialog& dialog);

// Why the file typed in the dialog's file field may not be written: the
// path as the dialog's check opens it (a relative one from the working
// folder), and, for a relative path, as the printer writes it (from the home
// folder). Each is named as typed or, for the second, in full. None when
// neither is there or both are regular files.
std::optional<std::string> Refusal(const QString& typed);

} // namespace PdfFileCheck
