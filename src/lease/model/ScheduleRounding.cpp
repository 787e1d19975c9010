#include "lease/model/ScheduleRounding.h"

#include "core/cashflow/MCashFlow.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

namespace ScheduleRounding {

double Owed(const CashFlowDataRecord& row)
{
    return row.screenbalance + row.screenescrow + row.screenescrow;
}

double SettlementTolerance(const CashFlowData& data, std::int32_t decimals)
{
    const std::int32_t last = data.Ubound();
    if (last < 0)
        return 0;
    const double unit = std::pow(10.0, -std::clamp(decimals, 0, 15));

    struct Row
    {
        double interest; // accrued since the previous row
        double owed;     // balance and unpaid interest after the row
        double error;    // what rounding may have put wrong at the row
    };
    std::vector<Row> rows;
    rows.reserve(static_cast<std::size_t>(last) + 1);
    double largest = 0;
    for (std::int32_t i = 0; i <= last; ++i) {
        const CashFlowDataRecord r = data.Get(i);
        double error = unit;
        const std::int32_t subtype = MCashFlow::EventSubType(r.type);
        if (subtype == MCashFlow::kSubtypeUnknown)
            error += unit / 2 * std::abs(r.value);
        // What rounding the row's amount to the decimals took off or added
        // (a share of the payment, the points, a percentage of the cost): the
        // payment was solved without it.
        if (subtype == MCashFlow::kSubtypeUnknown || subtype == MCashFlow::kSubtypeInflow ||
            subtype == MCashFlow::kSubtypeOutflow)
            error += std::abs(r.amount - r.value * r.variable);
        rows.push_back({r.screeninterest, Owed(r), error});
        largest = std::max(largest, std::abs(rows.back().owed));
    }

    // Backwards: growth is the factor an amount standing after row i gains
    // up to the last row. The interest's own rounding is taken out of the
    // factor so that a balance of a few units does not make it explode.
    double tolerance = 0;
    double growth = 1;
    for (std::size_t i = rows.size(); i-- > 0;) {
        tolerance += rows[i].error * growth;
        if (i == 0)
            break;
        const double before = std::abs(rows[i - 1].owed);
        if (before > unit)
            growth *= 1 + std::max(0.0, std::abs(rows[i].interest) - unit) / before;
    }
    // Room for the floating-point error of the pass itself.
    const double passError =
        4 * std::numeric_limits<double>::epsilon() * largest * static_cast<double>(rows.size());
    return tolerance + passError;
}

bool Settled(const CashFlowData& data, std::int32_t decimals)
{
    const std::int32_t last = data.Ubound();
    return last >= 0 && std::abs(Owed(data.Get(last))) <= SettlementTolerance(data, decimals);
}

} // namespace ScheduleRounding
