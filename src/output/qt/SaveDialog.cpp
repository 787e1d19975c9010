#include "output/qt/SaveDialog.h"

#include "ui/controls/DocumentFolder.h"
#include "ui/controls/ReplaceQuestion.h"
#include "ui/controls/WaitingOnUser.h"

#include <QFileDialog>
#include <QPointer>

#include <algorithm>
#include <utility>

void FileDialogPresenter::Ask(const SaveDialogRequest& request, QWidget* window,
                              SaveDialogAnswered answered)
{
    auto* made =
        new QFileDialog(window, request.prompt, // deletes itself once answered
                        request.folder.isEmpty() ? DocumentFolder::Default() : request.folder);
    QFileDialog& dialog = *made;
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    // The question before replacing a file is asked once the type's suffix
    // is on the name (AskFileToWrite), so that it names the file written.
    dialog.setOption(QFileDialog::DontConfirmOverwrite);
    dialog.setLabelText(QFileDialog::LookIn, request.prompt);
    dialog.setNameFilters(request.filters);
    dialog.selectFile(request.suggestedName);
    // Quit from another window must not close the window under its dialog.
    WaitingOnUser::Open(
        dialog, [made, filters = request.filters, answered = std::move(answered)](int result) {
            if (result != QDialog::Accepted || made->selectedFiles().isEmpty()) {
                answered(std::nullopt);
                return;
            }
            SaveDialogAnswer answer;
            answer.file = std::filesystem::path(made->selectedFiles().constFirst().toStdString());
            answer.filter =
                std::max(0, static_cast<int>(filters.indexOf(made->selectedNameFilter())));
            answered(answer);
        });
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

void AskFileToWrite(SaveDialogPresenter& dialogs, SaveDialogRequest request, QWidget* window,
                    FileCompletion complete, WriteGuard mayWrite, SaveDialogAnswered answered)
{
    const QPointer<QWidget> shownIn(window);
    const bool windowed = window != nullptr;
    dialogs.Ask(request, window,
                [&dialogs, request, shownIn, windowed, complete = std::move(complete),
                 mayWrite = std::move(mayWrite),
                 answered = std::move(answered)](std::optional<SaveDialogAnswer> answer) mutable {
                    if (!answer) {
                        answered(std::nullopt);
                        return;
                    }
                    if (complete)
                        answer->file = complete(*answer);
                    if (mayWrite && !mayWrite(answer->file)) {
                        answered(std::nullopt);
                        return;
                    }
                    const SaveDialogAnswer chosen = *answer;
                    ReplaceQuestion::AskMayReplace(
                        chosen.file, shownIn,
                        [&dialogs, request, shownIn, windowed, chosen,
                         complete = std::move(complete), mayWrite = std::move(mayWrite),
                         answered = std::move(answered)](bool mayReplace) mutable {
                            if (mayReplace) {
                                // Who owns the file is decided now, just
                                // before it is written: while the question
                                // waited, another window may have taken it.
                                if (mayWrite && !mayWrite(chosen.file)) {
                                    answered(std::nullopt);
                                    return;
                                }
                                answered(chosen);
                                return;
                            }
                            // Not replaced: the dialog asks again, at the name
                            // the user gave.
                            if (windowed && !shownIn)
                                return;
                            request.suggestedName =
                                QString::fromStdString(chosen.file.filename().string());
                            request.folder =
                                QString::fromStdString(chosen.file.parent_path().string());
                            AskFileToWrite(dialogs, request, shownIn, std::move(complete),
                                           std::move(mayWrite), std::move(answered));
                        });
                });
}
