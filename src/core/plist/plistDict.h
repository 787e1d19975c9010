#pragma once
// One node of a property-list tree: a dictionary whose entries are named by
// keys, or an array whose entries are named "0", "1", "2", ... in element
// order. An entry is either a value (a text under a type name such as
// "string" or "real") or a nested node (type "dict" or "array").
//
// Keys compare ignoring ASCII letter case, and a node keeps its entries in
// the order in which their keys were first added, so walks and the written
// file come out the same every time. A dictionary read from a file that
// holds one key twice (in one spelling or in two that differ in ASCII letter
// case) keeps every entry read under it, value or nested node, each with its
// own spelling, in the file's order. The later of them answers every lookup
// by key (child, GetType, Exists, the getters), value or nested node, as
// other readers of the format take it: a section read twice is its later
// dictionary, and one followed by a plain value under its key is no
// section. Walks by position
// (EntryAt, ChildAt) and the writer see them all, and removal by key removes
// them all. No operation throws: failures are
// reported to the file object that owns the tree (plist::error and
// plist::errorMessage), and every operation answers a usable result.
#include "core/dates/DateValue.h"

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

class plist;
class PlistLineReader;

class plistDict
{
public:
    // One entry as a walker sees it, valid until the node changes.
    struct EntryView
    {
        std::string_view key;
        std::string_view type;
        std::string_view value; // empty for a nested node
        const plistDict* node;  // the nested node; null for a value
    };

    // A raw control character that the XML reader left out of a value's
    // text, as the earlier writer's files are read, and the line it stood
    // on. Left out, it may make another value of a text that a document
    // reads as a number, a date or a code ("2024/01/\x0115"), so that such
    // a reader refuses the file with it (PlistLeftOut).
    struct LeftOut
    {
        unsigned char character;
        std::uint32_t line;
    };

    // The type names the system stores.
    static constexpr std::string_view kDict = "dict";
    static constexpr std::string_view kArray = "array";
    static constexpr std::string_view kString = "string";
    static constexpr std::string_view kInteger = "integer";
    static constexpr std::string_view kReal = "real";
    static constexpr std::string_view kBoolean = "boolean";
    static constexpr std::string_view kDate = "date";
    static constexpr std::string_view kData = "data";

    // An empty dictionary node that belongs to no file.
    plistDict();
    ~plistDict();
    plistDict(const plistDict&) = delete;
    plistDict& operator=(const plistDict&) = delete;

    // ---- Nested nodes -----------------------------------------------------

    // The nested node under `key`, added as an empty dictionary when the key
    // is free. When the key holds a plain value, reports that the key is in
    // use (as AddChild does) and answers Missing().
    plistDict& child(std::string_view key);
    // The nested node that is element `i` (the key of its decimal text). When
    // there is none, Missing(); nothing is added.
    plistDict& index(std::int32_t i);
    // The one empty node that answers every miss of child and index: outside
    // any tree and read-only, so that a miss costs nothing and a caller that
    // reads or writes through it needs no test. Its getters answer their
    // defaults, its setters, appends and additions change nothing, its
    // child and index answer itself.
    static plistDict& Missing();
    // Whether this node is Missing().
    bool readOnly() const { return readOnly_; }
    // Adds an empty dictionary under a free key; reports when it is in use.
    void AddChild(std::string_view key);
    // Adds an empty array under a free key and answers true; false, with a
    // report, when the key is in use.
    bool AddArray(std::string_view key);

    // ---- Keys and types ---------------------------------------------------

    bool Exists(std::string_view key) const;
    // The position in the entry order of the entry that answers lookups by
    // `key`; -1 when the node does not hold the key.
    std::int32_t PositionOf(std::string_view key) const;
    // The key's type name; empty for a key the node does not hold.
    std::string GetType(std::string_view key) const;
    // The value text of the key, whatever its value type. An absent key is
    // first stored with the default as a "string"; a nested node answers the
    // empty text with a report.
    std::string GetValue(std::string_view key, std::string_view defaultText);
    std::string GetValue(std::string_view key);
    // Whether the node is an array; reports when it is not.
    bool CheckArray();
    // The number of entries (elements of an array); an entry read twice under
    // one key counts twice.
    std::int32_t count() const;
    // Whether a type name stands for a nested node ("dict" or "array").
    static bool IsNodeType(std::string_view type);

