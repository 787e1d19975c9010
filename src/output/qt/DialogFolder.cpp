/*
 * Finds a starting folder by trying candidates in turn: the document's own folder while it still
 * exists, then the shared gSaveAsInitialDirectory, which Remember sets, and for Open alone the
 * home folder at last.
 */
#include "output/qt/DialogFolder.h"

#include "core/cashflow/SaveAsInitialDirectory.h"

#include <QDir>
#include <QFile>

#include <system_error>

namespace DialogFolder {
namespace {

namespace fs = std::filesystem;

// The folder of a document's file, when it is still there.
std::optional<fs::path> FolderOf(const std::optional<fs::path>& file)
{
    if (!file || file->empty())
        return std::nullopt;
    const fs::path folder = file->parent_path();
    std::error_code ec;
    // With the error code passed in, a folder that cannot be examined counts as absent instead of
    // throwing.
    if (folder.empty() || !fs::is_directory(folder, ec))
        return std::nullopt;
    return folder;
}

} // namespace

std::optional<fs::path> ForDocument(const std::optional<fs::path>& documentFile)
{
    if (std::optional<fs::path> own = FolderOf(documentFile))
        return own;
    return MGlobalsAndConstants::gSaveAsInitialDirectory;
}

fs::path ForOpen(const std::optional<fs::path>& frontDocumentFile)
{
    if (std::optional<fs::path> folder = ForDocument(frontDocumentFile))
        return *folder;
    return fs::path(QFile::encodeName(QDir::homePath()).toStdString());
}

void Remember(const fs::path& chosenFile)
{
    // A bare file name has an empty parent path and leaves the remembered folder as it was.
    if (!chosenFile.parent_path().empty())
        MGlobalsAndConstants::gSaveAsInitialDirectory = chosenFile.parent_path();
}

} // namespace DialogFolder
