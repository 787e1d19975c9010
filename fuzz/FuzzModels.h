#pragma once
// The one place where the fuzz targets make a cash flow or a lease model, so
// that a change of their constructors is made here alone, and the round trip
// of a cash-flow document that two targets share.
#include "FuzzSupport.h"

#include "core/cashflow/CashFlow.h"
#include "lease/model/LeaseModel.h"

#include <memory>
#include <string>
#include <string_view>

namespace FuzzModels {

inline std::unique_ptr<CashFlow> NewCashFlow()
{
    return std::make_unique<CashFlow>();
}

inline std::unique_ptr<LeaseModel> NewLeaseModel()
{
    return std::make_unique<LeaseModel>();
}

// Reads `input` as a cash-flow document with `read`; a document it reads is
// written with `write`, read again and written again, and both writes must
// give the same bytes. `extension` names the scratch files.
template <typename Read, typename Write>
void CashFlowRoundTrip(std::string_view input, const std::string& extension, Read read, Write write)
{
    using FuzzSupport::Require;
    const auto first = NewCashFlow();
    if (!read(*first, FuzzSupport::ScratchFile("input" + extension, input)))
        return;
    const auto firstFile = FuzzSupport::ScratchFile("first" + extension, "");
    Require(first->SetDocFile(firstFile) >= 0 && write(*first), "a read document is written");
    const auto again = NewCashFlow();
    Require(read(*again, firstFile), "a written document reads");
    const auto secondFile = FuzzSupport::ScratchFile("second" + extension, "");
    Require(again->SetDocFile(secondFile) >= 0 && write(*again), "it is written again");
    Require(FuzzSupport::ReadFile(firstFile) == FuzzSupport::ReadFile(secondFile),
            "write, read, write gives the same document");
}

} // namespace FuzzModels
