#pragma once
// The second reader of the XML fuzz targets: whatever libplist accepts of an
// input, the project's property-list reader must read alike, but for the
// departures its notes name (support/LibplistAgreement.h).
#include "FuzzSupport.h"
#include "support/LibplistAgreement.h"

#include "core/plist/plist.h"

#include <cstdio>
#include <string>
#include <string_view>

namespace FuzzAgreement {

// Holds the tree `doc` read of `input` to libplist's reading of it; the run
// stops, naming the first value read otherwise, when they differ.
inline void RequireLibplistAgrees(std::string_view input, const plist& doc)
{
    if (doc.error || doc.isBinary)
        return;
    const std::string disagreement =
        LibplistAgreement::Disagreement(std::string(input), doc.root());
    if (!disagreement.empty())
        std::fprintf(stderr, "the readers disagree at %s\n", disagreement.c_str());
    FuzzSupport::Require(disagreement.empty(), "the reader reads what libplist reads");
}

// The same for an input that the target reads by other means.
inline void RequireLibplistAgrees(std::string_view input)
{
    const plist doc(FuzzSupport::ScratchFile("agreement.plist", input));
    RequireLibplistAgrees(input, doc);
}

} // namespace FuzzAgreement
