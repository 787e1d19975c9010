#include "output/qt/LeaseFileCommands.h"

#include "core/cashflow/SaveAsInitialDirectory.h"
#include "output/CompanionSave.h"
#include "output/LeaseReportExport.h"
#include "ui/controls/MAlerts.h"

#include <QStandardPaths>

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

} // namespace

bool ExportDialog(const LeaseReport& report, QWidget* window, SaveDialogPresenter& dialogs)
{
    using namespace LeaseReportExport;
    SaveDialogRequest request;
    request.prompt = QStringLiteral("Export results as:");
    request.suggestedName = QString::fromStdString(report.title);
    // The desktop every time: the export does not remember its folder.
    request.folder = QStandardPaths::writableLocation(QStandardPaths::DesktopLocation);
    for (const FileType& type : FileTypes())
        request.filters << Filter(type.name, (std::string("*.") + type.extension).c_str());

    const std::optional<SaveDialogAnswer> answer = dialogs.Ask(request, window);
    if (!answer)
        return false;
    const auto chosen = static_cast<std::size_t>(
        std::clamp(answer->filter, 0, static_cast<int>(FileTypes().size()) - 1));
    const std::filesystem::path file = WithExtension(answer->file, FileTypes()[chosen].format);
    const Format format = FormatOfName(file.filename().string()).value_or(Format::Text);
    if (!Export(file, report, format)) {
        ShowFailure(file);
        return false;
    }
    return true;
}

CompanionSaveResult AskSavePallardBinary(LeaseModel& model, const QString& title, QWidget* window,
                                         SaveDialogPresenter& dialogs)
{
    SaveDialogRequest request;
    request.prompt = QStringLiteral("Save this document as a Pallard document");
    request.suggestedName = title;
    if (MGlobalsAndConstants::gSaveAsInitialDirectory)
        request.folder =
            QString::fromStdString(MGlobalsAndConstants::gSaveAsInitialDirectory->string());
    request.filters << Filter("Pallard Document", "*");

    const std::optional<SaveDialogAnswer> answer = dialogs.Ask(request, window);
    if (!answer)
        return CompanionSaveResult::Cancelled;
    if (!CompanionSave::SavePallardBinary(model, answer->file)) {
        ShowFailure(answer->file);
        return CompanionSaveResult::Failed;
    }
    return CompanionSaveResult::Saved;
}
