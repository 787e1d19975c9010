#include "core/cashflow/CashFlow.h"

#include "core/cashflow/BigEndianBytes.h"
#include "core/cashflow/MCashFlow.h"
#include "core/platform/MacFileCodes.h"
#include "core/platform/RegularFile.h"
#include "core/platform/SafeFileWriter.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>
#include <string>
#include <vector>

// The companion product's binary cash-flow document, in the order written:
//   version Int32, theme Int16,
//   flag count Int32 and that many Booleans,
//   integer count Int32 and that many Int32,
//   real count Int32 and that many Float64,
//   last event number Int32 (-1 for none), then one record per event:
//   type Int32, comment (short text), daynumber Int32, amount Float64, and for
//   a periodic series ppy, periods, changetype Int32, changevalue Float64 and
//   changestep Int16.
// Older versions differ: records are numbered from 1 before version 6, a
// series has no changestep before version 2, and some settings are carried
// only from the versions named in ApplySettings.

namespace {

constexpr std::int32_t kBlockSize = 30;

// Entries of the three settings blocks, numbered from 1.
enum Flag { kFlagAutoUpdate = 1, kFlagRateValid, kFlagVariableValid, kFlagUSRule };
enum Integer {
    kIntSortOrder = 1,
    kIntRatePrecision,
    kIntVariablePrecision,
    kIntCpy,
    kIntDaycount,
    kIntUnused,
    kIntRoundingType,
    kIntRoundingPct,
    kIntRoundingAmt,
    kIntComputeMethod,
    kIntYearLength
};
enum Real { kRealRate = 1, kRealVariable };

// Versions from which a document carries a part of the format.
constexpr std::int32_t kVersionChangeStep = 2;
constexpr std::int32_t kVersionDaycount = 2;
constexpr std::int32_t kVersionRounding = 4;
constexpr std::int32_t kVersionRecordsFromZero = 6;
constexpr std::int32_t kVersionComputeMethod = 190;

constexpr std::size_t kShortestRecord = 4 + 1 + 4 + 8;
constexpr std::size_t kLongestRecord = 4 + (1 + 255) + 4 + 8 + 4 + 4 + 4 + 8 + 2;
// No document within the limits is longer; bytes after it are never read.
constexpr std::size_t kLongestDocument = 4 + 2 + 3 * 4 + CashFlow::kMaxDocumentCount * (1 + 4 + 8) +
    4 + CashFlow::kMaxDocumentCount * kLongestRecord;

const char* const kCreator = "KvSf";
const char* const kFileType = "PDdc";

std::int16_t ToInt16(std::int32_t value)
{
    return static_cast<std::int16_t>(std::clamp<std::int32_t>(
        value, std::numeric_limits<std::int16_t>::min(), std::numeric_limits<std::int16_t>::max()));
}

// A binary document as read, before anything of it reaches a cash flow.
struct BinaryDocument
{
    std::int32_t version = 0;
    // Entry n of a block is element n - 1; every block has at least 30.
    std::vector<bool> flags;
    std::vector<std::int32_t> integers;
    std::vector<double> reals;
    std::vector<CashFlowEventsRecord> events;

