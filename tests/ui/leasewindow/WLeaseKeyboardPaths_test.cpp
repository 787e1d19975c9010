// The lease window and its sheets walked with the keyboard alone, with the
// event loop running, one path a row: a sheet opened from an option button
// leaves the window's focus on the button behind it and shows its own focus
// mark at once; the Edit menu opened from the keyboard acts on the control
// the focus came from (Select All in both lists and a field, Clear, Enter
// Current Date, the step sheet's Copy Down); Shift+F1 shows the focused
// control's help tag; and Alt held while Compute Options is chosen from the
// keyboard shows the sheet's hidden rows.
#include "OptionSheetScripts.h"

#include "core/dates/MDates.h"
#include "lease/model/LeaseSlots.h"
#include "support/RecordingAlertPresenter.h"
#include "ui/controls/CFPopupPeriods.h"
#include "ui/controls/EditDateField.h"
#include "ui/controls/EditNumberField.h"
#include "ui/controls/HelpTagKey.h"
#include "ui/controls/ListBox.h"
#include "ui/controls/MAlerts.h"
#include "ui/controls/TabPanel.h"
#include "ui/sheets/WAdvance.h"
#include "ui/sheets/WLeaseOptions.h"
#include "ui/sheets/WResidual.h"
#include "ui/sheets/WSeasonal.h"
#include "ui/sheets/WSteps.h"
#include "ui/shell/Menu.h"
#include "ui/shell/MenuMnemonics.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QStyleOption>
#include <QToolTip>

#include <functional>
#include <string>
#include <vector>

namespace {

using OptionSheetScripts::UntilSheetClosed;

class LeaseWindowKeyboardPaths : public ::testing::Test
{
public:
    void SetUp() override
    {
        HelpTagKey::Install();
        Menu::ReleaseShared();
        window = OptionSheetScripts::TypedLeaseWindow(Menu::Shared().NewMenuBar());
        Activate(*window);
    }
    void TearDown() override
    {
        QToolTip::hideText();
        window.reset();
        Menu::ReleaseShared();
    }

    // Makes the window the active one. The offscreen platform may leave a
    // closed menu the application's active window, where a desktop gives
    // the activation back to the window the menu belongs to.
    static void Activate(QWidget& w)
    {
        QCoreApplication::processEvents();
        if (QApplication::activeWindow() == &w)
            return;
        w.activateWindow();
        if (!QTest::qWaitFor([&w] { return QApplication::activeWindow() == &w; }, 500))
            QApplication::setActiveWindow(&w);
        EXPECT_EQ(QApplication::activeWindow(), &w);
    }

    // A key pressed where the keyboard is: in the open menu, else in the
    // focused control.
    static void Press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        QWidget* target = QApplication::activePopupWidget();
        if (!target)
            target = QApplication::focusWidget();
        ASSERT_NE(target, nullptr);
        QTest::keyClick(target, key, modifiers);
    }

    // Alt pressed and let go (the bar takes the focus, File marked), Right
    // to Edit, Down to open it, then the underlined letter of the item, as
    // a user chooses it.
    static void ChooseFromEdit(const QAction* item)
    {
        ASSERT_NE(item, nullptr);
        QWidget* focused = QApplication::focusWidget();
        ASSERT_NE(focused, nullptr);
        QTest::keyPress(focused, Qt::Key_Alt);
        QTest::keyRelease(focused, Qt::Key_Alt, Qt::AltModifier);
        Press(Qt::Key_Right);
        Press(Qt::Key_Down);
        ASSERT_NE(QApplication::activePopupWidget(), nullptr);
        const QChar letter = MenuMnemonics::Letter(item->text());
        ASSERT_TRUE(letter.isLetter()) << item->objectName().toStdString();
        Press(static_cast<Qt::Key>(Qt::Key_A + (letter.toLower().unicode() - 'a')));
    }

    // The tool tip showing now, with its line breaks; empty when none shows.
    static QString ShownTip()
    {
        for (QWidget* top : QApplication::topLevelWidgets()) {
            if (top->objectName() == QLatin1String("qtooltip_label") && top->isVisible())
                return static_cast<QLabel*>(top)->text();
        }
        return {};
    }

    // Shift+F1 in the focused control, pressed and let go.
    static QString HelpKeyTip()
    {
        QToolTip::hideText();
        QWidget* focused = QApplication::focusWidget();
        EXPECT_NE(focused, nullptr);
        if (!focused)
            return {};
        QTest::keyPress(focused, Qt::Key_F1, Qt::ShiftModifier);
        QTest::keyRelease(focused, Qt::Key_F1, Qt::ShiftModifier);
        return ShownTip();
    }

    // Whether the style draws the control's focus mark now.
    static bool ShowsFocusMark(const QWidget* control)
    {
        QStyleOption option;
        option.initFrom(control);
        return option.state.testFlag(QStyle::State_HasFocus) &&
            option.state.testFlag(QStyle::State_KeyboardFocusChange);
    }

