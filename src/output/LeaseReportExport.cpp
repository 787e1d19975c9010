/*
 * Turns a finished LeaseReport into a file of plain text, RTF or tab-separated text. Export picks
 * the writer for a format; each writer asks Contents for the bytes, and Contents builds one styled
 * text with ExportTextSetup before making RTF or line-feed text of it. The bytes go through
 * SafeFileWriter, whose result is handed back to the caller. The file name helpers read the same
 * FileTypes table, so an ending is recognised just when the table lists it.
 */
#include "output/LeaseReportExport.h"

#include "core/dates/MDatesDocument.h"
#include "core/platform/MacFileCodes.h"
#include "core/platform/SystemReason.h"
#include "output/RtfWriter.h"

#include <algorithm>
#include <cctype>

namespace LeaseReportExport {
namespace {

// Strings rather than literals, so that + can join them to a literal, as in "Kestrane" + kCR.
const std::string kCR = "\r";
const std::string kTab = "\t";

constexpr std::int32_t kTitleSize = 13;
constexpr std::int32_t kTextSize = 10;

// The schedule's first seven columns, shown or not: the normal layout's
// hidden "Interest paid" and "Interest due" go out, the balance (or the
// escrow layout's "Principal due") in the eighth never does.
constexpr std::size_t kExportedScheduleColumns = 7;

// Files written for other programs end their lines as Linux text does: every
// carriage return, alone or before a line feed (a note's own line ends
// included), becomes one line feed.
std::string WithLineFeeds(const std::string& text)
{
    // In a pair the carriage return is dropped and its line feed copied on the next turn: "a\r\nb"
    // becomes "a\nb", while "a\r\r\nb" keeps two line ends. The result is never longer than the
    // input, so the reserve suffices.
    std::string out;
    out.reserve(text.size());
    for (std::size_t k = 0; k < text.size(); ++k) {
        if (text[k] != '\r')
            out += text[k];
        else if (k + 1 == text.size() || text[k + 1] != '\n')
            out += '\n';
    }
    return out;
}

std::string JoinExported(const LeaseReport::ScheduleRow& row)
{
    std::string line;
    // The tab goes before each cell but the first, so an empty cell still holds its place and the
    // later ones stay in their columns.
    for (std::size_t k = 0; k < kExportedScheduleColumns; ++k)
        line += (k == 0 ? "" : kTab) + row[k];
    return line;
}

Written WriteWithCodes(const std::filesystem::path& file, const std::string& contents,
                       const char* creator)
{
    Written written = SafeFileWriter::Write(file, contents);
    // The codes are set only once the file has been written, and setting them does not change the
    // result returned.
    if (written) {
        MacFileCodes::SetMacType(file, "TEXT");
        MacFileCodes::SetMacCreator(file, creator);
    }
    return written;
}

} // namespace

const std::array<FileType, 3>& FileTypes()
{
    static const std::array<FileType, 3> kTypes = {{
        {Format::Text, "Text File (.txt)", "txt"},
        {Format::Word, "Word File (.doc)", "doc"},
        {Format::Excel, "Excel File (.xls)", "xls"},
    }};
    return kTypes;
}

std::optional<Format> FormatOfName(const std::string& fileName)
{
    // A shorter name would make the subtraction below wrap round and substr throw.
    if (fileName.size() < 4)
        return std::nullopt;
    // Four characters are a dot and three letters, so a longer extension added to FileTypes would
    // never match here.
    std::string ending = fileName.substr(fileName.size() - 4);
    // The parameter is unsigned because tolower is undefined for negative values, which the bytes
    // of a UTF-8 name can be where char is signed.
    std::transform(ending.begin(), ending.end(), ending.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    for (const FileType& type : FileTypes())
        if (ending == std::string(".") + type.extension)
            return type.format;
    return std::nullopt;
}

std::filesystem::path WithExtension(const std::filesystem::path& file, Format format)
{
    // Any of the three endings is kept, even one of another format: "a.txt" stays "a.txt" for
    // Excel, while "lease.v2" becomes "lease.v2.doc" for Word.
    if (FormatOfName(file.filename().string()))
        return file;
    for (const FileType& type : FileTypes())
        if (type.format == format)
            return file.string() + "." + type.extension;
    return file;
}

StyledText ExportTextSetup(const LeaseReport& r)
{
    StyledText text;
    const auto line = [&text](const std::string& label, const std::string& value) {
        text.Append(label + kTab + value + kCR);
    };

    text.SetBold(true);
    text.SetSize(kTitleSize);
    text.Append("Kestrane" + kCR + r.title);
    text.SetBold(false);
    text.SetSize(kTextSize);
    text.Append(kCR + kCR);

    // The lease data goes out whatever the print items say; only the details, the Info section and
    // the schedule below depend on them.
    line("Nominal annual rate:", r.rate + " %");
    line("Compounding frequency:", r.compounding);
    line("Equipment cost:", r.amount);
    // The carriage return added to the value comes on top of the one line() appends, which leaves
    // a blank line after the group.
    line("Points:", r.points + " %" + kCR);
    line("Date", r.leaseDate);
    line("Payment frequency:", r.paymentFrequency);
    line("First payment date:", r.firstPaymentDate);
    line("Total number of payments:", r.payments + kCR);

    text.SetBold(true);
    text.Append("Results" + kCR);
    text.SetBold(false);
    text.Append(r.dayCountLine + ", " + r.rounding + kCR);
    for (std::size_t k = 0; k < LeaseReport::kResultCount; ++k)
        line(r.resultCaptions[k], r.results[k]);
    text.Append(kCR);

    if (r.Prints(LeaseReport::kDetails)) {
        text.SetBold(true);
        text.Append("Details" + kCR);
        for (const LeaseReport::DetailRow& row : r.details) {
            for (std::size_t c = 0; c < row.size(); ++c) {
                // Bold is set for each cell and stays as the last cell left it, so the sections
                // that follow set it again for themselves.
                text.SetBold(row[c].bold);
                text.Append(row[c].text + (c + 1 == row.size() ? kCR : kTab));
            }
        }
    }

    const bool by = r.Prints(LeaseReport::kPreparedBy);
    const bool forWhom = r.Prints(LeaseReport::kPreparedFor);
    const bool note = r.Prints(LeaseReport::kNote);
    // The heading is written only when at least one of its three entries follows.
    if (by || forWhom || note) {
        text.SetBold(true);
        text.Append(kCR + "Info" + kCR);
        text.SetBold(false);
        if (by)
            line(r.preparedByCaption, r.printBy);
        if (forWhom)
            line(r.preparedForCaption, r.printFor);
        if (note)
            text.Append(r.noteCaption + kCR + r.printNote + kCR);
    }

    if (r.Prints(LeaseReport::kAmortization)) {
        text.SetBold(true);
        text.Append("Amortization schedule" + kCR);
        text.Append(JoinExported(r.scheduleHeadings) + kCR + kCR);
        text.SetBold(false);
        for (const LeaseReport::ScheduleRow& row : r.schedule)
            text.Append(JoinExported(row) + kCR);
    }
    return text;
}

std::string Contents(const LeaseReport& report, Format format)
{
    const StyledText text = ExportTextSetup(report);
    // Text and Excel get the same bytes; they differ in the extension and in the Mac codes
    // ExportExcel sets.
    return format == Format::Word ? RtfWriter::Rtf(text) : WithLineFeeds(text.PlainText());
}

Written ExportText(const std::filesystem::path& file, const LeaseReport& report)
{
    return SafeFileWriter::Write(file, Contents(report, Format::Text));
}

Written ExportWord(const std::filesystem::path& file, const LeaseReport& report)
{
    return WriteWithCodes(file, Contents(report, Format::Word), "MSWD");
}

Written ExportExcel(const std::filesystem::path& file, const LeaseReport& report)
{
    return WriteWithCodes(file, Contents(report, Format::Excel), "XCEL");
}

Written Export(const std::filesystem::path& file, const LeaseReport& report, Format format)
{
    switch (format) {
    case Format::Text:
        return ExportText(file, report);
    case Format::Word:
        return ExportWord(file, report);
    case Format::Excel:
        return ExportExcel(file, report);
    }
    // Reached only by a value outside the three enumerators; it reports a failure without touching
    // a file.
    return {false, "Unknown export format", {}, 0, std::nullopt};
}

std::string FailureMessage(const std::filesystem::path& file, const std::string& reason)
{
    return SystemReason::Appended("Unable to save the file " + file.filename().string(), reason) +
        ".";
}

} // namespace LeaseReportExport
