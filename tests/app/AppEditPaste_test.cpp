// The Edit menu's Paste in a lease window of the running application: it puts
// into a validating field only what the field's own clipboard test accepts,
// as Ctrl+V and the field's context menu do.
#include "AppTestSupport.h"

#include "ui/controls/EditDateField.h"
#include "ui/controls/EditNumberField.h"
#include "ui/shell/MenuCommands.h"

#include <QClipboard>
#include <QMenu>

namespace {

class AppEditPasteTest : public AppTest
{
protected:
    void SetUp() override
    {
        StartApp();
        window = app->LeaseWindows().front();
        window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window));
        edit = Menu::LookupMenu(window->menuBar(), QStringLiteral("MenuEdit"));
        paste = Item(window, "EditPaste");
        ASSERT_NE(edit, nullptr);
        ASSERT_NE(paste, nullptr);
    }

    // Puts `text` in the field, selected whole, with the focus on it.
    void Prepare(EntryField* field, const QString& text)
    {
        field->setFocus(Qt::OtherFocusReason);
        field->setText(text);
        field->selectAll();
    }

    // Opens the Edit menu as the user does, notes whether Paste is enabled,
    // and closes the menu again.
    bool PasteEnabledInOpenMenu()
    {
        edit->popup(window->mapToGlobal(QPoint(20, 20)));
        const bool enabled = paste->isEnabled();
        edit->hide();
        return enabled;
    }

    WLease* window = nullptr;
    QMenu* edit = nullptr;
    QAction* paste = nullptr;
};

TEST_F(AppEditPasteTest, TheMenusPasteTakesOnlyWhatTheFieldAccepts)
{
    struct Case
    {
        const char* name;
        EntryField* field;
        QString text;
        QString clipboard;
        bool accepted;
        bool wholeSelected = true; // else its first two characters
    };
    const QString wrong = QStringLiteral("abc12.5xyz");
    const QString date = QStringLiteral("15/01/2010");
    const Case cases[] = {
        {"payments, wrong", window->EditLeasePmts(), QStringLiteral("48"), wrong, false},
        {"rate, wrong", window->EditLeaseRate(), QStringLiteral("7.125"), wrong, false},
        {"lease date, wrong", window->EditLeaseDate(), date, wrong, false},
        {"first payment, wrong", window->EditLeaseFirstPmtDate(), date, wrong, false},
        {"payments, a count", window->EditLeasePmts(), QStringLiteral("48"), QStringLiteral("36"),
         true},
        {"date over one of its length", window->EditLeaseDate(), QStringLiteral("01/02/2010"), date,
         true},
        // A date replaces a whole text of its own length, or nothing.
        {"date over a shorter one", window->EditLeaseDate(), QStringLiteral("1/2/2010"), date,
         false},
        {"date over a part", window->EditLeaseDate(), QStringLiteral("01/02/2010"),
         QStringLiteral("15/01/2010"), false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Prepare(c.field, c.text);
        if (!c.wholeSelected)
            c.field->setSelection(0, 2);
        ASSERT_EQ(window->focusWidget(), c.field);
        QGuiApplication::clipboard()->setText(c.clipboard);
        EXPECT_EQ(PasteEnabledInOpenMenu(), c.accepted);
        paste->trigger();
        EXPECT_EQ(c.field->text(), c.accepted ? c.clipboard : c.text);
        if (!c.accepted) {
            // Not even when chosen while still enabled from an earlier look.
            paste->setEnabled(true);
            EXPECT_FALSE(MenuCommands::Choose(paste));
            EXPECT_EQ(c.field->text(), c.text);
        }
    }
}

} // namespace
