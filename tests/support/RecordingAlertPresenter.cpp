/*
 * Both ways of presenting an alert share Answer, which picks the button; one passes it to a
 * continuation, the other returns it.
 */
#include "support/RecordingAlertPresenter.h"

AlertButton RecordingAlertPresenter::Answer(const MAlertTexts::AlertText& alert, QWidget* window)
{
    alerts.push_back(ShownAlert {alert, window});
    // Runs after the alert is recorded but before a button is picked, so the hook can still change
    // answers.
    if (whileShown)
        whileShown(alert);
    if (answers.empty())
        return defaultAnswer;
    const AlertButton answer = answers.front();
    answers.pop_front();
    return answer;
}

void RecordingAlertPresenter::PresentAlert(const MAlertTexts::AlertText& alert, QWidget* window,
                                           AlertAnswer answered)
{
    // The continuation has run by the time this returns.
    answered(Answer(alert, window));
}

AlertButton RecordingAlertPresenter::PresentApplicationModal(const MAlertTexts::AlertText& alert,
                                                             QWidget* window)
{
    return Answer(alert, window);
}

void RecordingAlertPresenter::ShowMessage(const std::string& text)
{
    messages.push_back(text);
}
