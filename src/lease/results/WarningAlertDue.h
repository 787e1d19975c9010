#pragma once
// Which schedule warning's alert the user is still owed. A warning (a
// negative payment, a balance left over) shows its label, beep and row mark
// with every calculation that finds it; its alert comes once, when the
// warning newly appears: the calculation before showed no warning or
// another one, or the results were cleared since because the lease could no
// longer be calculated (a field left invalid). It is judged against the
// warning the previous calculation showed, never against a label that a
// keystroke cleared on the way to the next calculation, so a lease that
// keeps its warning while the user types raises no alert again.
#include <cstdint>
#include <optional>

class WarningAlertDue
{
public:
    // A calculation showed the warning of this alert; none: no warning.
    void Calculated(std::optional<std::int32_t> alert)
    {
        if (alert != lastShown_)
            due_ = alert;
        lastShown_ = alert;
    }

    // The alert owed for the warning the last calculation showed: none once
    // it was shown, or when that calculation showed no warning.
    std::optional<std::int32_t> Due() const { return due_; }

    // The owed alert has come up.
    void Shown() { due_.reset(); }

    // The results were cleared and no calculation follows: the warning is
    // gone, and one that comes back appears anew.
    void Cleared() { Calculated(std::nullopt); }

private:
    std::optional<std::int32_t> lastShown_;
    std::optional<std::int32_t> due_;
};