    bool Flag(int n) const { return flags[static_cast<std::size_t>(n - 1)]; }
    std::int32_t Integer(int n) const { return integers[static_cast<std::size_t>(n - 1)]; }
    double Real(int n) const { return reals[static_cast<std::size_t>(n - 1)]; }
};

// A count, the block of at least 30 entries, and count values of `size`
// bytes each. A negative count, one above the limit or one that the bytes
// left cannot hold fails.
template <typename T>
bool ReadBlock(BigEndianReader& in, std::size_t size,
               std::optional<T> (BigEndianReader::*readValue)(), std::vector<T>& block)
{
    const std::optional<std::int32_t> count = in.Int32();
    if (!count || *count < 0 || *count > CashFlow::kMaxDocumentCount ||
        static_cast<std::size_t>(*count) * size > in.left())
        return false;
    block.assign(static_cast<std::size_t>(std::max(kBlockSize, *count)), T {});
    for (std::int32_t i = 0; i < *count; ++i) {
        const std::optional<T> value = (in.*readValue)();
        if (!value)
            return false;
        block[static_cast<std::size_t>(i)] = *value;
    }
    return true;
}

// One event record; nothing for a main type that is neither single nor
// periodic (its fields are consumed all the same).
bool ReadRecord(BigEndianReader& in, std::int32_t version, std::int32_t id,
                std::vector<CashFlowEventsRecord>& events)
{
    CashFlowEventsRecord event;
    event.id = id;
    const auto type = in.Int32();
    auto comment = in.ShortText();
    const auto daynumber = in.Int32();
    const auto amount = in.Float64();
    if (!type || !comment || !daynumber || !amount || !std::isfinite(*amount))
        return false;
    event.type = *type;
    event.comment = std::move(*comment);
    event.daynumber = *daynumber;
    event.amount = *amount;
    event.periods = 1;

    if (MCashFlow::IsPeriodic(event.type)) {
        const auto ppy = in.Int32();
        const auto periods = in.Int32();
        const auto changetype = in.Int32();
        const auto changevalue = in.Float64();
        if (!ppy || !periods || !changetype || !changevalue || !std::isfinite(*changevalue))
            return false;
        std::int32_t changestep = 1;
        if (version >= kVersionChangeStep) {
            const auto stored = in.Int16();
            if (!stored)
                return false;
            changestep = std::max<std::int32_t>(*stored, 1);
        }
        event.ppy = *ppy;
        event.periods = *periods;
        event.changetype = *changetype;
        event.changevalue = *changevalue;
        event.changestep = changestep;
    }
    if (event.maintype() == MCashFlow::kMainTypeSingle || MCashFlow::IsPeriodic(event.type))
        events.push_back(std::move(event));
    return true;
}

std::optional<BinaryDocument> ParseBinaryDocument(std::string_view bytes)
{
    BigEndianReader in(bytes);
    BinaryDocument document;
    const auto version = in.Int32();
    if (!version || !in.Int16())
        return std::nullopt;
    document.version = *version;
    if (!ReadBlock(in, 1, &BigEndianReader::Boolean, document.flags) ||
        !ReadBlock(in, 4, &BigEndianReader::Int32, document.integers) ||
        !ReadBlock(in, 8, &BigEndianReader::Float64, document.reals))
        return std::nullopt;
    if (!std::isfinite(document.Real(kRealRate)) || !std::isfinite(document.Real(kRealVariable)))
        return std::nullopt;

    const auto last = in.Int32();
    if (!last || *last < -1)
        return std::nullopt;
    const std::int32_t first = document.version < kVersionRecordsFromZero ? 1 : 0;
    const std::int64_t records = std::max<std::int64_t>(0, std::int64_t {*last} - first + 1);
    if (records > CashFlow::kMaxDocumentCount ||
        static_cast<std::size_t>(records) * kShortestRecord > in.left())
        return std::nullopt;
    for (std::int32_t i = first; i <= *last; ++i) {
        if (!ReadRecord(in, document.version, i, document.events))
            return std::nullopt;
    }
    return document;
}

// The first kLongestDocument bytes of a file; nothing when it cannot be read
// or is no regular file.
std::optional<std::string> ReadDocumentBytes(const std::filesystem::path& file)
{
    std::string bytes;
    if (RegularFile::ReadStart(file, kLongestDocument, bytes) != RegularFile::Outcome::Read)
        return std::nullopt;
    return bytes;
}

} // namespace

std::int32_t CashFlow::SetDocFile(const DocFile& file)
{
    if (!document)
        document.emplace();
    return document->SetFile(file);
}

CashFlow::DocFile CashFlow::GetDocFile() const
{
    if (!document)
        return std::nullopt;
    return document->GetFile();
}

void CashFlow::SetContextValues()
{
    // This product's context is the only one the cash flow runs in.
    general.variableAutoUpdate = true;
    general.rateValid = true;
    general.variableValid = true;
}

bool CashFlow::WriteBinary()
{
    return WriteBinary(true);
}

