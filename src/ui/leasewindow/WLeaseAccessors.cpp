// The lease window's accessors: one per control or control set, and the
// document values other classes read.
#include "ui/leasewindow/WLease.h"

#include "ui/controls/CFPopupPeriods.h"
#include "ui/controls/Canvas.h"
#include "ui/controls/ControlTimer.h"
#include "ui/controls/EditDateField.h"
#include "ui/controls/EditNumberField.h"
#include "ui/controls/EditTextField.h"
#include "ui/controls/ListBox.h"
#include "ui/controls/PopupArrow.h"
#include "ui/controls/QWButtonClass.h"
#include "ui/controls/QWProgress.h"
#include "ui/controls/TBBevelButtonResult.h"
#include "ui/controls/TabPanel.h"
#include "ui/controls/TextArea.h"
#include "ui/leasewindow/LeaseWindowDocument.h"

#include <QCheckBox>
#include <QFrame>
#include <QLabel>

// ---- The document side ------------------------------------------------------------

CashFlow& WLease::cf()
{
    // The reference leads into the document's own model, so what a caller changes through it is
    // changed in the document at once; there is no copy to store back.
    return document_->model().cf;
}

// A writable reference to the document's record. Writing a slot tells nobody: Event_Activate sets
// needsUpdating itself after it has changed the compounding here, and other code that writes has
// to ask for its recalculation too.
CFLeaseRecord& WLease::lease()
{
    return document_->model().lease;
}

const QWFileRepresentation* WLease::document() const
{
    return document_->document();
}

// Returned by reference into the document's state: a later change there shows through it, so a
// caller that needs the old text must copy it.
const std::string& WLease::screencur() const
{
    return document_->state.screencur;
}

const std::string& WLease::screenpct() const
{
    return document_->state.screenpct;
}

// Refreshed from the amount-decimals slot at the start of Event_Activate, even when a shown sheet
// then ends that activation early. A stored 2.5 gives 2.
std::int32_t WLease::curprecision() const
{
    return document_->state.curprecision;
}

// Asks whether a recalculation is still owed; Event_Activate settles it and clears the flag.
bool WLease::needsUpdating() const
{
    return document_->state.needsUpdating;
}

// A flag set before an activation is taken there as the user's own change: the lease goes through
// InputChanged, not ClearAndRecalculate, and the flag is cleared afterwards.
void WLease::setNeedsUpdating(bool needs)
{
    document_->state.needsUpdating = needs;
}

// While this is true Event_Activate returns before it compares or recalculates anything.
bool WLease::sheetshown() const
{
    return document_->state.sheetshown;
}

// Has to be lowered before the activation that is to take in the sheet's changes, as that
// activation would otherwise stop early and leave them waiting.
void WLease::setSheetshown(bool shown)
{
    document_->state.sheetshown = shown;
}

// Asked of the model at each call, like the two maxima below; nothing is kept here that could go
// stale.
double WLease::limitBase() const
{
    return document_->model().LimitBase();
}

double WLease::maxPercentage() const
{
    return document_->model().maxPercentage();
}

double WLease::maxAmounts() const
{
    return document_->model().maxAmounts();
}

// ---- Controls ---------------------------------------------------------------------

