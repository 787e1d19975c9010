// The payment options of the XML lease document: the dispatch on the option
// key, and the advance, seasonal and residual dictionaries. What an option's
// current setting does not use is not written (the percentage of an advance
// that is not one, a month that is not selected, a residual that is not
// present), so a reopened document has the new record's values there.
#include "lease/documents/LeaseDocument.h"

#include "core/plist/PlistText.h"
#include "core/plist/plistDict.h"
#include "lease/documents/LeaseDocumentKeys.h"
#include "lease/documents/LeaseDocumentTree.h"
#include "lease/model/CFLeaseRecord.h"
#include "lease/model/RecordIndex.h"

using namespace LeaseDocumentKeys;
using LeaseDocumentTree::Dict;

namespace {

constexpr std::string_view kAdvanceType = "AdvanceType";
constexpr std::string_view kMonth = "Month";
constexpr std::string_view kSelected = "Selected";
constexpr std::string_view kSeasonalType = "SeasonalType";
constexpr std::string_view kCount = "Count";
constexpr std::string_view kOccursType = "OccursType";
constexpr std::string_view kResidualType = "ResidualType";

constexpr std::int32_t kMonths = 12;

} // namespace

void LeaseDocument::SetLeasePayments(std::string_view key)
{
    using PlistText::SameText;
    plistDict& payments = Dict(root_, kLeasePayments);
    // The option's dictionary is made anew: a step row of an earlier write
    // must not stand before the rows of this one.
    auto fresh = [&payments](std::string_view option) -> plistDict& {
        payments.Remove(option);
        return Dict(payments, option);
    };
    if (SameText(key, kAdvance))
        SetAdvance(fresh(kAdvance));
    else if (SameText(key, kStepUp))
        SetSteps(fresh(kStepUp), lease_.options.stepup, kStepUpType);
    else if (SameText(key, kSeasonal))
        SetSeasonal(fresh(kSeasonal));
    else if (SameText(key, kStepDown))
        SetSteps(fresh(kStepDown), lease_.options.stepdown, kStepDownType);
    else if (SameText(key, kResidual))
        SetResidual(fresh(kResidual));
}

void LeaseDocument::ReadLeasePayments(std::string_view key)
{
    using PlistText::SameText;
    plistDict& payments = Dict(root_, kLeasePayments);
    if (SameText(key, kAdvance))
        GetAdvance(Dict(payments, kAdvance));
    else if (SameText(key, kStepUp))
        GetSteps(Dict(payments, kStepUp), lease_.options.stepup, kStepUpType);
    else if (SameText(key, kSeasonal))
        GetSeasonal(Dict(payments, kSeasonal));
    else if (SameText(key, kStepDown))
        GetSteps(Dict(payments, kStepDown), lease_.options.stepdown, kStepDownType);
    else if (SameText(key, kResidual))
        GetResidual(Dict(payments, kResidual));
}

// ---- Advance payments -------------------------------------------------------------

void LeaseDocument::SetAdvance(plistDict& dict) const
{
    const CFAdvance& a = lease_.options.advance;
    dict.SetInteger(kAdvanceType, a.paymenttype);
    if (a.paymenttype == CFAdvance::kPercentOfCost)
        dict.SetDouble(kValue, a.pct);
}

void LeaseDocument::GetAdvance(plistDict& dict)
{
    CFAdvance& a = lease_.options.advance;
    a.paymenttype = dict.GetInteger(kAdvanceType, 0);
    if (a.paymenttype == CFAdvance::kPercentOfCost)
        ReadPercent(dict, a.pct, a.pctvalid, a.pctprecision);
}

// ---- Seasonal payments -------------------------------------------------------------

void LeaseDocument::SetSeasonal(plistDict& dict) const
{
    const CFSeasonal& s = lease_.options.seasonal;
    plistDict& rows = LeaseDocumentTree::Array(dict, kValues);
    for (std::int32_t m = 1; m <= kMonths; ++m) {
        rows.AppendDict();
        plistDict& row = rows.index(rows.count() - 1);
        row.SetInteger(kMonth, m);
        row.SetBoolean(kSelected, s.month[At(m)]);
        if (!s.month[At(m)])
            continue;
        const std::int32_t type = s.monthtype[At(m)];
        row.SetInteger(kSeasonalType, type);
        if (type == CFStep::kFixedAmount)
            row.SetDouble(kValue, s.monthamt[At(m)]);
        else if (type == CFStep::kPercentage)
            row.SetDouble(kValue, s.monthpct[At(m)]);
    }
}

void LeaseDocument::GetSeasonal(plistDict& dict)
{
    CFSeasonal& s = lease_.options.seasonal;
    plistDict& rows = LeaseDocumentTree::Array(dict, kValues);
    // A row's position gives its month; its "Month" is not read.
    for (std::int32_t m = 1; m <= kMonths; ++m) {
        plistDict* row = LeaseDocumentTree::Row(rows, m - 1);
        if (!row) {
            // A month the document has no row for is not selected, as in a
            // new record; its other fields stay.
            s.month[At(m)] = false;
            continue;
        }
        s.month[At(m)] = row->GetBoolean(kSelected);
        if (!s.month[At(m)])
            continue;
        s.monthtype[At(m)] = row->GetInteger(kSeasonalType, 0);
        if (s.monthtype[At(m)] == CFStep::kFixedAmount)
            ReadAmount(*row, s.monthamt[At(m)], s.monthamtvalid[At(m)], s.monthamtprecision[At(m)]);
        else if (s.monthtype[At(m)] == CFStep::kPercentage)
            ReadPercent(*row, s.monthpct[At(m)], s.monthpctvalid[At(m)],
                        s.monthpctprecision[At(m)]);
    }
}

// ---- Residual payment ---------------------------------------------------------------

void LeaseDocument::SetResidual(plistDict& dict) const
{
    // A present residual of neither kind keeps its type and timing, with no
    // value, so that a save gives back the residual the document held.
    const CFResidual& r = lease_.options.residual;
    dict.SetInteger(kCount, r.PaymentCount());
    if (!r.used())
        return;
    dict.SetInteger(kOccursType, r.occurs);
    dict.SetInteger(kResidualType, r.type);
    if (r.type == CFResidual::kFixedAmount)
        dict.SetDouble(kValue, r.amt);
    else if (r.type == CFResidual::kPercentOfCost)
        dict.SetDouble(kValue, r.pct);
}

void LeaseDocument::GetResidual(plistDict& dict)
{
    CFResidual& r = lease_.options.residual;
    r.payments = dict.GetInteger(kCount, 0);
    // The count alone says whether the document holds a residual.
    if (r.payments == 0)
        return;
    r.type = dict.GetInteger(kResidualType, 0);
    if (r.type == CFResidual::kFixedAmount)
        ReadAmount(dict, r.amt, r.amtvalid, r.amtprecision);
    else if (r.type == CFResidual::kPercentOfCost)
        ReadPercent(dict, r.pct, r.pctvalid, r.pctprecision);
    if (dict.Exists(kOccursType))
        r.occurs = dict.GetInteger(kOccursType, r.occurs);
}
