#include "ui/controls/MessageBoxAlertPresenter.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>

#include <gtest/gtest.h>

using MAlertTexts::AlertText;

namespace {

const AlertText kPrint1 {"Caution",
                         "The text will not fit on the page!\rDo you want to print anyway?\r", "OK",
                         "Cancel", "Page Setup..."};

QAbstractButton* ButtonWithText(QMessageBox& box, const QString& text)
{
    for (QAbstractButton* button : box.buttons()) {
        if (button->text() == text)
            return button;
    }
    return nullptr;
}

// Presses the button with that caption in the modal box once it is shown.
void PressWhenShown(const QString& caption)
{
    QTimer::singleShot(0, [caption] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        QAbstractButton* button = ButtonWithText(*box, caption);
        ASSERT_NE(button, nullptr) << caption.toStdString();
        button->click();
    });
}

} // namespace

TEST(MessageBoxAlertPresenter, BuildsAWindowModalWarningWithLineBreaks)
{
    QWidget window;
    const auto box = MessageBoxAlertPresenter::BuildDialog(kPrint1, &window);
    EXPECT_EQ(box->icon(), QMessageBox::Warning);
    EXPECT_EQ(box->windowModality(), Qt::WindowModal);
    EXPECT_EQ(box->parentWidget(), &window);
    EXPECT_EQ(box->text(), "Caution");
    EXPECT_EQ(box->informativeText(),
              "The text will not fit on the page!\nDo you want to print anyway?\n");
    EXPECT_EQ(box->textFormat(), Qt::PlainText);

    ASSERT_EQ(box->buttons().size(), 3);
    QAbstractButton* ok = ButtonWithText(*box, "OK");
    QAbstractButton* cancel = ButtonWithText(*box, "Cancel");
    QAbstractButton* setup = ButtonWithText(*box, "Page Setup...");
    ASSERT_TRUE(ok && cancel && setup);
    EXPECT_EQ(MessageBoxAlertPresenter::ButtonOf(*box, ok), AlertButton::Action);
    EXPECT_EQ(MessageBoxAlertPresenter::ButtonOf(*box, cancel), AlertButton::Cancel);
    EXPECT_EQ(MessageBoxAlertPresenter::ButtonOf(*box, setup), AlertButton::Alternate);
    EXPECT_EQ(MessageBoxAlertPresenter::ButtonOf(*box, nullptr), AlertButton::None);
    EXPECT_EQ(box->defaultButton(), ok);
    EXPECT_EQ(box->escapeButton(), cancel);
}

TEST(MessageBoxAlertPresenter, ApplicationModalWithThePlatformCaption)
{
    const AlertText alert {"Error", "Error Number: 5", std::nullopt, std::nullopt, std::nullopt};
    const auto box = MessageBoxAlertPresenter::BuildDialog(alert, nullptr);
    EXPECT_EQ(box->windowModality(), Qt::ApplicationModal);
    ASSERT_EQ(box->buttons().size(), 1);
    EXPECT_EQ(box->standardButton(box->buttons().front()), QMessageBox::Ok);
    EXPECT_EQ(MessageBoxAlertPresenter::ButtonOf(*box, box->buttons().front()),
              AlertButton::Action);
}

TEST(MessageBoxAlertPresenter, ShowAlertAnswersThePressedButton)
{
    QWidget window;
    window.show();
    MessageBoxAlertPresenter presenter;
    const std::pair<QString, AlertButton> presses[] = {
        {"OK", AlertButton::Action},
        {"Cancel", AlertButton::Cancel},
        {"Page Setup...", AlertButton::Alternate},
    };
    for (const auto& [caption, expected] : presses) {
        PressWhenShown(caption);
        EXPECT_EQ(presenter.ShowAlert(kPrint1, &window), expected) << caption.toStdString();
    }
}

TEST(MessageBoxAlertPresenter, MessageBoxShowsThePlainText)
{
    const auto box = MessageBoxAlertPresenter::BuildMessageBox("Lease alert 9 was not handled");
    EXPECT_EQ(box->text(), "Lease alert 9 was not handled");
    EXPECT_EQ(box->icon(), QMessageBox::NoIcon);
    EXPECT_EQ(box->windowModality(), Qt::ApplicationModal);

    MessageBoxAlertPresenter presenter;
    PressWhenShown("OK");
    presenter.ShowMessage("File alert 3 was not handled"); // returns once dismissed
}
