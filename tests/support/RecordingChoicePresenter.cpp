#include "support/RecordingChoicePresenter.h"

std::optional<std::filesystem::path> RecordingChoicePresenter::NextFile()
{
    if (files.empty())
        return std::nullopt;
    auto answer = files.front();
    files.pop_front();
    return answer;
}

std::optional<std::filesystem::path>
RecordingChoicePresenter::AskSaveFile(const FileRequest& request, QWidget* window)
{
    fileDialogs.push_back({request, true, window});
    return NextFile();
}

std::optional<std::filesystem::path>
RecordingChoicePresenter::AskOpenFile(const FileRequest& request, QWidget* window)
{
    fileDialogs.push_back({request, false, window});
    return NextFile();
}

std::optional<QString> RecordingChoicePresenter::ChooseFromMenu(const QStringList& items,
                                                                QWidget* window)
{
    menus.push_back({items, window});
    if (menuChoices.empty())
        return std::nullopt;
    auto answer = menuChoices.front();
    menuChoices.pop_front();
    return answer;
}
