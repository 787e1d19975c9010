// Quit asks about each changed document in turn, and each question is
// answered only by what the user did once it was on screen: Return typed
// again and again, quicker than anyone reads, saves the document whose
// question was read and no other, and the next question stays up until it
// has been read. A held Return answers one question. A file dialog the user
// opens takes the name typed at once; the one after a question's Save keeps
// the letters typed in its first moment, and no Return of that moment. The
// questions and dialogs are the real ones, the documents real files.
#include "AppTestSupport.h"

#include "support/ReadDialog.h"
#include "ui/controls/MessageBoxAlertPresenter.h"
#include "ui/controls/PlatformChoicePresenter.h"

#include <QApplication>
#include <QFileDialog>
#include <QMessageBox>
#include <QPointer>
#include <QScopeGuard>

namespace {

namespace fs = std::filesystem;

class QuitQuestions : public AppTest
{
protected:
    // How many of `files` hold the rate typed into their windows.
    static int Saved(const std::vector<fs::path>& files)
    {
        return static_cast<int>(std::count_if(files.begin(), files.end(),
                                              [](const fs::path& f) { return RateIn(f) == 9; }));
    }

    // The dialog of that kind on the screen now, once it has the keyboard.
    template <typename Dialog>
    static QPointer<Dialog> OnScreen()
    {
        QPointer<Dialog> dialog;
        const bool up = QTest::qWaitFor([&dialog] {
            dialog = qobject_cast<Dialog*>(QApplication::activeModalWidget());
            return dialog != nullptr;
        });
        if (up) {
            EXPECT_TRUE(QTest::qWaitForWindowExposed(dialog.data()));
            dialog->activateWindow();
            EXPECT_TRUE(QTest::qWaitForWindowActive(dialog.data()));
        }
        return dialog;
    }
    static QPointer<QMessageBox> Question() { return OnScreen<QMessageBox>(); }

    // Return, as the keyboard sends it: to the box's focused control.
    static void Return(QDialog& box)
    {
        QWidget* focused = box.focusWidget();
        QTest::keyClick(focused != nullptr ? focused : &box, Qt::Key_Return);
    }

    static QPointer<QFileDialog> FileDialog() { return OnScreen<QFileDialog>(); }

    // The dialog's name field, with the keyboard.
    static QLineEdit* NameField(QFileDialog& dialog)
    {
        auto* field = dialog.findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        EXPECT_NE(field, nullptr);
        EXPECT_EQ(dialog.focusWidget(), field);
        return field;
    }

    // The dialogs and questions on the screen, not recorded.
    MessageBoxAlertPresenter boxes;
    const MAlerts::ScopedPresenter boxesOnScreen {boxes};
    PlatformChoicePresenter fileDialogs;
    const Choices::ScopedPresenter fileDialogsOnScreen {fileDialogs};
};

// A question left up by a failure goes, so that the program ends.
auto DismissQuestionsLeft()
{
    return qScopeGuard([] {
        while (auto* box = qobject_cast<QDialog*>(QApplication::activeModalWidget()))
            box->done(0);
    });
}

} // namespace

