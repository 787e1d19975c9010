/*
 * Scans the help folder's HTML pages for anchors and keeps a map from each anchor to its page, by
 * which the help window is later opened. The map and the list of unread pages are function-local
 * statics that registering, looking up and unregistering share. Registering clears both first and
 * fills them only after the scan, so a return with an alert leaves the book unregistered and
 * lookups open nothing.
 */
#include "app/HelpBook.h"

#include "app/HelpWindow.h"
#include "core/platform/QWCarbonReplacements.h"
#include "core/platform/RegularFile.h"
#include "ui/controls/MAlerts.h"
#include "ui/shell/MCarbonDeclares.h"

#include <QFileDevice>
#include <QRegularExpression>

#include <algorithm>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace HelpBook {
namespace {

// Anchor to page, once registered.
std::optional<std::map<QString, std::filesystem::path>>& Anchors()
{
    // The optional tells a book that is not registered from a registered one in which no anchor
    // was found.
    static std::optional<std::map<QString, std::filesystem::path>> anchors;
    return anchors;
}

// The pages of the registered book that could not be read for their anchors
// (a named pipe, a page too large), in the order of their names.
std::vector<std::filesystem::path>& Unread()
{
    static std::vector<std::filesystem::path> pages;
    return pages;
}

} // namespace

std::filesystem::path Folder()
{
    return QWCarbonReplacements::QWBundleResourceFolder() / "help";
}

bool IsRegistered()
{
    return Anchors().has_value();
}

std::filesystem::path PageOf(const QString& anchor)
{
    const auto& anchors = Anchors();
    if (!anchors)
        return {};
    const auto found = anchors->find(anchor);
    if (found != anchors->end())
        return found->second;
    return Unread().empty() ? std::filesystem::path() : Unread().front();
}

void Unregister()
{
    Anchors().reset();
    Unread().clear();
}

} // namespace HelpBook

namespace MCarbonDeclares {

bool AppleHelpRegisterHelpBook()
{
    namespace fs = std::filesystem;
    HelpBook::Unregister();
    const fs::path folder = HelpBook::Folder();
    std::error_code ec;
    if (!fs::is_regular_file(folder / HelpBook::kIndexPage, ec)) {
        MAlerts::ShowHelpAlert(3);
        return false;
    }
    // Takes the double-quoted value of a name or id attribute: id="stToc" yields stToc.
    // Single-quoted or unquoted values are not found.
    static const QRegularExpression anchorPattern(
        QStringLiteral(R"re((?:\bname|\bid)\s*=\s*"([^"]+)")re"));
    std::map<QString, fs::path> anchors;
    std::vector<fs::path> unread;
    for (fs::directory_iterator entry(folder, ec), end; !ec && entry != end; entry.increment(ec)) {
        if (entry->path().extension() != ".html")
            continue;
        // Only a regular file is opened, so that nothing waits on a pipe.
        std::string page;
        const RegularFile::Outcome read =
            RegularFile::ReadWhole(entry->path(), HelpBook::kLargestFile, page);
        // These two outcomes only set the page aside and the scan goes on; any other failure to
        // read ends the registration.
        if (read == RegularFile::Outcome::NotRegular || read == RegularFile::Outcome::TooLarge) {
            unread.push_back(entry->path());
            continue;
        }
        if (read != RegularFile::Outcome::Read) {
            MAlerts::ShowHelpAlert(2, static_cast<std::int32_t>(QFileDevice::OpenError));
            return false;
        }
        const QString text = QString::fromStdString(page);
        // emplace keeps the first page found for an anchor, and directory order is unspecified, so
        // an anchor should appear in one page only.
        for (const QRegularExpressionMatch& match : anchorPattern.globalMatch(text))
            anchors.emplace(match.captured(1), entry->path());
    }
    // Sorting makes the page that PageOf falls back on the same one whatever order the directory
    // was read in.
    std::sort(unread.begin(), unread.end());
    HelpBook::Anchors() = std::move(anchors);
    HelpBook::Unread() = std::move(unread);
    return true;
}

void AppleHelpLookupAnchor(const QString& anchor)
{
    const std::filesystem::path page = HelpBook::PageOf(anchor);
    // Tested before the window is asked for, so a lookup that finds no page leaves the help window
    // alone.
    if (page.empty())
        return;
    HelpWindow* window = HelpWindow::Instance();
    window->ShowAnchor(page, anchor);
    CDSelectWindow(window);
}

} // namespace MCarbonDeclares
