#include "core/plist/PlistXmlReader.h"

#include "core/plist/PlistLegacyText.h"
#include "core/plist/PlistProlog.h"
#include "core/plist/PlistReadBudget.h"
#include "core/plist/PlistText.h"
#include "core/plist/PlistUtf16.h"
#include "core/plist/PlistXmlFailure.h"
#include "core/plist/plistDict.h"

#include <expat.h>

#include <algorithm>
#include <memory>
#include <optional>

namespace {

// The type name an element gives its value: the system's own spelling of a
// known type, whatever its case; any other name (a foreign or newer writer's)
// as it stands, so that a save writes the element back the way it was read.
std::string_view TypeName(std::string_view tag)
{
    for (const std::string_view known : {plistDict::kString, plistDict::kInteger, plistDict::kReal,
                                         plistDict::kBoolean, plistDict::kDate, plistDict::kData}) {
        if (PlistText::SameText(tag, known))
            return known;
    }
    return tag;
}

bool IsBlank(char c)
{
    return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

// The text without any white space: a data value's Base64 laid out over lines.
std::string WithoutBlanks(std::string_view text)
{
    std::string out;
    out.reserve(text.size());
    for (const char c : text) {
        if (!IsBlank(c))
            out += c;
    }
    return out;
}

struct ParserDeleter
{
    void operator()(XML_ParserStruct* parser) const { XML_ParserFree(parser); }
};

} // namespace

// One run of the parser over a text, with the grammar's state: the stack of
// the elements open, each with what it has gathered.
class PlistXmlReader::Parse
{
public:
    Parse(PlistXmlReader& owner, std::string_view text, plistDict& node, int depth, bool document)
        : owner_(owner), original_(text), target_(node), depth_(depth), document_(document),
          budget_(PlistReadBudget::For(text.size()))
    {
    }

    bool Run()
    {
        utf16_ = PlistUtf16::Is(original_);
        keepBytes_ = !utf16_;
        declaredOther_ = utf16_;
        source_ = original_;
        if (utf16_) {
            std::string failure;
            if (!PlistUtf16::ToUtf8(original_, decoded_, failure))
                return Refuse(std::move(failure));
            source_ = decoded_;
        }
        // The earlier writer wrote only UTF-8: a UTF-16 file is read as it
        // stands.
        prepared_.emplace(source_, !utf16_);
        // The parser takes a text with a NUL byte in its first two for UTF-16,
        // whatever encoding it is told; no text may hold one.
        if (const std::size_t nul = source_.substr(0, 2).find('\0'); nul != std::string_view::npos) {
            if (IsNoMarkup())
                return NoList();
            return Refuse(PlistXmlFailure::Reason(XML_ERROR_INVALID_TOKEN, source_, nul,
                                                  PlistXmlFailure::LineOf(source_, nul)));
        }
        parser_.reset(XML_ParserCreate(utf16_ ? "UTF-8" : nullptr));
        XML_Parser p = parser_.get();
        XML_SetUserData(p, this);
        XML_SetElementHandler(p, &Parse::OnStart, &Parse::OnEnd);
        XML_SetCharacterDataHandler(p, &Parse::OnText);
        XML_SetXmlDeclHandler(p, &Parse::OnDeclaration);
        XML_SetEntityDeclHandler(p, &Parse::OnEntity);
        XML_SetSkippedEntityHandler(p, &Parse::OnSkippedEntity);
        // The text goes to the parser a piece at a time, as it is prepared.
        // A token that a piece leaves unfinished (a long comment, a long
        // tag) the parser holds and reads again from its start with the
        // next piece: the next piece is asked at least as long as what it
        // holds, so that pieces grow while one token goes on, and every
        // byte is read a few times at most however long a token is. (The
        // preparation ends a piece sooner only in a text, after any long
        // token has ended.)
        XML_Status status = XML_STATUS_OK;
        std::size_t size = PlistLegacyText::Prepared::kPiece;
        for (bool last = false; status == XML_STATUS_OK && !last;) {
            const std::string_view piece = prepared_->Next(size);
            last = piece.empty();
            status = XML_Parse(p, piece.data(), static_cast<int>(piece.size()), last);
            fed_ += piece.size();
            size = std::max(PlistLegacyText::Prepared::kPiece, Unfinished());
        }
        if (status == XML_STATUS_OK)
            return !stopped_;
        if (fragmentClosed_)
            return true;
        if (stopped_)
            return false;
        const XML_Error code = XML_GetErrorCode(p);
        // A node's entries read to the end of their text, the node's
        // closing tag left out: the text ends where the node does.
        if (!document_ && code == XML_ERROR_NO_ELEMENTS && stack_.size() == 1)
            return true;
        const std::size_t line = XML_GetCurrentLineNumber(p);
        const std::size_t at = Original(static_cast<std::size_t>(XML_GetCurrentByteIndex(p)));
        if (!sawElement_ && IsNoMarkup())
            return NoList();
        if (code == XML_ERROR_NO_ELEMENTS && !stack_.empty()) {
            const Frame& open = stack_.back();
            return Fail("the file ends on line " + std::to_string(line) + " before the <" +
                            open.name + "> opened on line " + std::to_string(open.line) +
                            " is closed",
                        true);
        }
        if (code == XML_ERROR_TAG_MISMATCH && !stack_.empty()) {
            const Frame& open = stack_.back();
            return Fail("the closing tag " + PlistXmlFailure::Tag(Bytes(), at) + " on line " +
                            std::to_string(line) + " does not close the <" + open.name +
                            "> opened on line " + std::to_string(open.line),
                        true);
        }
        if (rootEnded_ && stack_.empty())
            return Fail(PlistXmlFailure::AfterTheEnd(Bytes(), at, line, declared_), true);
        return Fail(PlistXmlFailure::Reason(code, Bytes(), at, line, declared_), true);
    }

private:
    enum class Kind { Plist, Node, Key, Value, Boolean };
    struct Frame
    {
        Frame(Kind k, std::string n, std::size_t l) : kind(k), name(std::move(n)), line(l) {}

