#include "core/plist/plist.h"

#include "core/plist/PlistBinary.h"
#include "core/plist/PlistHeader.h"
#include "core/plist/PlistLineReader.h"
#include "core/plist/PlistReadBudget.h"
#include "core/plist/PlistText.h"
#include "core/plist/PlistXmlReader.h"
#include "core/platform/RegularFile.h"
#include "core/platform/SafeFileWriter.h"

#include <cstdint>
#include <sstream>

namespace {

namespace fs = std::filesystem;

std::string AbsoluteText(const fs::path& file)
{
    std::error_code ec;
    const fs::path absolute = fs::absolute(file, ec);
    return (ec ? file : absolute).string();
}

bool SamePath(const fs::path& a, const fs::path& b)
{
    if (a.empty() || b.empty())
        return false;
    std::error_code ea;
    std::error_code eb;
    const fs::path ca = fs::weakly_canonical(a, ea);
    const fs::path cb = fs::weakly_canonical(b, eb);
    return (ea ? a : ca) == (eb ? b : cb);
}

std::string_view Trimmed(std::string_view line)
{
    const auto blank = [](char c) { return c == ' ' || c == '\t'; };
    while (!line.empty() && blank(line.front()))
        line.remove_prefix(1);
    while (!line.empty() && blank(line.back()))
        line.remove_suffix(1);
    return line;
}

// Whether a line before the root's "<dict>" opens an element other than
// <plist>: then that "<dict>" is not the root (a list whose top is an array
// holds dictionaries too), and reading on would lose the rest of the file.
// Declarations and comments may stand there; `inComment` carries a comment
// over to the next line. `element` gets the text from the foreign element's
// name on.
bool OpensForeignElement(std::string_view line, bool& inComment, std::string_view& element)
{
    std::size_t pos = 0;
    for (;;) {
        if (inComment) {
            const std::size_t end = line.find("-->", pos);
            if (end == std::string_view::npos)
                return false;
            inComment = false;
            pos = end + 3;
        }
        const std::size_t lt = line.find('<', pos);
        if (lt == std::string_view::npos)
            return false;
        const std::string_view rest = line.substr(lt + 1);
        if (rest.substr(0, 3) == "!--") {
            inComment = true;
            pos = lt + 4;
        } else if (!rest.empty() && (rest.front() == '?' || rest.front() == '!')) {
            pos = lt + 1;
        } else if (PlistText::StartsWithText(rest, "plist") &&
                   (rest.size() == 5 || rest[5] == '>' || rest[5] == ' ' || rest[5] == '\t' ||
                    rest[5] == '/')) {
            pos = lt + 1;
        } else {
            element = rest;
            return true;
        }
    }
}

// Whether an element's text (from its name on) opens a dictionary: then it
// is the root, written on a line that holds more than the root's "<dict>"
// (a document written on one line), which this reader does not take.
bool IsDictTag(std::string_view element)
{
    return PlistText::StartsWithText(element, "dict") &&
        (element.size() == 4 || element[4] == '>' || element[4] == '/' || element[4] == ' ' ||
         element[4] == '\t');
}

} // namespace

const std::vector<std::string>& plist::DefaultHeaders()
{
    static const std::vector<std::string> headers = {
        R"(<?xml version="1.0" encoding="UTF-8"?>)",
        R"(<!DOCTYPE plist PUBLIC "-//Apple Computer//DTD PLIST 1.0//EN" )"
        R"("http://www.apple.com/DTDs/PropertyList-1.0.dtd">)",
        R"(<plist version="1.0">)",
        "<dict>",
    };
    return headers;
}

plist::plist() : headers_(DefaultHeaders())
{
    NewRoot();
}

plist::plist(const fs::path& file)
{
    Load(file);
}

plist::plist(const fs::path& file, const fs::path& fallback)
{
    Load(file, fallback);
}

plist::~plist() = default;

void plist::NewRoot()
{
    root_ = std::make_unique<plistDict>();
    PlistLineReader nothing("");
    root_->Load(nothing, "root", false, nullptr, this, false);
}

void plist::Fail(const std::string& message)
{
    error = true;
    errorMessage = message;
    if (debug && debugMessage)
        debugMessage(message);
}

void plist::Load(const fs::path& file, const std::optional<fs::path>& fallback)
{
    error = false;
    errorMessage.clear();
    tooLarge = false;
    isBinary = false;
    endsProperly_ = false;
    org.clear();
    unreadable_.reset();
    headers_.clear();
    NewRoot();
    savePath = file;

    std::error_code ec;
    const fs::path source = (!fs::exists(file, ec) && fallback) ? *fallback : file;
    if (!fs::exists(source, ec)) {
        headers_ = DefaultHeaders();
        Fail(AbsoluteText(source) + " does not exist");
        return;
    }
    std::string bytes;
    const RegularFile::Outcome read = RegularFile::ReadWhole(source, PlistReadBudget::kLargestFile, bytes);
    if (read != RegularFile::Outcome::Read) {
        headers_ = DefaultHeaders();
        unreadable_ = source;
        tooLarge = read == RegularFile::Outcome::TooLarge;
        Fail(tooLarge ? AbsoluteText(source) + " is too large to read"
                      : "Could not read " + AbsoluteText(source));
        return;
    }
    if (PlistBinary::IsBinary(bytes))
        LoadBinary(bytes, source);
    else
        LoadXml(bytes, source);
}

