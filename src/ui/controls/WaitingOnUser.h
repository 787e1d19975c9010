#pragma once
// A window waiting on the user: an alert or a file dialog modal within it is
// up, and the code that showed it carries on once it is answered. Such a
// window must not close meanwhile (Quit chosen in another window would
// otherwise delete it under that code); its close asks this.
//
// A window shows one alert at a time: what is to come up within it later
// (the alerts of its activation) waits until its wait has ended.
#include <QPointer>
#include <QWidget>

#include <functional>

class QDialog;

class WaitingOnUser
{
public:
    // Marks the window holding `window` (none: nothing) for the lifetime of
    // the scope; scopes nest.
    explicit WaitingOnUser(QWidget* window);
    ~WaitingOnUser();
    WaitingOnUser(const WaitingOnUser&) = delete;
    WaitingOnUser& operator=(const WaitingOnUser&) = delete;

    static bool Waits(const QWidget* window);

    // Runs `then` from the event loop once the window holding `window` waits
    // on nothing: at once when it does not, else after the wait has ended.
    // What is handed over for one window runs in that order, each after the
    // wait the one before started has ended. Nothing runs once the window
    // is gone.
    static void WhenFree(QWidget* window, std::function<void()> then);

    // Opens a dialog modal within its parent's window (application-modal
    // without a parent) and returns at once, the window waiting on the user
    // until the dialog is answered; `answered` is then handed its result at
    // once, and the dialog is deleted. The first answer is the only one
    // (DialogAnswer): `answered` runs at most once. (The print and page-setup dialogs are
    // application-modal and run to their answer; Quit refuses under those
    // too.)
    static void Open(QDialog& dialog, std::function<void(int)> answered);

private:
    QPointer<QWidget> window_;
};
