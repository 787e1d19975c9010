// The lease window's menus: the items follow the focus, the results and the
// document as they change, without waiting for a menu to show; Select All
// and Clear act on the focused field or list; and every File, Edit and View
// command reaches its handler.
#include "MenuWindowTestSupport.h"

#include "PrintedReport.h"
#include "support/LockedFile.h"
#include "ui/controls/EditTextField.h"
#include "ui/controls/ListBox.h"
#include "ui/controls/TextArea.h"
#include "ui/leasewindow/LeaseWindowDocument.h"

#include <QCheckBox>

#include <algorithm>

namespace {

namespace fs = std::filesystem;
using LeaseInputTest::ScreenDate;
using LeaseInputTest::TypeInto;

class LeaseWindowMenus : public MenuWindowTest
{
protected:
    // Clear, Select All and Enter Current Date, as enabled now.
    std::array<bool, 3> EditState() const
    {
        return {Enabled("EditClear"), Enabled("EditSelectAll"), Enabled("EditEnterCurrentDate")};
    }
    void FocusOn(QWidget* control)
    {
        control->setFocus(Qt::TabFocusReason);
        ASSERT_TRUE(control->hasFocus());
    }
};

using Edit = std::array<bool, 3>;

} // namespace

TEST_F(LeaseWindowMenus, EditItemsFollowTheFocusAsItMoves)
{
    // No menu is shown anywhere here: the items are right when a shortcut
    // would be matched.
    // A new window: the focus is in the empty rate field.
    ASSERT_TRUE(window->EditLeaseRate()->hasFocus());
    EXPECT_EQ(EditState(), (Edit {false, false, false}));
    QTest::keyClicks(window->EditLeaseRate(), QStringLiteral("5"));
    EXPECT_EQ(EditState(), (Edit {true, true, false}));
    QTest::keyClick(window->EditLeaseRate(), Qt::Key_Backspace);
    EXPECT_EQ(EditState(), (Edit {false, false, false}));

    FocusOn(window->EditLeaseDate()); // holds today
    EXPECT_EQ(EditState(), (Edit {true, true, true}));
    TypeInto(window->EditLeaseFirstPmtDate(), QString());
    EXPECT_EQ(EditState(), (Edit {false, false, true}));

    FocusOn(window->ListSchedule());
    EXPECT_EQ(EditState(), (Edit {true, true, false}));

    Choose("ViewInfoPrint");
    FocusOn(window->EditPrintTitle());
    EXPECT_EQ(EditState(), (Edit {false, false, false}));
    FocusOn(window->EditPrintNote());
    EXPECT_EQ(EditState(), (Edit {false, false, false}));
    FocusOn(window->EditPrintDate());
    EXPECT_EQ(EditState(), (Edit {true, true, true}));
    TypeInto(window->EditPrintDate(), QString());
    EXPECT_EQ(EditState(), (Edit {false, false, true}));

    EXPECT_FALSE(Item("EditCopyDown")->isVisible());
    EXPECT_FALSE(Item("EditCopyUp")->isVisible());
}

TEST_F(LeaseWindowMenus, ExportFollowsThePaymentShown)
{
    EXPECT_TRUE(Enabled("FileSave")); // untitled: no file, so not locked
    EXPECT_FALSE(Enabled("FileExport"));
    CalculateALease();
    EXPECT_TRUE(Enabled("FileExport"));
    TypeInto(window->EditLeasePmts(), QStringLiteral("60")); // the results are cleared
    EXPECT_FALSE(Enabled("FileExport"));
    LeaseInputTest::FireTimer(*window);
    EXPECT_TRUE(Enabled("FileExport"));
}

