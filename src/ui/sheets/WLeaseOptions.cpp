/*
 * Shows five option codes of a lease in pop-ups and hands them back on OK. There is no separate
 * working copy: the pop-ups hold the choices until buttonSave_Action collects them. ShowMe loads
 * them, and a change of compute method, by loading or by the user, runs the handler that swaps
 * rows and may reset the last two. ComputeOptionsRules makes the decisions and gives the
 * positions, while this class applies them. Two flags steer it: showAllOptions_, which is set but
 * not cleared, and filling_, which marks loading.
 */
#include "ui/sheets/WLeaseOptions.h"

#include "lease/model/CFLeaseRecord.h"
#include "lease/model/OptionLists.h"
#include "lease/model/WholeNumber.h"
#include "ui/controls/CFPopupPeriods.h"
#include "ui/sheets/ComputeOptionsRules.h"
#include "ui/sheets/SheetOwner.h"

#include <QFrame>
#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>

namespace {

using namespace OptionSheetDesign;

// "end of month" and "round to nearest".
constexpr std::int32_t kUsualCode = 1;

// Returns a reference so that the setter can replace the one reader shared by all sheets. It
// starts empty, which means the real keyboard is asked.
std::function<bool()>& OptionKeyReader()
{
    static std::function<bool()> reader;
    return reader;
}

bool OptionKeyDown()
{
    if (OptionKeyReader())
        return OptionKeyReader()();
    // Asks for the keys held at this moment; keyboardModifiers would give the state as of the last
    // event Qt received.
    return QGuiApplication::queryKeyboardModifiers().testFlag(Qt::AltModifier);
}

} // namespace

// clang-format off
const OptionSheet::Design kDesigns[] = {
    // name                          index kind              page left top  width height text                     font     size bold   visible
    {"SubTitle",                     X, Kind::Label,      0,  20,  13, 250, 18, "Compute options",       kSystem, 0, true,  true},
    {"buttonCancel",                 X, Kind::PushButton, 0, 148, 262,  80, 20, "Cancel",                kSystem, 13, false, true},
    {"buttonSave",                   X, Kind::PushButton, 0, 240, 262,  80, 20, "OK",                    kSystem, 13, false, true},
    {"LabelOptionsDayCount",         X, Kind::Label,      0,  20,  78, 148, 18, "Day count convention:", kSmall,  0, false, true},
    {"PopupRoundingMethod",          X, Kind::Popup,      0, 180, 162, 140, 18, "",                      kSmall,  0, false, false},
    {"LabelOptionsRoundingMethod",   X, Kind::Label,      0,  20, 162, 129, 18, "Rounding method:",      kSmall,  0, false, false},
    {"PopupDayCount",                X, Kind::Popup,      0, 180,  78, 140, 18, "",                      kSmall,  0, false, true},
    {"LabelOptionsAdjustDates",      X, Kind::Label,      0,  20, 134, 148, 18, "Adjust dates:",         kSmall,  0, false, false},
    {"PopupAdjustDates",             X, Kind::Popup,      0, 180, 134, 140, 18, "",                      kSmall,  0, false, false},
    {"Separator1",                   X, Kind::Separator,  0,   0,  37, 340,  2, "",                      kNone,   0, false, true},
    {"LabelOptionsComputeMethod",    X, Kind::Label,      0,  20,  50, 148, 18, "Compute method:",       kSmall,  0, false, true},
    {"PopupComputeMethod",           X, Kind::Popup,      0, 180,  50, 140, 18, "",                      kSmall,  0, false, true},
    {"LabelOptionsYearLength",       X, Kind::Label,      0, 437,  76, 103, 18, "Year length:",          kSmall,  0, false, false},
    {"PopupYearLength",              X, Kind::Popup,      0, 561,  76, 140, 18, "",                      kSmall,  0, false, true},
};
// clang-format on

