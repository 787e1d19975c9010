// The lease window's tab order and the length limits of its print texts.
#include "LeaseWindowTestSupport.h"

#include "ui/controls/CFPopupPeriods.h"
#include "ui/controls/EditDateField.h"
#include "ui/controls/EditNumberField.h"
#include "ui/controls/EditTextField.h"
#include "ui/controls/ListBox.h"
#include "ui/controls/TabPanel.h"
#include "ui/controls/TextArea.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>

namespace {

class LeaseWindowKeyboard : public ::testing::Test
{
protected:
    void SetUp() override
    {
        window.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    }

    // The widgets the focus visits on `count` presses of Tab from `start`.
    std::vector<QWidget*> TabFrom(QWidget* start, int count)
    {
        start->setFocus(Qt::TabFocusReason);
        std::vector<QWidget*> visited;
        for (int k = 0; k < count; ++k) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            visited.push_back(QApplication::focusWidget());
        }
        return visited;
    }

    WLease window;
};

} // namespace

TEST_F(LeaseWindowKeyboard, TabRunsThroughTheInputsIntoTheSelectedPage)
{
    const std::vector<QWidget*> inputs = {window.EditLeaseAmount(), window.EditLeasePoints(),
                                          window.EditLeaseDate(), window.EditLeaseFirstPmtDate(),
                                          window.EditLeasePmts()};
    struct Case
    {
        int page;
        QWidget* first;
    };
    for (const Case& c : {Case {0, window.ListSchedule()}, Case {1, window.ListInfo()},
                          Case {2, window.EditPrintTitle()}}) {
        SCOPED_TRACE(c.page);
        window.TabPanelLease()->SetValue(c.page);
        std::vector<QWidget*> expected = inputs;
        expected.push_back(c.first);
        EXPECT_EQ(TabFrom(window.EditLeaseRate(), 6), expected);
    }
}

TEST_F(LeaseWindowKeyboard, ThePrintTextsFollowOneAnother)
{
    window.TabPanelLease()->SetValue(2);
    const std::vector<QWidget*> expected = {window.EditPrintDate(), window.EditPrintBy(),
                                            window.EditPrintFor(), window.EditPrintNote()};
    EXPECT_EQ(TabFrom(window.EditPrintTitle(), 4), expected);
}

TEST_F(LeaseWindowKeyboard, TabGoesRoundWithoutTheHiddenExportText)
{
    window.TabPanelLease()->SetValue(2);
    const std::vector<QWidget*> round = TabFrom(window.EditLeaseRate(), 40);
    EXPECT_EQ(std::count(round.begin(), round.end(), window.AsTextField()), 0);
    EXPECT_EQ(std::count(round.begin(), round.end(), window.TabPanelLease()), 0);
    // Back at the rate, after every other control that takes the focus.
    const auto back = std::find(round.begin(), round.end(), window.EditLeaseRate());
    ASSERT_NE(back, round.end());
    const std::vector<QWidget*> cycle(round.begin(), back + 1);
    for (QWidget* control : std::initializer_list<QWidget*> {
             window.PopupCPY(), window.PopupPPY(), window.CheckPrintTitle(),
             window.CheckPrintDetails(), window.EditPrintNote()})
        EXPECT_EQ(std::count(cycle.begin(), cycle.end(), control), 1);
}

TEST_F(LeaseWindowKeyboard, PrintTextsKeepTheirLimits)
{
    window.TabPanelLease()->SetValue(2);
    const QString longText(300, QLatin1Char('x'));
    for (EditTextField* field :
         {window.EditPrintTitle(), window.EditPrintBy(), window.EditPrintFor()}) {
        field->setFocus();
        QTest::keyClicks(field, longText.left(70));
        EXPECT_EQ(field->text().length(), 60);
        field->clear();
        QGuiApplication::clipboard()->setText(longText);
        field->paste();
        EXPECT_EQ(field->text().length(), 60);
    }
    window.EditPrintDate()->setFocus();
    QTest::keyClicks(window.EditPrintDate(), "01/01/2020/01/01");
    EXPECT_LE(window.EditPrintDate()->text().length(), 12);

    TextArea* note = window.EditPrintNote();
    note->setFocus();
    QTest::keyClicks(note, longText.left(260));
    EXPECT_EQ(note->Text().length(), 250);
    note->clear();
    note->paste();
    EXPECT_EQ(note->Text().length(), 250);
    note->SetText(longText);
    EXPECT_EQ(note->Text().length(), 250);
}
