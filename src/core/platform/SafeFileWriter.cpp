#include "core/platform/SafeFileWriter.h"

#include "core/platform/CFileWriter.h"
#include "core/platform/SystemReason.h"

namespace SafeFileWriter {

Result Write(const std::filesystem::path& requested, std::string_view content)
{
    static const char* const kCouldNotOpen = "Could not open file for saving";
    // CFileWriter owns the new-file-then-rename replacement (and refuses a
    // path that names no file); this adds the property-list file's own
    // messages, each with the writer's reason for the failure.
    CFileWriter writer(requested);
    std::ostream* out = writer.OpenForWriting("file");
    if (!out)
        return {false, SystemReason::Appended(kCouldNotOpen, writer.reason()),
                writer.unwritableFolder() ? writer.reason() : std::string(), writer.errorNumber(),
                std::nullopt};
    out->write(content.data(), static_cast<std::streamsize>(content.size()));
    if (!writer.DoneWriting())
        return {false,
                SystemReason::Appended("Could not write " + requested.string(), writer.reason()),
                {},
                writer.errorNumber(),
                std::nullopt};
    return {true, {}, {}, 0, writer.writtenStamp()};
}

} // namespace SafeFileWriter
