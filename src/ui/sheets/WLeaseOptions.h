#pragma once
// WLeaseOptions: the sheet in which the user changes the compute options of
// one lease window: the compute method, the day-count convention (compound
// interest only) or the year length (every other method), and two rows that
// show only when asked for (Alt held while the sheet is made) or when the
// document uses other values than the usual ones: date adjustment and
// rounding method. OK writes the codes that changed into the lease record
// and asks for a recalculation only then; it never clears one that is due.
//
// A code that no row of its list carries shows as its list's default row,
// which only stands in for it: OK leaves such a code in the lease as it was
// unless the user picked a row of that pop-up, or chose another compute
// method, which brings the day-count or year-length row into view as shown.
// A code the calculation knows that the list lacks (a day count beyond the
// six rows, compute method 3) is shown by its own name.
#include "ui/sheets/OptionSheet.h"

#include <functional>

class CFPopupPeriods;
class QFrame;
class QLabel;

class WLeaseOptions : public OptionSheet
{
    Q_OBJECT
public:
    static constexpr QSize kDesignSize {340, 302};

    // A new sheet: controls made, their Open handlers run, buttons placed.
    WLeaseOptions();

    // Fills the sheet from the owner's lease and opens it within the owner's
    // window; returns at once. Its OK stores into the owner's lease; the
    // sheet deletes itself once it has closed.
    void ShowMe(SheetOwner& window);

    // Where the state of the Alt key is read while the sheet is made; tests
    // answer it. Returns the reader that was installed before.
    static std::function<bool()> SetOptionKeyReader(std::function<bool()> reader);

    // --- Controls -------------------------------------------------------------------------

    QLabel* SubTitle() const;
    QPushButton* buttonCancel() const;
    QPushButton* buttonSave() const;
    QLabel* LabelOptionsDayCount() const;
    CFPopupPeriods* PopupRoundingMethod() const;
    QLabel* LabelOptionsRoundingMethod() const;
    CFPopupPeriods* PopupDayCount() const;
    QLabel* LabelOptionsAdjustDates() const;
    CFPopupPeriods* PopupAdjustDates() const;
    QFrame* Separator1() const;
    QLabel* LabelOptionsComputeMethod() const;
    CFPopupPeriods* PopupComputeMethod() const;
    QLabel* LabelOptionsYearLength() const;
    CFPopupPeriods* PopupYearLength() const;

    bool showAllOptions() const { return showAllOptions_; }

protected:
    // --- Control handlers ----------------------------------------------------------------

    void buttonSave_Action(QPushButton* control);
    void PopupRoundingMethod_Open(CFPopupPeriods* control);
    void PopupDayCount_Open(CFPopupPeriods* control);
    void PopupAdjustDates_Open(CFPopupPeriods* control);
    void PopupComputeMethod_Open(CFPopupPeriods* control);
    void PopupComputeMethod_Change(CFPopupPeriods* control);
    void PopupYearLength_Open(CFPopupPeriods* control);

    void Event_Open();

private:
    void CreateControls();
    // Shows, hides, enables and places the rows for a compute method.
    void ShowControlsForComputeMethod(std::int32_t computeMethod);
    bool DifferentDocumentOptions() const;

    bool showAllOptions_ = false;
    // Set while ShowMe loads the lease's codes: no change then is the user's.
    bool filling_ = false;
};
