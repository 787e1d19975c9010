// Save As of a saved document: the dialog opens on the document's own file,
// chosen in its list. A name the user types is the file the dialog answers,
// whether typed once the dialog has the keyboard or at once, while the
// window system still sends the keys to the window under it; with nothing
// typed, the file chosen is answered. The keys go the window system's own
// way: queued for a window, at the window system's time.
#include "ui/controls/DialogAnswer.h"
#include "ui/controls/PlatformChoicePresenter.h"

#include "support/WindowSystemKeys.h"

#include <QApplication>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QPointer>
#include <QTemporaryDir>
#include <QTest>
#include <QVBoxLayout>
#include <QWindow>
#include <qpa/qwindowsysteminterface.h>

#include <gtest/gtest.h>

#include <optional>
#include <ostream>

namespace {

namespace fs = std::filesystem;

struct Typing
{
    const char* name;
    // Typed before the window system gives the dialog the keyboard.
    QString atOnce;
    // Typed once the dialog has the keyboard.
    QString later;
    // The file answered, in the document's folder.
    const char* answered;
};

void PrintTo(const Typing& typing, std::ostream* out)
{
    *out << typing.name;
}

class TypedFileName : public testing::TestWithParam<Typing>
{
};

} // namespace

TEST_P(TypedFileName, TheNameTypedIsTheFileAnsweredOverTheDocumentsOwnFile)
{
    const Typing& typing = GetParam();
    DialogAnswer::WatchKeys();
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const fs::path own = fs::path(folder.path().toStdString()) / "a.qwkv";
    {
        QFile file(QString::fromStdString(own.string()));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        ASSERT_EQ(file.write("lease\n"), 6);
    }

    QWidget window;
    auto* layout = new QVBoxLayout(&window); // owned by the window
    auto* field = new QLineEdit(&window);    // owned by the window
    layout->addWidget(field);
    window.show();
    field->setFocus();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));

    quint64 time = FreshMoment();
    // Typed just after the command, while it builds its dialog: queued for
    // the window the command was given in.
    TypeAtWindow(window.windowHandle(), typing.atOnce, time, false);
    PlatformChoicePresenter dialogs;
    ChoicePresenter::FileRequest request;
    request.prompt = QStringLiteral("Save this document as");
    request.suggestedName = QStringLiteral("a.qwkv");
    request.folder = own.parent_path();
    request.filters = QStringList {QStringLiteral("Lease documents (*.qwkv)")};
    request.defaultSuffix = QStringLiteral("qwkv");
    std::optional<std::optional<fs::path>> answer;
    {
        const DialogAnswer::UsersCommand command;
        dialogs.AskSaveFile(request, &window,
                            [&answer](std::optional<fs::path> file) { answer = file; });
    }
    const QPointer<QFileDialog> dialog =
        qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
    ASSERT_NE(dialog, nullptr);
    ASSERT_EQ(dialog->selectedFiles(), QStringList {QString::fromStdString(own.string())});
    QWindowSystemInterface::flushWindowSystemEvents();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(dialog.data()));
    dialog->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(dialog.data()));
    TypeAtWindow(dialog->windowHandle(), typing.later, time);
    EXPECT_EQ(field->text(), QString());

    const QString enter = QStringLiteral("\r");
    WindowKey(dialog->windowHandle(), QEvent::KeyPress, Qt::Key_Return, ++time, enter);
    WindowKey(dialog->windowHandle(), QEvent::KeyRelease, Qt::Key_Return, ++time, enter);
    ASSERT_TRUE(QTest::qWaitFor([&answer] { return answer.has_value(); }));
    ASSERT_TRUE(answer->has_value());
    EXPECT_EQ(**answer, own.parent_path() / typing.answered);
}

INSTANTIATE_TEST_SUITE_P(
    Typings, TypedFileName,
    testing::Values(
        Typing {"NothingTyped", QString(), QString(), "a.qwkv"},
        Typing {"TypedWithTheKeyboard", QString(), QStringLiteral("march"), "march.qwkv"},
        Typing {"TypedAtOnce", QStringLiteral("march"), QString(), "march.qwkv"},
        Typing {"TypedAtOnceAndOn", QStringLiteral("mar"), QStringLiteral("ch"), "march.qwkv"}),
    [](const testing::TestParamInfo<Typing>& info) { return std::string(info.param.name); });