void plist::LoadBinary(std::string_view bytes, const fs::path& source)
{
    isBinary = true;
    org = source;
    headers_ = DefaultHeaders();
    if (!PlistBinary::Read(bytes, *root_, &tooLarge)) {
        NewRoot();
        unreadable_ = source;
        Fail(tooLarge ? AbsoluteText(source) + " is too large to read" : "Not a plist file");
        return;
    }
    endsProperly_ = true;
}

void plist::LoadXml(std::string_view text, const fs::path& source)
{
    PlistLineReader lines(text);
    // The header runs up to the root's opening line; an empty root written
    // as <dict/> opens and closes at once.
    bool found = false;
    bool emptyRoot = false;
    bool foreign = false;
    bool inComment = false;
    std::string_view element;
    enum { Unknown, Ends, Open } commentEnds = Unknown;
    while (!found && !foreign && !lines.AtEnd()) {
        const std::string_view line = lines.ReadLine();
        const std::string_view trimmed = Trimmed(line);
        // A "<dict>" line inside a comment of the header that ends later is
        // the comment's; a comment never ended does not take the file. Whether
        // it ends is looked up once per comment.
        if (!inComment)
            commentEnds = Unknown;
        const bool dictLine =
            PlistText::SameText(trimmed, "<dict/>") || PlistText::SameText(trimmed, "<dict>");
        if (inComment && dictLine && commentEnds == Unknown)
            commentEnds = lines.Rest().find("-->") != std::string_view::npos ? Ends : Open;
        const bool commented = inComment && dictLine && commentEnds == Ends;
        emptyRoot = !commented && PlistText::SameText(trimmed, "<dict/>");
        found = emptyRoot || (!commented && dictLine);
        foreign = !found && OpensForeignElement(line, inComment, element);
        headers_.emplace_back(emptyRoot ? std::string_view("<dict>") : line);
    }
    if (!found) {
        unreadable_ = source;
        Fail(foreign && IsDictTag(element) ? kRootNotOnItsOwnLine : "Not a plist file");
        return;
    }
    if (emptyRoot) {
        endsProperly_ = true;
        return;
    }
    // The list is read up to its root's closing tag and no further: what
    // other writers put after it (the closing </plist>, white space,
    // comments, processing instructions, NUL bytes) is not part of it.
    PlistXmlReader reader(lines);
    if (!reader.ReadNode(*root_, 1)) {
        NewRoot();
        unreadable_ = source;
        Fail(reader.Failure() + " in " + AbsoluteText(source));
        return;
    }
    endsProperly_ = reader.Closed();
}

std::vector<std::string> plist::WrittenHeaders() const
{
    return PlistHeader::IsClean(headers_) ? headers_ : DefaultHeaders();
}

std::string plist::XmlText() const
{
    std::ostringstream out;
    for (const std::string& line : WrittenHeaders())
        out << line << '\n';
    root_->Write(out, 1);
    out << "</dict>\n</plist>\n";
    return out.str();
}

bool plist::BinaryFormHolds(std::string* problem) const
{
    std::string bytes;
    std::string why;
    const bool holds = PlistBinary::Write(*root_, bytes, why);
    if (problem != nullptr)
        *problem = why;
    return holds;
}

bool plist::Save(bool /*cleanup*/)
{
    error = false;
    errorMessage.clear();
    if (savePath.empty()) {
        Fail("Could not open file for saving");
        return false;
    }
    if (unreadable_ && SamePath(savePath, *unreadable_)) {
        Fail(AbsoluteText(savePath) + " could not be read and is left as it was");
        return false;
    }
    std::string content;
    if (isBinary && SamePath(savePath, org)) {
        std::string problem;
        if (!PlistBinary::Write(*root_, content, problem)) {
            Fail("Could not save " + AbsoluteText(savePath) +
                 " as a binary property list: " + problem);
            return false;
        }
    } else {
        content = XmlText();
    }
    const SafeFileWriter::Result written = SafeFileWriter::Write(savePath, content);
    if (!written.ok) {
        Fail(written.message);
        return false;
    }
    return true;
}

bool plist::Save()
{
    return Save(false);
}

bool plist::SaveAsInvisible(const fs::path& /*file*/, bool cleanup)
{
    return Save(cleanup);
}

bool plist::SaveAsInvisible(const fs::path& file)
{
    return SaveAsInvisible(file, false);
}

void plist::Cleanup() {}
