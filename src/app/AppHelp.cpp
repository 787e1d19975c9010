// The Help menu, filled once at start-up.
#include "app/App.h"

#include "app/Carbon.h"
#include "app/QWHelpMenuItem.h"
#include "ui/shell/Menu.h"
#include "texts/ResourceStrings.h"

namespace {

// The lambda copies the text, target and external flag, so the entry can make its QWHelpMenuItem
// after this call has returned. In the entries below, external is false when the target is a
// help-book anchor and true when it is a mailto or web address. Names, captions and shortcuts are
// read as Latin-1.
Menu::Item HelpItem(const char* name, const char* caption, const QString& target, bool external,
                    const char* shortcut = "")
{
    const QString text = QString::fromLatin1(caption);
    return {QString::fromLatin1(name), text, QString::fromLatin1(shortcut), Menu::Kind::Item,
            [text, target, external](QObject* parent) {
                return new QWHelpMenuItem(text, target, external, parent); // owned by the menu
            }};
}

// A separator is an entry of the ordinary Item kind with "-" as its caption; its maker is left
// empty, so no QWHelpMenuItem comes from it.
Menu::Item HelpSeparator(const char* name)
{
    return {QString::fromLatin1(name), QStringLiteral("-"), QString(), Menu::Kind::Item, {}};
}

} // namespace

// Start-up runs this before the help book is registered. That works because the entries hold
// anchors only as text, and the page is looked up later, through HelpBook::PageOf.
void App::SetupHelpMenu()
{
    Menu& menu = Menu::Shared();
    const QString help = QStringLiteral("HelpMenu");
    // IsTiger answers true on every system, so these entries are always added. Each target has to
    // match a name or id attribute in one of the book's pages.
    if (Carbon::IsTiger()) {
        menu.AppendItem(
            help,
            // F1 opens the help window, as in the desktop's other programs.
            HelpItem("HelpGettingStarted", "Getting Started", QStringLiteral("stToc"), false,
                     "F1"));
        menu.AppendItem(help, HelpItem("HelpSetup", "Setup", QStringLiteral("inToc"), false));
        menu.AppendItem(help, HelpItem("HelpResults", "Results", QStringLiteral("outToc"), false));
        menu.AppendItem(help,
                        HelpItem("HelpCurrencies", "Currencies", QStringLiteral("cuToc"), false));
        menu.AppendItem(help, HelpItem("HelpMenus", "Menus", QStringLiteral("mnToc"), false));
        menu.AppendItem(
            help,
            HelpItem("HelpVersionHistory", "Version History", QStringLiteral("vhToc"), false));
        menu.AppendItem(help, HelpSeparator("HelpSeparatorBook"));
    }
    const QString product = applicationName();
    // The address is passed with its length, so its text need not end in a null character.
    menu.AppendItem(help,
                    HelpItem("HelpEmailSupport", "Email Support",
                             QStringLiteral("mailto:") +
                                 QString::fromUtf8(ResourceStrings::kSupportEmail.data(),
                                                   ResourceStrings::kSupportEmail.size()) +
                                 QStringLiteral("?subject=") + product,
                             true));
    menu.AppendItem(help,
                    HelpItem("HelpWebSite", "Quenlow Web Site",
                             QString::fromUtf8(ResourceStrings::kWebSite.data(),
                                               ResourceStrings::kWebSite.size()),
                             true));
    menu.AppendItem(help, HelpSeparator("HelpSeparatorEnd"));
}
