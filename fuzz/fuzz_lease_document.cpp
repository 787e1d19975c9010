// The XML lease document on any text, as a window opens it: its property
// list reads what libplist reads (FuzzAgreement); the one open road reads it
// or refuses it; a lease it reads is calculated when its inputs
// are complete, and saves as a document that opens to the same lease and
// saves to the same text again.
#include "FuzzAgreement.h"
#include "FuzzModels.h"
#include "FuzzSupport.h"

#include "core/plist/plist.h"
#include "lease/documents/LeaseDocument.h"
#include "core/cashflow/SettingsSnapshot.h"
#include "lease/documents/LeaseDocumentFile.h"

#include <memory>

using FuzzSupport::Require;

namespace {

// The text a save writes of `lease`, into the document's own tree.
std::string Saved(CFLeaseRecord& lease, plist& doc)
{
    LeaseDocument(lease, doc.root()).SetLeaseValues();
    return doc.XmlText();
}

bool InputsComplete(const CFLeaseRecord& lease)
{
    for (const std::size_t slot : {LeaseSlot::kRate, LeaseSlot::kAmount, LeaseSlot::kPayments,
                                   LeaseSlot::kLeaseDate, LeaseSlot::kFirstPaymentDate}) {
        if (!lease.valid[slot])
            return false;
    }
    return true;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    FuzzAgreement::RequireLibplistAgrees(input);
    const SettingsSnapshot defaults;
    const auto model = FuzzModels::NewLeaseModel();
    std::unique_ptr<plist> doc;
    std::string error;
    if (!LeaseDocumentFile::OpenPlist(FuzzSupport::ScratchFile("input.qwkv", input), model->lease,
                                      defaults, doc, error))
        return 0;
    if (InputsComplete(model->lease))
        model->CalculateLease();

    const std::string saved = Saved(model->lease, *doc);
    CFLeaseRecord reopened;
    std::unique_ptr<plist> again;
    Require(LeaseDocumentFile::OpenPlist(FuzzSupport::ScratchFile("saved.qwkv", saved), reopened,
                                         defaults, again, error),
            "a saved lease opens");
    Require(Saved(reopened, *again) == saved, "save, open, save gives the same text");
    return 0;
}
