#pragma once
// The print dialog's "..." button beside its PDF file field, which Qt answers
// with a file dialog of its own making: one whose icons and types read a
// file's first bytes, which a file in the folder can stop for good. The
// button brings up the program's own file dialog instead (FileDialogTypes),
// window-modal over the print dialog; the file chosen goes into the field,
// and the PDF printer is chosen, as Qt's answer does.
class QPrintDialog;

namespace PdfFileBrowse {

// False when the dialog is not built as this expects (a Qt of another
// make): the button then keeps Qt's own dialog.
bool Install(QPrintDialog& dialog);

} // namespace PdfFileBrowse
