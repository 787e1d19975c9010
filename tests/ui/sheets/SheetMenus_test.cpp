// The menu bar every option sheet carries: the menus of the lease windows,
// Copy Down and Copy Up only on the step sheet, the step sheet's row commands
// chosen from its Edit menu, and Quit, which the sheet leaves to the
// application's handler after its beep.
#include "SheetTestSupport.h"

#include "support/LeaseTestSupport.h"
#include "ui/controls/EditNumberField.h"
#include "ui/controls/SystemBeep.h"
#include "ui/sheets/WAdvance.h"
#include "ui/sheets/WLeaseOptions.h"
#include "ui/sheets/WResidual.h"
#include "ui/sheets/WSeasonal.h"
#include "ui/sheets/WSteps.h"
#include "ui/shell/Menu.h"
#include "ui/shell/MenuCommands.h"
#include "ui/shell/MenuMnemonics.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>

using SheetTestSupport::FakeWindow;
using SheetTestSupport::SetStep;
using SheetTestSupport::ShowWithScript;

namespace {

// The item of that name as its menu in the sheet's bar holds it.
QAction* ItemOfMenu(const OptionSheet& sheet, const char* menuName, const char* itemName)
{
    const QMenu* menu = Menu::LookupMenu(sheet.MenuBar(), QString::fromLatin1(menuName));
    if (!menu)
        return nullptr;
    for (QAction* item : menu->actions()) {
        if (item->objectName() == QLatin1String(itemName))
            return item;
    }
    return nullptr;
}

// Brings a menu of the sheet up to date as showing it does.
void PrepareMenu(const OptionSheet& sheet, const char* menuName)
{
    QMenu* menu = Menu::LookupMenu(sheet.MenuBar(), QString::fromLatin1(menuName));
    ASSERT_NE(menu, nullptr);
    emit menu->aboutToShow();
}

class SheetMenus : public ::testing::Test
{
protected:
    void SetUp() override
    {
        FillRegularLease(window.lease());
        previousBeep = SystemBeep::SetHandler([this] { ++beeps; });
        MenuCommands::BindApplicationHandler(QStringLiteral("FileQuit"), [this] {
            ++applicationQuits;
            sheetUpAtQuit = window.sheetshown();
            return true;
        });
    }
    void TearDown() override
    {
        MenuCommands::UnbindApplicationHandler(QStringLiteral("FileQuit"));
        SystemBeep::SetHandler(previousBeep);
    }

    // Shows each kind of sheet in turn with the script running while it is up.
    void ForEachSheet(const std::function<void(OptionSheet&, bool steps)>& script)
    {
        CFLeaseRecord& lease = window.lease();
        const auto run = [&script](bool steps) {
            return [&script, steps](auto& sheet) { script(sheet, steps); };
        };
        ShowWithScript<WLeaseOptions>(new WLeaseOptions, run(false),
                                      [this](WLeaseOptions& s) { s.ShowMe(window); });
        ShowWithScript<WAdvance>(new WAdvance, run(false), [this, &lease](WAdvance& s) {
            s.ShowMe(window, lease.options.advance);
        });
        ShowWithScript<WSteps>(new WSteps, run(true), [this, &lease](WSteps& s) {
            s.ShowMe(window, lease.options.stepup, 0);
        });
        ShowWithScript<WSeasonal>(new WSeasonal, run(false), [this, &lease](WSeasonal& s) {
            s.ShowMe(window, lease.options.seasonal);
        });
        ShowWithScript<WResidual>(new WResidual, run(false), [this, &lease](WResidual& s) {
            s.ShowMe(window, lease.options.residual);
        });
    }

