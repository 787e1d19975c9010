/*
 * Answers requests for a save path or a menu choice through whichever presenter is installed.
 * Presenter() hands out the installed one, or else a shared platform presenter. For a file, that
 * one builds a dialog, opens it and reports through the caller's callback; for a menu, it waits
 * until the menu closes and returns the choice. In both cases an empty optional means the user
 * chose nothing.
 */
#include "ui/controls/PlatformChoicePresenter.h"

#include "ui/controls/DocumentFolder.h"
#include "ui/controls/FileDialogTypes.h"
#include "ui/controls/TypedFileName.h"
#include "ui/controls/WaitingOnUser.h"

#include <QAction>
#include <QFileDialog>
#include <QMenu>

#include <utility>

namespace {

// Null selects the platform presenter. The pointer is not owned, so an installed presenter must
// stay alive until it is replaced.
ChoicePresenter* gPresenter = nullptr;

} // namespace

namespace Choices {

ChoicePresenter& Presenter()
{
    static PlatformChoicePresenter platform;
    return gPresenter != nullptr ? *gPresenter : platform;
}

ChoicePresenter* SetPresenter(ChoicePresenter* presenter)
{
    ChoicePresenter* previous = gPresenter;
    gPresenter = presenter;
    // The caller can hand this back to SetPresenter later to undo a temporary replacement.
    return previous;
}

} // namespace Choices

std::unique_ptr<QFileDialog> PlatformChoicePresenter::BuildFileDialog(const FileRequest& request,
                                                                      QWidget* window)
{
    auto dialog = std::make_unique<QFileDialog>(window, request.prompt);
    dialog->setOption(QFileDialog::DontUseNativeDialog);
    FileDialogTypes::Install(*dialog);
    // Without a window there is no single one to block, so the dialog blocks the whole
    // application.
    dialog->setWindowModality(window != nullptr ? Qt::WindowModal : Qt::ApplicationModal);
    dialog->setAcceptMode(QFileDialog::AcceptSave);
    dialog->setFileMode(QFileDialog::AnyFile);
    dialog->setDirectory(request.folder ? QString::fromStdString(request.folder->string())
                                        : DocumentFolder::Default());
    if (!request.filters.isEmpty())
        dialog->setNameFilters(request.filters);
    if (!request.suggestedName.isEmpty())
        dialog->selectFile(request.suggestedName);
    TypedFileName::Keep(*dialog);
    if (!request.defaultSuffix.isEmpty())
        dialog->setDefaultSuffix(request.defaultSuffix);
    // The caller asks before replacing, once the name has its suffix: the
    // dialog would ask about the name as typed, not the file then written.
    dialog->setOption(QFileDialog::DontConfirmOverwrite);
    return dialog;
}

void PlatformChoicePresenter::AskSaveFile(const FileRequest& request, QWidget* window,
                                          FileAnswered answered)
{
    QFileDialog* dialog = BuildFileDialog(request, window).release(); // deletes itself
    WaitingOnUser::Open(*dialog, [dialog, answered = std::move(answered)](int result) {
        // An accepted dialog with no file counts as cancelled, which also keeps constFirst() off
        // an empty list.
        if (result != QDialog::Accepted || dialog->selectedFiles().isEmpty())
            answered(std::nullopt);
        else
            answered(std::filesystem::path(dialog->selectedFiles().constFirst().toStdString()));
    });
}

std::optional<QString> PlatformChoicePresenter::ChooseFromMenu(const QStringList& items,
                                                               QWidget* window, const QPoint& at)
{
    QMenu menu(window);
    for (const QString& item : items) {
        // A separator cannot be chosen, so "-" is never returned.
        if (item == QLatin1String("-"))
            menu.addSeparator();
        else
            menu.addAction(item);
    }
    const QAction* chosen = menu.exec(at);
    if (chosen == nullptr)
        return std::nullopt;
    return chosen->text();
}
