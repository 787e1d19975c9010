#pragma once
// Helpers of the lease document tests: leases that use every option, a
// canonical text of everything a lease document keeps, a canonical text of a
// tree, the check that libplist's parser accepts a written file, and the
// fixture folder.
#include "support/LeaseTestSupport.h"
#include "support/PlistTestSupport.h"

#include "core/cashflow/SettingsSnapshot.h"
#include "core/plist/plist.h"
#include "lease/documents/LeaseDocument.h"
#include "lease/model/CFLeaseRecord.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

namespace LeaseDocTest {

namespace fs = std::filesystem;

inline fs::path Fixture(const std::string& name)
{
    return fs::path(KESTRANE_FIXTURES_DIR) / "leasedocs" / name;
}

// Defaults that differ from every code the test documents hold, so a test
// sees which value came from where.
inline SettingsSnapshot TestDefaults()
{
    SettingsSnapshot d;
    d.computeMethod = ComputeMethod::kActuarial;
    d.dayCount = MDaycount::kDaycountActAct;
    d.yearLength = 360;
    d.roundingType = MNumberFormatting::kRoundUp;
    d.adjustDates = 1;
    d.compounding = 4;
    d.paymentsPerYear = 4;
    d.percentageDecimals = 3;
    d.amountDecimals = 1;
    return d;
}

using PlistTest::LibplistAccepts;

// The tree below a node as text: "{key:type=value,...}" with the keys of a
// dictionary sorted (their order carries no meaning) and the elements of an
// array in their order ("[...]").
inline std::string Tree(const plistDict& node)
{
    std::vector<std::string> parts;
    for (std::int32_t i = 0; i < node.count(); ++i) {
        const plistDict::EntryView e = node.EntryAt(i);
        std::string part = node.isArray() ? std::string() : std::string(e.key) + ":";
        part += e.node ? Tree(*e.node) : std::string(e.type) + "=" + std::string(e.value);
        parts.push_back(part);
    }
    if (!node.isArray())
        std::sort(parts.begin(), parts.end());
    std::string text = node.isArray() ? "[" : "{";
    for (std::size_t i = 0; i < parts.size(); ++i)
        text += (i ? "," : "") + parts[i];
    return text + (node.isArray() ? "]" : "}");
}

// Everything of a lease that a lease document keeps, as text: the inputs
// with their validity and decimals, the print items, and of each payment
// option the fields its current setting uses.
inline std::string Kept(const CFLeaseRecord& lease)
{
    std::ostringstream out;
    out.precision(17);
    for (const std::size_t slot : {LeaseSlot::kRate, LeaseSlot::kAmount, LeaseSlot::kPoints}) {
        out << "slot " << slot << ": " << lease.valid[slot];
        if (lease.valid[slot])
            out << " " << lease.value[slot] << " /" << lease.precision[slot];
        out << "\n";
    }
    for (const std::size_t slot : {LeaseSlot::kPayments, LeaseSlot::kLeaseDate,
                                   LeaseSlot::kFirstPaymentDate, LeaseSlot::kPrintDate})
        out << "slot " << slot << ": " << lease.valid[slot] << " "
            << (lease.valid[slot] ? lease.value[slot] : 0) << "\n";
    for (const std::size_t slot :
         {LeaseSlot::kAdjustDates, LeaseSlot::kPaymentsPerYear, LeaseSlot::kCompounding,
          LeaseSlot::kDaycount, LeaseSlot::kRoundingMethod, LeaseSlot::kAmountDecimals,
          LeaseSlot::kPercentageDecimals, LeaseSlot::kComputeMethod, LeaseSlot::kYearLength})
        out << "slot " << slot << ": " << lease.value[slot] << "\n";
    out << "US rule: " << lease.valid[LeaseSlot::kUSRule] << "\n";
    for (std::size_t item = 0; item <= LeasePrintItem::kDetails; ++item)
        out << "print " << item << ": " << lease.printit[item] << " \""
            << lease.printingstring[item] << "\"\n";

    const CFAdvance& a = lease.options.advance;
    out << "advance: " << a.paymenttype;
    if (a.paymenttype == CFAdvance::kPercentOfCost)
        out << " " << a.pctvalid << " " << a.pct << " /" << a.pctprecision;
    out << "\n";

    const auto steps = [&out](const char* name, const CFStep& s) {
        out << name << ": " << s.steps << "\n";
        for (std::int32_t i = 1; i <= s.StepCount(); ++i) {
            const auto k = static_cast<std::size_t>(i);
            out << "  " << s.type[k] << " x" << s.substeps[k];
            if (s.type[k] == CFStep::kFixedAmount)
                out << " " << s.amtvalid[k] << " " << s.amt[k] << " /" << s.amtprecision[k];
            if (s.type[k] == CFStep::kPercentage)
                out << " " << s.pctvalid[k] << " " << s.pct[k] << " /" << s.pctprecision[k];
            out << "\n";
        }
    };
    steps("step up", lease.options.stepup);
    steps("step down", lease.options.stepdown);

    const CFSeasonal& s = lease.options.seasonal;
    for (std::size_t m = 1; m <= 12; ++m) {
        if (!s.month[m])
            continue;
        out << "month " << m << ": " << s.monthtype[m];
        if (s.monthtype[m] == CFStep::kFixedAmount)
            out << " " << s.monthamtvalid[m] << " " << s.monthamt[m] << " /"
                << s.monthamtprecision[m];
        if (s.monthtype[m] == CFStep::kPercentage)
            out << " " << s.monthpctvalid[m] << " " << s.monthpct[m] << " /"
                << s.monthpctprecision[m];
        out << "\n";
    }

    const CFResidual& r = lease.options.residual;
    out << "residual: " << r.PaymentCount();
    if (r.used()) {
        out << " type " << r.type << " occurs " << r.occurs;
        if (r.type == CFResidual::kFixedAmount)
            out << " " << r.amtvalid << " " << r.amt << " /" << r.amtprecision;
        else
            out << " " << r.pctvalid << " " << r.pct << " /" << r.pctprecision;
    }
    out << "\n";
    return out.str();
}

// Writes the lease into a new document, saves it to `file`, checks that
// libplist takes the file, and answers the text written.
inline std::string SaveLease(const CFLeaseRecord& lease, const fs::path& file)
{
    CFLeaseRecord copy = lease;
    plist doc;
    LeaseDocument(copy, doc.root()).SetLeaseValues();
    doc.savePath = file;
    EXPECT_TRUE(doc.Save());
    const std::string xml = PlistTest::ReadFile(file);
    EXPECT_TRUE(LibplistAccepts(xml)) << xml;
    return xml;
}

// Reads a saved document into a new record; false when it was refused.
inline bool OpenLease(const fs::path& file, CFLeaseRecord& lease,
                      const SettingsSnapshot& defaults = TestDefaults())
{
    plist doc(file);
    return LeaseDocument(lease, doc.root()).GetLeaseValues(defaults);
}

} // namespace LeaseDocTest
