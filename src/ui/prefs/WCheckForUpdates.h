#pragma once
// WCheckForUpdates: runs one update check and reports it. It owns the version
// check client (VersionSocket), starts the check visibly (a small window with
// a running bar and Cancel) or silently (the window stays hidden), stores the
// outcome in the update globals of MacPADConstants, reports it in a dialog
// through the alert presenter, refreshes the open preferences window, and
// closes itself. The next check gets a new window and a new client.
//
// There is at most one open window at a time: Instance() answers it or makes
// one. A visible check asked for while a silent one runs makes that check
// visible and starts it again; its single outcome is reported in the mode
// last set.
#include "ui/controls/AnchorLayout.h"
#include "ui/controls/ControlRegistry.h"
#include "ui/controls/EventBindings.h"

#include <QDialog>

#include <cstdint>
#include <functional>
#include <memory>

class HttpTransport;
class MacPADVersionCheckSocket;
class QLabel;
class QPushButton;
class QWProgress;
class VersionSocketControl;

class WCheckForUpdates : public QDialog
{
    Q_OBJECT
public:
    // The open window, or a new one (made with its design and controls,
    // hidden) when none is open.
    static WCheckForUpdates* Instance();
    // The open window, or null.
    static WCheckForUpdates* Existing();

    // What every new window's client runs on; an empty function restores the
    // application's HTTP transport. Tests hand in their own.
    using TransportFactory = std::function<std::unique_ptr<HttpTransport>()>;
    static void SetTransportFactory(TransportFactory factory);
    static std::unique_ptr<HttpTransport> MakeTransport();

    ~WCheckForUpdates() override;

    // True while the running check is a silent one.
    bool silentMode = false;

    // --- Layout and controls ---------------------------------------------------
    static constexpr QSize kDesignSize {380, 86};
    void Layout();
    void CreateControls();
    MacPADVersionCheckSocket* VersionSocket() const;
    QPushButton* ButtonClose() const;
    QLabel* labelChecking() const;
    QWProgress* QWProgress1() const;
    const ControlRegistry& Registry() const { return registry_; }
    const EventBindings& Bindings() const { return bindings_; }

    // --- Handlers ----------------------------------------------------------------
    void VersionSocket_Finished(MacPADVersionCheckSocket& socket, std::int32_t code);
    void ButtonClose_Action(QPushButton* control);
    // Ends the running request; nothing is stored or reported.
    void Event_Close();

    // --- Operations ----------------------------------------------------------------
    // A visible check: the window shows until the outcome is reported.
    void OpenAndCheck();
    // Places the Cancel button 20 pixels from the right edge at its best size.
    void SetOptimumSizes(std::int32_t unused);
    // A silent check: no window; only a newer version is reported.
    void Check();
    // Reports the stored outcome and closes the window.
    void ShowCheckForUpdateResults();

protected:
    void closeEvent(QCloseEvent* event) override;
    void reject() override;

private:
    WCheckForUpdates();
    void _CreateControls0();
    void StartCheck();
    void Record(QObject* control, const QString& event, const QString& handler,
                std::function<void()> raise);

    AnchorLayout layout_;
    ControlRegistry registry_;
    EventBindings bindings_;
    VersionSocketControl* socket_ = nullptr;
    bool closed_ = false;
};
