#pragma once
// Helpers of the companion document tests: a lease-shaped cash flow, a snapshot of everything a
// reader may change, and a recorder of the Mac type and creator codes.
#include "support/CashFlowTestSupport.h"
#include "support/TestFiles.h"

#include "core/cashflow/CashFlow.h"
#include "core/cashflow/MCashFlow.h"
#include "core/dates/ActuarialDaycount.h"
#include "core/dates/MDatesStepping.h"
#include "core/dates/MDaycount.h"
#include "core/dates/MNumberFormatting.h"
#include "core/platform/MacFileCodes.h"
#include "core/plist/plist.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <string>
#include <vector>

namespace CompanionTest {

namespace fs = std::filesystem;
using namespace TestFiles;

// A cash flow that shows its protected state to the tests.
class OpenCashFlow : public CashFlow
{
public:
    using CashFlow::docversion;
};

using MCashFlow::kPeriodicUnknown;
using MCashFlow::kSingleInflow;
using MCashFlow::kSingleOutflow;
using MCashFlow::kSingleUnknown;
inline constexpr double kLeaseAmount = 12345.67;
inline constexpr double kRate = 7.25;
inline constexpr double kPayment = 321.45;

// The settings and events of a small lease as the calculation gives them to
// its cash flow: the lease and the points, two advance payments, a step-up
// series, the regular payments with a seasonal one, a step-down series and
// the residual. The solved payment is set after the events, as the
// calculation does, so the rows of the payments carry the variable the cash
// flow had before (0 in a new one).
inline void BuildLease(CashFlow& cf)
{
    cf.setTheme(1);
    cf.setComputeMethod(ComputeMethod::kActuarial);
    cf.setCpy(12);
    cf.setDaycount(MDaycount::kDaycount30_360);
    cf.setYearLength(360);
    cf.setRoundingType(MNumberFormatting::kRoundToNearest);
    cf.setRoundingAmt(2);
    cf.setRoundingPct(4);
    cf.setRate(kRate);
    cf.setRatePrecision(2);
    cf.setRateValid(true);
    cf.setUSRule(true);
    cf.setSortOrder(3);
    cf.setVariablePrecision(2);
    cf.setVariableValid(true);
    cf.setVariableAutoUpdate(false);

    const std::int32_t leaseDay = Day(2024, 1, 31);
    const auto monthly = [](std::int32_t n) {
        return MDates::AdjustDate(Day(2024, 2, 29), 12, n, MDates::kAdjustEndOfMonth);
    };
    cf.AddEvent(1, kSingleOutflow, "lease", "", leaseDay, kLeaseAmount);
    cf.AddEvent(2, kSingleOutflow, "points", "", leaseDay, 123.46);
    cf.AddEvent(3, kSingleUnknown, "advance", "", leaseDay, 1);
    cf.AddEvent(4, kSingleUnknown, "advance", "", leaseDay, 1);
    EXPECT_TRUE(cf.AddEvent(11, kPeriodicUnknown, "step up", "", monthly(0), 0.5, 12, 3, 0, 0, 0));
    for (std::int32_t k = 0; k < 12; ++k)
        cf.AddEvent(201 + k, kSingleUnknown, k == 5 ? "seasonal" : "payment", "", monthly(3 + k),
                    k == 5 ? 0.25 : 1);
    EXPECT_TRUE(
        cf.AddEvent(801, kPeriodicUnknown, "step down", "", monthly(15), 0.75, 12, 2, 0, 0, 0));
    cf.AddEvent(900, kSingleInflow, "residual", "", monthly(16), 1000.5);
    cf.setVariable(kPayment);
}

inline std::vector<CashFlowEventsRecord> EventsOf(const CashFlow& cf)
{
    std::vector<CashFlowEventsRecord> events;
    for (std::int32_t i = 0; i <= cf.GetEventCount(); ++i)
        events.push_back(cf.GetEventIndex(i));
    return events;
}

// What the documents carry of an event (not its id, nor its oldid).
inline void ExpectSameEvent(const CashFlowEventsRecord& read, const CashFlowEventsRecord& written)
{
    EXPECT_EQ(read.type, written.type);
    EXPECT_EQ(read.comment, written.comment);
    EXPECT_EQ(read.daynumber, written.daynumber);
    EXPECT_EQ(read.amount, written.amount);
    EXPECT_EQ(read.periods, written.periods);
    EXPECT_EQ(read.ppy, written.ppy);
    EXPECT_EQ(read.changetype, written.changetype);
    EXPECT_EQ(read.changevalue, written.changevalue);
    EXPECT_EQ(read.changestep, written.changestep);
}

// Events numbered by their position, and rows that match the written ones
// in day, value and type with the ids turned into those positions. (The
// multiplier of the rows of the amount to be solved depends on the format.)
inline void ExpectSameEventsAndRows(const CashFlow& read, const CashFlow& written)
{
    const auto readEvents = EventsOf(read);
    const auto writtenEvents = EventsOf(written);
    ASSERT_EQ(readEvents.size(), writtenEvents.size());
    std::map<std::int32_t, std::int32_t> positionOfId;
    for (std::size_t i = 0; i < writtenEvents.size(); ++i) {
        SCOPED_TRACE("event " + std::to_string(i));
        EXPECT_EQ(readEvents[i].id, static_cast<std::int32_t>(i));
        // Readers raise a series' change step to at least 1.
        CashFlowEventsRecord expected = writtenEvents[i];
        if (expected.maintype() == MCashFlow::kMainTypePeriodic)
            expected.changestep = std::max(expected.changestep, 1);
        ExpectSameEvent(readEvents[i], expected);
        positionOfId.emplace(writtenEvents[i].id, static_cast<std::int32_t>(i));
    }
    const auto readRows = RowsOf(read);
    const auto writtenRows = RowsOf(written);
    ASSERT_EQ(readRows.size(), writtenRows.size());
    for (std::size_t i = 0; i < readRows.size(); ++i) {
        SCOPED_TRACE("row " + std::to_string(i));
        EXPECT_EQ(readRows[i].id, positionOfId.at(writtenRows[i].id));
        EXPECT_EQ(readRows[i].daynumber, writtenRows[i].daynumber);
        EXPECT_EQ(readRows[i].value, writtenRows[i].value);
        EXPECT_EQ(readRows[i].type, writtenRows[i].type);
    }
}

// The multiplier of every row of the amount to be solved.
inline std::vector<double> UnknownRowVariables(const CashFlow& cf)
{
    std::vector<double> variables;
    for (const auto& row : RowsOf(cf)) {
        if (MCashFlow::EventSubType(row.type) == MCashFlow::kSubtypeUnknown)
            variables.push_back(row.variable);
    }
    return variables;
}

// Everything a reader may change, to show that a failed read changed none
// of it.
struct Snapshot
{
    explicit Snapshot(OpenCashFlow& cf)
        : settings(cf.GetGeneral()),
          events(EventsOf(cf)),
          rows(RowsOf(cf)),
          docversion(cf.docversion),
          pane(cf.pane),
          docFile(cf.GetDocFile()),
          tree(cf.docplist->XmlText())
    {}

