#pragma once
// WResidual: the sheet of the residual payment of one lease (payment option
// 4): none, a percentage of the equipment cost or a fixed amount, and when it
// falls due (on the normal end date, one period after the last payment, or
// on the last payment date). The percentage is limited by what the fixed
// amounts and an advance percentage leave; the amount by the maximum lease
// amount less the advance's share and the step schedules' fixed amounts.
//
// The sheet edits a copy of the record, keeping the percentage and the
// amount side by side; OK writes all nine fields back, lets the lease window
// take the option in and asks for a recalculation; Cancel writes nothing.
#include "ui/sheets/OptionSheet.h"

class Canvas;
class CFPopupPeriods;
class CFResidual;
class EditNumberField;
class PagePanel;
class QFrame;
class QLabel;
class QLineEdit;
class QPainter;

class WResidual : public OptionSheet
{
    Q_OBJECT
public:
    static constexpr QSize kDesignSize {320, 205};

    // A new sheet: controls made and their Open handlers run.
    WResidual();

    // Fills the sheet from the residual record of the owner's lease and opens
    // it within the owner's window; returns at once. Its OK stores
    // into the owner's lease; the sheet deletes itself once it has closed.
    void ShowMe(SheetOwner& window, const CFResidual& residual);

    // --- Controls -------------------------------------------------------------------------

    QLabel* SubTitle() const;
    CFPopupPeriods* PopupResidual() const;
    QLineEdit* FocusTrap() const;
    QLabel* LabelResidual(std::int32_t index) const;
    PagePanel* PageResidual() const;
    QPushButton* ButtonSave() const;
    QPushButton* ButtonCancel() const;
    EditNumberField* EditResidual() const;
    QLabel* LabelISO() const;
    CFPopupPeriods* PopupResidualOccurs() const;
    QFrame* Separator1() const;
    Canvas* CanvasOption() const;

    // --- The working copy -----------------------------------------------------------------

    double amt = 0;
    bool amtvalid = false;
    std::int32_t amtprecision = 0;
    double pct = 0;
    bool pctvalid = false;
    std::int32_t pctprecision = 0;
    std::int32_t type = 0;
    std::int32_t payments = 0;
    // Whether the user chose a row of the residual choice, or typed a value
    // for the row shown, since the sheet opened: a count the record holds
    // that is neither 0 nor 1 stays until then.
    bool countChosen_ = false;
    // The limits; set by ShowMe.
    double maxamounts = 0;
    double maxpercentage = 0;
    std::int32_t occurs = 0;

    void Event_Activate() override;
    void Event_Deactivate() override;

protected:
    // --- Control handlers ----------------------------------------------------------------

    void SubTitle_Open(QLabel* control);
    void PopupResidual_Open(CFPopupPeriods* control);
    void PopupResidual_Change(CFPopupPeriods* control);
    void FocusTrap_GotFocus(QLineEdit* control);
    void ButtonSave_Action(QPushButton* control);
    void EditResidual_MouseEnter(EditNumberField* control);
    void EditResidual_TextChange(EditNumberField* control);
    void EditResidual_Open(EditNumberField* control);
    void PopupResidualOccurs_Open(CFPopupPeriods* control);
    void PopupResidualOccurs_Change(CFPopupPeriods* control);
    void CanvasOption_Paint(Canvas* control, QPainter& g);

    void CheckSaveButton();
    void ResetValue();

private:
    void CreateControls();
};