    ScreenFormats formats;
    RecordingAlertPresenter alerts;
    MAlerts::ScopedPresenter seam {alerts};
    std::unique_ptr<WLease> window;
};

struct Path
{
    std::string name;
    std::function<void(LeaseWindowKeyboardPaths&, WLease&)> walk;
};

// An option button pressed with Space: while its sheet is up the window
// behind keeps its focus on the button, with no field's text selected, and
// the sheet's first control shows its focus mark; Escape brings the focus
// back to the button.
template <class Sheet> Path OptionButtonPath(const char* name, QWidget* (*button)(WLease&))
{
    return {std::string("Space on the ") + name + " button",
            [button](LeaseWindowKeyboardPaths&, WLease& w) {
                QWidget* opener = button(w);
                opener->setFocus(Qt::TabFocusReason);
                bool checked = false;
                OptionSheetScripts::WhenShown<Sheet>(w, [&w, opener, &checked](Sheet& s) {
                    checked = true;
                    EXPECT_EQ(w.focusWidget(), opener);
                    EXPECT_TRUE(opener->isEnabled());
                    EXPECT_FALSE(w.EditLeaseDate()->hasSelectedText());
                    LeaseWindowKeyboardPaths::Activate(s);
                    QWidget* first = s.focusWidget();
                    ASSERT_NE(first, nullptr);
                    EXPECT_TRUE(LeaseWindowKeyboardPaths::ShowsFocusMark(first))
                        << first->metaObject()->className();
                    LeaseWindowKeyboardPaths::Press(Qt::Key_Escape);
                });
                QTest::keyClick(opener, Qt::Key_Space);
                UntilSheetClosed(w);
                EXPECT_TRUE(checked);
                LeaseWindowKeyboardPaths::Activate(w);
                EXPECT_EQ(QApplication::focusWidget(), opener);
            }};
}

} // namespace

