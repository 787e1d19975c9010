#pragma once
// The save dialogs of the report export and the companion save, behind a
// seam tests answer: the application shows a file dialog as a sheet on the
// lease window.
#include <QString>
#include <QStringList>

#include <filesystem>
#include <functional>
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

// The file chosen, or none when the user cancelled.
using SaveDialogAnswered = std::function<void(std::optional<SaveDialogAnswer>)>;

class SaveDialogPresenter
{
public:
    virtual ~SaveDialogPresenter() = default;
    // Shows the dialog and returns at once; `answered` is handed the answer
    // the moment it is given, and never when the window went first.
    virtual void Ask(const SaveDialogRequest& request, QWidget* window,
                     SaveDialogAnswered answered) = 0;
};

// The platform's file dialog, opened modal to the window.
class FileDialogPresenter : public SaveDialogPresenter
{
public:
    void Ask(const SaveDialogRequest& request, QWidget* window,
             SaveDialogAnswered answered) override;
};

// The dialogs the commands use when given none: the platform's, unless a
// test put others in place with SetSaveDialogs.
SaveDialogPresenter& DefaultSaveDialogs();
// Puts `dialogs` in place of the platform's (null restores them) and answers
// the ones replaced (null for the platform's).
SaveDialogPresenter* SetSaveDialogs(SaveDialogPresenter* dialogs);

// Turns the dialog's answer into the file that will be written (a suffix
// added to the name).
using FileCompletion = std::function<std::filesystem::path(const SaveDialogAnswer&)>;
// Whether a file may be written at all; when not, it has told the user why.
using WriteGuard = std::function<bool(const std::filesystem::path&)>;

// Shows the save dialog until the user cancels or chooses a file that may be
// written: the answer's file is completed first, then `mayWrite` may refuse
// it (the question ends there), and a file that exists is written only when
// the user agrees to replace it; otherwise, and after the user is told that
// what stands there is no file (a folder, a named pipe, a socket, a device),
// the dialog asks again with that name. `mayWrite` is asked once more after that answer, just before the
// file is written, since what it judges may have changed meanwhile. Returns at once; `answered` is handed the completed file, or none
// when nothing is to be written, once the user has said.
void AskFileToWrite(SaveDialogPresenter& dialogs, SaveDialogRequest request, QWidget* window,
                    FileCompletion complete, WriteGuard mayWrite, SaveDialogAnswered answered);