bool CashFlow::WriteBinary(bool variableSolved)
{
    // The flags are written as the context sets them: the rate is the one
    // the user typed, valid whatever a solver made of the results. The
    // variable is a result: one the solver could not settle (its reserved
    // answer) is marked not valid, never handed on as a payment.
    SetContextValues();
    general.variableValid = variableSolved;
    errorString_.clear();
    const DocFile file = GetDocFile();
    if (!file)
        return Fail("no document file was given");

    std::vector<bool> flags(kBlockSize, false);
    std::vector<std::int32_t> integers(kBlockSize, 0);
    std::vector<double> reals(kBlockSize, 0.0);
    flags[kFlagAutoUpdate - 1] = general.variableAutoUpdate;
    flags[kFlagRateValid - 1] = general.rateValid;
    flags[kFlagVariableValid - 1] = general.variableValid;
    flags[kFlagUSRule - 1] = general.USRule;
    integers[kIntSortOrder - 1] = general.sortOrder;
    integers[kIntRatePrecision - 1] = general.ratePrecision;
    integers[kIntVariablePrecision - 1] = general.variablePrecision;
    integers[kIntCpy - 1] = general.CPY;
    integers[kIntDaycount - 1] = general.daycount;
    reals[kRealRate - 1] = general.rate;
    reals[kRealVariable - 1] = general.variable;
    integers[kIntRoundingType - 1] = general.roundingType;
    integers[kIntRoundingPct - 1] = general.roundingPct;
    integers[kIntRoundingAmt - 1] = general.roundingAmt;
    integers[kIntComputeMethod - 1] = general.computeMethod;
    integers[kIntYearLength - 1] = general.yearLength;

    BigEndianWriter out;
    out.Int32(kBinaryDocVersion);
    out.Int16(ToInt16(general.theme));
    out.Int32(kBlockSize);
    for (const bool flag : flags)
        out.Boolean(flag);
    out.Int32(kBlockSize);
    for (const std::int32_t integer : integers)
        out.Int32(integer);
    out.Int32(kBlockSize);
    for (const double real : reals)
        out.Float64(real);
    out.Int32(GetEventCount());
    for (const auto& event : items) {
        out.Int32(event->type);
        out.ShortText(event->comment);
        out.Int32(event->daynumber);
        out.Float64(event->amount);
        if (MCashFlow::IsPeriodic(event->type)) {
            out.Int32(event->ppy);
            out.Int32(event->periods);
            out.Int32(event->changetype);
            out.Float64(event->changevalue);
            out.Int16(ToInt16(event->changestep));
        }
    }

    const SafeFileWriter::Result written = SafeFileWriter::Write(*file, out.bytes());
    if (!written)
        return Fail(written.message);
    MacFileCodes::SetMacCreator(*file, kCreator);
    MacFileCodes::SetMacType(*file, kFileType);
    return true;
}

bool CashFlow::ReadBinary()
{
    errorString_.clear();
    const DocFile file = GetDocFile();
    if (!file)
        return Fail("no document file was given");
    return ReadBinaryFrom(*file);
}

bool CashFlow::ReadBinary(const DocFile& file)
{
    if (!DocFileToRead(file) || !ReadBinaryFrom(*file))
        return false;
    SetDocFile(file);
    return true;
}

bool CashFlow::ReadBinaryFrom(const std::filesystem::path& file)
{
    const std::optional<std::string> bytes = ReadDocumentBytes(file);
    if (!bytes)
        return Fail(file.string() + " could not be read");
    const std::optional<BinaryDocument> read = ParseBinaryDocument(*bytes);
    if (!read)
        return Fail(file.string() + " is not a cash-flow document or is damaged");
    const BinaryDocument& d = *read;

    // The rows are built with the settings held before the read, as the
    // settings are taken only after the events.
    if (!ReplaceEvents(d.events, general))
        return false;
    docversion = d.version;
    general.theme = 0;

    general.variableAutoUpdate = d.Flag(kFlagAutoUpdate);
    general.rateValid = d.Flag(kFlagRateValid);
    general.variableValid = d.Flag(kFlagVariableValid);
    general.sortOrder = d.Integer(kIntSortOrder);
    general.ratePrecision = d.Integer(kIntRatePrecision);
    general.variablePrecision = d.Integer(kIntVariablePrecision);
    general.CPY = d.Integer(kIntCpy);
    general.rate = d.Real(kRealRate);
    general.variable = d.Real(kRealVariable);
    if (d.version >= kVersionDaycount) {
        general.daycount = d.Integer(kIntDaycount);
        general.roundingType = d.Integer(kIntRoundingType);
    }
    if (d.version >= kVersionRounding) {
        general.USRule = d.Flag(kFlagUSRule);
        general.roundingPct = d.Integer(kIntRoundingPct);
        general.roundingAmt = d.Integer(kIntRoundingAmt);
    }
    if (d.version >= kVersionComputeMethod) {
        general.computeMethod = d.Integer(kIntComputeMethod);
        general.yearLength = d.Integer(kIntYearLength);
    }
    return true;
}
