// The lease window's tab order and the length limits of its print texts.
#include "LeaseWindowTestSupport.h"

#include "ui/controls/CFPopupPeriods.h"
#include "ui/controls/EditDateField.h"
#include "ui/controls/EditNumberField.h"
#include "ui/controls/EditTextField.h"
#include "ui/controls/ListBox.h"
#include "ui/controls/PopupArrow.h"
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

    // The names of the controls the focus visits on `count` presses of Tab
    // from `start`.
    std::vector<QString> TabFrom(QWidget* start, int count)
    {
        start->setFocus(Qt::TabFocusReason);
        std::vector<QString> visited;
        for (int k = 0; k < count; ++k) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            visited.push_back(QApplication::focusWidget()->objectName());
        }
        return visited;
    }

    WLease window;
};

} // namespace

TEST_F(LeaseWindowKeyboard, TabRunsThroughTheInputsIntoTheSelectedPage)
{
    // The fields with the controls beside them, as they stand on screen, and
    // the four results below them.
    const std::vector<QString> inputs = {
        "PopupCPY",         "EditLeaseAmount",  "EditLeasePoints",       "QWButtonAdvance",
        "QWButtonStepUp",   "QWButtonSeasonal", "QWButtonStepDown",      "QWButtonResidual",
        "EditLeaseDate",    "PopupPPY",         "EditLeaseFirstPmtDate", "PopupFirstDate",
        "EditLeasePmts",    "BevelButtonResult0", "BevelButtonResult1",  "BevelButtonResult2",
        "BevelButtonResult3"};
    struct Case
    {
        int page;
        QString first;
    };
    for (const Case& c :
         {Case {0, "ListSchedule"}, Case {1, "ListInfo"}, Case {2, "CheckPrintTitle"}}) {
        SCOPED_TRACE(c.page);
        window.TabPanelLease()->SetValue(c.page);
        std::vector<QString> expected = inputs;
        // The deferment arrow shows only beside a lease date.
        if (window.PopupFirstDate()->isHidden())
            expected.erase(std::find(expected.begin(), expected.end(), "PopupFirstDate"));
        expected.push_back(c.first);
        EXPECT_EQ(TabFrom(window.EditLeaseRate(), static_cast<int>(expected.size())), expected);
    }
}

// The "Info && Print" page in the order it stands on screen: the Info column
// row by row, each box before the field beside it, then the Print column.
TEST_F(LeaseWindowKeyboard, ThePrintPageFollowsTheScreen)
{
    window.TabPanelLease()->SetValue(2);
    const std::vector<QString> expected = {
        "CheckPrintDate",        "EditPrintDate",          "CheckPrintPreparedBy", "EditPrintBy",
        "CheckPrintPreparedFor", "EditPrintFor",           "CheckPrintNote",       "EditPrintNote",
        "CheckPrintRate",        "CheckPrintAmortization", "CheckPrintDetails"};
    EXPECT_EQ(TabFrom(window.EditPrintTitle(), static_cast<int>(expected.size())), expected);
}

TEST_F(LeaseWindowKeyboard, TabGoesRoundWithoutTheHiddenExportText)
{
    window.TabPanelLease()->SetValue(2);
    const std::vector<QString> round = TabFrom(window.EditLeaseRate(), 40);
    EXPECT_EQ(std::count(round.begin(), round.end(), "AsTextField"), 0);
    EXPECT_EQ(std::count(round.begin(), round.end(), "TabPanelLease"), 0);
    // Back at the rate, after every other control that takes the focus.
    const auto back = std::find(round.begin(), round.end(), "EditLeaseRate");
    ASSERT_NE(back, round.end());
    const std::vector<QString> cycle(round.begin(), back + 1);
    for (const char* control :
         {"PopupCPY", "PopupPPY", "CheckPrintTitle", "CheckPrintDetails", "EditPrintNote"})
        EXPECT_EQ(std::count(cycle.begin(), cycle.end(), control), 1) << control;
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
