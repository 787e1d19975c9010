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

void WLease::CheckPrintDetails_Action(QCheckBox*)
{
    UnbuiltOperations::Reached(__func__);
}

void WLease::CheckPrintPreparedBy_Action(QCheckBox*)
{
    UnbuiltOperations::Reached(__func__);
}

void WLease::CheckPrintPreparedFor_Action(QCheckBox*)
{
    UnbuiltOperations::Reached(__func__);
}

void WLease::CheckPrintNote_Action(QCheckBox*)
{
    UnbuiltOperations::Reached(__func__);
}

void WLease::EditPrintTitle_LostFocus(EditTextField*)
{
    UnbuiltOperations::Reached(__func__);
}

void WLease::EditPrintTitle_GotFocus(EditTextField*)
{
    UnbuiltOperations::Reached(__func__);
}

void WLease::EditPrintTitle_TextChange(EditTextField*)
{
    UnbuiltOperations::Reached(__func__);
}

void WLease::EditPrintDate_GotFocus(EditDateField*)
{
    UnbuiltOperations::Reached(__func__);
}

void WLease::EditPrintDate_LostFocus(EditDateField*)
{
    UnbuiltOperations::Reached(__func__);
}

void WLease::EditPrintDate_Open(EditDateField*)
{
    UnbuiltOperations::Reached(__func__);
}

void WLease::EditPrintDate_TextChange(EditDateField*)
{
    UnbuiltOperations::Reached(__func__);
}

void WLease::EditPrintBy_GotFocus(EditTextField*)
{
    UnbuiltOperations::Reached(__func__);
}

void WLease::EditPrintBy_LostFocus(EditTextField*)
{
    UnbuiltOperations::Reached(__func__);
}

void WLease::EditPrintBy_TextChange(EditTextField*)
{
    UnbuiltOperations::Reached(__func__);
}

void WLease::EditPrintFor_LostFocus(EditTextField*)
{
    UnbuiltOperations::Reached(__func__);
}

void WLease::EditPrintFor_GotFocus(EditTextField*)
{
    UnbuiltOperations::Reached(__func__);
}

void WLease::EditPrintFor_TextChange(EditTextField*)
{
    UnbuiltOperations::Reached(__func__);
}

void WLease::EditPrintNote_TextChange(TextArea*)
{
    UnbuiltOperations::Reached(__func__);
}

void WLease::EditPrintNote_Open(TextArea*)
{
    UnbuiltOperations::Reached(__func__);
}

void WLease::EditPrintNote_GotFocus(TextArea*)
{
    UnbuiltOperations::Reached(__func__);
}

void WLease::EditPrintNote_LostFocus(TextArea*)
{
    UnbuiltOperations::Reached(__func__);
}

void WLease::CheckPrintAmortization_Action(QCheckBox*)
{
    UnbuiltOperations::Reached(__func__);
}

void WLease::CheckPrintRate_Action(QCheckBox*)
{
    UnbuiltOperations::Reached(__func__);
}

void WLease::CheckPrintTitle_Action(QCheckBox*)
{
    UnbuiltOperations::Reached(__func__);
}

void WLease::CheckPrintDate_Action(QCheckBox*)
{
    UnbuiltOperations::Reached(__func__);
}

void WLease::CanvasTextWidth_Paint(Canvas*, QPainter&, const QRegion&)
{
    UnbuiltOperations::Reached(__func__);
}

// ---- Window events

void WLease::Event_EnableMenuItems()
{
    UnbuiltOperations::Reached(__func__);
}

// ---- Menu handlers

bool WLease::EditSelectAll_Action()
{
    UnbuiltOperations::Reached(__func__);
    return false;
}

bool WLease::FileSaveAs_Action()
{
    UnbuiltOperations::Reached(__func__);
    return false;
}

bool WLease::ViewDetails_Action()
{
    UnbuiltOperations::Reached(__func__);
    return false;
}

bool WLease::ViewAmortization_Action()
{
    UnbuiltOperations::Reached(__func__);
    return false;
}

bool WLease::FileClose_Action()
{
    UnbuiltOperations::Reached(__func__);
    return false;
}

bool WLease::FilePrint_Action()
{
    UnbuiltOperations::Reached(__func__);
    return false;
}

bool WLease::EditClear_Action()
{
    UnbuiltOperations::Reached(__func__);
    return false;
}

bool WLease::FileSave_Action()
{
    UnbuiltOperations::Reached(__func__);
    return false;
}

bool WLease::ViewInfoPrint_Action()
{
    UnbuiltOperations::Reached(__func__);
    return false;
}

bool WLease::FileExport_Action()
{
    UnbuiltOperations::Reached(__func__);
    return false;
}

bool WLease::FileSaveAsPallard_Action()
{
    UnbuiltOperations::Reached(__func__);
    return false;
}

