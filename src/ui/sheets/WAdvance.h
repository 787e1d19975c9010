#pragma once
// WAdvance: the sheet of the advance payments of one lease (payment option
// 0): none, one to three regular payments at the lease date, or one payment
// given as a percentage of the equipment cost. The percentage is limited by
// what the fixed amounts and a residual percentage leave, at most 25 %.
// With "percentage of cost" chosen the sheet shows a percentage row and the
// keyboard focus stays in its field; OK is enabled while the percentage is
// valid, or whenever another row is chosen.
//
// The sheet edits a copy of the advance record; OK writes all four fields
// back (the percentage stays in the record whatever row is chosen), lets the
// lease window take the option in and re-check its payments field, and asks
// for a recalculation.
#include "ui/sheets/OptionSheet.h"

class Canvas;
class CFAdvance;
class CFPopupPeriods;
class EditNumberField;
class PagePanel;
class QFrame;
class QLabel;
class QLineEdit;
class QPainter;

class WAdvance : public OptionSheet
{
    Q_OBJECT
public:
    static constexpr QSize kDesignSize {320, 180};

    // A new sheet: controls made and their Open handlers run.
    WAdvance();

    // Fills the sheet from the advance record of the owner's lease and opens
    // it within the owner's window; returns at once. Its OK stores
    // into the owner's lease; the sheet deletes itself once it has closed.
    void ShowMe(SheetOwner& window, const CFAdvance& advance);

    // --- Controls -------------------------------------------------------------------------

    PagePanel* PageAdvance() const;
    QPushButton* ButtonSave() const;
    QPushButton* ButtonCancel() const;
    QLabel* LabelAdvance(std::int32_t index) const;
    EditNumberField* EditCostPct() const;
    QLabel* SubTitle() const;
    CFPopupPeriods* PopupPaymentsAdvance() const;
    QLineEdit* FocusTrap() const;
    QFrame* Separator1() const;
    Canvas* CanvasOption() const;

    // --- The working copy -----------------------------------------------------------------

    std::int32_t paymenttype = 0;
    double pct = 0;
    std::int32_t pctprecision = 0;
    bool pctvalid = false;
    // The largest percentage the field accepts; set by ShowMe.
    double maxadvancepct = 0;

    void Event_Activate() override;
    void Event_Deactivate() override;

protected:
    // --- Control handlers ----------------------------------------------------------------

    void ButtonSave_Open(QPushButton* control);
    void ButtonSave_Action(QPushButton* control);
    void LabelAdvance_Open(QLabel* control);
    void EditCostPct_MouseEnter(EditNumberField* control);
    void EditCostPct_TextChange(EditNumberField* control);
    void EditCostPct_Open(EditNumberField* control);
    void SubTitle_Open(QLabel* control);
    void PopupPaymentsAdvance_Open(CFPopupPeriods* control);
    void PopupPaymentsAdvance_Change(CFPopupPeriods* control);
    void FocusTrap_GotFocus(QLineEdit* control);
    void CanvasOption_Paint(Canvas* control, QPainter& g);

    void CheckSaveButton();
    void ResetValue();

private:
    void CreateControls();
};
