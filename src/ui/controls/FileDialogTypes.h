#pragma once
// What a file dialog shows for each file, from the file's name and kind
// alone. Qt's own icons and types tell a file's type by reading its first
// bytes where the name does not tell it; a file whose reading never ends (a
// link to a kernel file such as /proc/kmsg, which is a regular file to look
// at) would then stop the dialog, and the program with it, for good. Every
// file dialog the program builds is given this, so that no file in a folder
// can stop one.
class QFileDialog;

namespace FileDialogTypes {

// Gives the dialog icons and types by name and kind only, and no folder's
// own icon (which is read from a file in it).
void Install(QFileDialog& dialog);

} // namespace FileDialogTypes
