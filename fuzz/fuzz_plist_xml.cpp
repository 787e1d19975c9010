// The property-list file reader on any text: it never fails but by refusing
// the file, and whatever it reads it saves in a form that libplist takes and
// that reads back to the same text (write, read, write is the identity).
#include "FuzzSupport.h"
#include "support/LibplistVerdict.h"

#include "core/plist/plist.h"

using FuzzSupport::Require;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    plist doc(FuzzSupport::ScratchFile("input.plist", input));
    if (doc.error || doc.isBinary)
        return 0;
    const std::string written = doc.XmlText();
    Require(LibplistAccepts(written), "libplist takes what the writer writes");
    plist again(FuzzSupport::ScratchFile("written.plist", written));
    Require(!again.error, "a written file reads");
    Require(again.EndsProperly(), "a written file ends properly");
    Require(again.XmlText() == written, "write, read, write gives the same text");
    return 0;
}
