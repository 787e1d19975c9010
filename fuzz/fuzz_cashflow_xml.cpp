// The companion XML cash-flow document reader on any text: its property
// list reads what libplist reads (FuzzAgreement), and a document it reads is
// written back as one that reads to the same text again.
#include "FuzzAgreement.h"
#include "FuzzModels.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    FuzzAgreement::RequireLibplistAgrees(
        std::string_view(reinterpret_cast<const char*>(data), size));
    FuzzModels::CashFlowRoundTrip(
        std::string_view(reinterpret_cast<const char*>(data), size), ".qwpd",
        [](CashFlow& cf, const std::filesystem::path& file) { return cf.ReadPlist(file); },
        [](CashFlow& cf) { return cf.WritePlist(); });
    return 0;
}
