#pragma once
// App: the application object of Kestrane. It runs the ordered start-up that
// prepares every application-wide setting before the first window shows,
// reacts to the application's activation and deactivation, owns the
// application's menu commands (About, New, Open, Quit, Preferences, Page
// Setup, Check for Updates), creates the lease windows, and writes the
// preferences at shut-down.
//
// The platform's application events map as follows: the documents given on
// the command line are the open-document event, and without any the
// new-document event opens one untitled window; the reopen event is kept as
// a function (Event_HandleAppleEvent). The application quits when its last
// window closes, unless a sheet or a prompt is up.
#include "app/CoreAlerts.h"
#include "app/PreferencesAlerts.h"

#include <QApplication>
#include <QLocale>
#include <QPointer>
#include <QString>

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class WLease;

namespace MGlobalsAndConstants {
// Set when the application went to the background; tested and cleared when
// it comes to the front again.
extern bool gDeactivated;
} // namespace MGlobalsAndConstants

class App : public QApplication
{
    Q_OBJECT
public:
    App(int& argc, char** argv);
    ~App() override;

    // The running application object, or null.
    static App* Instance();

    // The start-up, the documents of the command line (or one untitled
    // window), then the event loop. Returns the exit code.
    int Run();

    // How many untitled lease windows were made in this run; numbers the
    // next untitled title. It only grows.
    std::int32_t CreatedDocumentCount = 0;

    // --- Application events ------------------------------------------------------

    // Opens a lease document; any other file is ignored.
    void Event_OpenDocument(const std::filesystem::path& file);
    // Notes the going to the background and the number separators of that
    // moment (gLastDecSep, gLastThouSep).
    void Event_Deactivate();
    void Event_Activate();
    // The reopen event ("rapp", any class): a new untitled window when no
    // window is open. True when handled.
    bool Event_HandleAppleEvent(const QString& eventClass, const QString& eventID);
    void Event_NewDocument();
    // Shut-down: writes the preferences, then lets the sound and the
    // interface pictures go.
    void Event_Close();
    // The start-up sequence.
    void Event_Open();

    // --- Menu handlers: true when the command was handled --------------------------

    bool AppleAbout_Action();
    bool FileNewLease_Action();
    bool FileOpen_Action();
    // The quit check: false, so that quitting goes on, unless a window
    // waits on the user (see QuitApplication).
    bool FileQuit_Action();
    bool EditPreferences_Action();
    bool FilePageSetup_Action();
    bool AppleCheckForUpdates_Action();

    // --- Methods ---------------------------------------------------------------------

    void SetupSystemDateFormat();
    void SetupArrays();
    void MakeNewLeaseDocument();
    // Opens the file in a new lease window, or brings forward the window that
    // shows it already (compared by canonical path); nothing asks the user
    // for a file. A file that is no lease document is left alone.
    void OpenNewDocument(const std::optional<std::filesystem::path>& file);
    // The program's folder in the user's configuration folder, where its
    // preference file lives; made when missing.
    std::filesystem::path DataFolder() const;

    // --- Linux ----------------------------------------------------------------------

    // The quit item's own action: asks every window, frontmost first, to
    // close, one after the other, each going on from the answer to the
    // window before; a window that stays open (its save prompt cancelled)
    // ends the quit, and the application quits once every window has
    // closed. True when it quit before this returned (nothing to ask, or
    // every answer given at once). While any window waits on the user (a
    // sheet, an alert or prompt, a file, print or page-setup dialog) nothing
    // closes: that window comes forward with a beep.
    bool QuitApplication();
    // The open lease windows, frontmost first.
    std::vector<WLease*> LeaseWindows() const;
    // The steps of the last start-up, by name, in the order they ran.
    const std::vector<std::string>& StartupTrace() const { return startupTrace_; }
    // Where the user's number and date formats come from (the system's
    // locale unless replaced).
    void SetLocaleSource(std::function<QLocale()> source);
    // Replaces the page-setup dialog (an empty function restores it).
    void SetPageSetup(std::function<bool()> pageSetup);

protected:
    void SetupHelpMenu();

private:
    // Beeps and brings forward the first window waiting on the user; true
    // when there was one, and the quit must not go on.
    bool RefusesQuit();
    // The quit's step from window `next` of `windows` on.
    void CloseNextWindow(std::shared_ptr<std::vector<QPointer<QWidget>>> windows, std::size_t next);
    // Adds the lease windows `windows` does not list yet; whether any.
    bool TakeNewLeaseWindows(std::vector<QPointer<QWidget>>& windows);
    // The quit's last step, while the event loop still runs: the
    // preferences are written, and the application quits once every
    // message still up (their failure said, with the way out) is answered.
    void FinishQuit();
    // Runs `then` once nothing waits on the user any more: a message or
    // dialog still up is answered first, as a save prompt is.
    void AfterMessages(std::function<void()> then);
    // Keeps the program until each message box still shown is answered
    // (a quit that did not come through FinishQuit).
    void WaitForMessages();
    void BindMenuHandlers();
    void UnbindMenuHandlers();
    void ReadLocale();
    void OnLastWindowClosed();
    // Prints a line on standard output once the first window has been
    // painted, then quits: how the start-up benchmark times a launch.
    void ProbeFirstWindow();

    PreferencesAlerts preferencesAlerts_;
    // Bound from construction to destruction, like the preferences' reports.
    CoreAlerts coreAlerts_;
    std::function<QLocale()> localeSource_;
    // Stands in for the page-setup dialog when set (tests answer it).
    std::function<bool()> pageSetup_;
    std::vector<std::string> startupTrace_;
    bool closed_ = false;
    // Set once the quit has closed every window and quits.
    bool quitDone_ = false;
    // Set from the quit's last step on; the preferences' write there, and
    // whether it succeeded (Event_Close then tries once more when not).
    bool finishing_ = false;
    bool prefsWrittenAtQuit_ = false;
};
