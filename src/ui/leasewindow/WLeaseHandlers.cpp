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

// ---- Window events

// ---- Menu handlers
