#pragma once
// The help book "Kestrane Help": the HTML pages of the resources' "help"
// folder, shown in the help window. Each section of the book carries one of
// the anchors the Help menu opens ("stToc", "inToc", "outToc", "cuToc",
// "mnToc", "vhToc"); the book starts at "index.html".
//
// Registering reads the book's pages once and notes which page carries
// which anchor; looking an anchor up opens the help window at it.
#include <QString>

#include <cstdint>
#include <filesystem>

namespace HelpBook {

inline constexpr char kBookName[] = "Kestrane Help";
inline constexpr char kIndexPage[] = "index.html";
// The pages, their style sheet and pictures are ours and small; anything
// past this size is not part of the book.
inline constexpr std::uintmax_t kLargestFile = 1 << 20;

// The book's folder: "help" in the application's resources.
std::filesystem::path Folder();
// Whether the book is registered.
bool IsRegistered();
// The page that carries the anchor. When no page read carries it, a page of
// the book that could not be read at registration (a named pipe, a page too
// large), which may be the one, so that the help window shows why it cannot
// be shown rather than nothing; empty when there is none either, or when no
// book is registered.
std::filesystem::path PageOf(const QString& anchor);
// Forgets the registration (the application's shut-down).
void Unregister();

} // namespace HelpBook

namespace MCarbonDeclares {

// Registers the help book. A missing book, or one without its start page,
// shows help alert 3; a page that cannot be read shows help alert 2 with the
// error's code. Answers whether the book is registered; the start-up goes on
// in every case.
bool AppleHelpRegisterHelpBook();
// Opens the help window at the anchor's page (HelpBook::PageOf). An anchor
// that no page carries, or a book that is not registered, shows nothing.
void AppleHelpLookupAnchor(const QString& anchor);

} // namespace MCarbonDeclares
