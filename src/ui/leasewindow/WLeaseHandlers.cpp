// The lease window's handlers of its controls' events, of its own window
// events and of its menu commands. The bodies that later work builds report
// to UnbuiltOperations and do nothing else.
#include "ui/leasewindow/WLease.h"

#include "ui/leasewindow/UnbuiltOperations.h"

// ---- Handlers without behaviour --------------------------------------------------
// The compounding pop-up gets its help tag from its set-up, the deferment
// arrow and the compatibility mark need nothing when they open.

void WLease::PopupCPY_MouseEnter(CFPopupPeriods*) {}

void WLease::PopupFirstDate_Open(PopupArrow*) {}

void WLease::CanvasTValueCompatibility_Open(Canvas*) {}

// ---- Control event handlers

void WLease::CanvasTextWidth_Paint(Canvas*, QPainter&, const QRegion&)
{
    UnbuiltOperations::Reached(__func__);
}

void WLease::PopupCPY_Open(CFPopupPeriods*)
{
    UnbuiltOperations::Reached(__func__);
}

void WLease::PopupCPY_Change(CFPopupPeriods*)
{
    UnbuiltOperations::Reached(__func__);
}

void WLease::PopupPPY_Open(CFPopupPeriods*)
{
    UnbuiltOperations::Reached(__func__);
}

void WLease::PopupPPY_MouseEnter(CFPopupPeriods*)
{
    UnbuiltOperations::Reached(__func__);
}

void WLease::PopupPPY_Change(CFPopupPeriods*)
{
    UnbuiltOperations::Reached(__func__);
}

void WLease::QWButtonOptions_Open(QWButtonClass*)
{
    UnbuiltOperations::Reached(__func__);
}

void WLease::QWButtonOptions_Action(QWButtonClass*, std::int32_t)
{
    UnbuiltOperations::Reached(__func__);
}

void WLease::QWButtonOptions_MouseEnter(QWButtonClass*)
{
    UnbuiltOperations::Reached(__func__);
}

void WLease::QWButtonAdvance_Open(QWButtonClass*)
{
    UnbuiltOperations::Reached(__func__);
}

void WLease::QWButtonAdvance_MouseEnter(QWButtonClass*)
{
    UnbuiltOperations::Reached(__func__);
}

void WLease::QWButtonAdvance_Action(QWButtonClass*, std::int32_t)
{
    UnbuiltOperations::Reached(__func__);
}

void WLease::QWButtonStepUp_Open(QWButtonClass*)
{
    UnbuiltOperations::Reached(__func__);
}

void WLease::QWButtonStepUp_MouseEnter(QWButtonClass*)
{
    UnbuiltOperations::Reached(__func__);
}

void WLease::QWButtonStepUp_Action(QWButtonClass*, std::int32_t)
{
    UnbuiltOperations::Reached(__func__);
}

void WLease::QWButtonSeasonal_Open(QWButtonClass*)
{
    UnbuiltOperations::Reached(__func__);
}

void WLease::QWButtonSeasonal_MouseEnter(QWButtonClass*)
{
    UnbuiltOperations::Reached(__func__);
}

void WLease::QWButtonSeasonal_Action(QWButtonClass*, std::int32_t)
{
    UnbuiltOperations::Reached(__func__);
}

void WLease::QWButtonStepDown_Open(QWButtonClass*)
{
    UnbuiltOperations::Reached(__func__);
}

void WLease::QWButtonStepDown_MouseEnter(QWButtonClass*)
{
    UnbuiltOperations::Reached(__func__);
}

void WLease::QWButtonStepDown_Action(QWButtonClass*, std::int32_t)
{
    UnbuiltOperations::Reached(__func__);
}

void WLease::QWButtonResidual_Open(QWButtonClass*)
{
    UnbuiltOperations::Reached(__func__);
}

void WLease::QWButtonResidual_MouseEnter(QWButtonClass*)
{
    UnbuiltOperations::Reached(__func__);
}

void WLease::QWButtonResidual_Action(QWButtonClass*, std::int32_t)
{
    UnbuiltOperations::Reached(__func__);
}

void WLease::CheckUSRule_Action(QCheckBox*)
{
    UnbuiltOperations::Reached(__func__);
}

// ---- Window events

void WLease::Event_Deactivate()
{
    UnbuiltOperations::Reached(__func__);
}

void WLease::Event_Activate()
{
    UnbuiltOperations::Reached(__func__);
}

// ---- Menu handlers

bool WLease::ToolsAdvancePayments_Action()
{
    UnbuiltOperations::Reached(__func__);
    return false;
}

bool WLease::ToolsStepUpPayments_Action()
{
    UnbuiltOperations::Reached(__func__);
    return false;
}

bool WLease::ToolsSeasonalPayments_Action()
{
    UnbuiltOperations::Reached(__func__);
    return false;
}

bool WLease::ToolsStepDownPayments_Action()
{
    UnbuiltOperations::Reached(__func__);
    return false;
}

bool WLease::ToolsResidualPayment_Action()
{
    UnbuiltOperations::Reached(__func__);
    return false;
}

bool WLease::ToolsClearPaymentOptions_Action()
{
    UnbuiltOperations::Reached(__func__);
    return false;
}

bool WLease::ToolsResetPaymentOptions_Action()
{
    UnbuiltOperations::Reached(__func__);
    return false;
}

bool WLease::ToolsComputeOptions_Action()
{
    UnbuiltOperations::Reached(__func__);
    return false;
}

