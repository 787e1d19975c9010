#pragma once
// The save dialogs of the report export and the companion save, behind a
// seam tests answer: the application shows a file dialog as a sheet on the
// lease window.
#include <QString>
#include <QStringList>

#include <filesystem>
#include <optional>

class QWidget;

struct SaveDialogRequest
{
    QString prompt;
    QString suggestedName;
    // The folder the dialog opens in; empty for the platform's default.
    QString folder;
    // File-type filters, as "Name (*.ext)".
    QStringList filters;
};

struct SaveDialogAnswer
{
    std::filesystem::path file;
    // The index of the file type chosen among the request's filters.
    int filter = 0;
};

class SaveDialogPresenter
{
public:
    virtual ~SaveDialogPresenter() = default;
    // The file chosen, or none when the user cancelled.
    virtual std::optional<SaveDialogAnswer> Ask(const SaveDialogRequest& request,
                                                QWidget* window) = 0;
};

// The platform's file dialog, modal to the window.
class FileDialogPresenter : public SaveDialogPresenter
{
public:
    std::optional<SaveDialogAnswer> Ask(const SaveDialogRequest& request, QWidget* window) override;
};

SaveDialogPresenter& DefaultSaveDialogs();
