#include "output/qt/SaveDialog.h"

#include "ui/controls/DocumentFolder.h"
#include "ui/controls/ReplaceQuestion.h"
#include "ui/controls/WaitingOnUser.h"

#include <QFileDialog>

#include <algorithm>
#include <utility>

std::optional<SaveDialogAnswer> FileDialogPresenter::Ask(const SaveDialogRequest& request,
                                                         QWidget* window)
{
    QFileDialog dialog(window, request.prompt,
                       request.folder.isEmpty() ? DocumentFolder::Default() : request.folder);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    // The question before replacing a file is asked once the type's suffix
    // is on the name (AskFileToWrite), so that it names the file written.
    dialog.setOption(QFileDialog::DontConfirmOverwrite);
    dialog.setLabelText(QFileDialog::LookIn, request.prompt);
    dialog.setNameFilters(request.filters);
    dialog.selectFile(request.suggestedName);
    dialog.setWindowModality(window ? Qt::WindowModal : Qt::ApplicationModal);
    // Quit from another window must not close the window under its dialog.
    if (WaitingOnUser::Exec(dialog) != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return std::nullopt;
    SaveDialogAnswer answer;
    answer.file = std::filesystem::path(dialog.selectedFiles().constFirst().toStdString());
    answer.filter =
        std::max(0, static_cast<int>(request.filters.indexOf(dialog.selectedNameFilter())));
    return answer;
}

namespace {

SaveDialogPresenter*& Replacement()
{
    static SaveDialogPresenter* dialogs = nullptr;
    return dialogs;
}

} // namespace

SaveDialogPresenter& DefaultSaveDialogs()
{
    static FileDialogPresenter presenter;
    SaveDialogPresenter* replaced = Replacement();
    return replaced != nullptr ? *replaced : presenter;
}

SaveDialogPresenter* SetSaveDialogs(SaveDialogPresenter* dialogs)
{
    return std::exchange(Replacement(), dialogs);
}

std::optional<SaveDialogAnswer> AskFileToWrite(SaveDialogPresenter& dialogs,
                                               SaveDialogRequest request, QWidget* window,
                                               const FileCompletion& complete,
                                               const WriteGuard& mayWrite)
{
    for (;;) {
        std::optional<SaveDialogAnswer> answer = dialogs.Ask(request, window);
        if (!answer)
            return std::nullopt;
        if (complete)
            answer->file = complete(*answer);
        if (mayWrite && !mayWrite(answer->file))
            return std::nullopt;
        if (ReplaceQuestion::MayReplace(answer->file, window))
            return answer;
        // Not replaced: the dialog asks again, at the name the user gave.
        request.suggestedName = QString::fromStdString(answer->file.filename().string());
        request.folder = QString::fromStdString(answer->file.parent_path().string());
    }
}
