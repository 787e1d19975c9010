#pragma once
// The mapping between a lease record and the tree of an XML lease document.
// A lease window forwards its document reading and writing here: writing
// copies the record into the tree, reading copies the tree into the record;
// loading and saving the file are the window's.
//
// The document root holds "DocVersion", "ComputeOptions", "LeaseData",
// "LeasePayments" (one dictionary per payment option) and "Printing". The
// presence of a key that holds a finite number marks its input as valid;
// valid flags and decimals are not stored, and reading derives the
// decimals: an amount takes the document's amount decimals, a percentage
// the decimals its value needs, at most the document's percentage decimals.
//
// A document is never trusted. Reading is all or nothing: a document whose
// step schedules cannot describe a lease is refused and changes neither the
// record nor the tree; otherwise what is missing takes its default, and what
// was read reaches the record as stored (codes, counts, decimals and dates
// alike; only what LeaseReadBounds names is bounded: a code that is no whole
// number, a number that is no finite one; and a print date its field cannot
// show as itself, which is no print date, kept as read). Writing keeps every
// entry that still reads as the value the record holds, in the form it was
// read (KeptAsRead), so that a document saved untouched keeps its values;
// what the record holds otherwise is written in the writer's own form,
// replacing a key that holds another kind of element, so that no edit is
// silently dropped. A value that is not valid is never written as a valid
// one.
#include "core/cashflow/SettingsSnapshot.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

class CFLeaseRecord;
class CFStep;
class plistDict;
namespace DocumentSlots {
struct Slot;
}

class LeaseDocument
{
public:
    // The format version every written document carries.
    static constexpr std::string_view kFormatVersion = "2.0.0b1";

    LeaseDocument(CFLeaseRecord& lease, plistDict& root);

    // Copies the whole record into the tree: "DocVersion", the compute
    // options and the lease data updated key by key (other keys there stay),
    // "LeasePayments" and "Printing" rebuilt, each payment option and print
    // item in its place (a plain value read under one of their keys stays
    // beside it: the first dictionary under a key is the section).
    void SetLeaseValues();
    // Copies the tree into the record. False when the document is refused
    // (see IsReadable); the record and the tree are then unchanged. Reading
    // stores the defaults it takes into the tree.
    bool GetLeaseValues(const SettingsSnapshot& defaults);
    // Why the last GetLeaseValues refused the document; empty after one that
    // read it.
    const std::string& errorString() const { return errorString_; }

    // Whether the tree can be read over `lease`: each step schedule has a
    // row dictionary for every step of its count, the count held within
    // 0..12.
    static bool IsReadable(const plistDict& root, const CFLeaseRecord& lease);

    // The "ComputeOptions" dictionary alone: written from the record's
    // compute options and rounding, or read into them (a missing key takes
    // the record's value, the decimals the defaults', and is stored).
    void SetLeaseComputeOptions();
    void GetLeaseComputeOptions(const SettingsSnapshot& defaults);

    // --- One key at a time, as the lease window asks for them ---------------------
    // Writing: one key of "LeaseData" from the record's `slot` ("Rate",
    // "LeaseAmount" and "Points"; "LeaseDate" and "FirstPaymentDate"; "CPY"
    // and "PPY"; "NumPmts"), one option's dictionary of "LeasePayments"
    // ("AdvancePmts", "StepUpPmts", "SeasonalPmts", "StepDownPmts",
    // "Residual"), written anew, or the whole "Printing" key, exactly as
    // SetLeaseValues writes them. The key alone chooses the rule; the slot
    // only says where the value lives. A key of none of these, or a slot the
    // record does not have, writes nothing.
    void SetLeaseData(std::string_view key, std::size_t slot);
    void SetLeasePayments(std::string_view key);
    void SetLeasePrinting();
    // Reading the same back into the record. The document is judged as
    // GetLeaseValues judges it: false, and nothing changed, for a refused one;
    // what is read passes the same checks before it reaches the record.
    bool GetLeaseData(std::string_view key, std::size_t slot);
    bool GetLeasePayments(std::string_view key);
    bool GetLeasePrinting();

private:
    void ReadAll(const SettingsSnapshot& defaults);
    // Reads with `read` into a copy of the record when the document is
    // readable, and gives the record the copy once it passed the checks.
    template <class Read> bool ReadChecked(Read read);

    void ReadLeaseData(std::string_view key, std::size_t slot);
    // One slot of the compute options or the lease data, by the rule of its
    // kind, under `key` in the dictionary the table places it in, from or
    // into the record's input slot `record` (the table's own, but for a
    // caller of SetLeaseData or GetLeaseData, whose slot says where the
    // value lives).
    void ReadInput(const DocumentSlots::Slot& slot, std::size_t record, std::string_view key,
                   const SettingsSnapshot& defaults);
    void WriteInput(const DocumentSlots::Slot& slot, std::size_t record, std::string_view key);
    void ReadLeasePrinting();
    void ReadLeasePayments(std::string_view key);

    // Writes one option's dictionary anew; `before` is a copy of what
    // "LeasePayments" held, whose values are written back as read while the
    // record still holds them (KeptAsRead).
    void WritePayments(std::string_view key, plistDict& before);
    void SetAdvance(plistDict& dict, plistDict& before) const;
    void GetAdvance(plistDict& dict);
    void SetSeasonal(plistDict& dict, plistDict& before) const;
    void GetSeasonal(plistDict& dict);
    void SetResidual(plistDict& dict, plistDict& before) const;
    void GetResidual(plistDict& dict);
    static void SetSteps(plistDict& dict, const CFStep& step, std::string_view typeKey,
                         plistDict& before);
    void GetSteps(plistDict& dict, CFStep& step, std::string_view typeKey) const;

    // The "Value" of an option dictionary or row. When the dictionary holds
    // it, it is read and valid; a percentage takes the decimals its value
    // needs, at most the document's percentage decimals, an amount the
    // document's amount decimals. When it does not, the value is not valid
    // and value and decimals stay as they were.
    void ReadPercent(plistDict& dict, double& pct, bool& valid, std::int32_t& precision) const;
    void ReadAmount(plistDict& dict, double& amt, bool& valid, std::int32_t& precision) const;

    CFLeaseRecord& lease_;
    plistDict& root_;
    std::string errorString_;
};