    // ---- Removal ------------------------------------------------------------

    // Removes the entry under `key`, value or nested node (every entry read
    // under it when a file held it twice); false when the node does not hold
    // it. No report either way. On an array a text that reads as a whole
    // number is an element index, removed as below.
    bool Remove(std::string_view key);
    // Removes element `i` of an array and moves the later elements down by
    // one; reports when the node is no array or holds no element `i`.
    bool Remove(std::int32_t index);
    // Removes the entry at a position of the entry order (element `position`
    // of an array, as above), leaving any other entry under its key; false,
    // without a report, outside 0 to count() - 1.
    bool RemoveAt(std::int32_t position);

    // ---- Entry cursor (the order of the written file) ------------------------

    void MoveFirst();
    void MoveNext();
    void MoveLast();
    // The key under the cursor; the empty text, with eof set, past the end.
    std::string CurrentKey();
    std::int32_t currentIndex() const { return currentIndex_; }
    bool eof() const { return eof_; }

    // The entry at a position of the entry order, 0 to count() - 1; an empty
    // view outside.
    EntryView EntryAt(std::int32_t position) const;
    // The character left out of the value at a position of the entry order,
    // while it holds the text read; nothing for any other entry.
    std::optional<LeftOut> LeftOutAt(std::int32_t position) const;
    // The nested node at a position of the entry order; Missing() for a value
    // or outside.
    plistDict& ChildAt(std::int32_t position);

    // ---- The node's place in the tree ----------------------------------------

    // "root" for the root of a file, the key for a nested node.
    const std::string& name() const { return name_; }
    bool isArray() const { return isArray_; }
    plistDict* parent() const { return parent_; }
    plist* rootClass() const { return rootClass_; }
    // The element last appended to or read into an array; -1 before any.
    std::int32_t indexOf() const { return indexOf_; }

    // ---- Search marks: whether a search has reported an entry already --------

    // The marks by key; setting one sets the mark of every entry under the
    // key.
    bool HasSearchMark(std::string_view key) const;
    bool IsSearched(std::string_view key) const;
    void SetSearched(std::string_view key, bool searched);
    // The mark of the entry at a position of the entry order: the key's mark
    // for the first entry under its key, a mark of its own for each later
    // one a file held under the same key, so that a search reports each.
    bool IsSearchedAt(std::int32_t position) const;
    void SetSearchedAt(std::int32_t position, bool searched);

    // ---- Errors ---------------------------------------------------------------

    // Passes an error state to the owning file object: `flag` true reports
    // `message`, false clears the error. Nothing happens without an owner.
    void SetError(bool flag, std::string_view message);

    // ---- Typed values ----------------------------------------------------------
    // A setter stores its value text and type under the key, replacing a
    // value of any type and every other entry a file held under the key, so
    // that the key then holds this one value; the key keeps the spelling the
    // file held it in (each spelling, when the file held it in two that
    // differ in letter case, so that a reader that compares keys with their
    // case finds it still). It refuses, with a report, a key that names a
    // nested node. Storing the very type and text the key answers already
    // changes nothing, so a key held twice keeps both entries while its value
    // is written back as read. A getter with a default stores the default
    // when the key is absent, so that the next save writes it.