        Kind kind;
        std::string name;
        std::size_t line = 0;
        // A node: the tree node and its nesting level, and for a dictionary
        // the key read last while no value has followed it.
        plistDict* node = nullptr;
        int depth = 0;
        std::optional<std::string> key;
        std::size_t keyLine = 0;
        // A value: its type, the key it is stored under, the text gathered,
        // where it starts in the file's bytes and how many changes the
        // preparation made before it. The type is a copy: the name the
        // parser hands the start handler lives in its memory, which it may
        // move while the value's text comes in.
        std::string type;
        std::string entryKey;
        std::string text;
        std::size_t contentStart = 0;
        std::size_t changesBefore = 0;
        // The first control character the preparation left out of the
        // value's text (the earlier writer's leniency for texts).
        std::optional<PlistLegacyText::LeftOut> leftOut;
        // <plist>: whether its root has been read.
        bool rootRead = false;
    };

    static Parse& Of(void* data) { return *static_cast<Parse*>(data); }

    // The bytes that the offsets of a refusal and of a value's own bytes
    // stand in: the file's, or for a UTF-16 file its text in UTF-8.
    std::string_view Bytes() const { return source_; }

    std::size_t Original(std::size_t at) const { return prepared_->Original(at); }

    std::size_t Line() const { return XML_GetCurrentLineNumber(parser_.get()); }
    std::string OnLine() const { return " on line " + std::to_string(Line()); }
    std::size_t Index() const { return static_cast<std::size_t>(XML_GetCurrentByteIndex(parser_.get())); }
    // Between two pieces: the bytes the parser holds of a token the pieces
    // so far leave unfinished. Its place then stands past its last event,
    // where that token begins.
    std::size_t Unfinished() const
    {
        const XML_Index at = XML_GetCurrentByteIndex(parser_.get());
        return at < 0 ? 0 : fed_ - std::min(fed_, static_cast<std::size_t>(at));
    }

