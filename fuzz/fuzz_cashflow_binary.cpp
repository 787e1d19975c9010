// The companion binary cash-flow document reader on any bytes: a document it
// reads is written back as one that reads to the same bytes again.
#include "FuzzModels.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    FuzzModels::CashFlowRoundTrip(
        std::string_view(reinterpret_cast<const char*>(data), size), ".pallard",
        [](CashFlow& cf, const std::filesystem::path& file) { return cf.ReadBinary(file); },
        [](CashFlow& cf) { return cf.WriteBinary(); });
    return 0;
}
