#pragma once
// WSteps: the sheet of one step schedule of a lease, the step-up schedule
// (direction 0, payment option 1) or the step-down one (direction 1, option
// 3). Up to 12 steps, each of 1 to 12 payments that are a percentage of the
// regular payment, a fixed amount per payment or interest only. The fixed
// amounts of the schedule share one cap, what the lease's other options
// leave; a line beside the step count sums the schedule up. Copy Down
// (Ctrl+D) and Copy Up (Ctrl+U) carry the focused row's value to the next
// or the previous row; the two items show in the Edit menu only while a
// step sheet is in front. The user may resize the sheet.
//
// The sheet edits a copy of the record, brought within its rows first (a
// damaged document's count or payments never reach past them: a code no row
// carries is worked with as its pop-up's default row). OK writes the count
// and all thirteen elements of the eight arrays back, a count, payments or
// type no row carries as the record held it unless the user picked a row,
// lets the lease
// window take the option in and re-check its amount and payments fields, and
// asks for a recalculation; Cancel writes nothing. Rows beyond the step count
// keep their values, and each row keeps its percentage and its amount side by
// side. Whenever a row's amount, payments or type or the step count changes,
// every fixed amount in use is judged at once against the cap the other rows
// now leave, so that OK is enabled exactly while every one fits; a row Copy
// Down or Copy Up writes into is judged as typing the copy would be. A row
// whose payments or type change keeps a value typed into it for the type it
// now has, judged by its new limits, rather than showing its stored value.
#include "lease/model/CFStep.h"
#include "ui/sheets/OptionSheet.h"

class Canvas;
class CFPopupPeriods;
class EditNumberField;
class PagePanel;
class QFrame;
class QLabel;
class QLineEdit;
class QPainter;

class WSteps : public OptionSheet
{
    Q_OBJECT
public:
    static constexpr QSize kDesignSize {420, 540};
    static constexpr std::int32_t kRows = 12;

    // A new sheet: controls made and their Open handlers run.
    WSteps();

    // Fills the sheet from a step record of the owner's lease (direction 0
    // the step-up, 1 the step-down schedule) and opens it within the owner's
    // window; returns at once. Its OK stores into the owner's lease; the
    // sheet deletes itself once it has closed.
    void ShowMe(SheetOwner& window, const CFStep& record, std::int32_t direction);

    // --- Controls (rows 1 to 12; LabelStepup is numbered one higher) -----------------------

    PagePanel* PageStepUp() const;
    QLabel* LabelStepup(std::int32_t index) const;
    EditNumberField* EditStepup(std::int32_t index) const;
    QPushButton* ButtonSave() const;
    QPushButton* ButtonCancel() const;
    QLabel* LabelCur(std::int32_t index) const;
    CFPopupPeriods* PopupStepType(std::int32_t index) const;
    CFPopupPeriods* PopupNumberSteps(std::int32_t index) const;
    QLabel* SubTitle() const;
    CFPopupPeriods* PopupStepup() const;
    QLineEdit* FocusTrap() const;
    QLabel* LabelTotals() const;
    QFrame* Separator1() const;
    Canvas* CanvasOption() const;

    // --- State ---------------------------------------------------------------------------

    // True only while ShowMe fills the rows.
    bool doingUpdate = false;
    std::int32_t stepdirection = 0;
    // The working copy: the step count and, per step i (1 to 12), its type,
    // payments, amount and percentage with their flags and decimals.
    CFStep schedule;
    // The cap on the total of the schedule's fixed amounts; set by ShowMe.
    double maxamounts = 0;
    bool wasdeactivated = false;
    // The fixed-amount total of the summary line, as SetInfo last found it.
    double totalfixed = 0;

    void Event_Activate() override;
    void Event_Deactivate() override;
    // Shows Copy Down and Copy Up and enables the row commands by the
    // focused row.
    void Event_EnableMenuItems() override;

    bool _EditCopyDown_Action();
    bool _EditSelectAll_Action();
    bool _EditCopyUp_Action();

protected:
    // --- Control handlers ----------------------------------------------------------------

    void EditStepup_MouseEnter(EditNumberField* control);
    void EditStepup_GotFocus(EditNumberField* control);
    void EditStepup_LostFocus(EditNumberField* control);
    void EditStepup_TextChange(EditNumberField* control);
    void EditStepup_Open(EditNumberField* control);
    void ButtonSave_Action(QPushButton* control);
    void PopupStepType_Open(CFPopupPeriods* control);
    void PopupStepType_Change(CFPopupPeriods* control);
    void PopupNumberSteps_Change(CFPopupPeriods* control);
    void PopupNumberSteps_Open(CFPopupPeriods* control);
    void PopupStepup_Open(CFPopupPeriods* control);
    void PopupStepup_Change(CFPopupPeriods* control);
    void FocusTrap_GotFocus(QLineEdit* control);
    void CanvasOption_Paint(Canvas* control, QPainter& g);

    // --- Methods -------------------------------------------------------------------------

    // Height for n steps, rows shown and hidden, OK and Cancel placed.
    void Resize(std::int32_t steps);
    bool InputFilled() const;
    void CheckSaveButton();
    void ResetValues();
    void HideAndShow();
    void SetFieldValue(std::int32_t row);
    void SaveFieldValue(std::int32_t row);
    void CheckPaymentsLabel(std::int32_t row);
    void SetFocusField(std::int32_t row);
    void SetInfo();
    double FixedSoFar(std::int32_t row) const;
    void SetFieldTag(std::int32_t row);

private:
    void CreateControls();
    void CreateRowField(std::int32_t row);
    void AddMenuHandlers();
    std::int32_t RowOf(const QObject* control) const;
    // The row whose value field is the sheet's focus, or 0.
    std::int32_t FocusedRow() const;
    // The step count the step-count pop-up shows.
    std::int32_t ShownSteps() const;
    bool FieldShown(std::int32_t row) const;
    double Cap(std::int32_t row) const;
    // Gives a row's field the limits of its type, a fixed amount's cap as
    // the other rows in use leave it now, and shows it, and its unit label
    // the unit of the type; an interest-only row's field is hidden and false
    // answered.
    bool ApplyLimits(std::int32_t row);
    // After a change of a row's own payments or type: text the user typed
    // into its field for the value type the row now has stays as typed,
    // judged again by the row's new limits (JudgeRows then stores an amount
    // that fits); any other field shows the row's stored value
    // (SetFieldValue).
    void KeepOrShowValue(std::int32_t row);
    // Judges every fixed amount in use against the cap the other rows leave
    // now, then updates the summary and OK. Each row keeps the amount it
    // holds and its field its text and caret; a typed amount that fits
    // again is stored as typing it was, and the rows are judged again after
    // it, so that every field's limit is the cap the stored amounts leave.
    void JudgeRows();
    // Stores what the user typed into a row's field, by the type it shows.
    void StoreTypedRow(std::int32_t row);
    // Copies the focused row's number into the row `step` away (+1 or -1).
    void CopyTo(std::int32_t step);

    // True while JudgeRows judges the rows.
    bool judging_ = false;
};