    // Whether the text holds no markup at all before its first error: no
    // property list, rather than a damaged one.
    bool IsNoMarkup() const
    {
        // A NUL byte before the first "<" is damage to a text that holds
        // markup, which the parser names.
        static constexpr std::string_view kBefore(" \t\r\n\xEF\xBB\xBF\0", 8);
        const std::size_t first = source_.find_first_not_of(kBefore);
        return first == std::string_view::npos || source_[first] != '<';
    }

    bool Fail(std::string reason, bool malformed)
    {
        owner_.failure_ = std::move(reason);
        owner_.malformed_ = malformed;
        if (!stopped_ && parser_) {
            stopped_ = true;
            XML_StopParser(parser_.get(), XML_FALSE);
        }
        return false;
    }
    bool Refuse(std::string reason) { return Fail(std::move(reason), true); }
    bool NoList()
    {
        owner_.noList_ = true;
        return Fail("Not a plist file", false);
    }

    bool Spend(std::uint64_t cost)
    {
        if (cost <= budget_) {
            budget_ -= cost;
            return true;
        }
        return Fail("More entries than a file of this size may hold", false);
    }

    std::string Opened(const Frame& frame) const
    {
        return "the <" + frame.name + "> opened on line " + std::to_string(frame.line);
    }

    void PushNode(std::string_view name, plistDict& node, int depth)
    {
        Frame frame(Kind::Node, std::string(name), Line());
        frame.node = &node;
        frame.depth = depth;
        stack_.push_back(std::move(frame));
    }

    // The root's opening tag, which ends the prolog.
    void RootFound(std::string_view name, bool empty)
    {
        if (document_ && !utf16_) {
            const std::size_t lt = Original(Index());
            const std::size_t gt = lt + static_cast<std::size_t>(XML_GetCurrentByteCount(parser_.get())) - 1;
            owner_.headers_ = PlistProlog::Lines(original_, lt, gt, empty);
            if (declaredOther_ && !owner_.headers_.empty())
                owner_.headers_.front() = PlistProlog::DeclaringUtf8(owner_.headers_.front());
        }
        PushNode(name, target_, depth_);
    }

    bool EmptyTag() const
    {
        // The tag just read ends in "/>": its end handler follows at once.
        // No tag is changed by the preparation, so it stands in the file as
        // the parser read it.
        const int count = XML_GetCurrentByteCount(parser_.get());
        const std::size_t end = Original(Index()) + static_cast<std::size_t>(count);
        return count >= 2 && end <= source_.size() && source_.substr(end - 2, 2) == "/>";
    }

    void Start(std::string_view name)
    {
        sawElement_ = true;
        if (stack_.empty()) {
            if (!document_)
                return PushNode(name, target_, depth_);
            if (PlistText::SameText(name, "plist")) {
                stack_.emplace_back(Kind::Plist, std::string(name), Line());
                return;
            }
            if (PlistText::SameText(name, plistDict::kDict))
                return RootFound(name, EmptyTag());
            NoList();
            return;
        }
        Frame& top = stack_.back();
        switch (top.kind) {
        case Kind::Plist:
            if (top.rootRead) {
                Refuse("the <" + std::string(name) + ">" + OnLine() +
                       " stands after the root dictionary");
                return;
            }
            if (!PlistText::SameText(name, plistDict::kDict)) {
                NoList();
                return;
            }
            top.rootRead = true;
            return RootFound(name, EmptyTag());
        case Kind::Key:
        case Kind::Value:
        case Kind::Boolean:
            Refuse("the <" + std::string(name) + ">" + OnLine() + " stands inside " + Opened(top) +
                   ", which holds text only");
            return;
        case Kind::Node:
            return StartInNode(top, name);
        }
    }

