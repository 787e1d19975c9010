#include "core/platform/SafeFileWriter.h"

#include "core/platform/CFileWriter.h"
#include "core/platform/SystemReason.h"

namespace SafeFileWriter {

Result Write(const std::filesystem::path& requested, std::string_view content)
{
    static const char* const kCouldNotOpen = "Could not open file for saving";
    if (requested.empty() || !requested.has_filename())
        return {false, kCouldNotOpen};

    // CFileWriter owns the new-file-then-rename replacement; this adds the
    // property-list file's own messages, each with the reason the system
    // gave for the failure.
    CFileWriter writer(requested);
    std::ostream* out = writer.OpenForWriting("plist");
    if (!out)
        return {false, SystemReason::Appended(kCouldNotOpen, writer.errorNumber())};
    out->write(content.data(), static_cast<std::streamsize>(content.size()));
    if (!writer.DoneWriting())
        return {false, SystemReason::Appended("Could not write " + requested.string(),
                                              writer.errorNumber())};
    return {true, {}};
}

} // namespace SafeFileWriter
