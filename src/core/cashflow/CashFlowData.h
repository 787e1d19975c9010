#pragma once
// The dated rows of one cash flow, stored column by column: one array per
// field, all of the same length. The cash flow places rows in (day, id)
// order; the table itself never reorders them except through Swap.
// Every operation given a row index outside 0..Ubound() throws
// std::out_of_range before it changes anything.
#include "core/cashflow/CashFlowDataRecord.h"

#include <cstdint>
#include <optional>
#include <vector>

class CashFlow;
struct ExactPeriod;

class CashFlowData
{
public:
    // An empty table whose calculations read the settings of owner.
    explicit CashFlowData(CashFlow* owner);
    // lastIndex + 1 rows of zeros, with no owner.
    explicit CashFlowData(std::int32_t lastIndex);

    CashFlowData(const CashFlowData&) = delete;
    CashFlowData& operator=(const CashFlowData&) = delete;

    // Resizes every column to lastIndex + 1 rows (-1 empties); new rows are 0.
    void DataRedim(std::int32_t lastIndex);
    // Writes every column of the row but the new id.
    void Set(std::int32_t index, const CashFlowDataRecord& row);
    // The row as a record; its period measures (fraction, fractionP,
    // fractionD) are not read and stay 0.
    CashFlowDataRecord Get(std::int32_t index) const;
    // Inserts a row before index (index Ubound() + 1 appends). Only id,
    // daynumber, value, type and variable are taken; the other columns start at 0.
    void Insert(std::int32_t index, const CashFlowDataRecord& row);
    void Append(const CashFlowDataRecord& row);
    void RemoveIndex(std::int32_t index);
    // Last row index, -1 when empty.
    std::int32_t Ubound() const;
    // Removes every row of the event id; the other rows keep their order.
    void Remove(std::int32_t id);
    // Exchanges two rows by Get and Set: the new ids stay in place and the
    // period measures of both rows become 0, also when a is b.
    void Swap(std::int32_t a, std::int32_t b);
    // firstday and lastday from the first and last row; nothing when empty.
    void SetDays();
    // Whether row a comes after row b in (day, id) order.
    bool Compare(std::int32_t a, std::int32_t b) const;
    void Copy(std::int32_t source, std::int32_t target);
    // Keeps a copy of the row for Restore.
    void Save(std::int32_t index);
    // Writes the row kept by Save; throws std::logic_error when none was kept.
    void Restore(std::int32_t index);
    // The period that ends at the row, as the last calculation measured it
    // (SetFractions): the columns that Get leaves out of its record.
    struct MeasuredPeriod
    {
        double fraction = 0;
        std::int32_t periods = 0;
        std::int32_t oddDays = 0;
    };
    MeasuredPeriod PeriodAt(std::int32_t index) const;
    // The same period as whole numbers, for the exact interest: under
    // compound interest the day count's year fraction as a ratio, else the
    // whole periods and odd days.
    ExactPeriod ExactPeriodAt(std::int32_t index) const;
    std::int32_t GetDaynumber(std::int32_t index) const;
    std::int32_t GetID(std::int32_t index) const;
    // The id a row takes while the cash flow renumbers its events.
    void SetNewID(std::int32_t index, std::int32_t id);
    void SetID(std::int32_t index, std::int32_t id);
    // Every row takes its new id as its id.
    void UpdateNewIDs();
    // The row's amount for a pass mode: amounts in modes 0 (schedule) and
    // 2 (rate search), varamounts in mode 1 (unknown amount). Any other mode
    // reads nothing and gives 0.
    double GetAmountAtIndex(std::int32_t index, std::int32_t mode) const;
    // Writes the amount column of the mode; any other mode writes nothing.
    void SetAmountAtIndex(std::int32_t index, double amount, std::int32_t mode);

    // Modes of the amortization pass: which amount column a row is priced from.
    static constexpr std::int32_t kModeSchedule = 0; // amounts, at a given rate
    static constexpr std::int32_t kModeUnknown = 1;  // varamounts, trial unknown amount
    static constexpr std::int32_t kModeRate = 2;     // amounts, trial rate

    std::int32_t signchanges = 0;
    std::int32_t lastday = 0;
    std::int32_t firstday = 0;
    bool hasNegativeAmortization = false;
    // Extra decimals of the solvers' tolerance.
    std::int32_t accuracy_adjustment = 2;

protected:
    std::vector<std::int32_t> ids;
    std::vector<std::int32_t> daynumbers;
    std::vector<double> values;
    std::vector<std::int32_t> types;
    std::vector<double> variables;
    std::vector<double> amounts;
    std::vector<double> pvs;
    std::vector<double> npvs;
    std::vector<double> varamounts;
    std::vector<double> screenbalance;
    std::vector<double> screenpayment;
    std::vector<double> screenprincipal;
    std::vector<double> screeninterest;
    std::vector<double> screenrate;
    std::vector<std::int32_t> newids;
    std::vector<double> fraction;
    std::vector<std::int32_t> fractionP;
    std::vector<std::int32_t> fractionD;
    std::vector<double> screenescrow;

    std::optional<CashFlowDataRecord> temp;
    CashFlow* owner = nullptr;
    std::int32_t varsignchanges = 0;

    // Throws std::out_of_range unless 0 <= index <= Ubound().
    void CheckIndex(std::int32_t index) const;

private:
    // The columns that say which event and day a row is: id, daynumber,
    // value, type and variable.
    void SetIdentity(std::int32_t index, const CashFlowDataRecord& row);