TEST_F(QuitQuestions, ReturnsTypedAheadAnswerOnlyTheQuestionOnScreen)
{
    std::vector<fs::path> files;
    std::vector<std::string> arguments;
    for (const char* name : {"a.qwkv", "b.qwkv", "c.qwkv"}) {
        files.push_back(SaveLease(name));
        arguments.push_back(files.back().string());
    }
    ASSERT_EQ(Saved(files), 0);
    MakeApp(arguments);
    EXPECT_EQ(RunApp([&] {
                  // A question left up by a failure goes, so that the program
                  // ends.
                  const auto dismiss = qScopeGuard([] {
                      while (auto* box =
                                 qobject_cast<QMessageBox*>(QApplication::activeModalWidget()))
                          box->done(0);
                  });
                  const std::vector<WLease*> windows = app->LeaseWindows();
                  ASSERT_EQ(windows.size(), 3u);
                  for (WLease* window : windows)
                      TypeRate(*window, QStringLiteral("9"));
                  windows.front()->activateWindow();
                  ASSERT_TRUE(QTest::qWaitForWindowActive(windows.front()));
                  PressKeys(windows.front(), Qt::Key_Q);
                  for (int answered = 0; answered < 3; ++answered) {
                      SCOPED_TRACE(answered);
                      const QPointer<QMessageBox> box = Question();
                      ASSERT_NE(box, nullptr);
                      // Typed with the answer before: too soon to be this
                      // question's.
                      Return(*box);
                      Return(*box);
                      QCoreApplication::processEvents();
                      EXPECT_TRUE(box && box->isVisible());
                      EXPECT_EQ(Saved(files), answered);
                      // Read, then answered.
                      ASSERT_TRUE(WaitUntilReadable(box.data()));
                      Return(*box);
                      ASSERT_TRUE(QTest::qWaitFor([&box] { return !box || !box->isVisible(); }));
                      EXPECT_EQ(Saved(files), answered + 1);
                  }
              }),
              0);
    EXPECT_EQ(Saved(files), 3);
}

// Return held for a second while the first of three questions is up: its
// press answers that question, and its repeats none; each of the others
// takes a new press.
TEST_F(QuitQuestions, AHeldReturnAnswersOneQuestion)
{
    std::vector<fs::path> files;
    std::vector<std::string> arguments;
    for (const char* name : {"a.qwkv", "b.qwkv", "c.qwkv"}) {
        files.push_back(SaveLease(name));
        arguments.push_back(files.back().string());
    }
    MakeApp(arguments);
    EXPECT_EQ(RunApp([&] {
                  const auto dismiss = DismissQuestionsLeft();
                  const std::vector<WLease*> windows = app->LeaseWindows();
                  ASSERT_EQ(windows.size(), 3u);
                  for (WLease* window : windows)
                      TypeRate(*window, QStringLiteral("9"));
                  windows.front()->activateWindow();
                  ASSERT_TRUE(QTest::qWaitForWindowActive(windows.front()));
                  PressKeys(windows.front(), Qt::Key_Q);
                  QPointer<QMessageBox> box = Question();
                  ASSERT_NE(box, nullptr);
                  ASSERT_TRUE(WaitUntilReadable(box.data()));
                  QTest::keyPress(box->focusWidget() != nullptr ? box->focusWidget() : box.data(),
                                  Qt::Key_Return);
                  HoldDown(Qt::Key_Return, 40, 25);
                  EXPECT_EQ(Saved(files), 1);
                  for (int answered = 1; answered < 3; ++answered) {
                      box = Question();
                      ASSERT_NE(box, nullptr);
                      EXPECT_EQ(Saved(files), answered);
                      ASSERT_TRUE(WaitUntilReadable(box.data()));
                      Return(*box);
                      ASSERT_TRUE(QTest::qWaitFor([&box] { return !box || !box->isVisible(); }));
                  }
              }),
              0);
    EXPECT_EQ(Saved(files), 3);
}