    void SetString(std::string_view key, std::string_view text);
    // Whole numbers in plain digits.
    void SetInteger(std::string_view key, double number);
    void SetBoolean(std::string_view key, bool value);
    // A real in the round-trip text: "." as decimal point, no grouping.
    void SetDouble(std::string_view key, double number);
    // A real rounded to `decimals` decimals.
    void SetDoubleWPOld(std::string_view key, double number, std::int32_t decimals);
    void SetDoubleStr(std::string_view key, double number);
    void SetReal(std::string_view key, double number);
    void SetDoubleFormat(std::string_view key, double number);
    void SetDate(std::string_view key, const DateValue& date);
    // The text unchanged under "data" (callers pass it already encoded).
    void SetData(std::string_view key, std::string_view text);
    // The text unchanged under the type name `type`, as a setter stores it:
    // for copying an entry as a tree holds it, whatever its type name. The
    // name must be one a tree holds (a known type, or an XML name as read).
    void SetTyped(std::string_view key, std::string_view type, std::string_view text);
    // Appends the text unchanged under the type name `type` to an array, as
    // SetTyped stores it under a key.
    void AppendTyped(std::string_view type, std::string_view text);

    std::string GetString(std::string_view key, std::string_view defaultText);
    std::string GetString(std::string_view key);
    std::string GetData(std::string_view key, std::string_view defaultText);
    std::string GetData(std::string_view key);
    std::int32_t GetInteger(std::string_view key, std::int32_t defaultValue);
    std::int32_t GetInteger(std::string_view key);
    double GetDouble(std::string_view key, double defaultValue);
    double GetDouble(std::string_view key);
    double GetReal(std::string_view key, double defaultValue);
    double GetReal(std::string_view key);
    bool GetBoolean(std::string_view key, bool defaultValue);
    // The default of the one-argument form is true.
    bool GetBoolean(std::string_view key);
    // Nothing when the key names a nested node or its text is no date.
    std::optional<DateValue> GetDate(std::string_view key, const DateValue& defaultDate);
    // The default is the current date and time.
    std::optional<DateValue> GetDate(std::string_view key);

    // Appends to an array; a dictionary node reports and changes nothing.
    void AppendString(std::string_view text);
    void AppendData(std::string_view text);
    void AppendInteger(std::int32_t number);
    void AppendBoolean(bool value);
    void AppendDouble(double number);
    void AppendDate(const DateValue& date);
    void AppendDict();
    void AppendArray();

    // ---- Copying ---------------------------------------------------------------

    // Makes this node hold copies of the entries of source, nested nodes and
    // their order included, as reading the same text again would; the node
    // keeps its own name and its place in its own tree.
    void CopyFrom(const plistDict& source);
    // Adds copies of every entry `source` holds under `key`, in its order and
    // each with its own spelling, as reading them would: a key a file held
    // twice is copied with both entries. Nothing is removed first.
    void CopyEntries(const plistDict& source, std::string_view key);

    // ---- XML --------------------------------------------------------------------

    // Makes this node the node that the stream's next lines describe, up to
    // its closing tag; with `read` false the node stays empty. False, with a
    // report, when the text is not a well-formed list of entries ending in
    // the node's closing tag (PlistXmlReader), when the nesting goes deeper
    // than the reader allows or the tree would take more memory than the
    // size of the text allows (PlistReadBudget); the node then holds what
    // was read before.
    bool Load(PlistLineReader& stream, std::string_view name, bool isArray, plistDict* parent,
              plist* owner, bool read);
    // Writes the node's entries, one element per line, `level` tabs before
    // each line of this node.
    void Write(std::ostream& stream, std::int32_t level) const;
    // A text made safe between XML tags, and the way back.
    static std::string BracketsToCode(std::string_view text);
    static std::string CodeToBrackets(std::string_view text);

protected:
    // Whether a key the node holds is a value; reports a nested node.
    bool TypeOK(std::string_view key);
    // 2 when the key is absent, 1 when it holds `type`, 0 (reported) when it
    // holds another type.
    std::int32_t CheckType(std::string_view key, std::string_view type);
    static std::string MakeTwoDigits(std::int32_t n);
    static std::string LStripNonPrintingChars(std::string_view text);

private:
    friend class PlistXmlReader;
    friend class PlistBinary;

