// A command's shortcut works wherever the focus is in the window: the text
// controls' own bindings of the same keys give way to the menu, while keys
// the menu does not take stay with the control.
#include "ui/shell/Menu.h"
#include "ui/shell/MenuCommands.h"
#include "ui/shell/MenuShortcuts.h"

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QTest>
#include <QTextEdit>
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

// A text control with the desktop's Emacs-style bindings, as Linux desktops
// set them for every text field: it claims Ctrl+E, Ctrl+U, Ctrl+D and Ctrl+K
// before any shortcut is tried, and records the presses it gets.
template <class Control>
class EmacsKeys : public Control
{
public:
    std::vector<std::string> presses;

protected:
    static bool Bound(const QKeyEvent& key)
    {
        return key.modifiers() == Qt::ControlModifier &&
            (key.key() == Qt::Key_E || key.key() == Qt::Key_U || key.key() == Qt::Key_D ||
             key.key() == Qt::Key_K);
    }
    bool event(QEvent* event) override
    {
        if (event->type() == QEvent::ShortcutOverride && Bound(*static_cast<QKeyEvent*>(event))) {
            event->accept();
            return true;
        }
        return Control::event(event);
    }
    void keyPressEvent(QKeyEvent* key) override
    {
        if (Bound(*key)) {
            presses.push_back(QKeySequence(key->keyCombination()).toString().toStdString());
            key->accept();
            return;
        }
        Control::keyPressEvent(key);
    }
};

struct ControlKind
{
    const char* name;
    std::function<QWidget*()> make;
    std::function<const std::vector<std::string>&(QWidget*)> presses;
};

template <class Control>
ControlKind Kind(const char* name)
{
    return {name, [] { return new EmacsKeys<Control>; },
            [](QWidget* control) -> const std::vector<std::string>& {
                return static_cast<EmacsKeys<Control>*>(control)->presses;
            }};
}

const ControlKind kControls[] = {
    Kind<QLineEdit>("a line edit"),
    Kind<QTextEdit>("a text area"),
    Kind<QPlainTextEdit>("a plain text area"),
};

class MenuShortcutsTest : public ::testing::Test
{
protected:
    // A shown, active window with the model's bar and `control` focused; the
    // window handles Export, Copy Down and Copy Up.
    QWidget* Open(const ControlKind& kind)
    {
        window = std::make_unique<QMainWindow>();
        window->setMenuBar(menu.NewMenuBar());
        QWidget* control = kind.make();
        window->setCentralWidget(control); // owned by the window
        for (const char* name : {"FileExport", "EditCopyDown", "EditCopyUp"}) {
            MenuCommands::BindWindowHandler(Item(name), window.get(), [this, name] {
                calls.emplace_back(name);
                return true;
            });
        }
        window->show();
        window->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(window.get()));
        control->setFocus();
        return control;
    }
    QAction* Item(const char* name) const
    {
        return Menu::Lookup(window->menuBar(), QString::fromLatin1(name));
    }

    Menu menu;
    std::unique_ptr<QMainWindow> window;
    std::vector<std::string> calls;
};

} // namespace

TEST_F(MenuShortcutsTest, TheMenuTakesItsShortcutsFromTheControlsOwnBindings)
{
    for (const ControlKind& kind : kControls) {
        SCOPED_TRACE(kind.name);
        calls.clear();
        QWidget* control = Open(kind);
        QTest::keyClick(control, Qt::Key_E, Qt::ControlModifier);
        QTest::keyClick(control, Qt::Key_D, Qt::ControlModifier);
        QTest::keyClick(control, Qt::Key_U, Qt::ControlModifier);
        EXPECT_EQ(calls, (std::vector<std::string> {"FileExport", "EditCopyDown", "EditCopyUp"}));
        EXPECT_TRUE(kind.presses(control).empty());
    }
}

TEST_F(MenuShortcutsTest, KeysTheMenuDoesNotTakeStayWithTheControl)
{
    for (const ControlKind& kind : kControls) {
        SCOPED_TRACE(kind.name);
        calls.clear();
        QWidget* control = Open(kind);
        // No item has Ctrl+K; a disabled item does not fire, so its key is
        // the control's.
        QTest::keyClick(control, Qt::Key_K, Qt::ControlModifier);
        Item("FileExport")->setEnabled(false);
        QTest::keyClick(control, Qt::Key_E, Qt::ControlModifier);
        EXPECT_TRUE(calls.empty());
        EXPECT_EQ(kind.presses(control), (std::vector<std::string> {"Ctrl+K", "Ctrl+E"}));
    }
}

TEST_F(MenuShortcutsTest, TheEditingKeysStayWithTheFocusedField)
{
    auto* field = static_cast<QLineEdit*>(Open(kControls[0]));
    field->setText("lease");
    MenuCommands::BindWindowHandler(Item("EditSelectAll"), window.get(), [this] {
        calls.emplace_back("EditSelectAll");
        return true;
    });
    QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
    EXPECT_EQ(field->selectedText(), "lease");
    EXPECT_TRUE(calls.empty());
}

// What an item's state depends on may change with no event of the program's
// (another program makes a file writable): the window judges its items the
// moment a key of its bar is pressed, before the shortcut is matched, so
// the shortcut does what the menu would show, at once. A key no item
// answers is not judged.
TEST_F(MenuShortcutsTest, AShortcutActsOnItsItemAsJudgedWhenItsKeyIsPressed)
{
    QWidget* control = Open(kControls[0]);
    bool exportable = false;
    int judged = 0;
    MenuShortcuts::JudgeBeforeMatching(window.get(), [&] {
        ++judged;
        Item("FileExport")->setEnabled(exportable);
    });
    Item("FileExport")->setEnabled(true);
    // Enabled when last judged, no longer now: nothing happens.
    QTest::keyClick(control, Qt::Key_E, Qt::ControlModifier);
    EXPECT_TRUE(calls.empty());
    EXPECT_FALSE(Item("FileExport")->isEnabled());
    // Disabled when last judged, enabled now: it fires, every time.
    exportable = true;
    QTest::keyClick(control, Qt::Key_E, Qt::ControlModifier);
    QTest::keyClick(control, Qt::Key_E, Qt::ControlModifier);
    EXPECT_EQ(calls, (std::vector<std::string> {"FileExport", "FileExport"}));
    const int judgedSoFar = judged;
    EXPECT_GE(judgedSoFar, 3);
    QTest::keyClick(control, Qt::Key_K, Qt::ControlModifier);
    QTest::keyClicks(control, QStringLiteral("lease"));
    EXPECT_EQ(judged, judgedSoFar);
}