std::function<bool()> WLeaseOptions::SetOptionKeyReader(std::function<bool()> reader)
{
    // The old reader is moved out before the new one goes in, so a caller can put it back later.
    // Passing an empty function returns to the real keyboard.
    std::function<bool()> previous = std::move(OptionKeyReader());
    OptionKeyReader() = std::move(reader);
    return previous;
}

WLeaseOptions::WLeaseOptions() : OptionSheet(kDesignSize, QStringLiteral("Compute options"))
{
    // The Alt key is read by Open handlers during construction, so holding it down as late as
    // ShowMe has no effect.
    CreateControls();
    // Every control opens before the sheet does, in the order of creation.
    FinishMaking();
    // Follows FinishMaking, so the pop-ups have their lists by the time the sizes are set.
    Event_Open();
}

void WLeaseOptions::CreateControls()
{
    Create<QLabel>(kDesigns[0]);
    auto* cancel = CreateCancelButton(kDesigns[1]);
    // Nothing in this class disables OK, as there is no typed text that could be invalid.
    auto* save = CreateOKButton(kDesigns[2], OKStarts::kEnabled,
                                [this](QPushButton* button) { buttonSave_Action(button); });
    Create<QLabel>(kDesigns[3]);
    auto* rounding = Create<CFPopupPeriods>(kDesigns[4]);
    OPTION_SHEET_BOUND(rounding, PopupRoundingMethod, Open);
    Create<QLabel>(kDesigns[5]);
    auto* dayCount = Create<CFPopupPeriods>(kDesigns[6]);
    OPTION_SHEET_BOUND(dayCount, PopupDayCount, Open);
    Create<QLabel>(kDesigns[7]);
    auto* adjust = Create<CFPopupPeriods>(kDesigns[8]);
    OPTION_SHEET_BOUND(adjust, PopupAdjustDates, Open);
    Create<QFrame>(kDesigns[9]);
    Create<QLabel>(kDesigns[10]);
    auto* method = Create<CFPopupPeriods>(kDesigns[11]);
    OPTION_SHEET_BOUND(method, PopupComputeMethod, Open);
    // The compute method is the one row that others depend on; the remaining pop-ups need no
    // Change handler and are read at OK.
    connect(method, &CFPopupPeriods::Change, this,
            OPTION_SHEET_BOUND(method, PopupComputeMethod, Change));
    Create<QLabel>(kDesigns[12]);
    // Made at left 561, outside the 340 wide sheet; ShowMe moves it onto the day-count row.
    auto* yearLength = Create<CFPopupPeriods>(kDesigns[13]);
    OPTION_SHEET_BOUND(yearLength, PopupYearLength, Open);

    // The keyboard runs down the rows, then to the buttons.
    ChainFocus({method, dayCount, yearLength, adjust, rounding, cancel, save});
}

// ---- Accessors ----------------------------------------------------------------------

OPTION_SHEET_CONTROL(WLeaseOptions, QLabel, SubTitle)
OPTION_SHEET_CONTROL(WLeaseOptions, QPushButton, buttonCancel)
OPTION_SHEET_CONTROL(WLeaseOptions, QPushButton, buttonSave)
OPTION_SHEET_CONTROL(WLeaseOptions, QLabel, LabelOptionsDayCount)
OPTION_SHEET_CONTROL(WLeaseOptions, CFPopupPeriods, PopupRoundingMethod)
OPTION_SHEET_CONTROL(WLeaseOptions, QLabel, LabelOptionsRoundingMethod)
OPTION_SHEET_CONTROL(WLeaseOptions, CFPopupPeriods, PopupDayCount)
OPTION_SHEET_CONTROL(WLeaseOptions, QLabel, LabelOptionsAdjustDates)
OPTION_SHEET_CONTROL(WLeaseOptions, CFPopupPeriods, PopupAdjustDates)
OPTION_SHEET_CONTROL(WLeaseOptions, QFrame, Separator1)
OPTION_SHEET_CONTROL(WLeaseOptions, QLabel, LabelOptionsComputeMethod)
OPTION_SHEET_CONTROL(WLeaseOptions, CFPopupPeriods, PopupComputeMethod)
OPTION_SHEET_CONTROL(WLeaseOptions, QLabel, LabelOptionsYearLength)
OPTION_SHEET_CONTROL(WLeaseOptions, CFPopupPeriods, PopupYearLength)

