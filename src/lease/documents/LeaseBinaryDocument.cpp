#include "lease/documents/LeaseBinaryDocument.h"

#include "core/dates/ActuarialDaycount.h"
#include "core/dates/MDaycount.h"
#include "core/platform/RegularFile.h"
#include "core/plist/PlistText.h"
#include "lease/documents/BigEndianFieldReader.h"
#include "lease/documents/LeaseReadBounds.h"
#include "lease/documents/MacRoman.h"
#include "lease/model/CFLeaseRecord.h"
#include "lease/model/RecordIndex.h"

#include <array>
#include <string>

namespace LeaseBinaryDocument {
namespace {

constexpr std::int32_t kLastSlot = static_cast<std::int32_t>(LeaseSlot::kCount) - 1;
constexpr std::int32_t kLastElement = 12;
constexpr std::int32_t kLastPrintItem = static_cast<std::int32_t>(LeasePrintItem::kCount) - 1;

// A legacy document is a few kilobytes at most; nothing after its last
// group is read.
constexpr std::uintmax_t kMostBytesRead = 64 * 1024;

class Reader
{
public:
    Reader(std::string_view bytes, CFLeaseRecord& lease, std::int32_t version)
        : in_(bytes), lease_(lease), long_(version != 100)
    {}

    // The groups after the header; false when the file is refused.
    bool ReadAll()
    {
        return Slots() && Advance() && Steps(lease_.options.stepup) && Seasonal() &&
            Steps(lease_.options.stepdown) && Residual() && PrintItems() && in_.ok();
    }

    BigEndianFieldReader& in() { return in_; }

private:
    // A count of the last index stored: within -1..last, or the file is
    // refused. A negative count stands for no elements.
    bool Count(std::int32_t last, std::int32_t& count)
    {
        count = in_.ReadInt32();
        return in_.ok() && count <= last;
    }

    bool Slots()
    {
        std::int32_t n = 0;
        if (!Count(kLastSlot, n))
            return false;
        for (std::int32_t i = 0; i <= n; ++i) {
            lease_.valid[At(i)] = in_.ReadBoolean();
            lease_.precision[At(i)] = in_.ReadInt16();
            lease_.value[At(i)] = in_.ReadDouble();
        }
        if (!long_) {
            lease_.value[LeaseSlot::kAdjustDates] = 1; // end of month
            lease_.value[LeaseSlot::kDaycount] = MDaycount::kDaycount30_360;
        }
        lease_.value[LeaseSlot::kComputeMethod] = ComputeMethod::kCompound;
        lease_.valid[LeaseSlot::kUSRule] = false;
        lease_.value[LeaseSlot::kYearLength] = 365;
        return in_.ok();
    }

    bool Advance()
    {
        CFAdvance& a = lease_.options.advance;
        a.paymenttype = in_.ReadInt16();
        a.pctvalid = in_.ReadBoolean();
        a.pctprecision = in_.ReadInt16();
        a.pct = in_.ReadDouble();
        return in_.ok();
    }

    bool Steps(CFStep& step)
    {
        step.steps = in_.ReadInt16();
        std::int32_t n = 0;
        if (!Count(kLastElement, n))
            return false;
        for (std::int32_t i = 0; i <= n; ++i) {
            step.type[At(i)] = in_.ReadInt16();
            step.amtvalid[At(i)] = in_.ReadBoolean();
            step.amtprecision[At(i)] = in_.ReadInt16();
            step.amt[At(i)] = in_.ReadDouble();
            step.pctvalid[At(i)] = in_.ReadBoolean();
            step.pctprecision[At(i)] = in_.ReadInt16();
            step.pct[At(i)] = in_.ReadDouble();
            if (long_) {
                step.substeps[At(i)] = in_.ReadInt16();
            } else {
                step.type[At(i)] = step.type[0];
                step.substeps[At(i)] = 1;
            }
        }
        // A step count beyond the elements stored leaves the steps above n
        // as the record had them (a new window's defaults). The count and
        // each step's payments are kept as read; their users hold the count
        // within the record's 12 rows.
        return in_.ok();
    }