    struct Entry
    {
        std::string key;
        std::string type;
        std::string value;
        std::unique_ptr<plistDict> node;
        // The search mark of an entry after the first under its key.
        bool searched = false;
        // The value's own bytes between its tags in the file it was read
        // from, when they are not what the writer writes of it (character
        // references, CDATA, comments, line ends as they stood): the writer
        // writes them again while the value is the one read, so that an
        // untouched text is saved byte for byte.
        std::optional<std::string> asRead {};
        // The character the XML reader left out of the value read, while
        // the entry holds that value (0 for none), and its line.
        unsigned char leftOut = 0;
        std::uint32_t leftOutLine = 0;
    };
    struct FoldedLess
    {
        using is_transparent = void;
        bool operator()(std::string_view a, std::string_view b) const;
    };

    const Entry* Find(std::string_view key) const;
    Entry* Find(std::string_view key);
    static std::optional<LeftOut> LeftOutOf(const Entry& entry);
    // The entry under `key`, added at the end when absent.
    Entry& Slot(std::string_view key);
    void Reindex();
    // Removes every entry under `key` as a name, never as an element index.
    bool RemoveKey(std::string_view key);
    std::unique_ptr<plistDict> NewChild(std::string_view key, bool isArray);
    struct ReadOnlyTag
    {
    };
    explicit plistDict(ReadOnlyTag);

    // Stores a value entry, replacing whatever the key held, every entry read
    // under it included.
    void StoreValue(std::string_view key, std::string_view type, std::string text);
    // Stores a new empty nested node under a key the node does not hold.
    plistDict& StoreNode(std::string_view key, bool isArray);
    // The readers' stores: an entry for every key read, at the end, also for
    // a key the node holds already (the file holds it twice), which keeps
    // its own spelling (see ReadSlot for which one the lookups find).
    void AddReadValue(std::string_view key, std::string_view type, std::string text,
                      std::optional<std::string> asRead = std::nullopt,
                      std::optional<LeftOut> leftOut = std::nullopt);
    plistDict& AddReadNode(std::string_view key, bool isArray);
    // A new entry at the end for a key read from a file; it answers the
    // lookups from now on, as the later of a key held twice.
    Entry& ReadSlot(std::string_view key);
    // Removes every entry under `key` but the one that answers lookups and
    // the last of each other spelling, which take its value.
    void KeepOneEntryPerSpelling(std::string_view key);
    // Whether the entry at `position` is the first under its key.
    bool FirstUnderItsKey(std::size_t position) const;
    // The key of the next element of an array; sets indexOf.
    std::string NextElementKey();
    // The common step of the setters: clears the error and refuses a key
    // that names a nested node.
    bool MayStoreValue(std::string_view key);
    void StoreTyped(std::string_view key, std::string_view type, std::string text);
    void AppendValue(std::string_view type, std::string text);
    void AppendNode(bool isArray);
    // Reads a number: 0 for a nested node, -1 for a date.
    double NumberOf(std::string_view key);
    // NumberOf after `store` has stored the default of an absent key.
    double NumberWithDefault(std::string_view key, double defaultValue,
                             void (plistDict::*store)(std::string_view, double));
    void WriteEntry(std::ostream& stream, const Entry& entry, const std::string& indent,
                    std::int32_t level) const;
    // The document text of a number rounded to `decimals` decimals.
    static std::string FormatPlistDouble(double number, std::int32_t decimals);
    void Reset(std::string_view name, bool isArray, plistDict* parent, plist* owner);

    std::vector<Entry> entries_;
    std::unordered_map<std::string, std::size_t> lookup_; // folded key -> position
    std::map<std::string, bool, FoldedLess> searched_;
    std::string name_;
    std::int32_t indexOf_ = -1;
    bool isArray_ = false;
    plistDict* parent_ = nullptr;
    plist* rootClass_ = nullptr;
    std::int32_t currentIndex_ = 0;
    bool eof_ = false;
    // Whether a reader stored a key twice: only then may a setter have later
    // entries to remove, so that appends and setters stay one step each.
    bool twins_ = false;
    // Set only on Missing(), which nothing may change: every step that
    // changes a node's entries, cursor, marks or place refuses it.
    const bool readOnly_ = false;
};
