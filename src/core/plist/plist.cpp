/*
 * Reads a property-list file into a tree and saves the tree back in the form its path calls for.
 * Load resets the object, picks the file or its fallback, reads all the bytes and hands them to
 * the binary or the XML branch. A branch that fails replaces the tree with an empty root and
 * records the source as unreadable, which Save later checks before it writes. Failures go through
 * Fail, so callers look at the error members and not for exceptions.
 */
#include "core/plist/plist.h"

#include "core/platform/RegularFile.h"
#include "core/platform/SafeFileWriter.h"
#include "core/plist/PlistBinary.h"
#include "core/plist/PlistHeader.h"
#include "core/plist/PlistLeftOut.h"
#include "core/plist/PlistLineReader.h"
#include "core/plist/PlistReadBudget.h"
#include "core/plist/PlistWrittenKeys.h"
#include "core/plist/PlistXmlReader.h"

#include <cstdint>
#include <sstream>

namespace {

namespace fs = std::filesystem;

std::string AbsoluteText(const fs::path& file)
{
    // When no absolute path can be formed, the path is shown as it was given, so a message still
    // names the file.
    std::error_code ec;
    const fs::path absolute = fs::absolute(file, ec);
    return (ec ? file : absolute).string();
}

// Compares where two paths lead and not their spelling, so "./a.plist" and "a.plist" match. An
// empty path matches nothing, not even another empty one, so an empty org can't select the binary
// form.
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
    // The old tree is destroyed here, so references taken from root() or from nodes below it must
    // not be used after a load or a refusal.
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
    // State of an earlier load is cleared first, since the same object may load again and each
    // early return below leaves the rest as set here.
    error = false;
    errorMessage.clear();
    tooLarge = false;
    malformed = false;
    isBinary = false;
    endsProperly_ = false;
    org.clear();
    stamp.reset();
    unreadable_.reset();
    headers_.clear();
    NewRoot();
    savePath = file;

    std::error_code ec;
    // The fallback only supplies content: savePath stays the requested file, so a later save
    // creates that file and leaves the fallback alone.
    const fs::path source = (!fs::exists(file, ec) && fallback) ? *fallback : file;
    source_ = source;
    // A missing file is an error but is not marked unreadable, so a save may still create it.
    if (!fs::exists(source, ec)) {
        headers_ = DefaultHeaders();
        Fail(AbsoluteText(source) + " does not exist");
        return;
    }
    std::string bytes;
    FileStamp readStamp;
    const RegularFile::Outcome read =
        RegularFile::ReadWhole(source, PlistReadBudget::kLargestFile, bytes, &readStamp);
    if (read != RegularFile::Outcome::Read) {
        headers_ = DefaultHeaders();
        // The file exists but its content is unknown, so Save must not put the empty tree over it.
        unreadable_ = source;
        tooLarge = read == RegularFile::Outcome::TooLarge;
        Fail(tooLarge ? AbsoluteText(source) + " is too large to read"
                      : "Could not read " + AbsoluteText(source));
        return;
    }
    stamp = readStamp;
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
    std::string damage;
    bool tooDeep = false;
    if (!PlistBinary::Read(bytes, *root_, &tooLarge, &damage, &tooDeep)) {
        // The reader may have filled part of the tree before it stopped, and a partial tree must
        // not pass for the document.
        NewRoot();
        unreadable_ = source;
        // Damage (a broken trailer, offset or reference, a string that
        // breaks its encoding) is reported with its place, as the XML reader
        // reports bytes that are no UTF-8.
        malformed = !damage.empty();
        // A list nested too deep is named so, as the XML reader names it.
        if (malformed)
            Fail(damage);
        else if (tooDeep)
            Fail(PlistXmlReader::TooDeep() + " in " + AbsoluteText(source));
        else
            Fail(tooLarge ? AbsoluteText(source) + " is too large to read" : "Not a plist file");
        return;
    }
    endsProperly_ = true;
}