TEST_F(LeaseWindowKeyboardPaths, EveryPathActsWhereTheKeyboardIs)
{
    using F = LeaseWindowKeyboardPaths;
    const std::vector<Path> paths = {
        OptionButtonPath<WLeaseOptions>("compute options",
                                        [](WLease& w) -> QWidget* { return w.QWButtonOptions(); }),
        OptionButtonPath<WAdvance>("advance",
                                   [](WLease& w) -> QWidget* { return w.QWButtonAdvance(); }),
        OptionButtonPath<WSteps>("step up",
                                 [](WLease& w) -> QWidget* { return w.QWButtonStepUp(); }),
        OptionButtonPath<WSeasonal>("seasonal",
                                    [](WLease& w) -> QWidget* { return w.QWButtonSeasonal(); }),
        OptionButtonPath<WSteps>("step down",
                                 [](WLease& w) -> QWidget* { return w.QWButtonStepDown(); }),
        OptionButtonPath<WResidual>("residual",
                                    [](WLease& w) -> QWidget* { return w.QWButtonResidual(); }),

        {"the schedule, Alt, Right, Down, Select All",
         [](F&, WLease& w) {
             w.TabPanelLease()->SetValue(0);
             ListBox* list = w.ListSchedule();
             list->setFocus(Qt::TabFocusReason);
             ChooseFromEdit(w.EditSelectAll());
             EXPECT_EQ(list->SelectedRows().size(),
                       static_cast<std::size_t>(list->model()->rowCount()));
             EXPECT_GT(list->SelectedRows().size(), 30u);
         }},
        {"the details, Alt, Right, Down, Select All",
         [](F&, WLease& w) {
             w.TabPanelLease()->SetValue(1);
             ListBox* list = w.ListInfo();
             list->setFocus(Qt::TabFocusReason);
             list->clearSelection();
             ChooseFromEdit(w.EditSelectAll());
             EXPECT_EQ(list->SelectedRows().size(),
                       static_cast<std::size_t>(list->model()->rowCount()));
             w.TabPanelLease()->SetValue(0);
         }},
        {"the amount, Alt, Right, Down, Select All",
         [](F&, WLease& w) {
             EditNumberField* field = w.EditLeaseAmount();
             field->setFocus(Qt::TabFocusReason);
             field->end(false);
             ChooseFromEdit(w.EditSelectAll());
             EXPECT_TRUE(QTest::qWaitFor([field] { return QApplication::focusWidget() == field; }));
             EXPECT_EQ(field->selectedText(), field->text());
         }},
        {"the points, Alt, Right, Down, Clear",
         [](F&, WLease& w) {
             EditNumberField* field = w.EditLeasePoints();
             field->setFocus(Qt::TabFocusReason);
             const QString before = field->text();
             ASSERT_FALSE(before.isEmpty());
             ChooseFromEdit(w.EditClear());
             EXPECT_TRUE(field->text().isEmpty());
             // The cleared text is not gone for good: Undo gives it back.
             QTest::keyClick(field, Qt::Key_Z, Qt::ControlModifier);
             EXPECT_EQ(field->text(), before);
         }},
        {"the lease date, Alt, Right, Down, Enter Current Date",
         [](F&, WLease& w) {
             EditDateField* field = w.EditLeaseDate();
             LeaseInputTest::TypeInto(field, LeaseInputTest::ScreenDate(2, 3, 2020));
             ChooseFromEdit(w.EditEnterCurrentDate());
             EXPECT_EQ(field->text(),
                       QString::fromStdString(MDates::DateStringFromDaynumber(MDates::gToday)));
             // Nor is the date it replaced.
             QTest::keyClick(field, Qt::Key_Z, Qt::ControlModifier);
             EXPECT_EQ(field->text(), LeaseInputTest::ScreenDate(2, 3, 2020));
         }},
        {"a step's value, Alt, Right, Down, Copy Down",
         [](F&, WLease& w) {
             bool checked = false;
             OptionSheetScripts::WhenShown<WSteps>(w, [&checked](WSteps& s) {
                 checked = true;
                 Activate(s);
                 s.PopupStepup()->SetIndex(2);
                 LeaseInputTest::TypeInto(s.EditStepup(1), QStringLiteral("12.5"));
                 ChooseFromEdit(s.MenuItem(QStringLiteral("EditCopyDown")));
                 EXPECT_EQ(s.EditStepup(2)->text(), s.EditStepup(1)->text());
                 Press(Qt::Key_Escape);
             });
             w.QWButtonStepUp()->setFocus(Qt::TabFocusReason);
             Press(Qt::Key_Space);
             UntilSheetClosed(w);
             EXPECT_TRUE(checked);
         }},
        {"the amount, Shift+F1",
         [](F&, WLease& w) {
             w.EditLeaseAmount()->setFocus(Qt::TabFocusReason);
             EXPECT_TRUE(HelpKeyTip().startsWith(QStringLiteral("Enter a value from ")));
         }},
        {"the advance button, Shift+F1",
         [](F&, WLease& w) {
             w.QWButtonAdvance()->setFocus(Qt::TabFocusReason);
             EXPECT_EQ(HelpKeyTip(), QStringLiteral("Advance payments:\nnone"));
         }},
        {"a step's value in its sheet, Shift+F1",
         [](F&, WLease& w) {
             QString tip;
             OptionSheetScripts::WhenShown<WSteps>(w, [&tip](WSteps& s) {
                 Activate(s);
                 s.PopupStepup()->SetIndex(1);
                 s.EditStepup(1)->setFocus(Qt::TabFocusReason);
                 tip = HelpKeyTip();
                 // The first Escape takes the tag away, the second the sheet.
                 Press(Qt::Key_Escape);
                 EXPECT_TRUE(ShownTip().isEmpty());
                 EXPECT_TRUE(s.isVisible());
                 Press(Qt::Key_Escape);
             });
             w.QWButtonStepUp()->setFocus(Qt::TabFocusReason);
             Press(Qt::Key_Space);
             UntilSheetClosed(w);
             EXPECT_TRUE(tip.startsWith(QStringLiteral("Enter a value from "))) << tip.toStdString();
         }},
        {"Alt+O, then Compute Options' letter, with Alt let go and held",
         [](F&, WLease& w) {
             // A lease whose date adjustment and rounding keep the rows hidden.
             w.lease().value[LeaseSlot::kAdjustDates] = 1;
             w.lease().value[LeaseSlot::kRoundingMethod] = 1;
             const QChar letter = MenuMnemonics::Letter(w.ToolsComputeOptions()->text());
             const auto key = static_cast<Qt::Key>(Qt::Key_A + (letter.toLower().unicode() - 'a'));
             for (const bool altHeld : {false, true}) {
                 SCOPED_TRACE(altHeld ? "Alt held" : "Alt let go");
                 Activate(w);
                 bool allRows = !altHeld;
                 OptionSheetScripts::WhenShown<WLeaseOptions>(w, [&allRows](WLeaseOptions& s) {
                     allRows = s.PopupRoundingMethod()->isVisibleTo(&s) &&
                         s.PopupAdjustDates()->isVisibleTo(&s);
                     static_cast<QDialog&>(s).reject();
                 });
                 w.EditLeaseRate()->setFocus(Qt::TabFocusReason);
                 Press(Qt::Key_O, Qt::AltModifier);
                 Press(key, altHeld ? Qt::AltModifier : Qt::NoModifier);
                 UntilSheetClosed(w);
                 EXPECT_EQ(allRows, altHeld);
             }
         }},
    };
    for (const Path& path : paths) {
        SCOPED_TRACE(path.name);
        Activate(*window);
        path.walk(*this, *window);
        QTest::qWait(0);
        EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
        EXPECT_FALSE(window->sheetshown());
    }
}
