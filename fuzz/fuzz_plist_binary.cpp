// The binary property-list reader on any bytes: a tree it reads holds the
// texts the bytes spell, and is written as XML that reads back the same, and
// as binary that reads back the same (a key held twice in one spelling with
// the entry that answers it) and, written again, reads back as it was. The
// bytes of two writings of one tree may differ (libplist lays out its
// objects in its own order); the trees they hold may not.
#include "FuzzSupport.h"

#include "core/plist/PlistBinary.h"
#include "core/plist/plist.h"
#include "support/BinaryPlistTexts.h"

#include <set>
#include <string_view>

using FuzzSupport::Require;

namespace {

// Whether a dictionary at or below `node` holds a key twice in one spelling,
// which the binary form writes once.
bool HoldsAKeyTwice(const plistDict& node)
{
    std::set<std::string_view> keys;
    for (std::int32_t i = 0; i < node.count(); ++i) {
        const plistDict::EntryView entry = node.EntryAt(i);
        if ((!node.isArray() && !keys.insert(entry.key).second) ||
            (entry.node && HoldsAKeyTwice(*entry.node)))
            return true;
    }
    return false;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    plist doc;
    if (!PlistBinary::Read(input, doc.root()))
        return 0;
    const BinaryPlistTexts::Reading spelled = BinaryPlistTexts::Read(input);
    Require(spelled.followed && !spelled.broken && !spelled.forbidden,
            "a list read holds only texts of their encodings, of characters a text may hold");
    Require(BinaryPlistTexts::TextNotSpelled(spelled, doc.root()).empty(),
            "every key and string read is the text its bytes spell");
    const std::string xml = doc.XmlText();
    plist fromXml(FuzzSupport::ScratchFile("written.plist", xml));
    Require(!fromXml.error && fromXml.XmlText() == xml, "the XML form reads back the same");

    std::string bytes;
    std::string problem;
    if (!PlistBinary::Write(doc.root(), bytes, problem))
        return 0; // a value the binary form cannot hold; saving says so
    plist fromBinary;
    Require(PlistBinary::Read(bytes, fromBinary.root()), "the binary form reads");
    Require(fromBinary.XmlText() == xml || HoldsAKeyTwice(doc.root()),
            "the binary form reads back the same");
    std::string again;
    plist fromAgain;
    Require(PlistBinary::Write(fromBinary.root(), again, problem) &&
                PlistBinary::Read(again, fromAgain.root()) &&
                fromAgain.XmlText() == fromBinary.XmlText(),
            "the binary form read back is written as it was");
    return 0;
}