void plist::LoadXml(std::string_view text, const fs::path& source)
{
    // The whole list is read through the XML parser, or nothing of it: a
    // list that is not well formed is refused with its reason.
    PlistXmlReader reader(text);
    const bool read = reader.ReadDocument(*root_);
    // The header lines are taken before the outcome is looked at, so they are kept for a refused
    // list too.
    headers_ = reader.Headers().empty() ? DefaultHeaders() : reader.Headers();
    if (read) {
        endsProperly_ = true;
        return;
    }
    NewRoot();
    unreadable_ = source;
    // Text that holds no list at all is not flagged as malformed. Its lines all go to the headers,
    // so a caller can still look at what the file held.
    if (reader.NoList()) {
        PlistLineReader lines(text);
        headers_.clear();
        while (!lines.AtEnd())
            headers_.emplace_back(lines.ReadLine());
        Fail(reader.Failure());
        return;
    }
    if (reader.Malformed()) {
        malformed = true;
        Fail(reader.Failure());
        return;
    }
    Fail(reader.Failure() + " in " + AbsoluteText(source));
}

// Runs after a load and keeps an error that load has already reported. The paths are tried in the
// order given, and the first one with a character left out decides the message.
void plist::RefuseLeftOutIn(const std::vector<std::string>& paths)
{
    if (error)
        return;
    for (const std::string& path : paths) {
        std::optional<std::string> reason = PlistLeftOut::At(*root_, path);
        if (!reason)
            continue;
        NewRoot();
        // The source is marked and not savePath, because the text may have come from the fallback.
        unreadable_ = source_;
        endsProperly_ = false;
        malformed = true;
        Fail(*reason);
        return;
    }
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
    // The header lines end with the root's opening "<dict>", so the entries start one level in and
    // both closing tags are added by hand below.
    root_->Write(out, 1);
    out << "</dict>\n</plist>\n";
    return out.str();
}

bool plist::BinaryFormHolds(std::string* problem) const
{
    // A trial run of the binary save: the bytes are built and thrown away, and only the outcome
    // and the reason are kept.
    std::string bytes;
    std::string why = PlistWrittenKeys::Clash(*root_);
    const bool holds = why.empty() && PlistBinary::Write(*root_, bytes, why);
    if (problem != nullptr)
        *problem = why;
    return holds;
}

bool plist::Save(bool /*cleanup*/)
{
    error = false;
    errorMessage.clear();
    folderRefusal.clear();
    saveErrorNumber = 0;
    if (savePath.empty()) {
        Fail("Could not open file for saving");
        return false;
    }
    // Only the path whose read failed is barred. After savePath is set to another file, the save
    // goes ahead.
    if (unreadable_ && SamePath(savePath, *unreadable_)) {
        Fail(AbsoluteText(savePath) + " could not be read and is left as it was");
        return false;
    }
    // Keys written alike would read back as one: no form holds them.
    if (const std::string clash = PlistWrittenKeys::Clash(*root_); !clash.empty()) {
        Fail("Could not save " + AbsoluteText(savePath) + ": " + clash);
        return false;
    }
    std::string content;
    // Both conditions count: a binary file whose savePath was changed after the load is saved as
    // XML.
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
        folderRefusal = written.folderRefusal;
        saveErrorNumber = written.errorNumber;
        return false;
    }
    // Only a successful save renews the stamp, so after a failed one it still describes the file
    // last read or saved.
    stamp = written.stamp;
    return true;
}

bool plist::Save()
{
    return Save(false);
}

// The path argument is not used: as with Save, savePath decides where the file goes.
bool plist::SaveAsInvisible(const fs::path& /*file*/, bool cleanup)
{
    return Save(cleanup);
}

bool plist::SaveAsInvisible(const fs::path& file)
{
    return SaveAsInvisible(file, false);
}

void plist::Cleanup() {}