    template <typename F> void ForEachColumn(F&& f)
    {
        f(ids);
        f(daynumbers);
        f(values);
        f(types);
        f(variables);
        f(amounts);
        f(pvs);
        f(npvs);
        f(varamounts);
        f(screenbalance);
        f(screenpayment);
        f(screenprincipal);
        f(screeninterest);
        f(screenrate);
        f(newids);
        f(fraction);
        f(fractionP);
        f(fractionD);
        f(screenescrow);
    }

    // ===== Calculation engine (CashFlowDataPass.cpp, CashFlowDataSolvers.cpp,
    // CashFlowDataNetValues.cpp) ==============================================
    // Signs: outflows are negative, payments positive; the balance is negative
    // while money is owed. Every calculation reads the owner's settings and
    // throws std::logic_error on a table without an owner.
public:
    // Measures the period that ends at each row after the first: a year
    // fraction under the day count (compute method 0), else whole
    // compounding periods and odd days.
    void SetFractions();
    // Puts the solved unknown amount x into the unknown rows and sets every
    // row's amount to its value times its multiplier.
    void SetAmounts(double x);
    // One amortization pass; what x means depends on the mode: the annual
    // rate in percent (kModeSchedule, kModeRate) or a trial unknown amount
    // at the cash flow's own rate (kModeUnknown). Returns the balance plus
    // the unpaid interest after the last row, -1 for a table without rows.
    // Modes 0 and 1 fill the schedule columns; the rate search rounds
    // neither interest nor balance.
    double CalculateCashflow(double x, std::int32_t mode);
    // The unknown amount that settles the cash flow at its own rate. Reserved
    // results: 0 for fewer than two rows, kUnknownOutOfReach when no amount
    // up to twice the maximum settles it (or a pass is not finite), and
    // twice the maximum when exactly that amount settles it.
    double CalculateVarFV();
    // The annual rate in percent at which the row amounts settle the cash
    // flow, every row paying its amount (an interest-only row too, so the
    // caller fills its amount) and every period's interest taken unrounded.
    // Reserved results: kRateNoRows, kRateDebtWithoutInterest,
    // 0 when the amounts settle it without interest (to within a hundredth
    // of the smallest amount), and kRateOutOfReach
    // when no rate up to 100 % settles it, at the percentage decimals (or a
    // pass is not finite): never a rate the amounts do not repay at.
    double CalculateIRR();
    // Decimals of the unknown amount: the amount decimals when the owner has
    // an unknown event, else 1.
    std::int32_t VarPrecision() const;
    // A value standing on the last row's day, discounted to the first row's
    // day at the rate in percent; -1 for a table without rows.
    double CalculateNPVfromNFV(double value, double rate);
    // Net present value of every row's amount on the first row's day; -1 for
    // a table without rows.
    double CalculateNPV(double rate);
    // The amount, standing on row index's day, discounted to the first row's
    // day; -1 for a table without rows or an index after the last row.
    double CalculateNPVForIndex(double amount, double rate, std::int32_t index);
    // Whether the owner does not compound at all (compounding frequency 0).
    bool HasUSRuleConditions() const;

    static constexpr double kUnknownOutOfReach = 100'000'001;
    // Twice the maximum amount settles the cash flow exactly: the rows settle
    // whatever the unknown amount, so no amount was found.
    static constexpr double kUnknownAtUpperBound = 200'000'000;
    static constexpr double kRateNoRows = -101;
    static constexpr double kRateDebtWithoutInterest = -1;
    static constexpr double kRateOutOfReach = -11;

protected:
    // Trial amounts of the unknown amount x, for the passes in kModeUnknown.
    void SetVarAmounts(double x);
    // -1 for a negative value, 1 for zero and positive values.
    static std::int32_t Sign(double value);

private:
    friend struct CashFlowDataEngineAccess; // test access to the private passes

    // The unpaid interest is held apart (compute method 2 with the US rule).
    bool ApplyUSRule() const;
    // Net future values on the last row's day: at a rate (filling the schedule
    // columns), with a trial unknown amount at the cash flow's rate, and at a
    // trial rate; -1 for a table without rows.
    double CalculateNFV(double rate);
    double CalculateVarNFV(double amount);
    double CalculateNFVirr(double rate);

    // The walk the three net future values share; the mode names the
    // variant as for the amortization pass: at a rate filling the schedule
    // columns, with trial amounts, or at a trial rate.
    double NetFutureValue(double startRate, std::int32_t mode);

    // The six schedule columns of a row: the balance column holds the
    // balance less the unpaid interest, the escrow column the unpaid interest.
    void SetScheduleRow(std::size_t row, double payment, double interest, double principal,
                        double balance, double unpaid, double rate);

    const CashFlow& Owner() const;
    // The amortization pass over rows whose fraction columns are set;
    // finite is false when any interest or balance went NaN or infinite.
    // factors, made from the fraction columns, keeps the factors measured
    // from one pass to the next while the rate stays (a solve of the unknown
    // amount).
    struct PassResult
    {
        double value;
        bool finite;
    };
    struct RowFactors;
    PassResult Pass(double x, std::int32_t mode, RowFactors& factors);
    // The amount column a pass mode reads and writes; none for another mode.
    std::vector<double>* AmountColumn(std::int32_t mode);
};
