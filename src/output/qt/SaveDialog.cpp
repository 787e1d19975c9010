#include "output/qt/SaveDialog.h"

#include "ui/controls/DocumentFolder.h"

#include <QFileDialog>

#include <algorithm>

std::optional<SaveDialogAnswer> FileDialogPresenter::Ask(const SaveDialogRequest& request,
                                                         QWidget* window)
{
    QFileDialog dialog(window, request.prompt,
                       request.folder.isEmpty() ? DocumentFolder::Default() : request.folder);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setLabelText(QFileDialog::LookIn, request.prompt);
    dialog.setNameFilters(request.filters);
    dialog.selectFile(request.suggestedName);
    dialog.setWindowModality(window ? Qt::WindowModal : Qt::ApplicationModal);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return std::nullopt;
    SaveDialogAnswer answer;
    answer.file = std::filesystem::path(dialog.selectedFiles().constFirst().toStdString());
    answer.filter =
        std::max(0, static_cast<int>(request.filters.indexOf(dialog.selectedNameFilter())));
    return answer;
}

SaveDialogPresenter& DefaultSaveDialogs()
{
    static FileDialogPresenter presenter;
    return presenter;
}
