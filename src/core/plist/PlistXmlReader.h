#pragma once
// The reader of XML property lists: the text goes through expat, a
// conforming XML parser, and the property-list grammar is read strictly on
// its events. One root element (a <dict>, alone or inside <plist>); a
// dictionary holds key, value, key, value ...; an array holds values only;
// a value holds text only. Each element's text is the text the parser
// delivers: entities, character references and CDATA sections decoded,
// comments and processing instructions no part of it, line ends as XML reads
// them. The declared encoding is honoured (UTF-8, UTF-16, ISO-8859-1,
// US-ASCII).
//
// A UTF-16 file is made UTF-8 first (PlistUtf16), which refuses a surrogate
// without its other half, so that the parser and the reasons see the text
// a UTF-8 file would hold.
//
// What the parser or the grammar refuses is refused with its line and a
// reason in plain words, and nothing is read in part: a refused text leaves
// the tree to its caller to discard. Refused besides what XML refuses:
// declared entities (an internal subset may declare none, and an entity the
// document does not define is refused even where an external document type
// might define it), a key without a value, a value without a key, a key in
// an array, an element inside a value, text between entries, a second
// element after the root.
//
// Leniencies kept, each narrow:
// - What the earlier writer wrote is prepared first (PlistLegacyText): a
//   bare "&" is the character "&", a raw control character in a text is
//   left out (the entry remembers it and its line, for a document that
//   reads the text as a date or a number: PlistLeftOut), NUL bytes that pad
//   the file after its end are dropped. A raw control character in a
//   number, a date or a boolean would make another value: it is refused
//   with its line, as XML refuses it. The
//   prepared text goes to the parser a piece at a time, as it is made; the
//   pieces grow while one token (a long comment) goes on, so that reading
//   takes time in proportion to the text however long a token is.
// - White space around the text of a number, a date or a boolean is layout;
//   a data value's white space is layout too (Base64 ignores it).
// - Element names of the known types are taken in any letter case
//   (<String>), and an element of another name that holds text only is a
//   value of that type, which a save writes back as it was read.
// - A missing declaration or document type; a root <dict> without <plist>.
// - Two limits keep a hostile file from exhausting the stack or the memory:
//   the nesting depth, and the memory the tree may take for the size of the
//   text (PlistReadBudget).
//
// libplist, the second reader the tests hold this one to
// (tests/support/LibplistAgreement.h), is no conforming XML reader, and
// parts from this one where XML does: it reads a key in an array as a
// string, bytes that are no UTF-8, references to characters XML forbids
// ("&#1;", "&#xFFFE;", "&#xD800;"), a root whose <plist> element is never
// closed, and an ISO-8859-1 file as if it were UTF-8; it keeps CR and CR LF
// in a text, which XML reads as line feeds; it does not read UTF-16.
//
// An untouched text is written back from its own bytes: a value whose text
// in the file is not what the writer would write of it (a character
// reference, an entity, CDATA, a comment, a raw ">", a CR LF line end, white
// space around a number) keeps those bytes with it, when the file is in
// UTF-8, and the writer writes them while the value is the one read. A text
// holding what the earlier writer wrote that XML does not allow is not kept
// so: it is written in the writer's form, so that a save is well-formed.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

class plistDict;

class PlistXmlReader
{
public:
    // The deepest nesting read, the root counting as level 1.
    static constexpr int kMaxDepth = 200;
    // The reason a list nested deeper is refused, in either form.
    static std::string TooDeep();

    // `text` is the file's bytes; it must outlive the reader.
    explicit PlistXmlReader(std::string_view text);

    // Reads the whole text as a property-list file into `root`, an empty
    // dictionary. False when the text is refused; Failure() says why, and
    // `root` holds what was read before, which the caller discards.
    bool ReadDocument(plistDict& root);
    // Reads the entries of `node`, which stands at nesting level `depth`,
    // from a text that holds them and then the node's closing tag (the form
    // the writer writes below a node's opening line), or that ends where
    // that tag would stand; they are added after what the node holds, and
    // nothing after the node's closing tag is read.
    bool ReadEntries(plistDict& node, int depth);

    const std::string& Failure() const { return failure_; }
    // Whether the failure was a text that is not a well-formed list, rather
    // than one of the two limits or a text that holds no property list.
    bool Malformed() const { return malformed_; }
    // Whether the text holds no property list: no element at all, or a root
    // that is no dictionary.
    bool NoList() const { return noList_; }
    // The lines before the root's entries (PlistProlog), for a file read by
    // ReadDocument; the declaration names UTF-8 when the file was in another
    // encoding, since it is written in UTF-8. Empty for a UTF-16 file, whose
    // prolog is not kept.
    const std::vector<std::string>& Headers() const { return headers_; }

private:
    class Parse;

    bool Run(plistDict& node, int depth, bool document);

    std::string_view text_;
    std::string failure_;
    bool malformed_ = false;
    bool noList_ = false;
    std::vector<std::string> headers_;
};
