#pragma once
// A choice presenter for tests: it records every file dialog and pop-up menu
// instead of showing it, and answers with the files and items it was told
// the user picks (none, as a cancelled dialog, once they are used up).
#include "ui/controls/ChoicePresenter.h"

#include <deque>
#include <vector>

class RecordingChoicePresenter : public ChoicePresenter
{
public:
    struct ShownFileDialog
    {
        FileRequest request;
        bool save = false;
        const QWidget* window = nullptr;
    };
    struct ShownMenu
    {
        QStringList items;
        const QWidget* window = nullptr;
        QPoint at; // global
    };

    // Answers at once, through the dialog's continuation.
    void AskSaveFile(const FileRequest& request, QWidget* window, FileAnswered answered) override;
    std::optional<QString> ChooseFromMenu(const QStringList& items, QWidget* window,
                                          const QPoint& at) override;

    std::deque<std::optional<std::filesystem::path>> files;
    std::deque<std::optional<QString>> menuChoices;

    std::vector<ShownFileDialog> fileDialogs;
    std::vector<ShownMenu> menus;

private:
    std::optional<std::filesystem::path> NextFile();
};
