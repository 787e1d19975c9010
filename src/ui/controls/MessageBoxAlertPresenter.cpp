#include "ui/controls/MessageBoxAlertPresenter.h"

#include "ui/controls/ScreenText.h"

#include <QAbstractButton>
#include <QMessageBox>
#include <QPushButton>

namespace {

using ScreenText::Shown;

} // namespace

std::unique_ptr<QMessageBox>
MessageBoxAlertPresenter::BuildDialog(const MAlertTexts::AlertText& alert, QWidget* window)
{
    auto dialog = std::make_unique<QMessageBox>(window);
    dialog->setIcon(QMessageBox::Warning);
    dialog->setTextFormat(Qt::PlainText);
    dialog->setText(Shown(alert.message));
    dialog->setInformativeText(Shown(alert.explanation));
    dialog->setWindowModality(window != nullptr ? Qt::WindowModal : Qt::ApplicationModal);

    QPushButton* action = alert.actionCaption
        ? dialog->addButton(Shown(*alert.actionCaption), QMessageBox::AcceptRole)
        : dialog->addButton(QMessageBox::Ok);
    if (alert.cancelCaption) {
        QPushButton* cancel =
            dialog->addButton(Shown(*alert.cancelCaption), QMessageBox::RejectRole);
        dialog->setEscapeButton(cancel);
    }
    if (alert.alternateCaption)
        dialog->addButton(Shown(*alert.alternateCaption), QMessageBox::ActionRole);
    dialog->setDefaultButton(action);
    return dialog;
}

std::unique_ptr<QMessageBox> MessageBoxAlertPresenter::BuildMessageBox(const std::string& text)
{
    auto box = std::make_unique<QMessageBox>();
    box->setIcon(QMessageBox::NoIcon);
    box->setTextFormat(Qt::PlainText);
    box->setText(Shown(text));
    box->setStandardButtons(QMessageBox::Ok);
    box->setWindowModality(Qt::ApplicationModal);
    return box;
}

AlertButton MessageBoxAlertPresenter::ButtonOf(const QMessageBox& dialog, QAbstractButton* button)
{
    if (button == nullptr)
        return AlertButton::None;
    switch (dialog.buttonRole(button)) {
    case QMessageBox::AcceptRole:
        return AlertButton::Action;
    case QMessageBox::RejectRole:
        return AlertButton::Cancel;
    case QMessageBox::ActionRole:
        return AlertButton::Alternate;
    default:
        return AlertButton::None;
    }
}

AlertButton MessageBoxAlertPresenter::PresentAlert(const MAlertTexts::AlertText& alert,
                                                   QWidget* window)
{
    const auto dialog = BuildDialog(alert, window);
    dialog->exec();
    return ButtonOf(*dialog, dialog->clickedButton());
}

void MessageBoxAlertPresenter::ShowMessage(const std::string& text)
{
    BuildMessageBox(text)->exec();
}
