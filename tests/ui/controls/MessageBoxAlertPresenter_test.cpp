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

const AlertText kSavePrompt {"Save changes before quitting",
                             "Do you want to save the changes you made to this document?\rIf "
                             "you don't save, your changes will be lost.",
                             "Save", "Cancel", "Don't Save"};

// The answer of the alert to a key typed once it is shown; a box the key
// leaves up is closed, unanswered, after a while.
AlertButton AnswerToKey(const AlertText& alert, QWidget& window, Qt::Key key,
                        Qt::KeyboardModifiers modifiers)
{
    QTimer::singleShot(0, [key, modifiers] {
        auto* shown = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        ASSERT_NE(shown, nullptr);
        shown->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(shown));
        QTest::keyClick(shown, key, modifiers);
        // The button shows itself pressed for a moment before it answers.
        if (!QTest::qWaitFor([shown] { return !shown->isVisible(); }, 1500))
            shown->done(0);
    });
    MessageBoxAlertPresenter presenter;
    return presenter.ShowAlert(alert, &window);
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
    QWidget window;
    window.setWindowTitle("Car lease.qwkv[*]");
    window.setWindowModified(true);
    const auto box = MessageBoxAlertPresenter::BuildDialog(kSavePrompt, &window);
    EXPECT_EQ(box->windowTitle(), "Car lease.qwkv");
    EXPECT_EQ(box->text(), "Save changes before quitting");
    QStringList captions;
    for (const QAbstractButton* button : box->buttons())
        captions << button->text();
    captions.sort();
    EXPECT_EQ(captions, (QStringList {"&Cancel", "&Don't Save", "&Save"}));

    window.show();
    const std::pair<Qt::Key, AlertButton> presses[] = {
        {Qt::Key_D, AlertButton::Alternate},
        {Qt::Key_S, AlertButton::Action},
        {Qt::Key_C, AlertButton::Cancel},
    };
    for (const auto& [letter, expected] : presses)
        EXPECT_EQ(AnswerToKey(kSavePrompt, window, letter, Qt::AltModifier), expected) << letter;
}

// A letter typed just as the save prompt comes up answers nothing: only Alt
// with a button's letter, Return for the default button and Escape for
// Cancel answer it.
TEST(MessageBoxAlertPresenter, ALetterWithoutAltLeavesThePromptUp)
{
    struct Case
    {
        const char* name;
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        AlertButton expected; // None: the prompt stayed up
    };
    const Case cases[] = {
        {"d", Qt::Key_D, Qt::NoModifier, AlertButton::None},
        {"s", Qt::Key_S, Qt::NoModifier, AlertButton::None},
        {"c", Qt::Key_C, Qt::NoModifier, AlertButton::None},
        {"Shift+D", Qt::Key_D, Qt::ShiftModifier, AlertButton::None},
        {"Alt+D", Qt::Key_D, Qt::AltModifier, AlertButton::Alternate},
        {"Alt+S", Qt::Key_S, Qt::AltModifier, AlertButton::Action},
        {"Alt+C", Qt::Key_C, Qt::AltModifier, AlertButton::Cancel},
        {"Escape", Qt::Key_Escape, Qt::NoModifier, AlertButton::Cancel},
        {"Return", Qt::Key_Return, Qt::NoModifier, AlertButton::Action},
    };
    QWidget window;
    window.setWindowTitle("Car lease.qwkv");
    window.show();
    for (const Case& c : cases)
        EXPECT_EQ(AnswerToKey(kSavePrompt, window, c.key, c.modifiers), c.expected) << c.name;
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
