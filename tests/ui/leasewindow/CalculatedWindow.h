#pragma once
// A lease window with a calculated lease in it, as the results tests use it:
// the lease is written into the window's record, the six input fields report
// valid values, and Calculate runs the calculation and the window's fill
// pass (what the calculation timer's action does once the typing road is
// there). Dates show as [dd/mm/yyyy], numbers with "." and ",", whatever the
// machine's locale. The window is a new one, never shown, unless it is to be
// the window in use: a warning's alert comes only there.
#include "LeaseWindowTestSupport.h"
#include "support/LeaseTestSupport.h"

#include "core/dates/MDatesSystemFormat.h"
#include "ui/controls/EditDateField.h"
#include "ui/controls/EditNumberField.h"
#include "ui/controls/ListBox.h"
#include "ui/controls/UserTyping.h"
#include "ui/leasewindow/LeaseWindowDocument.h"

#include <string>

// The window's operations that only its calculation, its menus and its input
// handlers call: the fill pass, Select All and sections of the information list.
struct WLeaseResultsProbe
{
    static void UpdateListScheduleAndResults(WLease& window)
    {
        window.UpdateListScheduleAndResults();
    }
    static void SelectAllList(WLease& window, std::int32_t list) { window.SelectAllList(list); }
    static void ListInfoDates(WLease& window) { window.ListInfoDates(); }
    static void ListInfoRates(WLease& window) { window.ListInfoRates(); }
    static void ListInfoPaymentOptions(WLease& window) { window.ListInfoPaymentOptions(); }
};

// Adds the rows to the list's selection, in the order given.
inline void SelectRows(ListBox& list, std::initializer_list<int> rows)
{
    for (int row : rows)
        list.selectionModel()->select(list.model()->index(row, 0),
                                      QItemSelectionModel::Select | QItemSelectionModel::Rows);
}

class CalculatedWindow
{
public:
    enum class Shown { kNo, kInUse };

    explicit CalculatedWindow(Shown shown = Shown::kNo)
    {
        MDates::gSystemFormat = "[dd/mm/yyyy]";
        if (shown == Shown::kInUse) {
            // Active before the lease is written: its activation finds
            // nothing to calculate.
            window.show();
            window.activateWindow();
            EXPECT_TRUE(QTest::qWaitForWindowActive(&window));
        }
        FillRegularLease(window.lease());
        ShowFieldsValid(true);
    }
    ~CalculatedWindow() { MDates::gSystemFormat = dateFormat_; }
    CalculatedWindow(const CalculatedWindow&) = delete;
    CalculatedWindow& operator=(const CalculatedWindow&) = delete;

    void Set(std::size_t slot, double value) { window.lease().value[slot] = value; }
    CFOptions& Options() { return window.lease().options; }

    // Every input field valid (or none), as the fields would say after typing.
    void ShowFieldsValid(bool valid)
    {
        for (EntryField* field : std::initializer_list<EntryField*> {
                 window.EditLeaseRate(), window.EditLeaseAmount(), window.EditLeasePoints(),
                 window.EditLeaseDate(), window.EditLeaseFirstPmtDate(), window.EditLeasePmts()})
            field->IsValid = valid;
    }

    void Calculate()
    {
        // The number fields hold what the lease holds, as after typing it.
        window.EditLeaseAmount()->Value = window.lease().value[LeaseSlot::kAmount];
        window.EditLeasePoints()->Value = window.lease().value[LeaseSlot::kPoints];
        // The lease is set by code: a key or click of the test before is no
        // typing that would hold a warning's alert back.
        UserTyping::Forget();
        ASSERT_TRUE(window.windowDocument().CalculateLease());
        WLeaseResultsProbe::UpdateListScheduleAndResults(window);
        LeaseWindowTestSupport::LetWarningAlertCome(window);
    }

    NumberSeparatorsGuard separators {".", ","};
    WLease window;

private:
    std::string dateFormat_ = MDates::gSystemFormat;
};
