#pragma once
// The cash flow behind a lease window: a list of events (single amounts and
// periodic series) that are expanded into dated rows the moment they are
// added, the general settings the engine calculates with, and the tree of the
// companion XML document.
//
// Rows stand in (day, id) order. Events are found by id, the first event with
// an id winning; an event's rows carry its id.
#include "core/cashflow/CashFlowData.h"
#include "core/cashflow/CashFlowDataIdxFound.h"
#include "core/cashflow/CashFlowEventsRecord.h"
#include "core/cashflow/CashFlowGeneralRecord.h"
#include "core/platform/QWFileRepresentation.h"
#include "core/plist/plist.h"

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class CashFlow
{
public:
    // A cash flow with no events and the given settings. documentTree is the
    // tree the companion XML document is written over (a copy of the
    // template, loaded by the caller that writes such documents); without
    // one the tree starts empty.
    explicit CashFlow(const SettingsSnapshot& settings = {},
                      std::unique_ptr<plist> documentTree = nullptr);
    ~CashFlow();
    CashFlow(const CashFlow&) = delete;
    CashFlow& operator=(const CashFlow&) = delete;

    // --- Events -----------------------------------------------------------

    // Adds a single event and its one row.
    void AddEvent(std::int32_t id, std::int32_t type, const std::string& comment,
                  const std::string& details, std::int32_t daynumber, double amount);
    // Adds an event and one row per occurrence. For a periodic type code the
    // occurrences are dated by stepping ppy times a year from daynumber under
    // the adjustDates rule, and grow by changevalue every changestep
    // occurrences (changetype 1 geometric in percent, 2 linear). With an
    // anchor the occurrences after the first are stepped from the anchor
    // instead (see SeriesAnchor). A series of fewer than two periods has its
    // first row alone and keeps the periods given, whatever its frequency. A
    // series of more periods whose frequency cannot be stepped is refused:
    // nothing is added and the result is false.
    [[nodiscard]] bool AddEvent(std::int32_t id, std::int32_t type, const std::string& comment,
                                const std::string& details, std::int32_t daynumber, double amount,
                                std::int32_t ppy, std::int32_t periods, std::int32_t changetype,
                                double changevalue, std::int32_t changestep,
                                const std::optional<SeriesAnchor>& anchor = std::nullopt);
    // Replaces the event with the id (the new one goes to the end of the list);
    // an id no event has is simply added.
    void EditEvent(std::int32_t id, std::int32_t type, const std::string& comment,
                   const std::string& details, std::int32_t daynumber, double amount);
    // As above; a refused periodic event leaves the old one in place.
    [[nodiscard]] bool EditEvent(std::int32_t id, std::int32_t type, const std::string& comment,
                                 const std::string& details, std::int32_t daynumber, double amount,
                                 std::int32_t ppy, std::int32_t periods, std::int32_t changetype,
                                 double changevalue, std::int32_t changestep);
    // Removes the first event with the id and every row with the id.
    bool DeleteEvent(std::int32_t id);
    // Empties the event list and the rows; the settings stay. Always true.
    bool DeleteAllEvents();

    // Last index of the event list, -1 when it is empty.
    std::int32_t GetEventCount() const;
    // Id of the event at a list index; throws std::out_of_range outside it.
    std::int32_t GetEventID(std::int32_t index) const;
    // The stored event with the id (not a copy), or nullptr. Valid until the
    // event is deleted.
    CashFlowEventsRecord* GetEvent(std::int32_t id);
    const CashFlowEventsRecord* GetEvent(std::int32_t id) const;
    // Number of events of the amount to be solved (subtype 6).
    std::int32_t GetUnknownCount() const;
    bool HasInterestOnlyEvents() const;
    bool HasRateChangeEvents() const;

    // --- Rows ---------------------------------------------------------------

    // Places a row after every row that comes before it in (day, id) order.
    void AddData(const CashFlowDataRecord& row);
    // Index of a row of the day (whichever the halving search meets first), or
    // of the row next to where the day belongs; -1 for a day before the first
    // row and for an empty table.
    std::int32_t FindDayIndex(std::int32_t day) const;
    // A row of the day (found), or the index where a row of the day belongs.
    CashFlowDataIdxFound FindDay(std::int32_t day) const;
    // The index where a row of the day and id belongs in (day, id) order;
    // found is always false.
    CashFlowDataIdxFound FindDayID(std::int32_t day, std::int32_t id) const;

    // --- Ordering -------------------------------------------------------------

    // Sorts the events by day and subtype, renumbers them 1..n (oldid keeps
    // the former id), gives the rows the new ids and sorts the rows.
    void SortEvents();
    // The events sorted by day and subtype, ids set to position + 1.
    void ShellSortEvents();
    // A copy of the event at a list position; throws std::out_of_range outside it.
    CashFlowEventsRecord GetEventIndex(std::int32_t index) const;
    // The event at a list position takes every field of the record.
    void SetEventIndex(std::int32_t index, const CashFlowEventsRecord& event);
    // Whether a comes after b by (day, subtype); false when either is missing.
    bool CompareEvent(const CashFlowEventsRecord* a, const CashFlowEventsRecord* b) const;
    // The rows sorted in (day, id) order.
    void ShellSortData();

    // --- Texts -------------------------------------------------------------------

    std::string GetDaycountDescription() const;
    std::string GetDaycountDescriptionLabel() const;
    // The compute method and rounding in one line, e.g.
    // "Compound interest, 30/360, -/+".
    std::string GetDisplayText() const;
    std::string GetDailyRateLabel() const;
    // Rates in percent with the given decimals and " %".
    std::string GetDailyRate(std::int32_t decimals) const;
    std::string GetPeriodicRate(std::int32_t decimals) const;
    std::string GetNAR(std::int32_t decimals) const;
    std::string GetEAR(std::int32_t decimals) const;

    // --- Settings ------------------------------------------------------------

    // A separate copy of the settings, with the derived compType and theme name.
    CashFlowGeneralRecord GetGeneral() const;
    // Takes every read-write setting from the record, USRule included.
    void SetGeneral(const CashFlowGeneralRecord& settings);
    // Makes target a working copy: the calculation settings (date adjustment
    // included), then the single and periodic events renumbered by their
    // position, with empty details; a series keeps its anchor. The target
    // keeps its theme. Copying a cash flow onto itself does nothing. False
    // when the target refused one of the events, which cannot happen to
    // events this cash flow holds but is reported rather than dropped.
    [[nodiscard]] bool CopyTo(CashFlow& target) const;
    // The same copy, made without stepping the series' dates again: the rows
    // are taken from this cash flow's rows, rowEvents giving the list index of
    // each row's event, and stand in the target as the events' own rows
    // would. The rows must be those the events expanded to, as a mapping of
    // rows to events finds them; without a mapping of every row to an event
    // of its id the copy is made as CopyTo makes it.
    [[nodiscard]] bool CopyTo(CashFlow& target, const std::vector<std::int32_t>& rowEvents) const;

    std::int32_t roundingPct() const { return general.roundingPct; }
    void setRoundingPct(std::int32_t v) { general.roundingPct = v; }
    std::int32_t ratePrecision() const { return general.ratePrecision; }
    void setRatePrecision(std::int32_t v) { general.ratePrecision = v; }
    std::int32_t roundingAmt() const { return general.roundingAmt; }
    void setRoundingAmt(std::int32_t v) { general.roundingAmt = v; }
    std::int32_t variablePrecision() const { return general.variablePrecision; }
    void setVariablePrecision(std::int32_t v) { general.variablePrecision = v; }
    bool USRule() const { return general.USRule; }
    void setUSRule(bool v) { general.USRule = v; }
    std::int32_t roundingType() const { return general.roundingType; }
    void setRoundingType(std::int32_t v) { general.roundingType = v; }
    std::int32_t computeMethod() const { return general.computeMethod; }
    void setComputeMethod(std::int32_t v) { general.computeMethod = v; }
    std::int32_t cpy() const { return general.CPY; }
    void setCpy(std::int32_t v) { general.CPY = v; }
    double rate() const { return general.rate; }
    void setRate(double v) { general.rate = v; }
    // Effective annual rate as a fraction.
    double ear() const;
    std::int32_t daycount() const { return general.daycount; }
    void setDaycount(std::int32_t v) { general.daycount = v; }
    // Compounding type of the factor functions: 2 when cpy is not 0, else 1.
    std::int32_t compType() const;
    // An amount as the rows carry it: a cash flow that rounds (any method but
    // none) pays in whole units of the last of its amount decimals, rounded
    // to nearest as the solved amount is; one that does not round carries
    // the amount itself.
    double CarriedAmount(double amount) const;
    std::int32_t yearLength() const { return general.yearLength; }
    void setYearLength(std::int32_t v) { general.yearLength = v; }
    // yearLength, or under compute method 0 the day count's 360 or 365.
    std::int32_t daysPerYear() const;
    bool rateValid() const { return general.rateValid; }
    void setRateValid(bool v) { general.rateValid = v; }
    double variable() const { return general.variable; }
    void setVariable(double v) { general.variable = v; }
    bool variableValid() const { return general.variableValid; }
    void setVariableValid(bool v) { general.variableValid = v; }
    bool variableAutoUpdate() const { return general.variableAutoUpdate; }
    void setVariableAutoUpdate(bool v) { general.variableAutoUpdate = v; }
    std::int32_t sortOrder() const { return general.sortOrder; }
    void setSortOrder(std::int32_t v) { general.sortOrder = v; }
    std::int32_t theme() const { return general.theme; }
    void setTheme(std::int32_t v) { general.theme = v; }
    // "Cash Flow", "Lease" or "Loan" by theme; empty for any other.
    std::string themeDescriprion() const;
    std::int32_t adjustDates() const { return general.adjustdates; }
    void setAdjustDates(std::int32_t v) { general.adjustdates = v; }

    // --- Members -------------------------------------------------------------

    // The rows of all events; the engine calculates on them.
    CashFlowData data;
    // The companion XML document's tree; never null.
    std::unique_ptr<plist> docplist;
    // Pane number of the companion XML document.
    std::int32_t pane = 0;

protected:
    // The events in the order they were added; the records keep their
    // addresses until they are deleted.
    std::vector<std::unique_ptr<CashFlowEventsRecord>> items;
    CashFlowGeneralRecord general;

private:
    CashFlowDataRecord FirstRow(const CashFlowEventsRecord& event) const;
    // The calculation settings of a working copy (CopyTo).
    void CopySettingsTo(CashFlow& target) const;
    // The event at a list position; throws std::out_of_range outside the list.
    CashFlowEventsRecord& EventAt(std::int32_t index);
    const CashFlowEventsRecord& EventAt(std::int32_t index) const;
    bool AnyEventOfSubtype(std::int32_t subtype) const;

    // ===== The companion product's documents (CashFlowBinaryDocument.cpp,
    // CashFlowXmlDocument.cpp, CashFlowDocumentReading.cpp) ===================
    // Readers are all-or-nothing: the document is read whole, and only a
    // document read to its end replaces the settings, the events and the
    // rows. Writers replace the file only with a complete document.
public:
    using DocFile = std::optional<std::filesystem::path>;

    // The most a document may hold of every count it gives: entries of a
    // settings block, events, occurrences of one series, and rows in all.
    static constexpr std::int32_t kMaxDocumentCount = 10000;
    // The version every binary document is written with.
    static constexpr std::int32_t kBinaryDocVersion = 200;

    // Makes file the document file: -1 for no file (the one held stays),
    // 0 when the file exists, 1 when it does not exist yet.
    std::int32_t SetDocFile(const DocFile& file);
    // The document file; nothing before the first SetDocFile.
    DocFile GetDocFile() const;
    // In this application's context: variableAutoUpdate, rateValid and
    // variableValid become true.
    void SetContextValues();

    // Writes the binary document (big-endian, version 200) to the document
    // file, after SetContextValues, so its three flags are always set. True
    // only when the whole document replaced the file; otherwise an old file
    // is left whole.
    bool WriteBinary();
    // The same, with the variable marked valid only when `variableSolved`:
    // a payment the solver could not settle is kept, marked not valid.
    bool WriteBinary(bool variableSolved);
    // Reads the binary document file: the events get their record numbers as
    // ids, theme becomes 0, and the settings that the document's version
    // carries are taken. False, with nothing changed, for a missing, short
    // or damaged document.
    bool ReadBinary();
    // As ReadBinary() from file, which becomes the document file when it
    // does not exist yet or when it was read.
    bool ReadBinary(const DocFile& file);

    // Sets the document's keys in docplist and saves the whole tree to the
    // document file; false without a document file or when the save failed.
    bool WritePlist();
    // As WritePlist(); the Mac file type is then given to file.
    bool WritePlist(const DocFile& file);
    // Reads the settings and events of an XML document; file becomes the
    // document file when it does not exist yet or when it was read, and its
    // tree replaces docplist. False, with nothing changed, for a file that
    // is no property list or holds more than the limits allow.
    bool ReadPlist(const DocFile& file);
    // "compound interest", "actuarial interest" or "simple interest" by
    // compute method; empty for any other.
    std::string GetComputeMethodDescription() const;

    // Holder of the document file; absent until the first SetDocFile.
    std::optional<QWFileRepresentation> document;

    // Why the last read or write of a document failed; empty after one that
    // succeeded.
    const std::string& errorString() const { return errorString_; }

protected:
    // Version of the last binary document read.
    std::int32_t docversion = 0;

private:
    // True for a file that exists; false for no file, and for a file that
    // does not exist yet, which becomes the document file all the same.
    bool DocFileToRead(const DocFile& file);
    bool ReadBinaryFrom(const std::filesystem::path& file);
    // Replaces the events and the rows by `events`, whose rows are built with
    // the settings `rowSettings`. False, with nothing changed, when the
    // events hold more rows than the limit, an event dated outside the years
    // 1 to 9999, or a series the cash flow refuses.
    bool ReplaceEvents(const std::vector<CashFlowEventsRecord>& events,
                       const CashFlowGeneralRecord& rowSettings);
    bool SaveDocumentTree();
    // Keeps the reason of a failed read or write; always false.
    bool Fail(std::string reason);

    std::string errorString_;
    // The variable as the last XML document read gave it: while the cash
    // flow holds it, a save keeps the document's "ValueReal" as read, which
    // no reader takes the variable from.
    std::optional<double> variableRead_;
    // The variable, its decimals and its flags as the last XML document read
    // gave them. While the cash flow holds them so, a save keeps the
    // document's "Variable" entries as read, as every other slot of the
    // document is: the flags and "Precision", and a "Value" that spells no
    // number the variable was read as (no number a double holds, which
    // reads as a variable not valid, or a subnormal one).
    struct VariableAsRead
    {
        double value;
        std::int32_t precision;
        bool valid;
        bool autoUpdate;
    };
    std::optional<VariableAsRead> variableAsRead_;
    // The last XML document read held a rate that is no number: while the
    // rate stays not valid and 0, a save keeps the document's "Rate" as read.
    bool rateUnreadable_ = false;
};
