#pragma once
// The seam through which the numbered alerts reach the screen: the
// application shows message boxes, tests record the texts and choose the
// button.
#include "texts/MAlertTexts.h"

#include <functional>
#include <string>

class QWidget;

enum class AlertButton { None, Action, Cancel, Alternate };

// What is done with an alert's answer, the moment it is given.
using AlertAnswer = std::function<void(AlertButton)>;

class AlertPresenter
{
public:
    virtual ~AlertPresenter() = default;

    // Shows the alert, modal within window (application-modal when window
    // is null), and returns at once: nothing waits in a loop of its own, so
    // a dialog another window opens meanwhile never holds this answer back.
    // `then` is handed the button pressed the moment it is pressed (None
    // when the dialog went away without one of its buttons); an alert whose
    // answer changes nothing needs none. Until then the window holding
    // `window` waits on the user and does not close.
    void ShowAlert(const MAlertTexts::AlertText& alert, QWidget* window, AlertAnswer then = {});

    // The alert of a job that already holds every window (printing, whose
    // dialogs are application-modal): application-modal, titled with the
    // document of `window`, which waits on the user meanwhile, and answered
    // before the job goes on.
    AlertButton AskApplicationModal(const MAlertTexts::AlertText& alert, QWidget* window);

    // Shows one text in a plain application-modal message box and returns
    // at once.
    virtual void ShowMessage(const std::string& text) = 0;

    // Shows one text in a plain message box modal within `window` and
    // titled with its document (application-modal without a window), and
    // returns at once; the window waits on the user until it is dismissed.
    void ShowWindowMessage(const std::string& text, QWidget* window);

protected:
    // Puts the alert on the screen, as ShowAlert describes, and hands its
    // answer to `answered` once given.
    virtual void PresentAlert(const MAlertTexts::AlertText& alert, QWidget* window,
                              AlertAnswer answered) = 0;
    // Runs the alert of AskApplicationModal to its answer.
    virtual AlertButton PresentApplicationModal(const MAlertTexts::AlertText& alert,
                                                QWidget* window) = 0;
    // Puts a message on the screen, as ShowWindowMessage describes, and
    // runs `dismissed` once it is gone; the box of ShowMessage unless
    // replaced.
    virtual void PresentMessage(const std::string& text, QWidget* window,
                                std::function<void()> dismissed);
};
