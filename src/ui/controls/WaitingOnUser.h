#pragma once
// A window waiting on the user: an alert or a file dialog modal within it is
// up, and the code that showed it carries on once it is answered. Such a
// window must not close meanwhile (Quit chosen in another window would
// otherwise delete it under that code); its close asks this.
#include <QPointer>
#include <QWidget>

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

    // Runs a dialog modal within its parent's window to its answer, the
    // window waiting on the user until then. (The print and page-setup
    // dialogs are application-modal, so no other window's Quit reaches one.)
    static int Exec(QDialog& dialog);

private:
    QPointer<QWidget> window_;
};
