#pragma once
// A name the user types into a file dialog's name field is the file chosen,
// whatever the dialog's list still shows chosen.
//
// The dialog chooses the suggested file in its list when that file exists
// (Save As of a saved document chooses the document's own file), and a
// chosen file in the list wins over the name field when the dialog is
// answered. The dialog lets go of that choice as the user types only while
// the field has the keyboard; a name typed at once, before the window
// system gives the dialog the keyboard, reaches the field all the same, and
// without this the dialog would answer with the file chosen in the list:
// the document's own file, written over.
class QFileDialog;

namespace TypedFileName {

// From now on, each edit the user makes in the dialog's name field lets go
// of the files chosen in its list.
void Keep(QFileDialog& dialog);

} // namespace TypedFileName