// Locked as no user may write it, the superuser included (CI runs as the
// superuser): the test never passes by skipping.
TEST_F(LeaseWindowMenus, SaveIsDisabledForALockedFile)
{
    const fs::path file = folder / "locked.qwkv";
    choices.files.push_back(file);
    Choose("FileSaveAs");
    ASSERT_TRUE(fs::exists(file));
    ShowMenu();
    EXPECT_TRUE(Enabled("FileSave"));
    {
        const TestFiles::LockedFile lock(file);
        ASSERT_TRUE(lock.locked()) << lock.how();
        ShowMenu();
        EXPECT_FALSE(Enabled("FileSave"));
        EXPECT_TRUE(Enabled("FileSaveAs"));
    }
    // Unlocked again, it may be saved over again.
    fs::permissions(file, fs::perms::owner_write, fs::perm_options::add);
    ShowMenu();
    EXPECT_TRUE(Enabled("FileSave"));
}

TEST_F(LeaseWindowMenus, ExactlyThePageShownIsCheckedAndTheViewItemsShowTheirPages)
{
    const struct
    {
        const char* item;
        int page;
    } views[] = {{"ViewDetails", 1}, {"ViewInfoPrint", 2}, {"ViewAmortization", 0}};
    for (const auto& view : views) {
        SCOPED_TRACE(view.item);
        Choose(view.item);
        EXPECT_EQ(window->TabPanelLease()->Value(), view.page);
        for (const auto& other : views)
            EXPECT_EQ(Item(other.item)->isChecked(), other.page == view.page) << other.item;
    }
    // A page chosen on the panel itself is checked as well.
    window->TabPanelLease()->SetValue(1);
    EXPECT_TRUE(Item("ViewDetails")->isChecked());
    EXPECT_FALSE(Item("ViewAmortization")->isChecked());
}

TEST_F(LeaseWindowMenus, SelectAllAndClearActOnTheFocusedField)
{
    TypeALease();
    EntryField* rate = window->EditLeaseRate();
    FocusOn(rate);
    rate->setCursorPosition(1);
    Choose("EditSelectAll");
    EXPECT_EQ(rate->selectedText(), QStringLiteral("7.125"));
    EXPECT_FALSE(window->EditLeaseAmount()->hasSelectedText());

    // Clear empties the field and its own handling follows: the rate is no
    // longer valid, the calculation is off and the document is modified.
    window->windowDocument().SetDirty(false);
    Choose("EditClear");
    EXPECT_TRUE(rate->text().isEmpty());
    EXPECT_FALSE(Lease().valid[LeaseSlot::kRate]);
    EXPECT_FALSE(window->TimerCalculateInput()->IsRunning());
    EXPECT_TRUE(Modified());
    EXPECT_EQ(window->EditLeaseAmount()->text(), QStringLiteral("48,000.00"));

    // The print date is cleared and selected like the others.
    Choose("ViewInfoPrint");
    FocusOn(window->EditPrintDate());
    Choose("EditSelectAll");
    EXPECT_EQ(window->EditPrintDate()->selectedText(), window->EditPrintDate()->text());
    EXPECT_FALSE(window->EditPrintDate()->text().isEmpty());
    Choose("EditClear");
    EXPECT_TRUE(window->EditPrintDate()->text().isEmpty());
    EXPECT_FALSE(Lease().valid[LeaseSlot::kPrintDate]);
}

TEST_F(LeaseWindowMenus, SelectAllSelectsTheFocusedListAndClearLeavesItAlone)
{
    CalculateALease();
    ListBox* schedule = window->ListSchedule();
    const int rows = schedule->model()->rowCount();
    ASSERT_GT(rows, 40);
    FocusOn(schedule);
    Choose("EditSelectAll");
    EXPECT_EQ(static_cast<int>(schedule->SelectedRows().size()), rows);
    Choose("EditClear");
    EXPECT_EQ(schedule->model()->rowCount(), rows);
    EXPECT_EQ(static_cast<int>(schedule->SelectedRows().size()), rows);
    EXPECT_FALSE(window->BevelButtonResult(0)->Result().isEmpty());

    Choose("ViewDetails");
    ListBox* info = window->ListInfo();
    FocusOn(info);
    Choose("EditSelectAll");
    EXPECT_EQ(static_cast<int>(info->SelectedRows().size()), info->model()->rowCount());
}