// ---- Handlers -----------------------------------------------------------------------

void WLeaseOptions::PopupRoundingMethod_Open(CFPopupPeriods* control)
{
    // This row and the date adjustment both look at the Alt key as they open. Finding it down in
    // either one is enough, and neither takes the flag back.
    control->Setup(OptionLists::kRoundingMethod);
    if (OptionKeyDown())
        showAllOptions_ = true;
}

void WLeaseOptions::PopupDayCount_Open(CFPopupPeriods* control)
{
    control->Setup(OptionLists::kDayCount);
}

void WLeaseOptions::PopupAdjustDates_Open(CFPopupPeriods* control)
{
    control->Setup(OptionLists::kAdjustDates);
    if (OptionKeyDown())
        showAllOptions_ = true;
}

void WLeaseOptions::PopupComputeMethod_Open(CFPopupPeriods* control)
{
    control->Setup(OptionLists::kComputeMethod);
}

void WLeaseOptions::PopupYearLength_Open(CFPopupPeriods* control)
{
    control->Setup(OptionLists::kYearLength);
}

void WLeaseOptions::PopupComputeMethod_Change(CFPopupPeriods* control)
{
    // Runs for the user's pick and also when ShowMe loads a method, so whatever is meant for the
    // user alone has to test filling_.
    const std::int32_t method = control->ValueSet();
    ShowControlsForComputeMethod(method);
    if (ComputeOptionsRules::ResetsLastRows(method)) {
        // Set even when these rows are hidden or disabled, because the OK handler reads them in
        // any case.
        PopupAdjustDates()->SetValue(kUsualCode);
        PopupRoundingMethod()->SetValue(kUsualCode);
    }
    // The user's new method brings the day-count or year-length row into
    // view: a row standing in for a code no row carries is then what the
    // user sees and accepts, so it is what OK stores. While the sheet is
    // filled nothing is chosen.
    if (!filling_) {
        CFPopupPeriods* shown =
            ComputeOptionsRules::ShowsDayCount(method) ? PopupDayCount() : PopupYearLength();
        // Say the lease holds a day count that no row carries: the default row shows, but
        // StoredValue still gives the old code. Choosing the default row for real makes
        // StoredValue give that row's own code.
        if (shown->ShowsStandIn())
            shown->SetDefaultIndex();
    }
}

void WLeaseOptions::buttonSave_Action(QPushButton*)
{
    ComputeOptionsRules::Codes codes;
    codes.computeMethod = PopupComputeMethod()->StoredValue();
    codes.dayCount = PopupDayCount()->StoredValue();
    codes.yearLength = PopupYearLength()->StoredValue();
    codes.adjustDates = PopupAdjustDates()->StoredValue();
    codes.rounding = PopupRoundingMethod()->StoredValue();
    // A change asks for a recalculation; no change leaves one that is due.
    if (ComputeOptionsRules::WriteBack(owner->lease(), codes, showAllOptions_))
        owner->setNeedsUpdating(true);
    // Reported whether or not a code changed; the recalculation request above depends on a change,
    // this does not.
    owner->SheetSaved();
    // Nothing may use the sheet's members after this, as it deletes itself once closed.
    CloseSheet();
}

void WLeaseOptions::Event_Open()
{
    SetOptimumSizes();
}

// ---- Methods ------------------------------------------------------------------------

