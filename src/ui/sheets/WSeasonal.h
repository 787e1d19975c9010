#pragma once
// WSeasonal: the sheet of the seasonal payments of one lease (payment option
// 2): the months of the year whose payment differs from the regular one, at
// most six, each a percentage of the payment (0 to 200), a fixed amount (up
// to what the lease's other options leave) or interest only. Row r stands
// for month r + 1. Once six months are ticked the other tick boxes are
// disabled; OK is enabled while every ticked month that is not interest only
// holds a valid value.
//
// The sheet edits a copy of the record: unticking a month or changing its
// type keeps its values. OK writes all twelve months back, lets the lease
// window take the option in and asks for a recalculation; Cancel writes
// nothing.
#include "lease/model/CFSeasonal.h"
#include "ui/sheets/OptionSheet.h"

#include <array>
#include <cstdint>

class Canvas;
class CFPopupPeriods;
class EditNumberField;
class QCheckBox;
class QFrame;
class QLabel;
class QLineEdit;
class QPainter;

class WSeasonal : public OptionSheet
{
    Q_OBJECT
public:
    static constexpr QSize kDesignSize {400, 466};
    static constexpr std::int32_t kRows = 12;
    static constexpr std::int32_t kMostMonths = 6;

    // A new sheet: controls made and their Open handlers run.
    WSeasonal();

    // Fills the sheet from the seasonal record of the owner's lease and opens
    // it within the owner's window; returns at once. Its OK stores
    // into the owner's lease; the sheet deletes itself once it has closed.
    void ShowMe(SheetOwner& window, const CFSeasonal& seasonal);

    // --- Controls (rows 0 to 11) ---------------------------------------------------------

    QLabel* SubTitle() const;
    QPushButton* ButtonSave() const;
    QLabel* LabelMonths(std::int32_t index) const;
    QPushButton* ButtonCancel() const;
    QCheckBox* CheckMonth(std::int32_t index) const;
    QLabel* LabeISO(std::int32_t index) const;
    CFPopupPeriods* PopupSeasonalType(std::int32_t index) const;
    EditNumberField* EditSeasonal(std::int32_t index) const;
    QLineEdit* FocusTrap() const;
    QFrame* Separator1() const;
    Canvas* CanvasOption() const;

    // --- State ---------------------------------------------------------------------------

    // The working copy: month m (1 to 12) is row m - 1.
    CFSeasonal months;
    // The most the months' fixed amounts may total over the lease's term,
    // and so each month's; set by ShowMe.
    double maxamounts = 0;
    // How often the lease pays each month (entry m for month m) over its
    // term, as it stands when the sheet opens; set by ShowMe.
    std::array<std::int32_t, 13> paid {};
    // True while ShowMe fills the rows.
    bool isopening = false;

protected:
    // --- Control handlers ----------------------------------------------------------------

    void SubTitle_Open(QLabel* control);
    void ButtonSave_Open(QPushButton* control);
    void ButtonSave_Action(QPushButton* control);
    void LabelMonths_Open(QLabel* control);
    void CheckMonth_Action(QCheckBox* control);
    void CheckMonth_Open(QCheckBox* control);
    void PopupSeasonalType_Open(CFPopupPeriods* control);
    void PopupSeasonalType_Change(CFPopupPeriods* control);
    void EditSeasonal_MouseEnter(EditNumberField* control);
    void EditSeasonal_TextChange(EditNumberField* control);
    void EditSeasonal_Open(EditNumberField* control);
    void EditSeasonal_LostFocus(EditNumberField* control);
    void FocusTrap_GotFocus(QLineEdit* control);
    void CanvasOption_Paint(Canvas* control, QPainter& g);

    // --- Methods -------------------------------------------------------------------------

    void CheckSaveButton();
    // Marks every fixed amount that takes a part of the room as outside its
    // limits while the months together are over, and takes the mark off
    // again once they fit.
    void MarkMonthsOver(bool over);
    void SetupValues(std::int32_t row);
    void SetFocusToFirstVisible(std::int32_t row);

    // Notes the keys that reach the tick boxes (see tickedByKey_).
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void CreateControls();
    // Shows the row's value field with the limits, text and unit of its type,
    // or hides it for interest only.
    void PrepareValue(std::int32_t row);
    std::int32_t RowOf(const QObject* control) const;
    bool FieldShown(std::int32_t row) const;

    // A tick box is being ticked or cleared with a key (Space): the keyboard
    // stays on the box, so that Tab goes on to what the tick showed, the
    // month's type and value, in the order they stand. A click moves it into
    // the month's value, as the sheet always did. True until the event loop
    // takes up the next event.
    bool tickedByKey_ = false;
};