    void StartInNode(Frame& top, std::string_view name)
    {
        plistDict& node = *top.node;
        if (PlistText::SameText(name, "key")) {
            if (node.isArray()) {
                Refuse("a key stands" + OnLine() + " in " + Opened(top) +
                       ", where only values may stand");
                return;
            }
            if (top.key) {
                KeyWithoutValue(top);
                return;
            }
            stack_.emplace_back(Kind::Key, std::string(name), Line());
            return;
        }
        if (PlistText::SameText(name, "plist")) {
            Refuse("a <plist> element stands" + OnLine() + ", inside " + Opened(top));
            return;
        }
        if (!node.isArray() && !top.key) {
            Refuse("the <" + std::string(name) + ">" + OnLine() + " has no key");
            return;
        }
        std::string key = node.isArray() ? node.NextElementKey() : std::move(*top.key);
        top.key.reset();
        const bool isDict = PlistText::SameText(name, plistDict::kDict);
        if (isDict || PlistText::SameText(name, plistDict::kArray)) {
            if (top.depth + 1 > kMaxDepth) {
                Fail(TooDeep(), false);
                return;
            }
            if (!Spend(PlistReadBudget::kEntryCost + PlistReadBudget::kNodeCost + key.size()))
                return;
            plistDict& child = node.AddReadNode(key, !isDict);
            const int depth = top.depth + 1;
            return PushNode(name, child, depth);
        }
        const bool boolean =
            PlistText::SameText(name, "true") || PlistText::SameText(name, "false");
        Frame frame(boolean ? Kind::Boolean : Kind::Value, std::string(name), Line());
        frame.type = boolean ? plistDict::kBoolean : TypeName(name);
        frame.entryKey = std::move(key);
        const std::size_t tag = static_cast<std::size_t>(XML_GetCurrentByteCount(parser_.get()));
        frame.contentStart = Original(Index()) + tag;
        // A change at the text's very start counts as the text's.
        frame.changesBefore = prepared_->Changes(Index() + tag - 1);
        stack_.push_back(std::move(frame));
    }

    // Whether a value of the type holds a text, from which the earlier
    // writer's control characters are left out as it always read them: not
    // a number, a date or a boolean, which without the character would be
    // another value.
    static bool HoldsText(std::string_view type)
    {
        return type != plistDict::kInteger && type != plistDict::kReal &&
            type != plistDict::kDate && type != plistDict::kBoolean;
    }

    // The character left out of the value just ended, with its line: the
    // value's end tag's less the line ends between them.
    plistDict::LeftOut LeftOutOf(const PlistLegacyText::LeftOut& leftOut) const
    {
        const std::size_t end = Original(Index());
        const std::string_view between = source_.substr(leftOut.original, end - leftOut.original);
        const std::size_t breaks = PlistXmlFailure::LineOf(between, between.size()) - 1;
        return {leftOut.character, static_cast<std::uint32_t>(Line() - breaks)};
    }

    bool RefuseLeftOut(const PlistLegacyText::LeftOut& leftOut)
    {
        const plistDict::LeftOut at = LeftOutOf(leftOut);
        return Refuse(PlistXmlFailure::Disallowed(at.line, at.character));
    }

    void KeyWithoutValue(const Frame& node)
    {
        Refuse("the key \"" + PlistText::CleanText(*node.key) + "\" on line " +
               std::to_string(node.keyLine) + " has no value");
    }

    // The file's own bytes of the value just ended, when they are worth
    // keeping: UTF-8, and not the text the writer would write of it.
    std::optional<std::string> AsRead(const Frame& frame, std::string_view value) const
    {
        // A text the earlier writer wrote in a form XML does not allow (a
        // bare "&", a control character) is written in the writer's form,
        // so that a save always writes well-formed XML.
        if (!keepBytes_ || prepared_->Changes(Index()) != frame.changesBefore)
            return std::nullopt;
        const std::size_t from = frame.contentStart;
        const std::size_t to = Original(Index());
        if (to <= from)
            return std::nullopt;
        const std::string_view bytes = source_.substr(from, to - from);
        if (bytes == value && value.find_first_of("&<>\t\r\n") == std::string_view::npos)
            return std::nullopt;
        return std::string(bytes);
    }

