#pragma once
// One property-list file held in memory: its header lines, the root
// dictionary with the tree below it, the file it saves to, and the error of
// the last failed operation. XML files are read through the XML parser
// (PlistXmlReader); binary property lists ("bplist" at the start) are
// converted in memory and, when saved to their own path, written back as
// binary. Saving writes a new file beside the
// target and renames it over the target, so a failed save leaves the old file
// whole.
#include "core/platform/FileStamp.h"
#include "core/plist/plistDict.h"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class plist
{
public:
    // A new, empty document: the standard header lines and an empty root, no
    // save path, no error.
    plist();
    // Loads `file`; see Load.
    explicit plist(const std::filesystem::path& file);
    plist(const std::filesystem::path& file, const std::filesystem::path& fallback);
    ~plist();
    plist(const plist&) = delete;
    plist& operator=(const plist&) = delete;

    // Loads `file`, or `fallback` when the file does not exist. The save path
    // is always `file`. The outcome is read from error, errorMessage and the
    // tree, which is usable (maybe empty) in every case.
    void Load(const std::filesystem::path& file,
              const std::optional<std::filesystem::path>& fallback = std::nullopt);

    // Writes the header lines, the tree and the closing lines to savePath
    // (binary when the file was read from a binary property list at that
    // path). False, with error and errorMessage set, when nothing was saved;
    // the old file is then unchanged. A tree with two keys in one
    // dictionary that are written alike (PlistWrittenKeys) is not saved. A
    // file whose read failed is never overwritten. The cleanup flag is kept
    // for callers and has nothing left to clean: no temporary copy is made.
    bool Save(bool cleanup);
    bool Save();
    // As Save; this platform's files carry no invisible flag.
    bool SaveAsInvisible(const std::filesystem::path& file, bool cleanup);
    bool SaveAsInvisible(const std::filesystem::path& file);
    // Nothing to remove: binary files are converted in memory.
    void Cleanup();

    // Refuses the file read, as a list that is not well formed is refused
    // (error and malformed set, the reason naming the line, the tree
    // emptied and the file never saved over), when a value at one of
    // `paths` lost a raw control character as it was read (PlistLeftOut).
    // A document's reader names the paths of what it reads as anything but
    // a text: the earlier writer's leniency holds for texts only.
    void RefuseLeftOutIn(const std::vector<std::string>& paths);

    // Whether the file read holds a whole property list: an XML text whose
    // root dictionary is closed (after it only white space, comments,
    // processing instructions, NUL bytes and the closing </plist> may stand,
    // else the file is refused as malformed), or a binary list, which is
    // read whole or not at all. A document cut short would otherwise read as
    // one that lacks its last keys; document readers refuse it.
    bool EndsProperly() const { return endsProperly_; }

    plistDict& root() { return *root_; }
    const plistDict& root() const { return *root_; }
    // The header lines as read, up to and including the root's "<dict>" line;
    // a root that shares its line with other elements stands on a line of
    // its own here (PlistProlog).
    const std::vector<std::string>& headers() const { return headers_; }
    // The header lines that Save writes: those read when they form a clean
    // property-list header (an XML declaration of UTF-8, a property-list
    // document type, comments, the <plist> element and the root's "<dict>",
    // each on lines of their own), else the default lines, so that a damaged
    // header is never written back.
    std::vector<std::string> WrittenHeaders() const;
    // The text that Save writes for an XML file.
    std::string XmlText() const;

    bool error = false;
    std::string errorMessage;
    // Set with error when Save failed because the save path's folder may not
    // be written: why, naming the folder (SafeFileWriter::Result).
    std::string folderRefusal;
    // With error after a failed Save: the system's error number of the
    // failure (ENOSPC for a full disk), 0 when none was the cause.
    int saveErrorNumber = 0;
    // Set with error when the file was refused for its size alone: longer than
    // the reader takes, or a binary list that spells out more than a file of
    // its size may.
    bool tooLarge = false;
    // Set with error when the file is a property list that is not well
    // formed: its tags do not balance, a key has no value, or elements
    // follow its root's end, or, in a binary list, a string breaks its
    // encoding. errorMessage gives the reason, naming the line, or the
    // string's offset in a binary list.
    bool malformed = false;
    std::filesystem::path savePath;
    // The stamp of the file as last read (the file or the fallback) or
    // saved, taken from that very file: a file another program put at the
    // path since has another. Nothing while neither succeeded.
    std::optional<FileStamp> stamp;
    bool isBinary = false;
    // Whether the binary form can hold the tree as it stands: false, with
    // `problem` naming the entry when given, for a tree that holds two keys
    // written alike (PlistWrittenKeys), a date or data text that does not
    // read, or a type the format does not know (PlistBinary::Write; a key
    // held twice in one spelling is written with the entry that answers it).
    // A caller that must save whatever the tree holds turns isBinary off
    // then, so that the save writes XML.
    bool BinaryFormHolds(std::string* problem = nullptr) const;
    // The binary file that was read, which a save to the same path rewrites
    // as binary.
    std::filesystem::path org;
    // When on, every reported error is also handed to debugMessage.
    bool debug = false;
    std::function<void(const std::string&)> debugMessage;

    // The last search hit.
    plistDict* foundDict = nullptr;
    std::string foundKey;
    std::string foundValue;
    std::string foundType;
    // The text of the search whose marks stand in the tree (empty until the
    // first search). It belongs to the file, as the marks do, so a find-next
    // through any search object continues the file's last search.
    const std::string& lastSearch() const { return lastSearch_; }
    bool brk = false;
    bool findingNext = false;
    std::int32_t untitled = 0;

    // The header lines of a new file.
    static const std::vector<std::string>& DefaultHeaders();

private:
    friend class PlistSearch;

    void Fail(const std::string& message);
    void NewRoot();
    void LoadXml(std::string_view text, const std::filesystem::path& source);
    void LoadBinary(std::string_view bytes, const std::filesystem::path& source);

    std::unique_ptr<plistDict> root_;
    std::vector<std::string> headers_;
    bool endsProperly_ = false;
    std::string lastSearch_;
    // The file the tree was read from: the file, or the fallback.
    std::filesystem::path source_;
    // A file that exists but could not be read; saving over it is refused.
    std::optional<std::filesystem::path> unreadable_;
};
