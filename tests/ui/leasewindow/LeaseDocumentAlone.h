#pragma once
// The document side of a lease window without its window: a document read
// into the lease and calculated as a window opening it reads and calculates
// it, the report of that lease, and what a window would tell of it. Sweeps
// over many documents run here, at a fraction of a window's cost; a window
// opens only for the rows that show its own work.
#include "lease/model/LeaseCodes.h"
#include "output/LeaseReportFromModel.h"
#include "ui/leasewindow/LeaseWindowDocument.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace LeaseDocumentAlone {

inline std::unique_ptr<LeaseWindowDocument> Read(const std::filesystem::path& file)
{
    auto document = std::make_unique<LeaseWindowDocument>();
    EXPECT_TRUE(document->OpenPlist(file));
    document->CalculateLease();
    return document;
}

inline LeaseReport Report(const LeaseModel& model)
{
    return LeaseReportFromModel(model, {"[dd/mm/yyyy]"}, "lease.qwkv");
}

// The alert a window shows for the lease: the setting at fault, named; none
// for a lease that can be calculated.
inline std::vector<std::string> Tells(const CFLeaseRecord& lease)
{
    const std::optional<LeaseCodes::Setting> unknown = LeaseCodes::UnknownSetting(lease);
    if (!unknown)
        return {};
    return {LeaseCodes::UnknownSettingMessage(*unknown, lease)};
}

} // namespace LeaseDocumentAlone