    NumberSeparatorsGuard separators {".", ","};
    FakeWindow window;
    std::function<void()> previousBeep;
    int beeps = 0;
    int applicationQuits = 0;
    bool sheetUpAtQuit = false;
};

TEST_F(SheetMenus, EverySheetShowsTheMenusOfTheWindows)
{
    int sheets = 0;
    ForEachSheet([&sheets](OptionSheet& s, bool steps) {
        ++sheets;
        QMenuBar* bar = s.MenuBar();
        ASSERT_NE(bar, nullptr);
        EXPECT_TRUE(bar->isVisible());
        EXPECT_EQ(bar->window(), &s);
        QStringList titles;
        for (QAction* menu : bar->actions())
            titles << MenuMnemonics::Caption(menu->text());
        EXPECT_EQ(titles, QStringList({"File", "Edit", "Options", "Window", "Help"}));
        // The controls stand below the bar.
        EXPECT_GE(s.height(), s.AreaSize().height() + bar->height());
        // The step, seasonal and residual sheets may be resized; the compute
        // options and the advance have the size of their controls.
        const bool resizable =
            steps || qobject_cast<WSeasonal*>(&s) || qobject_cast<WResidual*>(&s);
        EXPECT_EQ(s.minimumSize() == s.maximumSize(), !resizable);
        // Copy Down and Copy Up show only while a step sheet is in front.
        PrepareMenu(s, "MenuEdit");
        for (const char* name : {"EditCopyDown", "EditCopyUp"}) {
            QAction* item = ItemOfMenu(s, "MenuEdit", name);
            ASSERT_NE(item, nullptr) << name;
            EXPECT_EQ(item->isVisible(), steps) << name;
        }
        // Items the sheet binds nothing to stay off, as Close does.
        PrepareMenu(s, "FileMenu");
        EXPECT_FALSE(ItemOfMenu(s, "FileMenu", "FileClose")->isEnabled());
        EXPECT_TRUE(ItemOfMenu(s, "FileMenu", "FileQuit")->isEnabled());
    });
    EXPECT_EQ(sheets, 5);
}

TEST_F(SheetMenus, QuitFromASheetBeepsAndGoesOnToTheApplication)
{
    ForEachSheet([this](OptionSheet& s, bool) {
        beeps = 0;
        applicationQuits = 0;
        PrepareMenu(s, "FileMenu");
        QAction* quit = ItemOfMenu(s, "FileMenu", "FileQuit");
        ASSERT_NE(quit, nullptr);
        quit->trigger();
        EXPECT_EQ(beeps, 1);
        EXPECT_EQ(applicationQuits, 1);
        EXPECT_TRUE(sheetUpAtQuit);
        EXPECT_TRUE(s.isVisible()); // the sheet stays up
        // The menu item's key does the same.
        s.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&s));
        QTest::keyClick(&s, Qt::Key_Q, Qt::ControlModifier);
        EXPECT_EQ(beeps, 2);
        EXPECT_EQ(applicationQuits, 2);
    });
}

TEST_F(SheetMenus, TheStepSheetsRowCommandsAreChosenFromItsEditMenu)
{
    CFStep& up = window.lease().options.stepup;
    up.steps = 3;
    SetStep(up, 1, CFStep::kPercentage, 1, 12.5, true, 1);
    SetStep(up, 2, CFStep::kPercentage, 1, 0, false);
    SetStep(up, 3, CFStep::kPercentage, 1, 30, true, 0);
    ShowWithScript<WSteps>(
        new WSteps,
        [](WSteps& s) {
            QAction* down = ItemOfMenu(s, "MenuEdit", "EditCopyDown");
            QAction* copyUp = ItemOfMenu(s, "MenuEdit", "EditCopyUp");
            QAction* all = ItemOfMenu(s, "MenuEdit", "EditSelectAll");
            ASSERT_TRUE(down && copyUp && all);
            EXPECT_EQ(MenuMnemonics::Caption(down->text()), QStringLiteral("Copy Down"));
            EXPECT_EQ(down->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_D));
            EXPECT_EQ(copyUp->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_U));

            // Row 1 has the focus and a valid value: down, not up.
            ASSERT_EQ(s.focusWidget(), s.EditStepup(1));
            PrepareMenu(s, "MenuEdit");
            EXPECT_TRUE(down->isVisible());
            EXPECT_TRUE(down->isEnabled());
            EXPECT_FALSE(copyUp->isEnabled());
            EXPECT_TRUE(all->isEnabled());
            down->trigger();
            EXPECT_EQ(s.EditStepup(2)->text(), QStringLiteral("12.5"));
            EXPECT_EQ(s.focusWidget(), s.EditStepup(2));

            // In the last row in use: up, not down.
            s.EditStepup(3)->setFocus();
            PrepareMenu(s, "MenuEdit");
            EXPECT_FALSE(down->isEnabled());
            EXPECT_TRUE(copyUp->isEnabled());
            copyUp->trigger();
            EXPECT_EQ(s.EditStepup(2)->text(), QStringLiteral("30"));

            s.EditStepup(2)->deselect();
            PrepareMenu(s, "MenuEdit");
            all->trigger();
            EXPECT_EQ(s.EditStepup(2)->selectedText(), QStringLiteral("30"));
            s.ButtonSave()->click();
        },
        [this, &up](WSteps& s) { s.ShowMe(window, up, 0); });
    EXPECT_DOUBLE_EQ(up.pct[2], 30);
    EXPECT_TRUE(up.pctvalid[2]);
}

} // namespace