// Save As and Open, chosen from the keyboard, take the letters typed from
// 60 ms after the dialog shows: the name field holds every one.
TEST_F(QuitQuestions, AFileDialogTheUserOpensTakesTheNameTypedAtOnce)
{
    const fs::path file = SaveLease("a.qwkv");
    MakeApp({file.string()});
    const OpenFileDialog::Handler answering = OpenFileDialog::SetHandler({});
    const auto restore = qScopeGuard([&answering] { OpenFileDialog::SetHandler(answering); });
    EXPECT_EQ(RunApp([&] {
                  const auto dismiss = DismissQuestionsLeft();
                  WLease* window = app->LeaseWindows().front();
                  window->activateWindow();
                  ASSERT_TRUE(QTest::qWaitForWindowActive(window));

                  PressKeys(window, Qt::Key_S, Qt::ControlModifier | Qt::ShiftModifier);
                  QPointer<QFileDialog> dialog = FileDialog();
                  ASSERT_NE(dialog, nullptr);
                  QTest::qWait(60);
                  QTest::keyClicks(NameField(*dialog), QStringLiteral("report"));
                  EXPECT_TRUE(NameField(*dialog)->text().startsWith(QStringLiteral("report")))
                      << NameField(*dialog)->text().toStdString();
                  dialog->reject();
                  window->activateWindow();
                  ASSERT_TRUE(QTest::qWaitForWindowActive(window));

                  // Open runs to its answer: typed into from its own loop,
                  // once Ctrl+O is let go.
                  QString typed;
                  QTimer::singleShot(0, app.get(), [&typed] {
                      const QPointer<QFileDialog> open = FileDialog();
                      ASSERT_NE(open, nullptr);
                      QTest::keyRelease(open.data(), Qt::Key_O, Qt::ControlModifier);
                      QTest::keyRelease(open.data(), Qt::Key_Control);
                      QTest::qWait(60);
                      QTest::keyClicks(NameField(*open), QStringLiteral("lease6-zero.qwkv"));
                      typed = NameField(*open)->text();
                      open->reject();
                  });
                  PressKeys(window, Qt::Key_O);
                  EXPECT_EQ(typed, QStringLiteral("lease6-zero.qwkv"));
              }),
              0);
}

// The Save As that follows Save in the quit question of an untitled window
// keeps the name typed from 60 ms after it shows, while a Return at 100 ms,
// still in its first moment, does nothing; read, Return saves under that
// name and the program quits.
TEST_F(QuitQuestions, TheSaveAsAfterAQuestionKeepsTheNameTypedAndNoEarlyReturn)
{
    MakeApp();
    EXPECT_EQ(RunApp([&] {
                  const auto dismiss = DismissQuestionsLeft();
                  ASSERT_EQ(app->LeaseWindows().size(), 1u);
                  WLease* window = app->LeaseWindows().front();
                  TypeRate(*window, QStringLiteral("9"));
                  window->activateWindow();
                  ASSERT_TRUE(QTest::qWaitForWindowActive(window));
                  PressKeys(window, Qt::Key_Q);
                  const QPointer<QMessageBox> box = Question();
                  ASSERT_NE(box, nullptr);
                  ASSERT_TRUE(WaitUntilReadable(box.data()));
                  Return(*box);

                  const QPointer<QFileDialog> dialog = FileDialog();
                  ASSERT_NE(dialog, nullptr);
                  dialog->setDirectory(QString::fromStdString(folder.path().string()));
                  QTest::qWait(60);
                  QLineEdit* name = NameField(*dialog);
                  name->selectAll();
                  QTest::keyClicks(name, QStringLiteral("marchlease"));
                  EXPECT_EQ(name->text(), QStringLiteral("marchlease"));
                  QTest::qWait(40);
                  Return(*dialog);
                  // The dialog judged the Return as it was sent, by its own
                  // clock: still in its moment now, it was then, and the
                  // Return answered nothing. On a busy machine the moment
                  // may have passed first, and the Return answers.
                  if (dialog && !DialogAnswer::Readable(*dialog)) {
                      QCoreApplication::processEvents();
                      EXPECT_TRUE(dialog && dialog->isVisible());
                  }
                  if (dialog && dialog->isVisible()) {
                      ASSERT_TRUE(WaitUntilReadable(dialog.data()));
                      Return(*dialog);
                  }
                  ASSERT_TRUE(QTest::qWaitFor([this] {
                      return fs::exists(folder.path() / "marchlease.qwkv");
                  }));
              }),
              0);
    EXPECT_EQ(RateIn(folder.path() / "marchlease.qwkv"), 9);
}
