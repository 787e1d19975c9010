#include "output/qt/LeaseFileCommands.h"

#include "output/CompanionSave.h"
#include "output/LeaseReportExport.h"
#include "output/qt/DialogFolder.h"
#include "ui/controls/MAlerts.h"

#include <algorithm>
#include <utility>

namespace {

QString Filter(const char* name, const char* pattern)
{
    return QString::fromUtf8(name) + QStringLiteral(" (") + QString::fromUtf8(pattern) +
        QLatin1Char(')');
}

void ShowFailure(const std::filesystem::path& file, const std::string& reason)
{
    MAlerts::Presenter().ShowMessage(LeaseReportExport::FailureMessage(file, reason));
}

// The folder a save dialog of the document opens in, as the request holds
// it: empty for the platform's default.
QString StartFolder(const std::optional<std::filesystem::path>& documentFile)
{
    const std::optional<std::filesystem::path> folder = DialogFolder::ForDocument(documentFile);
    return folder ? QString::fromStdString(folder->string()) : QString();
}

// Writes the report to the file chosen, in the form its name's ending
// selects; says so when it cannot.
bool Write(const LeaseReport& report, const std::filesystem::path& file)
{
    using namespace LeaseReportExport;
    DialogFolder::Remember(file);
    const Format format = FormatOfName(file.filename().string()).value_or(Format::Text);
    const Written written = Export(file, report, format);
    if (!written)
        ShowFailure(file, written.message);
    return written.ok;
}

} // namespace

void ExportDialog(const LeaseReport& report, QWidget* window,
                  const std::optional<std::filesystem::path>& documentFile,
                  std::function<void(bool)> done, WriteGuard mayWrite, SaveDialogPresenter& dialogs)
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
    // The report is the one the command was given: what the window shows
    // meanwhile is not asked again.
    AskFileToWrite(dialogs, request, window, complete, std::move(mayWrite),
                   [report, done = std::move(done)](std::optional<SaveDialogAnswer> answer) {
                       const bool written = answer && Write(report, answer->file);
                       if (done)
                           done(written);
                   });
}

void AskSavePallardBinary(LeaseModel& model, const QString& title, QWidget* window,
                          const std::optional<std::filesystem::path>& documentFile,
                          std::function<void(CompanionSaveResult)> done, WriteGuard mayWrite,
                          SaveDialogPresenter& dialogs)
{
    SaveDialogRequest request;
    request.prompt = QStringLiteral("Save this document as a Pallard document");
    request.suggestedName = SuggestedName(title);
    request.folder = StartFolder(documentFile);
    request.filters << Filter("Pallard Document", "*");

    // The companion type has no suffix: the file is the name as given.
    // The model is the window's, which the dialog does not outlive: an
    // answer only comes while the window is there.
    AskFileToWrite(dialogs, request, window, nullptr, std::move(mayWrite),
                   [&model, done = std::move(done)](std::optional<SaveDialogAnswer> answer) {
                       CompanionSaveResult result = CompanionSaveResult::Cancelled;
                       if (answer) {
                           result = CompanionSaveResult::Saved;
                           const SafeFileWriter::Result written =
                               CompanionSave::SavePallardBinary(model, answer->file);
                           if (!written) {
                               ShowFailure(answer->file, written.message);
                               result = CompanionSaveResult::Failed;
                           }
                       }
                       if (done)
                           done(result);
                   });
}

QString SuggestedName(const QString& title)
{
    static const QString suffix = QStringLiteral(".qwkv");
    if (title.size() > suffix.size() && title.endsWith(suffix, Qt::CaseInsensitive))
        return title.left(title.size() - suffix.size());
    return title;
}