    void End()
    {
        if (stack_.empty())
            return;
        Frame frame = std::move(stack_.back());
        stack_.pop_back();
        rootEnded_ = stack_.empty();
        switch (frame.kind) {
        case Kind::Plist:
            // A <plist> that holds no dictionary holds no list: read as an
            // empty one, it would take every value of the file as missing.
            if (document_ && !frame.rootRead)
                NoList();
            return;
        case Kind::Node:
            if (frame.key) {
                KeyWithoutValue(frame);
                return;
            }
            // A node's entries end at its closing tag: what follows is not
            // the node's.
            if (!document_ && stack_.empty()) {
                fragmentClosed_ = true;
                stopped_ = true;
                XML_StopParser(parser_.get(), XML_FALSE);
            }
            return;
        case Kind::Key: {
            Frame& node = stack_.back();
            node.key = std::move(frame.text);
            node.keyLine = frame.line;
            return;
        }
        case Kind::Boolean:
            if (frame.leftOut) {
                RefuseLeftOut(*frame.leftOut);
                return;
            }
            if (!PlistText::TrimSpace(frame.text).empty()) {
                Refuse(Opened(frame) + " holds text, which a boolean does not");
                return;
            }
            Store(frame, PlistText::SameText(frame.name, "true") ? "true" : "false", std::nullopt);
            return;
        case Kind::Value: {
            if (frame.leftOut && !HoldsText(frame.type)) {
                RefuseLeftOut(*frame.leftOut);
                return;
            }
            std::string value;
            if (frame.type == plistDict::kData)
                value = WithoutBlanks(frame.text);
            else if (frame.type == plistDict::kBoolean)
                value = PlistText::SameText(PlistText::TrimSpace(frame.text), "true") ? "true" : "false";
            else if (frame.type == plistDict::kInteger || frame.type == plistDict::kReal ||
                     frame.type == plistDict::kDate)
                value = std::string(PlistText::TrimSpace(frame.text));
            else
                value = std::move(frame.text);
            std::optional<std::string> asRead = AsRead(frame, value);
            Store(frame, std::move(value), std::move(asRead));
            return;
        }
        }
    }

    void Store(const Frame& frame, std::string value, std::optional<std::string> asRead)
    {
        plistDict& node = *stack_.back().node;
        const std::uint64_t cost = PlistReadBudget::kEntryCost + frame.entryKey.size() +
            frame.type.size() + value.size() + (asRead ? asRead->size() : 0);
        if (!Spend(cost))
            return;
        std::optional<plistDict::LeftOut> leftOut;
        if (frame.leftOut)
            leftOut = LeftOutOf(*frame.leftOut);
        node.AddReadValue(frame.entryKey, frame.type, std::move(value), std::move(asRead), leftOut);
    }

    void Text(std::string_view text)
    {
        if (stack_.empty())
            return;
        Frame& top = stack_.back();
        if (top.kind == Kind::Key || top.kind == Kind::Value || top.kind == Kind::Boolean) {
            if (!Spend(text.size()))
                return;
            top.text += text;
            return;
        }
        const std::size_t first = text.find_first_not_of(" \t\r\n");
        if (first == std::string_view::npos)
            return;
        Refuse("the text " + PlistXmlFailure::Quoted(text, first) + OnLine() + " stands in " +
               Opened(top) + " outside any value");
    }

    void Declaration(const XML_Char* encoding)
    {
        if (encoding == nullptr)
            return;
        const std::string_view name(encoding);
        if (PlistText::SameText(name, "US-ASCII"))
            declared_ = PlistXmlFailure::Declared::UsAscii;
        if (PlistText::SameText(name, "UTF-8") || PlistText::SameText(name, "US-ASCII"))
            return;
        declaredOther_ = true;
        keepBytes_ = false;
    }

    // The parser's events come in the order of the text: nothing before
    // one is asked about after it. A character left out before the event
    // was left out of the text of the element open, which holds text only.
    static Parse& At(void* data)
    {
        Parse& parse = Of(data);
        const std::size_t at = parse.Index();
        if (const std::optional<PlistLegacyText::LeftOut> leftOut =
                parse.prepared_->TakeLeftOut(at);
            leftOut && !parse.stack_.empty() && !parse.stack_.back().leftOut)
            parse.stack_.back().leftOut = leftOut;
        parse.prepared_->Forget(at);
        return parse;
    }

