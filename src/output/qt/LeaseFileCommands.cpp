#include "output/qt/LeaseFileCommands.h"

#include "output/CompanionSave.h"
#include "output/LeaseReportExport.h"
#include "output/qt/DialogFolder.h"
#include "ui/controls/MAlerts.h"

#include <algorithm>

namespace {

QString Filter(const char* name, const char* pattern)
{
    return QString::fromUtf8(name) + QStringLiteral(" (") + QString::fromUtf8(pattern) +
        QLatin1Char(')');
}

void ShowFailure(const std::filesystem::path& file)
{
    MAlerts::Presenter().ShowMessage(LeaseReportExport::FailureMessage(file));
}

// The name offered for a file made from a lease document: its title without
// the lease document's suffix, so that the offered name never is the lease
// document itself.
QString SuggestedName(const QString& title)
{
    static const QString suffix = QStringLiteral(".qwkv");
    if (title.size() > suffix.size() && title.endsWith(suffix, Qt::CaseInsensitive))
        return title.left(title.size() - suffix.size());
    return title;
}

// The folder a save dialog of the document opens in, as the request holds
// it: empty for the platform's default.
QString StartFolder(const std::optional<std::filesystem::path>& documentFile)
{
    const std::optional<std::filesystem::path> folder = DialogFolder::ForDocument(documentFile);
    return folder ? QString::fromStdString(folder->string()) : QString();
}

} // namespace

bool ExportDialog(const LeaseReport& report, QWidget* window,
                  const std::optional<std::filesystem::path>& documentFile,
                  const WriteGuard& mayWrite, SaveDialogPresenter& dialogs)
{
    using namespace LeaseReportExport;
    SaveDialogRequest request;
    request.prompt = QStringLiteral("Export results as:");
    request.suggestedName = SuggestedName(QString::fromStdString(report.title));
    request.folder = StartFolder(documentFile);
    for (const FileType& type : FileTypes())
        request.filters << Filter(type.name, (std::string("*.") + type.extension).c_str());

    const auto complete = [](const SaveDialogAnswer& answer) {
        const auto chosen = static_cast<std::size_t>(
            std::clamp(answer.filter, 0, static_cast<int>(FileTypes().size()) - 1));
        return WithExtension(answer.file, FileTypes()[chosen].format);
    };
    const std::optional<SaveDialogAnswer> answer =
        AskFileToWrite(dialogs, request, window, complete, mayWrite);
    if (!answer)
        return false;
    const std::filesystem::path& file = answer->file;
    DialogFolder::Remember(file);
    const Format format = FormatOfName(file.filename().string()).value_or(Format::Text);
    if (!Export(file, report, format)) {
        ShowFailure(file);
        return false;
    }
    return true;
}

CompanionSaveResult AskSavePallardBinary(LeaseModel& model, const QString& title, QWidget* window,
                                         const std::optional<std::filesystem::path>& documentFile,
                                         const WriteGuard& mayWrite, SaveDialogPresenter& dialogs)
{
    SaveDialogRequest request;
    request.prompt = QStringLiteral("Save this document as a Pallard document");
    request.suggestedName = SuggestedName(title);
    request.folder = StartFolder(documentFile);
    request.filters << Filter("Pallard Document", "*");

    // The companion type has no suffix: the file is the name as given.
    const std::optional<SaveDialogAnswer> answer =
        AskFileToWrite(dialogs, request, window, nullptr, mayWrite);
    if (!answer)
        return CompanionSaveResult::Cancelled;
    if (!CompanionSave::SavePallardBinary(model, answer->file)) {
        ShowFailure(answer->file);
        return CompanionSaveResult::Failed;
    }
    return CompanionSaveResult::Saved;
}
