#pragma once
// Helpers of the tests of the lease window's option sheets, frequencies and
// activation: access to the window's own operations, a window with a lease
// typed in, and scripts that act on a sheet the window opened while the
// window waits for it to close.
#include "LeaseInputTestSupport.h"

#include "support/ModalCanceller.h"

#include "ui/controls/QWButtonClass.h"
#include "ui/leasewindow/WLease.h"

#include <QApplication>
#include <QDialog>
#include <QPointer>
#include <QTimer>

#include <filesystem>
#include <functional>
#include <memory>

// The window's own operations, as its events, buttons and menus call them.
struct WLeaseOptionsProbe
{
    static void Activate(WLease& w) { w.Event_Activate(); }
    static void Deactivate(WLease& w) { w.Event_Deactivate(); }
    static void ShowSheet(WLease& w, std::int32_t n) { w.ShowSheet(n); }
    static void ShowAdvance(WLease& w) { w.ShowAdvance(); }
    static void ShowResidual(WLease& w) { w.ShowResidual(); }
    static void ShowLeaseOptions(WLease& w) { w.ShowLeaseOptions(); }
    static void OptionsResetAll(WLease& w) { w.OptionsResetAll(); }
    static void OptionsClearAll(WLease& w) { w.OptionsClearAll(); }
    static void UpdateOptionButtons(WLease& w) { w.UpdateOptionButtons(); }
    static void SetupPopupCPY(WLease& w, std::int32_t method) { w.SetupPopupCPY(method); }
    static void UpdateCanvas(WLease& w) { w.UpdateCanvasTValueCompatibility(); }
    static std::int32_t CheckCPY(WLease& w, std::int32_t code)
    {
        return w.CheckTValueCompatibilityCPY(code);
    }
    // The check's answer, which the recording presenter gives at once.
    static std::int32_t CheckPPY(WLease& w, std::int32_t code)
    {
        std::int32_t answer = -1;
        w.CheckTValueCompatibilityPPY(code, [&answer](std::int32_t a) { answer = a; });
        return answer;
    }
    static void OptionsMouseEnter(WLease& w) { w.QWButtonOptions_MouseEnter(w.QWButtonOptions()); }
    static void AdvanceMouseEnter(WLease& w) { w.QWButtonAdvance_MouseEnter(w.QWButtonAdvance()); }
    // The help tag of a payment option's button (0 advance to 4 residual)
    // as the mouse entering it shows it.
    static QString OptionHelpTag(WLease& w, std::int32_t option)
    {
        QWButtonClass* const buttons[] = {w.QWButtonAdvance(), w.QWButtonStepUp(),
                                          w.QWButtonSeasonal(), w.QWButtonStepDown(),
                                          w.QWButtonResidual()};
        QWButtonClass* button = buttons[option];
        w.ShowOptionHelpTag(button, option);
        return button->toolTip();
    }
    static bool ToolsAdvance(WLease& w) { return w.ToolsAdvancePayments_Action(); }
    static bool ToolsReset(WLease& w) { return w.ToolsResetPaymentOptions_Action(); }
};

namespace OptionSheetScripts {

// A new document's window with a complete lease typed in and calculated,
// unmodified: 6.5 %, 25,000, 36 monthly payments. Given a menu bar, the
// window carries it.
inline std::unique_ptr<WLease> TypedLeaseWindow(QMenuBar* bar = nullptr)
{
    auto window = LeaseInputTest::NewDocumentWindow(bar);
    LeaseInputTest::TypeInto(window->EditLeaseRate(), QStringLiteral("6.5"));
    LeaseInputTest::TypeInto(window->EditLeaseAmount(), QStringLiteral("25000"));
    LeaseInputTest::TypeInto(window->EditLeasePmts(), QStringLiteral("36"));
    LeaseInputTest::LeaveField();
    LeaseInputTest::FireTimer(*window);
    window->windowDocument().SetDirty(false);
    return window;
}

// The window of a document opened from `file`, activated after a
// deactivation, with its queued alerts shown and its calculation timer's
// period passed.
inline std::unique_ptr<WLease> OpenedDocumentWindow(const std::filesystem::path& file)
{
    auto window = LeaseInputTest::NewDocumentWindow();
    EXPECT_TRUE(window->ShowMe(file));
    WLeaseOptionsProbe::Deactivate(*window);
    WLeaseOptionsProbe::Activate(*window);
    QCoreApplication::processEvents();
    LeaseInputTest::FireTimer(*window);
    QCoreApplication::processEvents();
    return window;
}

// Runs `script` from the event loop on the sheet of type Sheet that the
// window shows next (UntilSheetClosed lets it run). A script that leaves the
// sheet open has it cancelled, so that a failing test never hangs.
template <class Sheet> void WhenShown(WLease& window, std::function<void(Sheet&)> script)
{
    QPointer<WLease> owner(&window);
    QTimer::singleShot(0, qApp, [owner, script = std::move(script)] {
        Sheet* sheet = owner ? owner->findChild<Sheet*>() : nullptr;
        EXPECT_NE(sheet, nullptr);
        if (!sheet)
            return;
        QPointer<Sheet> guard(sheet);
        script(*sheet);
        if (guard && guard->isVisible())
            static_cast<QDialog*>(guard.data())->reject();
    });
}

// Lets the window's sheet, which its ShowMe opened and left up, be worked by
// its script and close, and what its closing posted run.
inline void UntilSheetClosed(WLease& window)
{
    EXPECT_TRUE(QTest::qWaitFor([&window] { return !window.sheetshown(); }));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
}

using ::ModalCanceller;

} // namespace OptionSheetScripts