TEST_F(LeaseWindowMenus, SelectAllOnThePrintPageSelectsTheFocusedFieldOnly)
{
    CalculateALease();
    Choose("ViewInfoPrint");
    FocusOn(window->EditLeaseRate());
    // Whatever the list flags hold, no list is selected from this page.
    window->windowDocument().state.listFocus = {true, true};
    EXPECT_TRUE(WLeaseMenusProbe::SelectAll(*window));
    EXPECT_EQ(window->EditLeaseRate()->selectedText(), window->EditLeaseRate()->text());
    EXPECT_TRUE(window->ListSchedule()->SelectedRows().empty());
    EXPECT_TRUE(window->ListInfo()->SelectedRows().empty());
}

TEST_F(LeaseWindowMenus, PrintExportAndPallardReachTheReportCommands)
{
    CalculateALease();
    Choose("FilePrint");
    Choose("FileExport");
    reports.pallardAnswer = CompanionSaveResult::Saved;
    Choose("FileSaveAsPallard");
    ASSERT_EQ(reports.Commands(), (std::vector<std::string> {"Print", "Export", "SavePallard"}));
    for (std::size_t k = 0; k < 2; ++k) {
        const LeaseReport& report = reports.calls[k].report;
        EXPECT_EQ(report.title, "untitled");
        EXPECT_EQ(report.results[0], window->BevelButtonResult(0)->Result().toStdString());
        EXPECT_EQ(report.payments, "48");
        EXPECT_FALSE(report.schedule.empty());
    }
    EXPECT_EQ(reports.calls[2].title, QStringLiteral("untitled"));
    EXPECT_TRUE(alerts.alerts.empty());
}

TEST_F(LeaseWindowMenus, TheReportShowsTheInputFieldsAsTheyStand)
{
    CalculateALease();
    // The printed report shows the rate only with "Rate" checked.
    if (!window->CheckPrintRate()->isChecked())
        window->CheckPrintRate()->click();
    ASSERT_TRUE(window->CheckPrintRate()->isChecked());
    TypeInto(window->EditLeaseRate(), QStringLiteral("5.50"));
    TypeInto(window->EditLeasePoints(), QStringLiteral("1.0"));
    LeaseInputTest::LeaveField();
    LeaseInputTest::FireTimer(*window);
    ASSERT_EQ(window->EditLeaseRate()->text(), QStringLiteral("5.50"));
    ASSERT_EQ(window->EditLeasePoints()->text(), QStringLiteral("1.0"));
    const QString payment = window->BevelButtonResult(0)->Result();
    ASSERT_FALSE(payment.isEmpty());
    Choose("FileExport");
    Choose("FilePrint");
    ASSERT_EQ(reports.Commands(), (std::vector<std::string> {"Export", "Print"}));
    for (const RecordingReportCommands::Call& call : reports.calls) {
        const ReportOut out = Out(call.report);
        EXPECT_NE(out.exported.find("Nominal annual rate:\t5.50 %\r"), std::string::npos);
        EXPECT_NE(out.exported.find("Equipment cost:\t48,000.00\r"), std::string::npos);
        EXPECT_NE(out.exported.find("Points:\t1.0 %\r"), std::string::npos);
        EXPECT_NE(out.exported.find("Total number of payments:\t48\r"), std::string::npos);
        EXPECT_NE(out.exported.find("\t" + payment.toStdString() + "\r"), std::string::npos);
        for (const std::string text : {"5.50", "1.0", "48,000.00", "48"})
            EXPECT_TRUE(out.Printed(text)) << text;
        EXPECT_TRUE(out.Printed(payment.toStdString()));
    }

    // An amount above the maximum stays in the field, marked, and goes out
    // as shown; the results are empty with it.
    reports.calls.clear();
    TypeInto(window->EditLeaseAmount(), QStringLiteral("250000000"));
    LeaseInputTest::LeaveField();
    ASSERT_EQ(window->EditLeaseAmount()->text(), QStringLiteral("250000000"));
    ASSERT_FALSE(window->EditLeaseAmount()->IsValid);
    Choose("FilePrint");
    ASSERT_EQ(reports.Commands(), std::vector<std::string> {"Print"});
    const ReportOut out = Out(reports.calls[0].report);
    EXPECT_NE(out.exported.find("Equipment cost:\t250000000\r"), std::string::npos);
    EXPECT_NE(out.exported.find("Nominal annual rate:\t5.50 %\r"), std::string::npos);
    EXPECT_TRUE(out.Printed("250000000"));
    EXPECT_FALSE(out.Printed(payment.toStdString()));
}

