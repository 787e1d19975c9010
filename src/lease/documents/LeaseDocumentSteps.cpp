// The step-up and step-down schedules of the XML lease document: "Steps"
// and one row per step in "Values", in step order. Only the steps in use are
// written; a reopened document has the new record's rows above them.
#include "lease/documents/LeaseDocument.h"

#include "core/plist/PlistMove.h"
#include "core/plist/plistDict.h"
#include "lease/documents/KeptAsRead.h"
#include "lease/documents/LeaseDocumentKeys.h"
#include "lease/documents/LeaseDocumentTree.h"
#include "lease/model/CFLeaseRecord.h"
#include "lease/model/RecordIndex.h"

#include <algorithm>
#include <string>

using namespace LeaseDocumentKeys;

void LeaseDocument::SetSteps(plistDict& dict, const CFStep& step, std::string_view typeKey,
                             plistDict& before)
{
    // The count as held, also one no sheet offers, with a row for each step
    // the record has; rows a document held beyond the record's 12 are
    // written back while the count is still the one read with them.
    KeptAsRead::Code(dict, kSteps, step.steps, before);
    const bool countAsRead =
        LeaseDocumentTree::PeekInteger(before, kSteps, 0) == step.steps && before.Exists(kSteps);
    plistDict& rows = LeaseDocumentTree::Array(dict, kValues);
    plistDict& rowsBefore = KeptAsRead::Nested(before, kValues);
    for (std::int32_t i = 1; i <= step.StepCount(); ++i) {
        rows.AppendDict();
        plistDict& row = rows.index(rows.count() - 1);
        plistDict& rowBefore = KeptAsRead::Nested(rowsBefore, std::to_string(i - 1));
        const std::int32_t type = step.type[At(i)];
        KeptAsRead::Code(row, typeKey, type, rowBefore);
        // The step's payments as held, also a count no sheet offers, so that
        // a document saved untouched keeps it.
        KeptAsRead::Code(row, kSubSteps, step.substeps[At(i)], rowBefore);
        if (type == CFStep::kFixedAmount)
            KeptAsRead::Number(row, kValue, step.amt[At(i)], step.amtvalid[At(i)], rowBefore);
        else if (type == CFStep::kPercentage)
            KeptAsRead::Number(row, kValue, step.pct[At(i)], step.pctvalid[At(i)], rowBefore);
        else
            KeptAsRead::UnusedValue(row, typeKey, type, rowBefore);
    }
    if (!countAsRead)
        return;
    for (std::int32_t i = step.StepCount(); i < rowsBefore.count(); ++i)
        PlistMove::Copy(rowsBefore, std::to_string(i), &rows);
}

void LeaseDocument::GetSteps(plistDict& dict, CFStep& step, std::string_view typeKey) const
{
    // The count is kept as read; the rows read are those of the count held
    // within 0..12, as the record has 12 rows to read into. IsReadable has
    // made sure of a row for every one of them.
    step.steps = LeaseDocumentTree::Code(dict, kSteps, step.steps);
    plistDict& rows = LeaseDocumentTree::Array(dict, kValues);
    for (std::int32_t i = 1; i <= step.StepCount(); ++i) {
        plistDict* row = LeaseDocumentTree::Row(rows, i - 1);
        if (!row)
            break;
        step.type[At(i)] = LeaseDocumentTree::Code(*row, typeKey, 0);
        // Kept as read, whatever the count; a row without "SubSteps" is a
        // step of 0 payments.
        step.substeps[At(i)] = LeaseDocumentTree::Code(*row, kSubSteps, 0);
        if (step.type[At(i)] == CFStep::kFixedAmount)
            ReadAmount(*row, step.amt[At(i)], step.amtvalid[At(i)], step.amtprecision[At(i)]);
        else if (step.type[At(i)] == CFStep::kPercentage)
            ReadPercent(*row, step.pct[At(i)], step.pctvalid[At(i)], step.pctprecision[At(i)]);
    }
}

bool LeaseDocument::IsReadable(const plistDict& root, const CFLeaseRecord& lease)
{
    using LeaseDocumentTree::FindArray;
    using LeaseDocumentTree::FindDict;
    using LeaseDocumentTree::PeekInteger;

    const plistDict* payments = FindDict(root, kLeasePayments);
    const auto schedule = [payments](std::string_view key, const CFStep& current) {
        const plistDict* dict = payments ? FindDict(*payments, key) : nullptr;
        // A count out of range is bounded; a step the count names without a
        // row dictionary leaves nothing to read, and the document is refused.
        const std::int32_t steps = std::clamp(
            dict ? PeekInteger(*dict, kSteps, current.steps) : current.steps, 0, CFStep::kMaxSteps);
        const plistDict* rows = dict ? FindArray(*dict, kValues) : nullptr;
        for (std::int32_t i = 0; i < steps; ++i) {
            if (!rows || !FindDict(*rows, std::to_string(i)))
                return false;
        }
        return true;
    };
    return schedule(kStepUp, lease.options.stepup) && schedule(kStepDown, lease.options.stepdown);
}
