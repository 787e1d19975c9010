/*
 * Builds a Help menu item whose own action, registered in the constructor, opens its target as an
 * outside address or looks it up as a help book anchor.
 */
#include "app/QWHelpMenuItem.h"

#include "app/HelpBook.h"
#include "ui/shell/MenuCommands.h"
#include "ui/shell/UrlOpener.h"

#include <QUrl>

QWHelpMenuItem::QWHelpMenuItem(const QString& caption, const QString& target, bool external,
                               QObject* parent)
    : QAction(caption, parent), url_(target), external_(external)
{
    MenuCommands::SetOwnAction(this, [this] { return Event_Action(); });
}

bool QWHelpMenuItem::Event_Action()
{
    if (external_) {
        // An empty address opens nothing.
        if (!url_.isEmpty())
            UrlOpener::OpenOrTell(QUrl(url_));
    } else {
        MCarbonDeclares::AppleHelpLookupAnchor(url_);
    }
    return false;
}
