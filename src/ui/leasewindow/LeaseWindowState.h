#pragma once
// What a lease window remembers besides its lease and its widgets: the
// scratch row of the schedule pass and its totals, the payment-option
// summaries, the settings seen at the last deactivation, the sheet flags and
// the printing state. Plain values, each with the value a new window starts
// with; the window's document object holds one.
#include "core/cashflow/CashFlowDataRecord.h"
#include "lease/model/LeaseCodes.h"
#include "lease/results/WarningAlertDue.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>

struct LeaseWindowState
{
    // The tab page of the "Details" page; never changes.
    static constexpr std::int32_t kPaneInfo = 1;

    // Unit texts after shown amounts and percentages; nothing assigns them.
    std::string screencur;
    std::string screenpct;

    // The row the schedule pass is working on; none outside it.
    std::optional<CashFlowDataRecord> data;
    double totalpaid = 0;
    double totalinterest = 0;
    // The schedule warning of the last calculation and whether its alert is
    // still to come.
    WarningAlertDue warningAlert;
    // The owed alert waits for the user to stop typing, or for the window's
    // alert that is up. (An alert owed while another window is in use waits
    // for the window's next activation, without this flag.)
    bool warningAlertWaits = false;

    // Width in pixels of teststring, as last measured.
    std::int32_t testwidth = 0;
    std::string teststring;

    // Summary and in-use flag of each payment option by option number (0
    // advance, 1 step up, 2 seasonal, 3 step down, 4 residual); optionused
    // has a sixth entry that is never set.
    std::array<std::string, 5> optioninfo {};
    std::array<bool, 6> optionused {};

    // The amount decimals, copied on every activation.
    std::int32_t curprecision = 0;
    // The payment option of the sheet opened last.
    std::int32_t lastOption = 0;

    // The settings at the last deactivation, compared on activation.
    std::string lastdateformat;
    std::string lastdecsep;
    std::int32_t lastAmtRounding = 0;
    std::int32_t lastPctRounding = 0;
    std::int32_t lastComputeMethod = 0;
    std::int32_t lastMinimumNumberOfPayments = 1;
    double lastMinimumLeaseAmount = 0;

    // The settings at fault the user was told of, by LeaseCodes::Setting;
    // each is told once, until a typed change finds the lease without fault
    // or an answer of the user's leaves it at fault again.
    std::array<bool, LeaseCodes::kSettingCount> unknownSettingTold {};
    // A fault a typed value brought waits for the user's pause to be told.
    bool unknownSettingWaits = false;

    // Set by an option sheet on OK; the next activation recalculates.
    bool needsUpdating = false;
    // Set by every option sheet's OK, a change or none: the next activation
    // says again why the lease stays uncalculated.
    bool sheetSaved = false;
    // The count of stored preference changes the window's last activation
    // saw (MGlobalsAndConstants::gPreferenceChanges).
    std::int32_t lastPreferenceChanges = 0;
    // True while an option sheet is shown on the window.
    bool sheetshown = false;

    // Whether the schedule list (0) or the information list (1) has the focus.
    std::array<bool, 2> listFocus {};
    bool EditPrintNoteHasFocus = false;

    // Printing state.
    bool mPrintingNoteOverflow = false;
    bool firstPrintHeaders = false;
};