#define WLEASE_CONTROL(Type, Name)                                                                 \
    Type* WLease::Name() const                                                                     \
    {                                                                                              \
        return FindControl<Type>(#Name);                                                           \
    }
// For controls that share one name and differ by index, such as BevelButtonResult, which
// EnableButtons walks from 0 to 3. As above, the method's name turned into text is the key of the
// lookup, so it must match the design's name letter by letter.
#define WLEASE_CONTROL_SET(Type, Name)                                                             \
    Type* WLease::Name(std::int32_t index) const                                                   \
    {                                                                                              \
        return FindControl<Type>(#Name, index);                                                    \
    }

// Each line defines one method, so their order has no effect on the lookup. The type must agree
// with the class CreateControl makes for that name: EditLeaseDate is made as an EditDateField and
// is asked for as one.
WLEASE_CONTROL(EditDateField, EditLeaseDate)
WLEASE_CONTROL(EditDateField, EditLeaseFirstPmtDate)
WLEASE_CONTROL(TabPanel, TabPanelLease)
WLEASE_CONTROL(ListBox, ListSchedule)
WLEASE_CONTROL(ListBox, ListInfo)
WLEASE_CONTROL(QLabel, StaticText3)
WLEASE_CONTROL(QCheckBox, CheckPrintDetails)
WLEASE_CONTROL(QCheckBox, CheckPrintPreparedBy)
WLEASE_CONTROL(QLabel, StaticText4)
WLEASE_CONTROL(QCheckBox, CheckPrintPreparedFor)
WLEASE_CONTROL(QCheckBox, CheckPrintNote)
WLEASE_CONTROL(EditTextField, EditPrintTitle)
WLEASE_CONTROL(EditDateField, EditPrintDate)
WLEASE_CONTROL(EditTextField, EditPrintBy)
WLEASE_CONTROL(EditTextField, EditPrintFor)
WLEASE_CONTROL(TextArea, EditPrintNote)
WLEASE_CONTROL(QLabel, StaticText8)
WLEASE_CONTROL(QCheckBox, CheckPrintAmortization)
WLEASE_CONTROL(QLabel, LabelNoteCharsLeft)
WLEASE_CONTROL(QCheckBox, CheckPrintRate)
WLEASE_CONTROL(QCheckBox, CheckPrintTitle)
WLEASE_CONTROL(QCheckBox, CheckPrintDate)
WLEASE_CONTROL(QLabel, LabelLeaseCPY)
WLEASE_CONTROL_SET(QLabel, LabelLease)
WLEASE_CONTROL_SET(QLabel, LabelFlow)
WLEASE_CONTROL_SET(QLabel, LabelISO)
WLEASE_CONTROL(ControlTimer, TimerCalculateInput)
WLEASE_CONTROL(Canvas, CanvasTextWidth)
WLEASE_CONTROL(CFPopupPeriods, PopupCPY)
WLEASE_CONTROL(CFPopupPeriods, PopupPPY)
WLEASE_CONTROL(QWProgress, ProgressCalculating)
WLEASE_CONTROL(PopupArrow, PopupFirstDate)
WLEASE_CONTROL_SET(QFrame, Separators)
WLEASE_CONTROL(QLabel, LabelNegative)
WLEASE_CONTROL(QLabel, StaticText1)
WLEASE_CONTROL(QLabel, TimeToDisplay)
WLEASE_CONTROL(TextArea, AsTextField)
WLEASE_CONTROL_SET(TBBevelButtonResult, BevelButtonResult)
WLEASE_CONTROL(QWButtonClass, QWButtonOptions)
WLEASE_CONTROL(QWButtonClass, QWButtonAdvance)
WLEASE_CONTROL(QWButtonClass, QWButtonStepUp)
WLEASE_CONTROL(QWButtonClass, QWButtonSeasonal)
WLEASE_CONTROL(QWButtonClass, QWButtonStepDown)
WLEASE_CONTROL(QWButtonClass, QWButtonResidual)
WLEASE_CONTROL(QLabel, OptionsDisplay)
WLEASE_CONTROL(EditNumberField, EditLeaseAmount)
WLEASE_CONTROL(EditNumberField, EditLeasePoints)
WLEASE_CONTROL(EditNumberField, EditLeasePmts)
WLEASE_CONTROL(EditNumberField, EditLeaseRate)
WLEASE_CONTROL(Canvas, CanvasTValueCompatibility)
WLEASE_CONTROL(QCheckBox, CheckUSRule)

#undef WLEASE_CONTROL
#undef WLEASE_CONTROL_SET
