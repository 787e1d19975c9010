// Every payment of a lease, regular or step, falls on the date its position
// gives from the first payment date under the lease's date adjustment, in
// the lease's cash flow and in the copy the APR is solved on. The leases
// start on days a month step clips (the 29th, 30th and 31st) or a weekday
// rule moves (a weekend day), where a step series stepped from its own first
// date would drift off the lease's dates.
#include "support/LeaseTestSupport.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

struct FirstPayment
{
    const char* name;
    std::int32_t day;
};

const FirstPayment kFirstPayments[] = {
    {"Sun 29 Jan 2023", Day(2023, 1, 29)}, {"Thu 29 Feb 2024", Day(2024, 2, 29)},
    {"Tue 30 Jan 2024", Day(2024, 1, 30)}, {"Sat 30 Nov 2024", Day(2024, 11, 30)},
    {"Wed 31 Jan 2024", Day(2024, 1, 31)}, {"Sat 31 Aug 2024", Day(2024, 8, 31)},
    {"Sat 15 Jun 2024", Day(2024, 6, 15)}, {"Sun 5 Jan 2025", Day(2025, 1, 5)},
};

enum class Steps { Up, Down, Both };

const char* Name(Steps steps)
{
    switch (steps) {
    case Steps::Up:
        return "step up";
    case Steps::Down:
        return "step down";
    default:
        return "both";
    }
}

bool IsPayment(const std::string& comment)
{
    return comment == "step up" || comment == "payment" || comment == "seasonal" ||
        comment == "step down";
}

// The comments the payment rows carry, position by position.
std::vector<std::string> ExpectedComments(std::int32_t up, std::int32_t regular, std::int32_t down)
{
    std::vector<std::string> comments(static_cast<std::size_t>(up), "step up");
    comments.insert(comments.end(), static_cast<std::size_t>(regular), "payment");
    comments.insert(comments.end(), static_cast<std::size_t>(down), "step down");
    return comments;
}

struct PaymentRows
{
    std::vector<std::int32_t> days;
    std::vector<std::string> comments;
};

// The days and comments of the payment rows of a cash flow, in row order.
PaymentRows PaymentRowsOf(const CashFlow& cf)
{
    PaymentRows rows;
    for (const CashFlowDataRecord& row : RowsOf(cf)) {
        const CashFlowEventsRecord* event = cf.GetEvent(row.id);
        if (event && IsPayment(event->comment)) {
            rows.days.push_back(row.daynumber);
            rows.comments.push_back(event->comment);
        }
    }
    return rows;
}

} // namespace

