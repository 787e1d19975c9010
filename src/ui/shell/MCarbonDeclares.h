#pragma once
// MCarbonDeclares: the one-call window and control operations the windows
// of Kestrane make: a control's best size, bringing a window to the front,
// moving and resizing a window, its toolbar button, and the
// document a window stands for.
#include <QString>

#include <filesystem>

class QWidget;

namespace MCarbonDeclares {

// Gives the control the size its style wants for its contents (a push button
// the width of its caption); its top-left corner stays where it is.
void CDSetControlOptimumSize(QWidget* control);

// Shows the window if it was hidden or minimized, brings it to the front
// and makes it the active window; a dialog modal within it (a sheet) comes
// forward above it and takes the keyboard focus.
void CDSelectWindow(QWidget* window);

// Moves and resizes the window so that its content area has the given
// place and size, at once; the window's geometry reads the new values when
// the call returns. A window whose content should not shrink below its
// minimum keeps that minimum.
void CDSmoothMovement(QWidget* window, int top, int left, int width, int height);

// Lets the user hide the window's toolbars, or not: removing the "toolbar
// button" keeps every toolbar of the window shown and in its place.
void CDSetWindowToolBarWidget(QWidget* window, bool show);

// Gives the window the icon of a document of that creator and type, with no
// file behind it. Nothing without a window.
void CDSetProxyIcon(QWidget* window, const QString& creator, const QString& type);

// Makes the file the window's document (WindowManager::SetDocumentFile) and
// sets the window title to the name of the file the document resolves to;
// when it resolves to nothing the title stays.
void CDSetProxyIcon(QWidget* window, const std::filesystem::path& file);

} // namespace MCarbonDeclares