    bool Seasonal()
    {
        CFSeasonal& s = lease_.options.seasonal;
        std::int32_t n = 0;
        if (!Count(kLastElement, n))
            return false;
        for (std::int32_t i = 0; i <= n; ++i) {
            s.month[At(i)] = in_.ReadBoolean();
            s.monthpct[At(i)] = in_.ReadDouble();
            if (!long_)
                continue;
            s.monthpctvalid[At(i)] = in_.ReadBoolean();
            s.monthpctprecision[At(i)] = in_.ReadInt16();
            s.monthamt[At(i)] = in_.ReadDouble();
            s.monthamtvalid[At(i)] = in_.ReadBoolean();
            s.monthamtprecision[At(i)] = in_.ReadInt16();
            s.monthtype[At(i)] = in_.ReadInt16();
        }
        if (!long_) {
            // Version 100 knew one percentage for every month: element 0's.
            const double pct = s.monthpct[0];
            for (std::int32_t m = 1; m <= 12; ++m) {
                s.monthtype[At(m)] = CFStep::kPercentage;
                s.monthpct[At(m)] = pct;
                s.monthpctvalid[At(m)] = true;
                s.monthpctprecision[At(m)] = 0;
                s.monthamt[At(m)] = 0;
                s.monthamtvalid[At(m)] = false;
                s.monthamtprecision[At(m)] = 0;
            }
        }
        return in_.ok();
    }

    bool Residual()
    {
        CFResidual& r = lease_.options.residual;
        r.type = in_.ReadInt16();
        r.amtvalid = in_.ReadBoolean();
        r.amtprecision = in_.ReadInt16();
        r.amt = in_.ReadDouble();
        r.pctvalid = in_.ReadBoolean();
        r.pctprecision = in_.ReadInt16();
        r.pct = in_.ReadDouble();
        r.payments = in_.ReadInt16();
        r.occurs = long_ ? in_.ReadInt16() : CFResidual::kOnNormalEndDate;
        return in_.ok();
    }

    bool PrintItems()
    {
        if (!long_)
            return true; // version 100 holds none; the record keeps its own
        std::int32_t n = 0;
        if (!Count(kLastPrintItem, n))
            return false;
        for (std::int32_t i = 0; i <= n; ++i) {
            lease_.printit[At(i)] = in_.ReadBoolean();
            // Control characters other than the note's line ends are no text
            // a lease document can hold: left out here, as the XML writer
            // would leave them out, the window shows what a save keeps.
            lease_.printingstring[At(i)] =
                PlistText::CleanText(MacRoman::ToUtf8(in_.ReadPString()));
        }
        return in_.ok();
    }

    BigEndianFieldReader in_;
    CFLeaseRecord& lease_;
    // Versions 150 and 190 hold the fields that version 100 lacks.
    bool long_;
};

// Keeps the reason where the caller asked for one; always false.
bool Fail(std::string* errorString, const char* reason)
{
    if (errorString)
        *errorString = reason;
    return false;
}

} // namespace

bool IsSupportedVersion(std::int32_t version)
{
    return version == 100 || version == 150 || version == 190;
}

bool ReadBinaryBytes(std::string_view bytes, CFLeaseRecord& lease, std::int32_t& bindocversion,
                     std::string* errorString)
{
    if (errorString)
        errorString->clear();
    BigEndianFieldReader header(bytes);
    const std::int32_t version = header.ReadInt32();
    if (!header.ok())
        return Fail(errorString, "the file is too short to be a lease document");
    bindocversion = version;
    if (!IsSupportedVersion(version))
        return Fail(errorString, "the file is no lease document of version 100, 150 or 190");

    // Read into a copy, so that the record changes only as a whole.
    CFLeaseRecord read = lease;
    Reader reader(bytes, read, version);
    reader.in().ReadInt32(); // the version, read above
    reader.in().ReadInt16(); // a field nothing uses
    if (!reader.ReadAll())
        return Fail(errorString, "the file ends early or holds more than a lease document does");
    LeaseReadBounds::Apply(read);
    lease = read;
    return true;
}

bool ReadBinary(const std::filesystem::path& file, CFLeaseRecord& lease,
                std::int32_t& bindocversion, std::string* errorString, FileStamp* stamp)
{
    std::string bytes;
    switch (RegularFile::ReadStart(file, kMostBytesRead, bytes, stamp)) {
    case RegularFile::Outcome::Read:
        return ReadBinaryBytes(bytes, lease, bindocversion, errorString);
    case RegularFile::Outcome::Missing:
        return Fail(errorString, "the file does not exist");
    case RegularFile::Outcome::NotRegular:
        return Fail(errorString, "the path is not a regular file");
    default:
        return Fail(errorString, "the file could not be read");
    }
}

} // namespace LeaseBinaryDocument
