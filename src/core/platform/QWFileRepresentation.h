#pragma once
// The holder of a document's file, kept by a lease window and by a cash flow
// for the file their document was read from or is saved to.
#include <cstdint>
#include <filesystem>
#include <optional>

class QWFileRepresentation
{
public:
    QWFileRepresentation() = default;

    const std::optional<std::filesystem::path>& GetFile() const { return theFile; }

    // -1 for no file (the held file stays); otherwise holds the file and
    // answers 0 when it exists and 1 when it does not exist yet.
    std::int32_t SetFile(const std::optional<std::filesystem::path>& file);

protected:
    std::optional<std::filesystem::path> theFile;
};