    void ExpectUnchanged(OpenCashFlow& cf) const
    {
        const CashFlowGeneralRecord now = cf.GetGeneral();
        EXPECT_EQ(now.rate, settings.rate);
        EXPECT_EQ(now.variable, settings.variable);
        EXPECT_EQ(now.CPY, settings.CPY);
        EXPECT_EQ(now.theme, settings.theme);
        EXPECT_EQ(now.computeMethod, settings.computeMethod);
        EXPECT_EQ(now.daycount, settings.daycount);
        EXPECT_EQ(now.roundingAmt, settings.roundingAmt);
        EXPECT_EQ(now.rateValid, settings.rateValid);
        EXPECT_EQ(now.variableAutoUpdate, settings.variableAutoUpdate);
        const auto nowEvents = EventsOf(cf);
        ASSERT_EQ(nowEvents.size(), events.size());
        for (std::size_t i = 0; i < events.size(); ++i) {
            EXPECT_EQ(nowEvents[i].id, events[i].id);
            ExpectSameEvent(nowEvents[i], events[i]);
        }
        const auto nowRows = RowsOf(cf);
        ASSERT_EQ(nowRows.size(), rows.size());
        for (std::size_t i = 0; i < rows.size(); ++i) {
            EXPECT_EQ(nowRows[i].id, rows[i].id);
            EXPECT_EQ(nowRows[i].daynumber, rows[i].daynumber);
            EXPECT_EQ(nowRows[i].value, rows[i].value);
        }
        EXPECT_EQ(cf.docversion, docversion);
        EXPECT_EQ(cf.pane, pane);
        EXPECT_EQ(cf.GetDocFile(), docFile);
        EXPECT_EQ(cf.docplist->XmlText(), tree);
    }

    CashFlowGeneralRecord settings;
    std::vector<CashFlowEventsRecord> events;
    std::vector<CashFlowDataRecord> rows;
    std::int32_t docversion;
    std::int32_t pane;
    CashFlow::DocFile docFile;
    std::string tree;
};

// Records the Mac codes set while it lives: "creator KvSf" and the like.
class MacCodesRecorder
{
public:
    MacCodesRecorder()
        : previous_(MacFileCodes::SetObserver(
              [this](std::string_view what, const fs::path& file, std::string_view code) {
                  calls.push_back(std::string(what) + " " + std::string(code) + " " +
                                  file.filename().string());
              }))
    {}
    ~MacCodesRecorder() { MacFileCodes::SetObserver(previous_); }
    MacCodesRecorder(const MacCodesRecorder&) = delete;
    MacCodesRecorder& operator=(const MacCodesRecorder&) = delete;

    std::vector<std::string> calls;

private:
    MacFileCodes::Observer previous_;
};

} // namespace CompanionTest
