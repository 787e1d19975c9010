// The XML form of a property-list node: the writer (one element per line, one
// tab per nesting level), the entry point of the reader, and the escaping of
// texts between tags.
#include "core/plist/plistDict.h"

#include "core/plist/PlistBooleans.h"
#include "core/plist/PlistLineReader.h"
#include "core/plist/PlistText.h"
#include "core/plist/PlistXmlReader.h"

// Writes a node's entries as indented XML and fills a node from XML text. Loading resets the node
// and hands the rest of the stream to a PlistXmlReader. Writing goes entry by entry through
// WriteEntry, which calls Write one level deeper for a nested node, so the two recurse over the
// tree together. Keys and changed values are escaped on the way out, while a value whose read
// bytes are still held is written without escaping.
bool plistDict::Load(PlistLineReader& stream, std::string_view name, bool isArray,
                     plistDict* parent, plist* owner, bool read)
{
    if (readOnly_)
        return false;
    Reset(name, isArray, parent, owner);
    if (!read)
        return true;
    int depth = 1;
    // The node counts as 1 and each ancestor adds one, so a node two levels below the root gives
    // the reader a depth of 3.
    for (const plistDict* p = parent; p; p = p->parent_)
        ++depth;
    PlistXmlReader reader(stream.Rest());
    if (reader.ReadEntries(*this, depth))
        return true;
    SetError(true, reader.Failure());
    return false;
}

void plistDict::Write(std::ostream& stream, std::int32_t level) const
{
    // A negative level would become a huge size once cast, so it is taken as no indent.
    const std::string indent(static_cast<std::size_t>(level > 0 ? level : 0), '\t');
    for (const Entry& entry : entries_) {
        if (!isArray_)
            stream << indent << "<key>" << BracketsToCode(entry.key) << "</key>\n";
        WriteEntry(stream, entry, indent, level);
    }
}

void plistDict::WriteEntry(std::ostream& stream, const Entry& entry, const std::string& indent,
                           std::int32_t level) const
{
    if (entry.node) {
        const std::string_view type = entry.node->isArray_ ? kArray : kDict;
        // An empty container is written as a single closed tag, and Write is not called for it.
        if (entry.node->count() == 0) {
            stream << indent << '<' << type << "/>\n";
            return;
        }
        stream << indent << '<' << type << ">\n";
        entry.node->Write(stream, level + 1);
        stream << indent << "</" << type << ">\n";
        return;
    }
    if (PlistText::SameText(entry.type, kBoolean)) {
        // A boolean read as written otherwise goes back as it stood.
        if (PlistBooleans::IsWrittenOtherwise(entry.value)) {
            stream << indent << '<' << entry.value << "/>\n";
            return;
        }
        // A value other than "true" that gets here, even an empty one, is written as false.
        stream << indent << (PlistText::SameText(entry.value, "true") ? "<true/>" : "<false/>")
               << '\n';
        return;
    }
    // These bytes are still in their escaped form, so they must bypass BracketsToCode, which would
    // escape them a second time.
    if (entry.asRead) {
        // An untouched value goes back as the bytes it was read from.
        stream << indent << '<' << entry.type << '>' << *entry.asRead << "</" << entry.type
               << ">\n";
        return;
    }
    const std::string text = BracketsToCode(entry.value);
    if (PlistText::SameText(entry.type, kData)) {
        stream << indent << "<data>\n" << indent << text << '\n' << indent << "</data>\n";
        return;
    }
    stream << indent << '<' << entry.type << '>' << text << "</" << entry.type << ">\n";
}

std::string plistDict::BracketsToCode(std::string_view text)
{
    return PlistText::EscapeXml(text);
}

std::string plistDict::CodeToBrackets(std::string_view text)
{
    return PlistText::DecodeXml(text);
}

std::string plistDict::LStripNonPrintingChars(std::string_view text)
{
    return std::string(PlistText::LStripNonPrintingChars(text));
}