TEST_F(LeaseWindowMenus, TheReportsDetailsAreTheDetailsTheWindowShows)
{
    CalculateALease();
    // A fixed residual above the amount: the field shows the amount invalid
    // while the lease keeps it, so the details know no points and no APR.
    LeaseInputTest::TakeFixedResidual(*window, 60000);
    window->setNeedsUpdating(true);
    // The window comes to the front again, as it does when the sheet goes.
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    QEvent activation(QEvent::ActivationChange);
    QApplication::sendEvent(window.get(), &activation);
    ASSERT_FALSE(window->EditLeaseAmount()->IsValid);
    ASSERT_TRUE(Lease().valid[LeaseSlot::kAmount]);

    Choose("FilePrint");
    ASSERT_EQ(reports.Commands(), std::vector<std::string> {"Print"});
    const LeaseReport& report = reports.calls[0].report;
    const QAbstractItemModel& shown = *window->ListInfo()->model();
    ASSERT_EQ(report.details.size(), static_cast<std::size_t>(shown.rowCount()));
    bool unknownPoints = false;
    for (int row = 0; row < shown.rowCount(); ++row) {
        for (int column = 0; column < shown.columnCount(); ++column) {
            const std::string cell =
                shown.data(shown.index(row, column)).toString().toStdString();
            EXPECT_EQ(report.details[static_cast<std::size_t>(row)]
                          [static_cast<std::size_t>(column)].text,
                      cell)
                << "row " << row << ", column " << column;
            unknownPoints = unknownPoints || (column == 3 && cell == "?");
        }
    }
    EXPECT_TRUE(unknownPoints);
}

TEST_F(LeaseWindowMenus, SaveSaveAsAndCloseReachTheDocument)
{
    TypeALease();
    // Save of a document without a file asks for one; Save As always asks.
    Choose("FileSave");
    ASSERT_EQ(choices.fileDialogs.size(), 1u);
    EXPECT_TRUE(Modified()); // cancelled
    const fs::path file = folder / "saved.qwkv";
    choices.files.push_back(file);
    Choose("FileSaveAs");
    EXPECT_EQ(choices.fileDialogs.size(), 2u);
    EXPECT_TRUE(fs::exists(file));
    EXPECT_FALSE(Modified());
    TypeInto(window->EditLeasePmts(), QStringLiteral("36"));
    Choose("FileSave");
    EXPECT_EQ(choices.fileDialogs.size(), 2u); // written in place
    EXPECT_FALSE(Modified());

    // Close asks to save changes first; Cancel keeps the window.
    TypeInto(window->EditLeasePmts(), QStringLiteral("24"));
    alerts.answers.push_back(AlertButton::Cancel);
    Choose("FileClose");
    EXPECT_EQ(alerts.alerts.size(), 1u);
    EXPECT_TRUE(window->isVisible());
    window->windowDocument().SetDirty(false);
    Choose("FileClose");
    EXPECT_FALSE(window->isVisible());
}
