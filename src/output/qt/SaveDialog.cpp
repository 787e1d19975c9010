#include "output/qt/SaveDialog.h"

#include "ui/controls/DocumentFolder.h"
#include "ui/controls/FileDialogTypes.h"
#include "ui/controls/ReplaceQuestion.h"
#include "ui/controls/TypedFileName.h"
#include "ui/controls/WaitingOnUser.h"

#include <QFileDialog>
#include <QPointer>

#include <algorithm>
#include <memory>
#include <utility>

void FileDialogPresenter::Ask(const SaveDialogRequest& request, QWidget* window,
                              SaveDialogAnswered answered)
{
    auto* made =
        new QFileDialog(window, request.prompt, // deletes itself once answered
                        request.folder.isEmpty() ? DocumentFolder::Default() : request.folder);
    QFileDialog& dialog = *made;
    // The desktop's own dialog would be no widget of ours: it would take
    // keys typed before it could be read, and start where it likes.
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    FileDialogTypes::Install(dialog);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    // The question before replacing a file is asked once the type's suffix
    // is on the name (AskFileToWrite), so that it names the file written.
    dialog.setOption(QFileDialog::DontConfirmOverwrite);
    dialog.setLabelText(QFileDialog::LookIn, request.prompt);
    dialog.setNameFilters(request.filters);
    dialog.selectFile(request.suggestedName);
    TypedFileName::Keep(dialog);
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

namespace {

// One question for a file to write, shared by each of its continuations.
// A continuation may be called again (a dialog asked anew after a file not
// replaced), so none moves anything away from here.
struct FileQuestion
{
    SaveDialogPresenter& dialogs;
    QPointer<QWidget> shownIn;
    bool windowed;
    FileCompletion complete;
    WriteGuard mayWrite;
    SaveDialogAnswered answered;
};

void Ask(const std::shared_ptr<const FileQuestion>& question, const SaveDialogRequest& request)
{
    question->dialogs.Ask(
        request, question->shownIn, [question, request](std::optional<SaveDialogAnswer> answer) {
            const FileQuestion& q = *question;
            if (!answer) {
                q.answered(std::nullopt);
                return;
            }
            if (q.complete)
                answer->file = q.complete(*answer);
            if (q.mayWrite && !q.mayWrite(answer->file)) {
                q.answered(std::nullopt);
                return;
            }
            const SaveDialogAnswer chosen = *answer;
            ReplaceQuestion::AskMayReplace(
                chosen.file, q.shownIn, [question, request, chosen](bool mayReplace) {
                    const FileQuestion& q = *question;
                    if (mayReplace) {
                        // Who owns the file is decided now, just before it
                        // is written: while the question waited, another
                        // window may have taken it.
                        if (q.mayWrite && !q.mayWrite(chosen.file)) {
                            q.answered(std::nullopt);
                            return;
                        }
                        q.answered(chosen);
                        return;
                    }
                    // Not replaced: the dialog asks again, at the name the
                    // user gave.
                    if (q.windowed && !q.shownIn)
                        return;
                    SaveDialogRequest again = request;
                    again.suggestedName = QString::fromStdString(chosen.file.filename().string());
                    again.folder = QString::fromStdString(chosen.file.parent_path().string());
                    Ask(question, again);
                });
        });
}

} // namespace

void AskFileToWrite(SaveDialogPresenter& dialogs, SaveDialogRequest request, QWidget* window,
                    FileCompletion complete, WriteGuard mayWrite, SaveDialogAnswered answered)
{
    Ask(std::make_shared<const FileQuestion>(FileQuestion {dialogs, window, window != nullptr,
                                                           std::move(complete), std::move(mayWrite),
                                                           std::move(answered)}),
        request);
}
