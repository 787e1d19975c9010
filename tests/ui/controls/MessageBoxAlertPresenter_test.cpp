#include "support/ReadDialog.h"
#include "texts/FileAlertTexts.h"
#include "ui/controls/MessageBoxAlertPresenter.h"
#include "ui/controls/WaitingOnUser.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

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

const AlertText kSavePrompt {"Save changes before quitting",
                             "Do you want to save the changes you made to this document?\rIf "
                             "you don't save, your changes will be lost.",
                             "Save", "Cancel", "Don't Save"};

// Shows the alert, does `act` to the box that came up, and answers the
// button the continuation was handed; a box `act` leaves up is closed,
// unanswered, after a while (None).
AlertButton AnswerWith(const AlertText& alert, QWidget* window,
                       const std::function<void(QMessageBox&)>& act)
{
    MessageBoxAlertPresenter presenter;
    std::optional<AlertButton> answer;
    presenter.ShowAlert(alert, window, [&answer](AlertButton button) { answer = button; });
    // Nothing waits for the answer: the box is up and the call has returned.
    EXPECT_FALSE(answer.has_value());
    const QPointer<QMessageBox> box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (box == nullptr) {
        ADD_FAILURE() << "no box came up";
        return AlertButton::None;
    }
    EXPECT_TRUE(QTest::qWaitForWindowExposed(box.data()));
    act(*box);
    // The button shows itself pressed for a moment before it answers.
    const auto answered = [&answer] { return answer.has_value(); };
    if (!QTest::qWaitFor(answered, 1500) && box)
        box->done(0);
    EXPECT_TRUE(QTest::qWaitFor(answered));
    return answer.value_or(AlertButton::None);
}

// The answer to a key typed into the box once it is shown.
AlertButton AnswerToKey(const AlertText& alert, QWidget& window, Qt::Key key,
                        Qt::KeyboardModifiers modifiers)
{
    return AnswerWith(alert, &window, [key, modifiers](QMessageBox& shown) {
        shown.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&shown));
        ASSERT_TRUE(WaitUntilReadable(&shown));
        QTest::keyClick(&shown, key, modifiers);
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
    const std::pair<QString, AlertButton> presses[] = {
        {"OK", AlertButton::Action},
        {"Cancel", AlertButton::Cancel},
        {"Page Setup...", AlertButton::Alternate},
    };
    for (const auto& [caption, expected] : presses) {
        const AlertButton answer = AnswerWith(kPrint1, &window, [&caption](QMessageBox& box) {
            // Modal within the window alone, and the window waits on the
            // user while the box is up.
            EXPECT_EQ(box.windowModality(), Qt::WindowModal);
            EXPECT_TRUE(WaitingOnUser::Waits(box.parentWidget()));
            QAbstractButton* button = ButtonWithText(box, caption);
            ASSERT_NE(button, nullptr) << caption.toStdString();
            button->click();
        });
        EXPECT_EQ(answer, expected) << caption.toStdString();
        EXPECT_FALSE(WaitingOnUser::Waits(&window));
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

// The question before a save replaces what another writer put in the file:
// Return and Escape both keep the file; only Save itself, by its button or
// Alt with its letter, replaces it.
TEST(MessageBoxAlertPresenter, TheReplaceQuestionKeepsTheFileByDefault)
{
    QWidget window;
    window.setWindowTitle("Car lease.qwkv");
    window.show();
    for (const AlertText& question :
         {FileAlertTexts::ChangedByAnotherApplication("/leases/Car lease.qwkv"),
          FileAlertTexts::ChangedByAnotherWindow("/leases/Car lease.qwkv")}) {
        SCOPED_TRACE(question.message);
        const auto box = MessageBoxAlertPresenter::BuildDialog(question, &window);
        EXPECT_EQ(box->defaultButton(), ButtonWithText(*box, "Cancel"));
        EXPECT_EQ(box->escapeButton(), ButtonWithText(*box, "Cancel"));
        const std::pair<Qt::Key, AlertButton> presses[] = {
            {Qt::Key_Return, AlertButton::Cancel},
            {Qt::Key_Enter, AlertButton::Cancel},
            {Qt::Key_Escape, AlertButton::Cancel},
        };
        for (const auto& [key, expected] : presses)
            EXPECT_EQ(AnswerToKey(question, window, key, Qt::NoModifier), expected) << key;
        EXPECT_EQ(AnswerToKey(question, window, Qt::Key_S, Qt::AltModifier), AlertButton::Action);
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

    // Shown without waiting for it, application-modal, and gone once
    // dismissed.
    MessageBoxAlertPresenter presenter;
    presenter.ShowMessage("File alert 3 was not handled");
    const QPointer<QMessageBox> shown =
        qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown->text(), "File alert 3 was not handled");
    EXPECT_EQ(shown->windowModality(), Qt::ApplicationModal);
    QAbstractButton* ok = ButtonWithText(*shown, "OK");
    ASSERT_NE(ok, nullptr);
    ok->click();
    EXPECT_TRUE(QTest::qWaitFor([&shown] { return shown.isNull(); }));
}

// The alerts of no window (the refusals of the files the program was
// started with, one after another) come one at a time, in the order they
// were raised; a box that goes without an answer lets the next come too.
TEST(MessageBoxAlertPresenter, AlertsOfNoWindowComeOneAtATimeInTheirOrder)
{
    MessageBoxAlertPresenter presenter;
    std::vector<std::string> answered;
    for (const char* name : {"\"folder.qwkv\" is a folder, not a document.",
                             "\"notes.txt\" is not a lease document."})
        presenter.ShowAlert(AlertText {"Error", name, std::nullopt, std::nullopt, std::nullopt},
                            nullptr, [&answered, name](AlertButton) { answered.push_back(name); });
    presenter.ShowMessage("\"bad.qwkv\" is damaged.");

    const auto shownBoxes = [] {
        int shown = 0;
        for (QWidget* top : QApplication::topLevelWidgets())
            shown += qobject_cast<QMessageBox*>(top) != nullptr && top->isVisible() ? 1 : 0;
        return shown;
    };
    const auto front = [] {
        return qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    };
    for (const char* expected :
         {"\"folder.qwkv\" is a folder, not a document.", "\"notes.txt\" is not a lease document."}) {
        ASSERT_TRUE(QTest::qWaitFor([&front] { return front() != nullptr; }));
        QTest::qWait(50);
        EXPECT_EQ(shownBoxes(), 1);
        EXPECT_EQ(front()->informativeText().toStdString(), expected);
        front()->button(QMessageBox::Ok)->click();
        ASSERT_TRUE(QTest::qWaitFor([&answered, expected] {
            return !answered.empty() && answered.back() == expected;
        }));
    }
    ASSERT_TRUE(QTest::qWaitFor([&front] { return front() != nullptr; }));
    EXPECT_EQ(front()->text().toStdString(), "\"bad.qwkv\" is damaged.");
    EXPECT_EQ(shownBoxes(), 1);
    // Gone without an answer: the next of no window still comes.
    delete front();
    presenter.ShowMessage("next");
    ASSERT_TRUE(QTest::qWaitFor([&front] { return front() != nullptr; }));
    EXPECT_EQ(front()->text().toStdString(), "next");
    front()->button(QMessageBox::Ok)->click();
    EXPECT_TRUE(QTest::qWaitFor([&front] { return front() == nullptr; }));
}