TEST(StepPaymentDates, EveryPaymentRowStandsOnItsPositionDate)
{
    SettingsGuard globals;
    constexpr std::int32_t kPayments = 30;
    constexpr std::int32_t kAdvance = 1;
    for (const FirstPayment& first : kFirstPayments) {
        for (std::int32_t ppy : {12, 4, 24}) {
            for (Steps steps : {Steps::Up, Steps::Down, Steps::Both}) {
                // The date adjustments Compute Options offers: any other gives
                // no figure.
                for (std::int32_t adjust : {0, 1}) {
                    LeaseModel model;
                    FillRegularLease(model.lease);
                    CFLeaseRecord& lease = model.lease;
                    lease.value[LeaseSlot::kPayments] = kPayments;
                    lease.value[LeaseSlot::kPoints] = 1; // the APR's copy drops them
                    lease.value[LeaseSlot::kLeaseDate] = first.day - 31;
                    lease.value[LeaseSlot::kFirstPaymentDate] = first.day;
                    lease.value[LeaseSlot::kPaymentsPerYear] = ppy;
                    lease.value[LeaseSlot::kCompounding] = ppy;
                    lease.value[LeaseSlot::kAdjustDates] = adjust;
                    lease.options.advance.paymenttype = kAdvance;
                    if (steps != Steps::Down) {
                        CFStep& up = lease.options.stepup;
                        up.steps = 3;
                        up.substeps = {0, 2, 5, 3};
                        up.type = {0, CFStep::kPercentage, CFStep::kFixedAmount,
                                   CFStep::kInterestOnly};
                        up.pct[1] = 40;
                        up.pctvalid[1] = true;
                        up.amt[2] = 150;
                        up.amtvalid[2] = true;
                    }
                    if (steps != Steps::Up) {
                        CFStep& down = lease.options.stepdown;
                        down.steps = 2;
                        down.substeps = {0, 4, 7};
                        down.type = {0, CFStep::kFixedAmount, CFStep::kPercentage};
                        down.amt[1] = 200;
                        down.amtvalid[1] = true;
                        down.pct[2] = 60;
                        down.pctvalid[2] = true;
                    }
                    model.CalculateLease();

                    const std::int32_t up = lease.options.stepup.stepstotal();
                    const std::int32_t down = lease.options.stepdown.stepstotal();
                    std::vector<std::int32_t> positionDays;
                    for (std::int32_t k = 0; k < kPayments - kAdvance; ++k)
                        positionDays.push_back(MDates::AdjustDate(first.day, ppy, k, adjust));
                    const std::vector<std::string> comments =
                        ExpectedComments(up, kPayments - kAdvance - up - down, down);

                    const std::string label = std::string(first.name) + ", ppy " +
                        std::to_string(ppy) + ", " + Name(steps) + ", adjust " +
                        std::to_string(adjust);
                    const PaymentRows schedule = PaymentRowsOf(model.cf);
                    EXPECT_EQ(schedule.days, positionDays) << "schedule: " << label;
                    EXPECT_EQ(schedule.comments, comments) << "schedule: " << label;

                    CashFlow copy;
                    model.AprCashFlow(copy);
                    EXPECT_EQ(copy.GetEventCount(), model.cf.GetEventCount() - 1) << label;
                    const PaymentRows apr = PaymentRowsOf(copy);
                    EXPECT_EQ(apr.days, positionDays) << "APR copy: " << label;
                    EXPECT_EQ(apr.comments, comments) << "APR copy: " << label;
                }
            }
        }
    }
}

TEST(StepPaymentDates, StepSeriesKeepTheirIdsCommentsAndFirstDates)
{
    // A monthly lease from 31 January: the step-down series starts on a
    // clipped 30 April and still pays on 31 May and 30 June.
    SettingsGuard globals;
    LeaseModel model;
    FillRegularLease(model.lease);
    const std::int32_t first = Day(2024, 1, 31);
    model.lease.value[LeaseSlot::kLeaseDate] = Day(2023, 12, 31);
    model.lease.value[LeaseSlot::kFirstPaymentDate] = first;
    model.lease.value[LeaseSlot::kPayments] = 6;
    CFStep& down = model.lease.options.stepdown;
    down.steps = 1;
    down.substeps[1] = 3;
    down.type[1] = CFStep::kFixedAmount;
    down.amt[1] = 500;
    down.amtvalid[1] = true;
    model.CalculateLease();

    const CashFlowEventsRecord* step = model.cf.GetEvent(801);
    ASSERT_NE(step, nullptr);
    EXPECT_EQ((EventValues {step->id, step->type, step->comment, step->daynumber, step->amount,
                            step->periods}),
              (EventValues {801, 34, "step down", Day(2024, 4, 30), 500, 3}));
    EXPECT_EQ(step->ppy, 12);
    std::vector<std::int32_t> days = RowDays(model.cf);
    days.erase(days.begin()); // the lease
    EXPECT_EQ(days,
              (std::vector<std::int32_t> {first, Day(2024, 2, 29), Day(2024, 3, 31),
                                          Day(2024, 4, 30), Day(2024, 5, 31), Day(2024, 6, 30)}));
    for (std::int32_t r = 4; r <= 6; ++r) {
        ASSERT_TRUE(model.GetEventForRow(r)) << "row " << r;
        EXPECT_EQ(model.eventRec->id, 801);
    }
}
