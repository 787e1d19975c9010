#pragma once
// Helpers of the lease window tests: the look the window is designed for,
// sizing a shown window, a dump of its controls, and a watch on the handler
// calls made through the window's bindings.
#include "ui/controls/ControlRegistry.h"
#include "ui/controls/DesktopLook.h"
#include "ui/controls/EventBindings.h"
#include "ui/leasewindow/LeaseWindowDocument.h"
#include "ui/leasewindow/WLease.h"

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QTest>
#include <QWidget>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace LeaseWindowTestSupport {

// The application's style and font, as Kestrane sets them at start-up.
class DesktopLookEnvironment : public ::testing::Environment
{
public:
    void SetUp() override { DesktopLook::Apply(); }
};

// The items of the shared menu bar that a lease window binds, in the order
// it binds them.
inline const std::vector<const char*>& BoundMenuItems()
{
    static const std::vector<const char*> items = {"EditSelectAll",
                                                   "FileSaveAs",
                                                   "ViewDetails",
                                                   "ViewAmortization",
                                                   "FileClose",
                                                   "FilePrint",
                                                   "ToolsAdvancePayments",
                                                   "ToolsStepUpPayments",
                                                   "ToolsSeasonalPayments",
                                                   "ToolsStepDownPayments",
                                                   "ToolsResidualPayment",
                                                   "ToolsClearPaymentOptions",
                                                   "ToolsResetPaymentOptions",
                                                   "ToolsComputeOptions",
                                                   "EditEnterCurrentDate",
                                                   "EditClear",
                                                   "FileSave",
                                                   "ViewInfoPrint",
                                                   "FileExport",
                                                   "FileSaveAsPallard",
                                                   "EditCopy"};
    return items;
}

// A menu bar with one menu, named `menuName`, that holds an item for each of
// the names, named after it. The caller hands it to a window, which owns it.
inline QMenuBar* MenuBarWith(const QString& menuName, const std::vector<const char*>& items)
{
    auto* bar = new QMenuBar; // owned by the window it is given to
    QMenu* menu = bar->addMenu(menuName);
    menu->setObjectName(menuName);
    for (const char* name : items)
        menu->addAction(QString::fromLatin1(name))->setObjectName(QString::fromLatin1(name));
    return bar;
}

// Resizes a shown window so that its content area has `size` (or the
// nearest size the window allows) and waits until the area has it.
inline QSize ResizeContent(WLease& window, QSize size)
{
    const QSize frame = window.size() - window.ContentArea()->size();
    window.resize(size + frame);
    for (int attempt = 0; attempt < 50 && window.ContentArea()->size() != window.size() - frame;
         ++attempt)
        QTest::qWait(10);
    QCoreApplication::processEvents();
    return window.ContentArea()->size();
}

// Lets the alert of a warning the last calculation found come up: it comes
// from the event loop once nothing else of the window waits on the user,
// and once the user has stopped typing.
inline void LetWarningAlertCome(WLease& window)
{
    const auto waits = [&window] { return window.windowDocument().state.warningAlertWaits; };
    QCoreApplication::sendPostedEvents(nullptr, QEvent::MetaCall);
    if (waits()) {
        EXPECT_TRUE(QTest::qWaitFor([&waits] { return !waits(); }));
    }
}

// One line per control in the order of creation: name, index ("-" for
// none), left, top, width and height in content-area coordinates (or
// "none" for the timer), visible flag of the control itself, page.
inline std::vector<std::string> DumpControls(const WLease& window)
{
    std::vector<std::string> lines;
    for (const ControlRegistry::Entry& entry : window.Registry().Entries()) {
        std::string line = entry.name.toStdString() + " " +
            (entry.index == ControlRegistry::kNoIndex ? std::string("-")
                                                      : std::to_string(entry.index));
        if (const auto* widget = qobject_cast<const QWidget*>(entry.control.data())) {
            const QRect place = window.PlaceInArea(widget);
            line += " " + std::to_string(place.x()) + " " + std::to_string(place.y()) + " " +
                std::to_string(place.width()) + " " + std::to_string(place.height()) + " " +
                (widget->isHidden() ? "0" : "1");
        } else {
            line += " none";
        }
        line += " " + std::to_string(entry.page);
        lines.push_back(line);
    }
    return lines;
}

// Records every handler call made through a window's bindings while it lives.
class HandlerWatch
{
public:
    struct Call
    {
        const QObject* control;
        std::string handler;
    };

    HandlerWatch()
    {
        EventBindings::SetObserver([this](const QObject* control, const QString& handler) {
            calls.push_back({control, handler.toStdString()});
        });
    }
    ~HandlerWatch() { EventBindings::SetObserver({}); }
    HandlerWatch(const HandlerWatch&) = delete;
    HandlerWatch& operator=(const HandlerWatch&) = delete;

    std::vector<std::string> Handlers() const
    {
        std::vector<std::string> names;
        for (const Call& call : calls)
            names.push_back(call.handler);
        return names;
    }
    bool Saw(const std::string& handler) const
    {
        for (const Call& call : calls) {
            if (call.handler == handler)
                return true;
        }
        return false;
    }
    void Clear() { calls.clear(); }

    std::vector<Call> calls;
};

} // namespace LeaseWindowTestSupport
