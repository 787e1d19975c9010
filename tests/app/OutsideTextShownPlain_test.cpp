// Text that comes from outside the program (a file's name, the update
// server's answer, a system's message) is shown as the characters it is,
// wherever it shows: no markup, no link, no picture is taken from it, and an
// "&" in a menu item is no mark of its letter.
#include "AppTestSupport.h"

#include "app/HelpBrowser.h"
#include "prefs/MacPADConstants.h"
#include "texts/FileAlertTexts.h"
#include "ui/controls/MessageBoxAlertPresenter.h"
#include "ui/controls/WindowTitle.h"
#include "ui/prefs/UpdateCheckTexts.h"
#include "ui/shell/MenuMnemonics.h"
#include "ui/shell/RecentMenu.h"
#include "ui/shell/WindowMenu.h"

#include "support/ShownToolTip.h"

#include <QLabel>
#include <QMessageBox>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextFragment>
#include <QToolTip>

#include <functional>
#include <tuple>
#include <utility>

namespace {

// A file (and folder) name and an answer of the update server that spell
// markup: a form, a link, a picture and a letter's mark.
const QString kName =
    QStringLiteral(R"(<i>R&D <a href="x.qwkv">click <img src="x.png"> lease.qwkv)");
const QString kAnswer = QStringLiteral(
    R"(99 <b>new</b> <a href="file:///etc/hostname">click</a> <img src="../img.png">)");

// What a place shows: the text as the user reads it, and whether any of it
// was taken as markup (a form, a link, a picture, a letter's mark).
struct Shown
{
    QString text;
    bool markup = true;
};

Shown OfLabel(const QLabel* label)
{
    if (label == nullptr)
        return {};
    return {label->text(), label->textFormat() != Qt::PlainText};
}

Shown OfBoxLabel(const QMessageBox& box, const char* name)
{
    return OfLabel(box.findChild<QLabel*>(QString::fromLatin1(name)));
}

// A menu item as Qt reads its caption: its mark taken away, "&&" as "&".
Shown OfMenuItem(const QAction* item)
{
    if (item == nullptr)
        return {};
    const QString read = MenuMnemonics::Caption(item->text());
    return {read, item->iconText() != read};
}

// A page as the browser holds it: its text, and whether any part of it is
// a link, a picture or a form the page did not ask for.
Shown OfPage(const QTextDocument& page)
{
    Shown shown {page.toPlainText(), false};
    for (QTextBlock block = page.begin(); block.isValid(); block = block.next()) {
        for (auto part = block.begin(); !part.atEnd(); ++part) {
            const QTextCharFormat form = part.fragment().charFormat();
            if (form.isAnchor() || form.isImageFormat() || form.fontItalic() ||
                form.fontWeight() > QFont::Normal)
                shown.markup = true;
        }
    }
    return shown;
}

class OutsideTextShownPlain : public AppTest
{
protected:
    // The window of a document saved under that name, in a folder of it.
    WLease& OpenNamed(const QString& name)
    {
        if (window_ == nullptr) {
            const std::string file = name.toStdString();
            app->OpenNewDocument(SaveLease(file + "/" + file));
            window_ = app->LeaseWindows().front(); // frontmost first
        }
        return *window_;
    }

private:
    WLease* window_ = nullptr;
};

TEST_F(OutsideTextShownPlain, EveryPlaceShowsTheTextAsItIs)
{
    StartApp();
    const struct
    {
        const char* place;
        QString outside;
        std::function<Shown(const QString&)> show;
    } places[] = {
        {"an alert's message: the file to replace", kName,
         [this](const QString& name) {
             const auto box = MessageBoxAlertPresenter::BuildDialog(
                 FileAlertTexts::ReplaceExisting(folder.path() / name.toStdString()), nullptr);
             return OfBoxLabel(*box, "qt_msgbox_label");
         }},
        {"an alert's explanation: the folder of the file to replace", kName,
         [this](const QString& name) {
             const std::string folderName = name.toStdString();
             const auto box = MessageBoxAlertPresenter::BuildDialog(
                 FileAlertTexts::ReplaceExisting(folder.path() / folderName / "a.qwkv"), nullptr);
             return OfBoxLabel(*box, "qt_msgbox_informativelabel");
         }},
        {"an alert's explanation: the update found", kAnswer,
         [](const QString& answer) {
             const auto alert = UpdateCheckTexts::ResultAlert(
                 MacPADConstants::kNewerVersion, false, "1.0", answer.toStdString(), "1 MB", 0);
             const auto box = MessageBoxAlertPresenter::BuildDialog(*alert, nullptr);
             return OfBoxLabel(*box, "qt_msgbox_informativelabel");
         }},
        {"a message", kAnswer,
         [](const QString& text) {
             const auto box = MessageBoxAlertPresenter::BuildMessageBox(text.toStdString());
             return OfBoxLabel(*box, "qt_msgbox_label");
         }},
        {"a box Qt makes itself", kName,
         [](const QString& name) {
             QMessageBox box(QMessageBox::Warning, QStringLiteral("Print"),
                             name + QStringLiteral(" already exists."));
             box.setInformativeText(kAnswer);
             box.show();
             const Shown informative = OfBoxLabel(box, "qt_msgbox_informativelabel");
             Shown shown = OfBoxLabel(box, "qt_msgbox_label");
             shown.markup = shown.markup || informative.markup;
             return shown;
         }},
        {"a help tag", kAnswer,
         [](const QString& text) {
             QWidget control;
             control.resize(80, 30);
             control.setToolTip(text);
             control.show();
             ShownToolTip::ShownTipHeight(control);
             const Shown shown = OfLabel(ShownToolTip::Shown());
             QToolTip::hideText();
             return shown;
         }},
        {"the Software Update pane", kAnswer,
         [](const QString& answer) {
             const auto kept = std::make_pair(MacPADConstants::gCheckForUpdatesCode,
                                              MacPADConstants::gCheckForUpdatesNewVersion);
             MacPADConstants::gCheckForUpdatesCode = MacPADConstants::kNewerVersion;
             MacPADConstants::gCheckForUpdatesNewVersion = answer.toStdString();
             WPrefs* prefs = WPrefs::Instance();
             prefs->ShowCheckForUpdateResults();
             std::tie(MacPADConstants::gCheckForUpdatesCode,
                      MacPADConstants::gCheckForUpdatesNewVersion) = kept;
             return OfLabel(prefs->LabelCheckForUpdatesInfo());
         }},
        {"a window's title", kName,
         [this](const QString& name) {
             return Shown {WindowTitle::Name(OpenNamed(name).windowTitle()), false};
         }},
        {"the Window menu", kName,
         [this](const QString& name) {
             WLease& window = OpenNamed(name);
             QMenu* menu = Menu::LookupMenu(window.menuBar(), "WindowMenu");
             emit menu->aboutToShow();
             for (const QAction* item : menu->actions()) {
                 if (const auto* listed = qobject_cast<const WindowMenuItem*>(item);
                     listed && listed->Window() == &window)
                     return OfMenuItem(item);
             }
             return Shown {};
         }},
        {"Open Recent", kName,
         [this](const QString& name) {
             WLease& window = OpenNamed(name);
             RecentMenu::BuildRecentMenu();
             return OfMenuItem(
                 Menu::LookupMenu(window.menuBar(), "FileOpenRecent")->actions().value(0));
         }},
        {"the help window's page that cannot be read", kName,
         [this](const QString& name) {
             HelpBrowser browser;
             browser.setSource(QUrl::fromLocalFile(
                 QString::fromStdString((folder.path() / name.toStdString()).string())));
             return OfPage(*browser.document());
         }},
    };
    for (const auto& place : places) {
        SCOPED_TRACE(place.place);
        const Shown shown = place.show(place.outside);
        EXPECT_TRUE(shown.text.contains(place.outside)) << shown.text.toStdString();
        EXPECT_FALSE(shown.markup);
    }
}

} // namespace
