#pragma once
// An alert presenter for tests: it records every alert and message instead
// of showing it, and answers with the buttons it was told to press, at once,
// through the alert's continuation.
#include "ui/controls/AlertPresenter.h"

#include <deque>
#include <functional>
#include <vector>

class RecordingAlertPresenter : public AlertPresenter
{
public:
    struct ShownAlert
    {
        MAlertTexts::AlertText alert;
        const QWidget* window = nullptr;
    };

    void ShowMessage(const std::string& text) override;

    // The buttons the next alerts are answered with, in turn; once they are
    // used up every alert is answered with defaultAnswer.
    std::deque<AlertButton> answers;
    AlertButton defaultAnswer = AlertButton::Action;

    std::vector<ShownAlert> alerts;
    std::vector<std::string> messages;
    // What happens while an alert is up, before it is answered (another
    // program changing a file meanwhile, say); run for every alert.
    std::function<void(const MAlertTexts::AlertText&)> whileShown;

protected:
    void PresentAlert(const MAlertTexts::AlertText& alert, QWidget* window,
                      AlertAnswer answered) override;
    AlertButton PresentApplicationModal(const MAlertTexts::AlertText& alert,
                                        QWidget* window) override;
    // Records the alert and answers the button it is to be answered with.
    AlertButton Answer(const MAlertTexts::AlertText& alert, QWidget* window);
};
