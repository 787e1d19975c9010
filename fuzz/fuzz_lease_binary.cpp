// The legacy binary lease reader on any bytes: a lease it reads is one the
// content test sends to it, is calculated when its inputs are complete, and
// saves as an XML document that opens to the same lease.
#include "FuzzModels.h"
#include "FuzzSupport.h"

#include "core/plist/plist.h"
#include "lease/documents/LeaseBinaryDocument.h"
#include "lease/documents/LeaseDocument.h"
#include "core/cashflow/SettingsSnapshot.h"
#include "lease/documents/LeaseDocumentFile.h"
#include "lease/documents/MExtendFolderitem.h"

#include <memory>

using FuzzSupport::Require;

namespace {

std::string Saved(CFLeaseRecord& lease, plist& doc)
{
    LeaseDocument(lease, doc.root()).SetLeaseValues();
    return doc.XmlText();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    const SettingsSnapshot defaults;
    const auto model = FuzzModels::NewLeaseModel();
    std::int32_t version = 0;
    const bool read = LeaseBinaryDocument::ReadBinaryBytes(input, model->lease, version);
    const bool legacy = MExtendFolderitem::IsDocumentBinary(
        FuzzSupport::ScratchFile("input.qwkv", input.substr(0, 64)));
    if (!read)
        return 0;
    Require(legacy, "a file the legacy reader reads goes to it");
    const CFLeaseRecord& lease = model->lease;
    if (lease.valid[LeaseSlot::kRate] && lease.valid[LeaseSlot::kAmount] &&
        lease.valid[LeaseSlot::kPayments] && lease.valid[LeaseSlot::kLeaseDate] &&
        lease.valid[LeaseSlot::kFirstPaymentDate])
        model->CalculateLease();

    plist doc;
    const std::string saved = Saved(model->lease, doc);
    CFLeaseRecord reopened;
    std::unique_ptr<plist> again;
    std::string error;
    Require(LeaseDocumentFile::OpenPlist(FuzzSupport::ScratchFile("saved.qwkv", saved), reopened,
                                         defaults, again, error),
            "the saved lease opens");
    Require(Saved(reopened, *again) == saved, "what opens is what was saved");
    return 0;
}