void WLeaseOptions::ShowMe(SheetOwner& window)
{
    // The owner must be attached before its lease can be read.
    Attach(window);
    const CFLeaseRecord& lease = owner->lease();
    // The compute method first: its change may put the last two rows back
    // to code 1, and they are loaded after it.
    filling_ = true;
    // ShowCode serves the two lists that can lack a code the calculation knows, such as compute
    // method 3, and shows it by name; the other three rows use SetValue.
    PopupComputeMethod()->ShowCode(WholeNumber(lease.value[LeaseSlot::kComputeMethod]));
    PopupDayCount()->ShowCode(WholeNumber(lease.value[LeaseSlot::kDaycount]));
    PopupYearLength()->SetValue(WholeNumber(lease.value[LeaseSlot::kYearLength]));
    PopupAdjustDates()->SetValue(WholeNumber(lease.value[LeaseSlot::kAdjustDates]));
    // Loaded before a method that resets the rows, a stored code of 2 would turn into 1 here, and
    // OK would collect that 1 although the user touched nothing.
    PopupRoundingMethod()->SetValue(WholeNumber(lease.value[LeaseSlot::kRoundingMethod]));
    // Cleared before the sheet opens, so that changes from here on count as the user's.
    filling_ = false;

    // The year-length row takes the day-count row's place; one of them shows.
    MoveTo(LabelOptionsYearLength(), PlaceInArea(LabelOptionsDayCount()).x(),
           PlaceInArea(LabelOptionsDayCount()).y());
    // The target is read from the day-count pop-up itself; in the design that is 180, 78, against
    // 561, 76 for this one.
    MoveTo(PopupYearLength(), PlaceInArea(PopupDayCount()).x(), PlaceInArea(PopupDayCount()).y());

    // Unusual values bring the two extra rows up even without Alt, so they do not stay out of the
    // user's sight. The flag has to be final before the layout call below reads it.
    if (DifferentDocumentOptions())
        showAllOptions_ = true;
    // Loading the method may already have laid the sheet out, but at that point the flag could
    // still be false.
    ShowControlsForComputeMethod(WholeNumber(lease.value[LeaseSlot::kComputeMethod]));
    PopupComputeMethod()->setFocus();
    OpenWithinWindow();
}

bool WLeaseOptions::DifferentDocumentOptions() const
{
    return ComputeOptionsRules::DifferentDocumentOptions(owner->lease());
}

void WLeaseOptions::ShowControlsForComputeMethod(std::int32_t computeMethod)
{
    // One answer drives both pairs, so exactly one of them is set visible, as they share the same
    // place.
    const bool dayCount = ComputeOptionsRules::ShowsDayCount(computeMethod);
    LabelOptionsDayCount()->setVisible(dayCount);
    PopupDayCount()->setVisible(dayCount);
    LabelOptionsYearLength()->setVisible(!dayCount);
    PopupYearLength()->setVisible(!dayCount);

    // Two separate matters: the method decides whether the last rows can be used, the flag whether
    // they are seen. They can therefore be visible but greyed out.
    const bool enabled = ComputeOptionsRules::EnablesLastRows(computeMethod);
    // The casts give labels and pop-ups one common pointer type, which the braced list needs.
    for (QWidget* control : {static_cast<QWidget*>(LabelOptionsRoundingMethod()),
                             static_cast<QWidget*>(PopupRoundingMethod()),
                             static_cast<QWidget*>(LabelOptionsAdjustDates()),
                             static_cast<QWidget*>(PopupAdjustDates())}) {
        control->setEnabled(enabled);
        control->setVisible(showAllOptions_);
    }

    if (showAllOptions_) {
        SetTop(LabelOptionsAdjustDates(), ComputeOptionsRules::AdjustDatesTop());
        SetTop(PopupAdjustDates(), ComputeOptionsRules::AdjustDatesTop());
        SetTop(LabelOptionsRoundingMethod(), ComputeOptionsRules::RoundingTop());
        SetTop(PopupRoundingMethod(), ComputeOptionsRules::RoundingTop());
    }
    // Buttons and height follow the same flag as the extra rows, and are set in both cases, so the
    // sheet has room for the rows when they show and closes up when they do not.
    const int buttonTop = ComputeOptionsRules::ButtonTop(showAllOptions_);
    SetTop(buttonCancel(), buttonTop);
    SetTop(buttonSave(), buttonTop);
    SetSheetHeight(ComputeOptionsRules::SheetHeight(showAllOptions_));
}