    static void OnStart(void* data, const XML_Char* name, const XML_Char** /*attributes*/)
    {
        Parse& parse = At(data);
        if (!parse.stopped_)
            parse.Start(name);
    }
    static void OnEnd(void* data, const XML_Char* /*name*/)
    {
        Parse& parse = At(data);
        if (!parse.stopped_)
            parse.End();
    }
    static void OnText(void* data, const XML_Char* text, int length)
    {
        Parse& parse = At(data);
        if (!parse.stopped_)
            parse.Text(std::string_view(text, static_cast<std::size_t>(length)));
    }
    static void OnDeclaration(void* data, const XML_Char* /*version*/, const XML_Char* encoding,
                              int /*standalone*/)
    {
        Of(data).Declaration(encoding);
    }
    static void OnEntity(void* data, const XML_Char* name, int /*isParameter*/,
                         const XML_Char* /*value*/, int /*length*/, const XML_Char* /*base*/,
                         const XML_Char* /*systemId*/, const XML_Char* /*publicId*/,
                         const XML_Char* /*notation*/)
    {
        Parse& parse = Of(data);
        if (!parse.stopped_)
            parse.Refuse("the document type declares the entity \"" + PlistText::CleanText(name) +
                         "\"" + parse.OnLine() + ", which a property list may not declare");
    }
    static void OnSkippedEntity(void* data, const XML_Char* name, int /*isParameter*/)
    {
        Parse& parse = Of(data);
        if (!parse.stopped_)
            parse.Refuse("the entity \"&" + PlistText::CleanText(name) + ";\"" + parse.OnLine() +
                         " is not defined");
    }

    PlistXmlReader& owner_;
    std::string_view original_;
    // A UTF-16 file's text in UTF-8.
    std::string decoded_;
    std::string_view source_;
    // The text the parser reads, made from source_.
    std::optional<PlistLegacyText::Prepared> prepared_;
    plistDict& target_;
    int depth_;
    bool document_;
    std::uint64_t budget_;
    std::unique_ptr<XML_ParserStruct, ParserDeleter> parser_;
    // The bytes handed to the parser so far.
    std::size_t fed_ = 0;
    std::vector<Frame> stack_;
    // Whether the values' own bytes are kept: a file in UTF-8 (or ASCII).
    bool keepBytes_ = true;
    // Whether the file is in an encoding other than UTF-8.
    bool declaredOther_ = false;
    // The encoding whose text the bytes the parser refuses are not.
    PlistXmlFailure::Declared declared_ = PlistXmlFailure::Declared::Utf8;
    bool utf16_ = false;
    bool sawElement_ = false;
    bool stopped_ = false;
    bool fragmentClosed_ = false;
    // Whether the document's root element has ended: anything after it is
    // no part of the list.
    bool rootEnded_ = false;
};

PlistXmlReader::PlistXmlReader(std::string_view text) : text_(text) {}

std::string PlistXmlReader::TooDeep()
{
    return "Nesting deeper than " + std::to_string(kMaxDepth) + " levels";
}

bool PlistXmlReader::Run(plistDict& node, int depth, bool document)
{
    failure_.clear();
    malformed_ = false;
    noList_ = false;
    headers_.clear();
    return Parse(*this, text_, node, depth, document).Run();
}

bool PlistXmlReader::ReadDocument(plistDict& root)
{
    return Run(root, 1, true);
}

bool PlistXmlReader::ReadEntries(plistDict& node, int depth)
{
    // The entries and the node's closing tag, under an opening tag of the
    // node's kind on the first line, so that the lines keep their numbers.
    const std::string opening = node.isArray() ? "<array>" : "<dict>";
    const std::string whole = opening + std::string(text_);
    const std::string_view kept = text_;
    text_ = whole;
    const bool read = Run(node, depth, false);
    text_ = kept;
    return read;
}
