#pragma once
// The growths (accumulation factors less one) of a table's rows at one rate. The rows of a lease
// share a handful of periods (a month of 28 to 31 days, or exactly one
// compounding period), so a factor is measured once per distinct period
// rather than once per row, and measured again only when the rate changes.
// The periods are read from the fraction columns when a calculation starts,
// after they were set; a factor is the one a measurement for the very same
// rate and period gives, so every result is the one a measurement per row
// gives.
#include "core/cashflow/CashFlowData.h"
#include "core/cashflow/ExactInterest.h"
#include "core/cashflow/PassSettings.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

struct CashFlowData::RowFactors
{
    explicit RowFactors(const CashFlowData& table)
    {
        periodOf_.reserve(table.ids.size());
        for (std::size_t i = 0; i < table.ids.size(); ++i)
            periodOf_.push_back(
                PeriodIndex({table.fraction[i], table.fractionP[i], table.fractionD[i]}));
        factors_.resize(periods_.size());
    }

    // The growths at the rate, unless they were measured at it last. A NaN
    // rate is never the rate they were measured at.
    void MeasureAt(const PassSettings& settings, double rate)
    {
        if (rate_ && *rate_ == rate)
            return;
        for (std::size_t p = 0; p < periods_.size(); ++p) {
            const Period& period = periods_[p];
            factors_[p] =
                settings.GrowthOf(rate, period.fraction, period.periods, period.oddDays);
        }
        decimalRate_ = DecimalRate::Of(rate);
        rate_ = rate;
    }

    // What one unit earns over the period that ends at the row, and the
    // growth's error.
    const PassSettings::Growth& Of(std::size_t row) const { return factors_[periodOf_[row]]; }

    // The rate measured at, as its decimal.
    const DecimalRate& Rate() const { return decimalRate_; }

private:
    struct Period
    {
        double fraction;
        std::int32_t periods;
        std::int32_t oddDays;
    };

    // How many of the latest distinct periods a row's period is looked for
    // among: rows of one period stand close together, and a period met again
    // further back only costs one more measurement.
    static constexpr std::size_t kSearched = 32;

    // The index of the period, added when it is not among the latest; a NaN
    // fraction matches no period.
    std::uint32_t PeriodIndex(const Period& period)
    {
        const std::size_t searched = std::min(periods_.size(), kSearched);
        for (std::size_t k = periods_.size(); k > periods_.size() - searched; --k) {
            const Period& p = periods_[k - 1];
            if (p.fraction == period.fraction && p.periods == period.periods &&
                p.oddDays == period.oddDays)
                return static_cast<std::uint32_t>(k - 1);
        }
        periods_.push_back(period);
        return static_cast<std::uint32_t>(periods_.size() - 1);
    }

    std::vector<Period> periods_;
    std::vector<std::uint32_t> periodOf_;
    std::vector<PassSettings::Growth> factors_;
    DecimalRate decimalRate_;
    std::optional<double> rate_;
};
