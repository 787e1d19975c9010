#include "support/RecordingChoicePresenter.h"

std::optional<std::filesystem::path> RecordingChoicePresenter::NextFile()
{
    if (files.empty())
        return std::nullopt;
    auto answer = files.front();
    files.pop_front();
    return answer;
}

void RecordingChoicePresenter::AskSaveFile(const FileRequest& request, QWidget* window,
                                           FileAnswered answered)
{
    fileDialogs.push_back({request, true, window});
    answered(NextFile());
}

std::optional<QString> RecordingChoicePresenter::ChooseFromMenu(const QStringList& items,
                                                                QWidget* window, const QPoint& at)
{
    menus.push_back({items, window, at});
    if (menuChoices.empty())
        return std::nullopt;
    // The answer is read as a value and a flag: GCC's optimiser takes the copy
    // of an optional QString for one that may be read before it is set.
    const bool chosen = menuChoices.front().has_value();
    const QString item = menuChoices.front().value_or(QString());
    menuChoices.pop_front();
    return chosen ? std::optional<QString>(item) : std::nullopt;
}
