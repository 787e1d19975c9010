// The payment options of the XML lease document: the dispatch on the option
// key, and the advance, seasonal and residual dictionaries. What an option's
// current setting does not use is not written (the percentage of an advance
// that is not one, a month that is not selected, a residual that is not
// present), so a reopened document has the new record's values there.
#include "lease/documents/LeaseDocument.h"

#include "core/plist/PlistText.h"
#include "core/plist/plistDict.h"
#include "lease/documents/KeptAsRead.h"
#include "lease/documents/LeaseDocumentKeys.h"
#include "lease/documents/LeaseDocumentTree.h"
#include "lease/model/CFLeaseRecord.h"
#include "lease/model/RecordIndex.h"

#include <string>

using namespace LeaseDocumentKeys;
using LeaseDocumentTree::Code;
using LeaseDocumentTree::Dict;

namespace {

constexpr std::int32_t kMonths = 12;

} // namespace

void LeaseDocument::SetLeasePayments(std::string_view key)
{
    plistDict before;
    if (const plistDict* payments = LeaseDocumentTree::FindDict(root_, kLeasePayments))
        before.CopyFrom(*payments);
    WritePayments(key, before);
}

void LeaseDocument::WritePayments(std::string_view key, plistDict& before)
{
    using PlistText::SameText;
    plistDict& payments = Dict(root_, kLeasePayments);
    // The option's dictionary is made anew: a step row of an earlier write
    // must not stand before the rows of this one.
    auto fresh = [&payments](std::string_view option) -> plistDict& {
        return LeaseDocumentTree::FreshDict(payments, option);
    };
    const auto held = [&before](std::string_view option) -> plistDict& {
        return KeptAsRead::Nested(before, option);
    };
    if (SameText(key, kAdvance))
        SetAdvance(fresh(kAdvance), held(kAdvance));
    else if (SameText(key, kStepUp))
        SetSteps(fresh(kStepUp), lease_.options.stepup, kStepUpType, held(kStepUp));
    else if (SameText(key, kSeasonal))
        SetSeasonal(fresh(kSeasonal), held(kSeasonal));
    else if (SameText(key, kStepDown))
        SetSteps(fresh(kStepDown), lease_.options.stepdown, kStepDownType, held(kStepDown));
    else if (SameText(key, kResidual))
        SetResidual(fresh(kResidual), held(kResidual));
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

void LeaseDocument::SetAdvance(plistDict& dict, plistDict& before) const
{
    const CFAdvance& a = lease_.options.advance;
    KeptAsRead::Code(dict, kAdvanceType, a.paymenttype, before);
    if (a.paymenttype == CFAdvance::kPercentOfCost)
        KeptAsRead::Number(dict, kValue, a.pct, a.pctvalid, before);
    else
        KeptAsRead::UnusedValue(dict, kAdvanceType, a.paymenttype, before);
}

void LeaseDocument::GetAdvance(plistDict& dict)
{
    CFAdvance& a = lease_.options.advance;
    a.paymenttype = Code(dict, kAdvanceType, 0);
    if (a.paymenttype == CFAdvance::kPercentOfCost)
        ReadPercent(dict, a.pct, a.pctvalid, a.pctprecision);
}

// ---- Seasonal payments -------------------------------------------------------------

void LeaseDocument::SetSeasonal(plistDict& dict, plistDict& before) const
{
    const CFSeasonal& s = lease_.options.seasonal;
    plistDict& rows = LeaseDocumentTree::Array(dict, kValues);
    plistDict& rowsBefore = KeptAsRead::Nested(before, kValues);
    for (std::int32_t m = 1; m <= kMonths; ++m) {
        rows.AppendDict();
        plistDict& row = rows.index(rows.count() - 1);
        plistDict& rowBefore = KeptAsRead::Nested(rowsBefore, std::to_string(m - 1));
        // The row's position gives its month: "Month" is not read, and
        // whatever it held is kept.
        if (rowBefore.Exists(kMonth))
            KeptAsRead::Keep(row, kMonth, rowBefore);
        else
            row.SetInteger(kMonth, m);
        if (s.monthunreadable[At(m)]) {
            // A selection read as no boolean keeps the row as read until the
            // user ticks or clears the month.
            for (const std::string_view key : {kSelected, kSeasonalType, kValue})
                KeptAsRead::Keep(row, key, rowBefore);
            continue;
        }
        KeptAsRead::Boolean(row, kSelected, s.month[At(m)], rowBefore);
        if (!s.month[At(m)])
            continue;
        const std::int32_t type = s.monthtype[At(m)];
        KeptAsRead::Code(row, kSeasonalType, type, rowBefore);
        if (type == CFStep::kFixedAmount)
            KeptAsRead::Number(row, kValue, s.monthamt[At(m)], s.monthamtvalid[At(m)], rowBefore);
        else if (type == CFStep::kPercentage)
            KeptAsRead::Number(row, kValue, s.monthpct[At(m)], s.monthpctvalid[At(m)], rowBefore);
        else
            KeptAsRead::UnusedValue(row, kSeasonalType, type, rowBefore);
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
            s.monthunreadable[At(m)] = false;
            continue;
        }
        // A selection that is no boolean selects nothing, and the lease says
        // so; an absent one is stored as selected, as the getter does.
        s.monthunreadable[At(m)] =
            row->Exists(kSelected) && !LeaseDocumentTree::HoldsBoolean(*row, kSelected);
        s.month[At(m)] = !s.monthunreadable[At(m)] && row->GetBoolean(kSelected);
        if (!s.month[At(m)])
            continue;
        s.monthtype[At(m)] = Code(*row, kSeasonalType, 0);
        if (s.monthtype[At(m)] == CFStep::kFixedAmount)
            ReadAmount(*row, s.monthamt[At(m)], s.monthamtvalid[At(m)], s.monthamtprecision[At(m)]);
        else if (s.monthtype[At(m)] == CFStep::kPercentage)
            ReadPercent(*row, s.monthpct[At(m)], s.monthpctvalid[At(m)],
                        s.monthpctprecision[At(m)]);
    }
}

