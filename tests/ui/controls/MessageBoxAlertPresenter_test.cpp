#include "ui/controls/MessageBoxAlertPresenter.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

using MAlertTexts::AlertText;

namespace {

const AlertText kPrint1 {"Caution",
                         "The text will not fit on the page!\rDo you want to print anyway?\r", "OK",
                         "Cancel", "Page Setup..."};

// The caption a button shows, without the mark of its underlined letter.
QString Caption(const QAbstractButton& button)
{
    QString caption = button.text();
    const qsizetype mark = caption.indexOf(QLatin1Char('&'));
    if (mark >= 0)
        caption.remove(mark, 1);
    return caption;
}

QAbstractButton* ButtonWithText(QMessageBox& box, const QString& text)
{
    for (QAbstractButton* button : box.buttons()) {
        if (Caption(*button) == text)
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

// Quit asks about one changed document after another: each prompt names its
// document in its title, and each button answers to Alt with its letter.
TEST(MessageBoxAlertPresenter, WithinAWindowTheTitleNamesTheDocumentAndTheButtonsTheirLetters)
{
    const AlertText prompt {"Save changes before quitting",
                            "Do you want to save the changes you made to this document?\rIf you "
                            "don't save, your changes will be lost.",
                            "Save", "Cancel", "Don't Save"};
    QWidget window;
    window.setWindowTitle("Car lease.qwkv[*]");
    window.setWindowModified(true);
    const auto box = MessageBoxAlertPresenter::BuildDialog(prompt, &window);
    EXPECT_EQ(box->windowTitle(), "Car lease.qwkv");
    EXPECT_EQ(box->text(), "Save changes before quitting");
    QStringList captions;
    for (const QAbstractButton* button : box->buttons())
        captions << button->text();
    captions.sort();
    EXPECT_EQ(captions, (QStringList {"&Cancel", "&Don't Save", "&Save"}));

    window.show();
    MessageBoxAlertPresenter presenter;
    const std::pair<Qt::Key, AlertButton> presses[] = {
        {Qt::Key_D, AlertButton::Alternate},
        {Qt::Key_S, AlertButton::Action},
        {Qt::Key_C, AlertButton::Cancel},
    };
    for (const auto& [letter, expected] : presses) {
        QTimer::singleShot(0, [letter] {
            auto* shown = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            ASSERT_NE(shown, nullptr);
            shown->activateWindow();
            ASSERT_TRUE(QTest::qWaitForWindowActive(shown));
            QTest::keyClick(shown, letter, Qt::AltModifier);
            // The button shows itself pressed before it answers; a box that
            // nothing answers goes, and the answer says so.
            if (!QTest::qWaitFor([shown] { return !shown->isVisible(); }))
                shown->done(0);
        });
        EXPECT_EQ(presenter.ShowAlert(prompt, &window), expected) << letter;
    }
}

TEST(MessageBoxAlertPresenter, EachButtonTakesALetterNoOtherButtonHas)
{
    struct Case
    {
        AlertText alert;
        QStringList captions; // action, cancel, alternate
    };
    const Case cases[] = {
        {{"Incompatible", "", "Change", "Cancel", std::nullopt}, {"&Change", "C&ancel"}},
        {{"Print", "", "Info & Print", "Cancel", "Page Setup..."},
         {"&Info && Print", "&Cancel", "&Page Setup..."}},
        {{"Error", "", "OK", std::nullopt, std::nullopt}, {"&OK"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.alert.message);
        const auto box = MessageBoxAlertPresenter::BuildDialog(c.alert, nullptr);
        // Outside a window the title stays the application's.
        EXPECT_EQ(box->windowTitle(), QString());
        QStringList captions;
        for (const QMessageBox::ButtonRole role :
             {QMessageBox::AcceptRole, QMessageBox::RejectRole, QMessageBox::ActionRole}) {
            for (const QAbstractButton* button : box->buttons()) {
                if (box->buttonRole(const_cast<QAbstractButton*>(button)) == role)
                    captions << button->text();
            }
        }
        EXPECT_EQ(captions, c.captions);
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
