#pragma once
// The lease report exported to a file: plain text (".txt"), RTF for word
// processors (".doc") and tab-separated text for spreadsheets (".xls"), all
// three made from one styled text built line by line from what the lease
// window shows. Fields are separated by a TAB and lines end in a carriage
// return, as the window's text area holds them; the text and tab-separated
// files end every line with a line feed instead, as Linux text files do.
// Texts are UTF-8 as the window holds them. Every file is written through
// the safe file writer: a failed write leaves an old file whole and no new
// one.
#include "core/platform/SafeFileWriter.h"
#include "output/LeaseReport.h"
#include "output/StyledText.h"

#include <array>
#include <filesystem>
#include <optional>
#include <string>

namespace LeaseReportExport {

enum class Format { Text, Word, Excel };

// A file type of the export dialog, in the dialog's order.
struct FileType
{
    Format format;
    const char* name;      // as the dialog shows it
    const char* extension; // without the dot
};
const std::array<FileType, 3>& FileTypes();

// The format a file name's ending chooses (".txt", ".doc" or ".xls", in any
// letter case), or none.
std::optional<Format> FormatOfName(const std::string& fileName);
// The file, with the format's extension added when its name ends in none of
// the three.
std::filesystem::path WithExtension(const std::filesystem::path& file, Format format);

// The styled text of the report, lines ended by carriage returns.
StyledText ExportTextSetup(const LeaseReport& report);
// The bytes the format writes for the report.
std::string Contents(const LeaseReport& report, Format format);

// Each writes the report to the file in its form; fails when the file could
// not be written whole, its message saying why.
using Written = SafeFileWriter::Result;
Written ExportText(const std::filesystem::path& file, const LeaseReport& report);
Written ExportWord(const std::filesystem::path& file, const LeaseReport& report);
Written ExportExcel(const std::filesystem::path& file, const LeaseReport& report);
Written Export(const std::filesystem::path& file, const LeaseReport& report, Format format);

// "Unable to save the file " + the file's name + "." of a failed export or
// companion save, with the reason after the name and a colon ("Unable to
// save the file p.pal: Could not write /home/u/p.pal: No space left on
// device.").
std::string FailureMessage(const std::filesystem::path& file, const std::string& reason);

} // namespace LeaseReportExport