// ---- Residual payment ---------------------------------------------------------------

void LeaseDocument::SetResidual(plistDict& dict, plistDict& before) const
{
    // A present residual of neither kind keeps its type, timing and any
    // value it was read with, so that a save gives back the residual the
    // document held. A count other than 0 or 1 is written back as read; a
    // new one is written as 1.
    const CFResidual& r = lease_.options.residual;
    KeptAsRead::Code(dict, kCount, r.payments, r.PaymentCount(), before);
    if (!r.used())
        return;
    KeptAsRead::Code(dict, kOccursType, r.occurs, before);
    KeptAsRead::Code(dict, kResidualType, r.type, before);
    if (r.type == CFResidual::kFixedAmount)
        KeptAsRead::Number(dict, kValue, r.amt, r.amtvalid, before);
    else if (r.type == CFResidual::kPercentOfCost)
        KeptAsRead::Number(dict, kValue, r.pct, r.pctvalid, before);
    else
        KeptAsRead::UnusedValue(dict, kResidualType, r.type, before);
}

void LeaseDocument::GetResidual(plistDict& dict)
{
    CFResidual& r = lease_.options.residual;
    r.payments = Code(dict, kCount, 0);
    // The count alone says whether the document holds a residual.
    if (r.payments == 0)
        return;
    r.type = Code(dict, kResidualType, 0);
    if (r.type == CFResidual::kFixedAmount)
        ReadAmount(dict, r.amt, r.amtvalid, r.amtprecision);
    else if (r.type == CFResidual::kPercentOfCost)
        ReadPercent(dict, r.pct, r.pctvalid, r.pctprecision);
    if (dict.Exists(kOccursType))
        r.occurs = Code(dict, kOccursType, r.occurs);
}
