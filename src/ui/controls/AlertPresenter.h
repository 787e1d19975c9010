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
    virtual AlertButton ShowAlert(const MAlertTexts::AlertText& alert, QWidget* window) = 0;

    // Shows one text in a plain application-modal message box.
    virtual void ShowMessage(const std::string& text) = 0;
};
