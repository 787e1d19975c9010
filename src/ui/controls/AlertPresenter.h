#pragma once
// The seam through which the numbered alerts reach the screen: the
// application shows message boxes, tests record the texts and choose the
// button.
#include "texts/MAlertTexts.h"

#include <string>

class QWidget;

enum class AlertButton { None, Action, Cancel, Alternate };

class AlertPresenter
{
public:
    virtual ~AlertPresenter() = default;

    // Shows the dialog and returns once it is dismissed: modal within
    // window, or application-modal when window is null. Answers the button
    // pressed, None when the dialog went away without one of its buttons.
    // Meanwhile the window holding `window` waits on the user and does not
    // close, whichever code showed the alert: that code carries on with the
    // window once the alert is answered.
    AlertButton ShowAlert(const MAlertTexts::AlertText& alert, QWidget* window);

    // Shows one text in a plain application-modal message box.
    virtual void ShowMessage(const std::string& text) = 0;

    // Shows one text in a plain message box modal within `window` and
    // titled with its document (application-modal without a window); the
    // window waits on the user meanwhile, as under ShowAlert.
    void ShowWindowMessage(const std::string& text, QWidget* window);

protected:
    // Puts the alert on the screen, as ShowAlert describes.
    virtual AlertButton PresentAlert(const MAlertTexts::AlertText& alert, QWidget* window) = 0;
    // Puts a message on the screen, as ShowWindowMessage describes; the box
    // of ShowMessage unless replaced.
    virtual void PresentMessage(const std::string& text, QWidget* window);
};
