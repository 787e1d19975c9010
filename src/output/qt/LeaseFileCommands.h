#pragma once
// The lease window's File > Export and File > Save As Pallard commands: the
// save dialog, the writing, and the message when a file cannot be written
// ("Unable to save the file " + its name + ".", in a plain message box, with
// the reason after the name).
#include "lease/model/LeaseModel.h"
#include "output/LeaseReport.h"
#include "output/qt/SaveDialog.h"

#include <QString>

#include <filesystem>
#include <functional>
#include <optional>

class QWidget;

// The name offered for a file made from a lease document (an export, a
// Pallard document, a PDF): its title without the lease document's suffix
// ("Smith.2024" keeps its dot), so that the offered name never is the lease
// document itself.
QString SuggestedName(const QString& title);

// Asks for the export file ("Export results as:", the report's title without
// the lease document's suffix as the name, the types Text, Word and Excel;
// the dialog opens in the folder of the document's file, DialogFolder) and writes the report in the
// form the name's ending selects; a name ending in none of the three gets the extension of the type
// chosen in the dialog, before the user is asked about replacing the file. `mayWrite` refuses files
// that must not be written over (a lease document a window holds). Returns at once; `done` is
// handed true when a file was written, false when cancelled, refused or the write failed.
void ExportDialog(const LeaseReport& report, QWidget* window,
                  const std::optional<std::filesystem::path>& documentFile,
                  std::function<void(bool)> done = {}, WriteGuard mayWrite = nullptr,
                  SaveDialogPresenter& dialogs = DefaultSaveDialogs());

enum class CompanionSaveResult { Cancelled, Saved, Failed };

// Asks for the file ("Save this document as a Pallard document", the
// window's title without the lease document's suffix as the name, in the
// folder of the document's file, DialogFolder) and saves the lease's cash flow there as a Pallard
// document. A file `mayWrite` refuses is not written (Cancelled). Returns at
// once; `done` is handed the result once the user has answered (never when
// the window went first, and `model` must live as long as the window). The
// window refreshes its menus after Cancelled and Saved.
void AskSavePallardBinary(LeaseModel& model, const QString& title, QWidget* window,
                          const std::optional<std::filesystem::path>& documentFile,
                          std::function<void(CompanionSaveResult)> done = {},
                          WriteGuard mayWrite = nullptr,
                          SaveDialogPresenter& dialogs = DefaultSaveDialogs());
