// The property-list file reader on any text: it never fails but by refusing
// the file; what libplist accepts of the text it reads alike, but for the
// departures its notes name (FuzzAgreement); and whatever it reads it saves
// in a form that reads back to the same text (write, read, write is the
// identity) and that libplist takes whenever every element name read is one
// of the standard ones (an element of another name is written back under
// that name, which libplist does not know).
#include "FuzzAgreement.h"
#include "FuzzSupport.h"
#include "support/LibplistVerdict.h"

#include "core/plist/plist.h"

using FuzzSupport::Require;

namespace {

bool HoldsOnlyStandardTypes(const plistDict& node)
{
    for (std::int32_t i = 0; i < node.count(); ++i) {
        const plistDict::EntryView entry = node.EntryAt(i);
        if (entry.node) {
            if (!HoldsOnlyStandardTypes(*entry.node))
                return false;
            continue;
        }
        bool standard = false;
        for (const std::string_view type :
             {plistDict::kString, plistDict::kInteger, plistDict::kReal, plistDict::kBoolean,
              plistDict::kDate, plistDict::kData})
            standard = standard || entry.type == type;
        if (!standard)
            return false;
    }
    return true;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    plist doc(FuzzSupport::ScratchFile("input.plist", input));
    if (doc.error || doc.isBinary)
        return 0;
    FuzzAgreement::RequireLibplistAgrees(input, doc);
    const std::string written = doc.XmlText();
    Require(!HoldsOnlyStandardTypes(doc.root()) || LibplistAccepts(written),
            "libplist takes what the writer writes of standard elements");
    plist again(FuzzSupport::ScratchFile("written.plist", written));
    Require(!again.error, "a written file reads");
    Require(again.EndsProperly(), "a written file ends properly");
    Require(again.XmlText() == written, "write, read, write gives the same text");
    return 0;
}
