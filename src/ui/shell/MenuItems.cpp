// The menus of the shared model, item by item: names, captions, shortcuts.
#include "ui/shell/Menu.h"

namespace {

using Kind = Menu::Kind;

// Captions under a heading of the Options menu are indented by three
// no-break spaces.
QString Indented(const char* text)
{
    // UTF-8 decoding keeps the "…" of captions such as "Reset All…" one character; read as Latin-1
    // its three bytes would become three. MenuMnemonics counts a letter after a no-break space as
    // the start of a word, so the "A" at index 3 of the indented "Advance Payments…" can still
    // carry the mark.
    return QString(3, QChar(0x00A0)) + QString::fromUtf8(text);
}

// Takes a caption that is already a QString, as Indented() returns. The name and shortcut are read
// as Latin-1, so only the caption may hold characters beyond that. The braces fill name, caption,
// shortcut and kind in this order; the member after them, where RecentMenu puts the function that
// makes an action, keeps its default.
Menu::Item Entry(const char* name, const QString& text, const char* shortcut = "",
                 Kind kind = Kind::Item)
{
    return {QString::fromLatin1(name), text, QString::fromLatin1(shortcut), kind};
}

// A literal caption picks this overload, since a QString would need a conversion. The body passes
// a QString on, so it reaches the overload above and does not call itself.
Menu::Item Entry(const char* name, const char* text, const char* shortcut = "",
                 Kind kind = Kind::Item)
{
    return Entry(name, QString::fromUtf8(text), shortcut, kind);
}

// A separator is an ordinary entry whose caption is "-". It takes a kind so that it can stand in
// the same group as its neighbours, as the one among the AppleItem entries does.
Menu::Item Separator(const char* name, Kind kind = Kind::Item)
{
    return Entry(name, "-", "", kind);
}

} // namespace

// Item names are keys: MenuMnemonics finds an item's letter by name, application handlers are
// bound by name, and RecentMenu fills "FileOpenRecent" by name. A name changed only here silently
// loses those links, while a caption can change without breaking them.
void Menu::Untitled1()
{
    AddMenu({QStringLiteral("FileMenu"),
             QStringLiteral("File"),
             {
                 Entry("FileNewLease", "New", "Cmd+N"),
                 Entry("FileOpen", "Open...", "Cmd+O"),
                 Entry("FileOpenRecent", "Open Recent", "", Kind::Submenu),
                 Separator("UntitledMenu12"),
                 Entry("FileClose", "Close", "Cmd+W"),
                 Entry("FileSave", "Save", "Cmd+S"),
                 Entry("FileSaveAs", "Save As...", "Cmd+Shift+S"),
                 Entry("FileSaveAsPallard", "Save As Pallard..."),
                 Entry("FileExport", "Export...", "Cmd+E"),
                 Separator("UntitledMenu11"),
                 Entry("FilePageSetup", "Page Setup...", "Cmd+Shift+P"),
                 Entry("FilePrint", "Print...", "Cmd+P"),
                 Separator("UntitledMenu9"),
                 Entry("AppleAbout", "About Kestrane", "", Kind::AppleItem),
                 Entry("AppleCheckForUpdates", "Check for Updates...", "", Kind::AppleItem),
                 Separator("UntitledSeparator", Kind::AppleItem),
                 Entry("EditPreferences", "Preferences...", "", Kind::PrefsItem),
                 Entry("FileQuit", "Quit", "", Kind::QuitItem),
             },
             {}});
}

// Preferences is not in this list although its name starts with "Edit"; it stands in the File menu
// with the kind PrefsItem.
void Menu::Untitled2()
{
    AddMenu({QStringLiteral("MenuEdit"),
             QStringLiteral("Edit"),
             {
                 Entry("EditUndo", "Undo", "Cmd+Z"),
                 Separator("UntitledMenu7"),
                 Entry("EditCut", "Cut", "Cmd+X"),
                 Entry("EditCopy", "Copy", "Cmd+C"),
                 Entry("EditCopyDown", "Copy Down", "Cmd+D"),
                 Entry("EditCopyUp", "Copy Up", "Cmd+U"),
                 Entry("EditPaste", "Paste", "Cmd+V"),
                 Entry("EditClear", "Clear"),
                 Entry("EditSelectAll", "Select All", "Cmd+A"),
                 Separator("UntitledMenu6"),
                 Entry("EditEnterCurrentDate", "Enter Current Date", "Cmd+-"),
             },
             {}});
}

// "Payment Options" and "Switch to" are the headings, so they have neither indent nor shortcut.
// "Info && Print" doubles its ampersand because a single one would mark a letter; it reads "Info &
// Print".
void Menu::Untitled3()
{
    AddMenu({QStringLiteral("MenuTools"),
             QStringLiteral("Options"),
             {
                 Entry("ToolsComputeOptions", "Compute Options…", "Cmd+/"),
                 Separator("UntitledMenu5"),
                 Entry("ToolsPaymentOptions", "Payment Options"),
                 Entry("ToolsAdvancePayments", Indented("Advance Payments…"), "Cmd+Option+A"),
                 Entry("ToolsStepUpPayments", Indented("Step Up Payments…"), "Cmd+Option+U"),
                 Entry("ToolsSeasonalPayments", Indented("Seasonal Payments…"), "Cmd+Option+S"),
                 Entry("ToolsStepDownPayments", Indented("Step Down Payments…"), "Cmd+Option+D"),
                 Entry("ToolsResidualPayment", Indented("Residual Payment…"), "Cmd+Option+R"),
                 Separator("UntitledMenu4"),
                 Entry("ToolsResetPaymentOptions", Indented("Reset All…")),
                 Entry("ToolsClearPaymentOptions", Indented("Clear All…")),
                 Separator("UntitledMenu3"),
                 Entry("ToolsSwitchto", "Switch to"),
                 Entry("ViewAmortization", Indented("Amortization"), "Cmd+1"),
                 Entry("ViewDetails", Indented("Details"), "Cmd+2"),
                 Entry("ViewInfoPrint", Indented("Info && Print"), "Cmd+3"),
             },
             {}});
}

void Menu::Untitled4()
{
    // Its items are the Window menu's own (WindowMenu), added to every bar as
    // it is made.
    AddMenu({QStringLiteral("WindowMenu"), QStringLiteral("Window"), {}, {}});
}

void Menu::Untitled5()
{
    // Filled at start-up, with the help book's sections.
    AddMenu({QStringLiteral("HelpMenu"), QStringLiteral("Help"), {}, {}});
}
