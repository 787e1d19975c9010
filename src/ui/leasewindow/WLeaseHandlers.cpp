// The lease window's handlers of its controls' events, of its own window
// events and of its menu commands.
#include "ui/leasewindow/WLease.h"

// ---- Handlers without behaviour --------------------------------------------------
// The compounding pop-up gets its help tag from its set-up, the deferment
// arrow and the compatibility mark need nothing when they open, and the
// hidden measuring canvas is never asked to measure a text.

void WLease::PopupCPY_MouseEnter(CFPopupPeriods*) {}

void WLease::PopupFirstDate_Open(PopupArrow*) {}

void WLease::CanvasTValueCompatibility_Open(Canvas*) {}

void WLease::CanvasTextWidth_Paint(Canvas*, QPainter&, const QRegion&) {}
