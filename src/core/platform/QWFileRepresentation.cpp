/*
 * Replaces the held path before testing it, so a path not yet on disk is kept too.
 */
#include "core/platform/QWFileRepresentation.h"

std::int32_t QWFileRepresentation::SetFile(const std::optional<std::filesystem::path>& file)
{
    if (!file || file->empty())
        return -1;
    theFile = file;
    std::error_code ec;
    return std::filesystem::exists(*file, ec) ? 0 : 1;
}
