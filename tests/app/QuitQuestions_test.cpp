// Quit asks about each changed document in turn, and each question is
// answered only by what the user did once it was on screen: Return typed
// again and again, quicker than anyone reads, saves the document whose
// question was read and no other, and the next question stays up until it
// has been read. The questions are the real boxes, the documents real files.
#include "AppTestSupport.h"

#include "support/ReadDialog.h"
#include "ui/controls/MessageBoxAlertPresenter.h"

#include <QApplication>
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

    // The question on the screen now, once it has the keyboard.
    static QPointer<QMessageBox> Question()
    {
        QPointer<QMessageBox> box;
        const bool up = QTest::qWaitFor([&box] {
            box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            return box != nullptr;
        });
        if (up) {
            box->activateWindow();
            EXPECT_TRUE(QTest::qWaitForWindowActive(box.data()));
        }
        return box;
    }

    // Return, as the keyboard sends it: to the box's focused control.
    static void Return(QMessageBox& box)
    {
        QWidget* focused = box.focusWidget();
        QTest::keyClick(focused != nullptr ? focused : &box, Qt::Key_Return);
    }
};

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
    MessageBoxAlertPresenter boxes;
    const MAlerts::ScopedPresenter onScreen(boxes);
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
