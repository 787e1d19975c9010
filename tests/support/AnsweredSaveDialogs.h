#pragma once
// The save dialogs of the companion save and the export, answered as the
// user answers them: each answer is the file the user chose, or only a
// folder for Enter on the suggested name; none, once they are used up, as a
// cancelled dialog. In place for the object's lifetime.
#include "output/qt/SaveDialog.h"

#include <deque>
#include <optional>
#include <vector>

class AnsweredSaveDialogs : public SaveDialogPresenter
{
public:
    AnsweredSaveDialogs() : previous_(SetSaveDialogs(this)) {}
    ~AnsweredSaveDialogs() override { SetSaveDialogs(previous_); }
    AnsweredSaveDialogs(const AnsweredSaveDialogs&) = delete;
    AnsweredSaveDialogs& operator=(const AnsweredSaveDialogs&) = delete;

    void Ask(const SaveDialogRequest& request, QWidget*, SaveDialogAnswered answered) override
    {
        requests.push_back(request);
        if (answers.empty()) {
            answered(std::nullopt);
            return;
        }
        std::optional<SaveDialogAnswer> answer = answers.front();
        answers.pop_front();
        if (answer && !answer->file.has_filename())
            answer->file /= request.suggestedName.toStdString();
        answered(answer);
    }

    std::deque<std::optional<SaveDialogAnswer>> answers;
    std::vector<SaveDialogRequest> requests;

private:
    SaveDialogPresenter* previous_;
};
