// The lease window's results on screen: fixed leases calculated in a window
// and read back from its lists, result buttons and the clipboard, compared
// with the golden files of the results texts; the negative last payment; the
// result buttons' clicks; the schedule list's painting and dragged rows.
#include "CalculatedWindow.h"
#include "ShownFigures.h"

#include "core/cashflow/SettingsGlobals.h"
#include "core/sound/MSounds.h"
#include "support/ProbingAlertPresenter.h"
#include "support/TestFiles.h"
#include "ui/controls/ListBox.h"
#include "ui/controls/MAlerts.h"
#include "ui/controls/QWProgress.h"
#include "ui/controls/WaitingOnUser.h"
#include "ui/controls/SystemBeep.h"
#include "ui/controls/TBBevelButtonResult.h"
#include "ui/controls/TabPanel.h"

#include <QClipboard>
#include <QFont>
#include <QGuiApplication>
#include <QHeaderView>
#include <QLabel>

#include <functional>

namespace {

const QString kNothingCopied = QStringLiteral("(nothing)");

bool IsBold(const ListBox& list, int row, int column)
{
    const QVariant font = list.model()->data(list.model()->index(row, column), Qt::FontRole);
    return font.isValid() && font.value<QFont>().bold();
}

std::string Line(int count, const std::function<std::string(int)>& cell)
{
    std::string line;
    for (int c = 0; c < count; ++c)
        line += (c == 0 ? "" : " | ") + cell(c);
    return line + "\n";
}

// What the clipboard holds after a click on the result button.
QString CopyByClick(TBBevelButtonResult* button)
{
    QGuiApplication::clipboard()->setText(kNothingCopied);
    QTest::mouseClick(button, Qt::LeftButton, {}, button->rect().center());
    return QGuiApplication::clipboard()->text();
}

// The window's results in the form of the results texts' golden files, read
// from what the window shows: the schedule list's headings, widths and
// cells, the label, the result buttons, what clicks on them copy, the
// information list's cells and bold flags, and the compute-options summary.
std::string Render(WLease& window, bool lastRowClosed)
{
    const ListBox& schedule = *window.ListSchedule();
    const bool escrow = !schedule.isColumnHidden(4);
    std::string text = "# Schedule: " + std::to_string(schedule.RowCount()) + " rows, " +
        (escrow ? "escrow" : "normal") + " layout, widths " +
        schedule.ColumnWidths().toStdString() + "\n";
    text += Line(schedule.columnCount(), [&](int c) {
        return schedule.model()->headerData(c, Qt::Horizontal).toString().toStdString();
    });
    for (int r = 0; r < schedule.RowCount(); ++r)
        text += Line(schedule.columnCount(), [&](int c) { return CellText(schedule, r, c); });
    text += "# Last row closed: " + std::string(lastRowClosed ? "yes" : "no") + "; label: \"" +
        window.LabelNegative()->text().toStdString() + "\"\n";

    text += "# Results\n";
    for (int i = 0; i < 4; ++i)
        text += window.BevelButtonResult(i)->Caption().toStdString() + " | " +
            window.BevelButtonResult(i)->Result().toStdString() + "\n";
    for (int form : {0, 3}) {
        MGlobalsAndConstants::gCopyFormat = form;
        text += "# Clipboard, form " + std::to_string(form) + "\n";
        for (int i = 0; i < 4; ++i)
            text += CopyByClick(window.BevelButtonResult(i)).toStdString() + "\n";
    }

    const ListBox& info = *window.ListInfo();
    text += "# Information list: " + std::to_string(info.RowCount()) + " rows\n";
    text += Line(info.columnCount(), [&](int c) {
        return info.model()->headerData(c, Qt::Horizontal).toString().toStdString();
    });
    for (int r = 0; r < info.RowCount(); ++r)
        text += Line(info.columnCount(), [&](int c) {
            const std::string cell = CellText(info, r, c);
            return IsBold(info, r, c) ? "*" + cell + "*" : cell;
        });
    text += "# Options display: " + window.OptionsDisplay()->text().toStdString() + "\n";
    return text;
}

void ExpectGolden(CalculatedWindow& lease, bool lastRowClosed, const std::string& name)
{
    // The "Details" page refreshes every section but the APR, which the fill
    // pass wrote.
    lease.window.TabPanelLease()->SetValue(1);
    const std::filesystem::path file =
        std::filesystem::path(KESTRANE_FIXTURES_DIR) / "lease" / "results" / (name + ".txt");
    EXPECT_EQ(Render(lease.window, lastRowClosed), TestFiles::ReadFile(file)) << name;
}

// Counts the beeps and click sounds for its lifetime.
class SoundCounter
{
public:
    SoundCounter()
    {
        previousBeep_ = SystemBeep::SetHandler([this] { ++beeps; });
        previousPop_ = MSounds::pop;
        MSounds::pop = "Pop.wav";
        MSounds::SetSoundPlayer(std::make_unique<Player>(pops));
    }
    ~SoundCounter()
    {
        SystemBeep::SetHandler(previousBeep_);
        MSounds::SetSoundPlayer(nullptr);
        MSounds::pop = previousPop_;
    }
    SoundCounter(const SoundCounter&) = delete;
    SoundCounter& operator=(const SoundCounter&) = delete;

    int beeps = 0;
    int pops = 0;

private:
    class Player : public SoundPlayer
    {
    public:
        explicit Player(int& count) : count_(count) {}
        void Play(const std::filesystem::path&) override { ++count_; }

    private:
        int& count_;
    };
    std::function<void()> previousBeep_;
    std::optional<std::filesystem::path> previousPop_;
};

class WindowResults : public testing::Test
{
protected:
    CalculatedWindow lease {CalculatedWindow::Shown::kInUse};
    WLease& window = lease.window;
    ProbingAlertPresenter alerts;
    MAlerts::ScopedPresenter presenter {alerts};
    SoundCounter sounds;

    // The colour of the schedule's row a pixel inside its first cell.
    QColor RowColour(int row)
    {
        ListBox* list = window.ListSchedule();
        const QImage image = list->viewport()->grab().toImage();
        const QRect cell = list->visualRect(list->model()->index(row, 0));
        return image.pixelColor(cell.topLeft() + QPoint(1, 1));
    }
};

} // namespace

// ---- Golden texts through the window ------------------------------------------------------

// 10,000 and 2 points over 36 monthly payments at 10 %, compound interest on
// 30/360 with monthly compounding.
TEST_F(WindowResults, RegularLeaseWithPointsAsGolden)
{
    lease.Set(LeaseSlot::kPoints, 2);
    lease.Calculate();
    ExpectGolden(lease, true, "regular-with-points");
}

// Simple interest under the US rule with unpaid interest: the escrow layout.
TEST_F(WindowResults, USRuleLeaseWithUnpaidInterestAsGolden)
{
    lease.Set(LeaseSlot::kComputeMethod, 5);
    lease.Set(LeaseSlot::kYearLength, 360);
    lease.Set(LeaseSlot::kPayments, 24);
    lease.Set(LeaseSlot::kRate, 12);
    CFStep& up = lease.Options().stepup;
    up.steps = 1;
    up.substeps[1] = 3;
    up.pct[1] = 5;
    up.pctvalid[1] = true;
    lease.Calculate();
    ASSERT_FALSE(window.ListSchedule()->isColumnHidden(4));
    ExpectGolden(lease, true, "us-rule-escrow");
}

// ---- The negative last payment ------------------------------------------------------------

TEST_F(WindowResults, NegativeLastPaymentWarnsAndMarksTheLastRow)
{
    MakeLastPaymentNegative(window.lease());
    // The warning comes over the results: after the label and the beep,
    // once the pass has filled the result buttons and the APR and let the
    // window go.
    struct
    {
        int beeps = -1;
        QString label, payment;
        std::string apr;
        bool doingupdate = false;
    } atAlert;
    alerts.probe = [&] {
        atAlert.beeps = sounds.beeps;
        atAlert.label = window.LabelNegative()->text();
        atAlert.payment = window.BevelButtonResult(0)->Result();
        const QAbstractItemModel& info = *window.ListInfo()->model();
        atAlert.apr = info.data(info.index(7, 3)).toString().toStdString();
        atAlert.doingupdate = window.windowDocument().doingupdate();
    };
    lease.Calculate();
    EXPECT_EQ(atAlert.beeps, 1);
    EXPECT_EQ(atAlert.label, QStringLiteral("Negative last payment!"));
    EXPECT_TRUE(atAlert.payment.startsWith(QLatin1Char('-'))) << atAlert.payment.toStdString();
    EXPECT_NE(atAlert.apr, "");
    EXPECT_FALSE(atAlert.doingupdate);
    EXPECT_FALSE(window.windowDocument().doingupdate());
    const QAbstractItemModel& info = *window.ListInfo()->model();
    EXPECT_NE(info.data(info.index(7, 3)).toString(), QString());

    ListBox* list = window.ListSchedule();
    const int last = list->RowCount() - 1;
    ASSERT_EQ(last, 12); // the lease row, three steps and nine payments
    EXPECT_EQ(CellText(*list, last, 2).front(), '-');
    EXPECT_EQ(window.LabelNegative()->text(), QStringLiteral("Negative last payment!"));
    EXPECT_EQ(sounds.beeps, 1);
    ASSERT_EQ(alerts.alerts.size(), 1u);
    EXPECT_EQ(alerts.alerts[0].alert.message, "Negative last payment");
    EXPECT_EQ(alerts.alerts[0].alert.explanation,
              "Please note that the specified payment setup produces a negative last payment.");
    EXPECT_EQ(alerts.alerts[0].window, &window);
    // Scrolled down to the last row, which alone is filled.
    EXPECT_TRUE(list->viewport()->rect().contains(list->visualRect(list->model()->index(last, 0))));
    EXPECT_EQ(RowColour(last), QColor::fromRgb(0xFFCF3F));
    EXPECT_NE(RowColour(last - 1), QColor::fromRgb(0xFFCF3F));
    // The results are on screen once the warning is dismissed.
    EXPECT_EQ(window.BevelButtonResult(0)->Result().front(), '-');

    // Calculated again, the lease keeps its label, its beep and its marked
    // row; its alert, which the user has seen, does not come again.
    lease.Calculate();
    EXPECT_EQ(window.LabelNegative()->text(), QStringLiteral("Negative last payment!"));
    EXPECT_EQ(sounds.beeps, 2);
    EXPECT_EQ(RowColour(last), QColor::fromRgb(0xFFCF3F));
    EXPECT_EQ(alerts.alerts.size(), 1u);

    // A calculation without one clears the label and goes back to the top.
    window.lease().options.stepup.amt[1] = 500;
    window.lease().options.stepup.amtvalid[1] = true;
    lease.Calculate();
    EXPECT_EQ(window.LabelNegative()->text(), QString());
    EXPECT_EQ(list->indexAt(QPoint(5, 2)).row(), 0);
    EXPECT_NE(RowColour(list->RowCount() - 1), QColor::fromRgb(0xFFCF3F));
    EXPECT_EQ(alerts.alerts.size(), 1u);
    EXPECT_EQ(sounds.beeps, 2);

    // Back again, the warning is new: its alert comes once more.
    MakeLastPaymentNegative(window.lease());
    lease.Calculate();
    EXPECT_EQ(window.LabelNegative()->text(), QStringLiteral("Negative last payment!"));
    EXPECT_EQ(sounds.beeps, 3);
    EXPECT_EQ(alerts.alerts.size(), 2u);
}

// Quit chosen in another window while the warning waits on the user would
// close this one under the pass that shows it: the window beeps and stays,
// and the pass ends as it would.
TEST_F(WindowResults, TheWindowStaysWhileItsWarningWaitsOnTheUser)
{
    MakeLastPaymentNegative(window.lease());
    bool closed = true;
    int beepsOfTheClose = -1;
    alerts.probe = [&] {
        EXPECT_TRUE(WaitingOnUser::Waits(&window));
        const int before = sounds.beeps;
        closed = window.close();
        beepsOfTheClose = sounds.beeps - before;
    };
    lease.Calculate();
    ASSERT_EQ(alerts.alerts.size(), 1u);
    EXPECT_FALSE(closed);
    EXPECT_EQ(beepsOfTheClose, 1);
    EXPECT_TRUE(window.isVisible());
    EXPECT_NE(window.BevelButtonResult(0)->Result(), QString());
    EXPECT_FALSE(window.windowDocument().doingupdate());
    EXPECT_FALSE(WaitingOnUser::Waits(&window));
}

TEST_F(WindowResults, ALongScheduleScrollsDownToItsNegativeLastRow)
{
    MakeLastPaymentNegative(window.lease());
    lease.Set(LeaseSlot::kPayments, 120);
    lease.Options().stepup.amt[1] = 40000;
    lease.Options().stepup.amtvalid[1] = true;
    lease.Calculate();
    ListBox* list = window.ListSchedule();
    ASSERT_EQ(window.LabelNegative()->text(), QStringLiteral("Negative last payment!"));
    // As near the top as a list that ends with it can show it.
    const QRect lastRow = list->visualRect(list->model()->index(list->RowCount() - 1, 0));
    EXPECT_GE(lastRow.bottom(), list->viewport()->height() - lastRow.height());
    EXPECT_GT(list->indexAt(QPoint(5, 2)).row(), 100);
}

// ---- The result buttons --------------------------------------------------------------------

TEST_F(WindowResults, ButtonsOpenWithTheirCaptionsAndCopyNothingWithoutAResult)
{
    const char* captions[] = {
        "Periodic payment:", "Amount financed:", "Total paid:", "Total interest:"};
    for (int i = 0; i < 4; ++i) {
        TBBevelButtonResult* button = window.BevelButtonResult(i);
        EXPECT_EQ(button->Caption().toStdString(), captions[i]);
        EXPECT_EQ(CopyByClick(button), kNothingCopied);
    }
    EXPECT_EQ(sounds.pops, 0);
    // The hover tag invites a copy, also before there is a result.
    QEnterEvent enter(QPointF(5, 5), QPointF(5, 5), QPointF(5, 5));
    QCoreApplication::sendEvent(window.BevelButtonResult(2), &enter);
    EXPECT_EQ(window.BevelButtonResult(2)->toolTip(), QStringLiteral("Click to copy this result"));
}

TEST_F(WindowResults, AClickCopiesInTheChosenFormAndSoundsOnce)
{
    lease.Calculate();
    MGlobalsAndConstants::gCopyFormat = 4;
    EXPECT_EQ(CopyByClick(window.BevelButtonResult(1)),
              QStringLiteral("Amount financed: 10,000.00"));
    EXPECT_EQ(sounds.pops, 1);
    // A form the preferences do not offer leaves the clipboard as it was,
    // and the click still sounds.
    for (int form : {6, 9, -1}) {
        MGlobalsAndConstants::gCopyFormat = form;
        EXPECT_EQ(CopyByClick(window.BevelButtonResult(1)), kNothingCopied) << form;
    }
    EXPECT_EQ(sounds.pops, 4);
}

TEST_F(WindowResults, AResultThatIsNotKnownIsNotCopied)
{
    MakePaymentOutOfReach(window.lease());
    lease.Calculate();
    ASSERT_EQ(window.BevelButtonResult(0)->Result(), QStringLiteral("?"));
    EXPECT_EQ(CopyByClick(window.BevelButtonResult(0)), kNothingCopied);
    EXPECT_EQ(CopyByClick(window.BevelButtonResult(1)),
              QStringLiteral("100,000,000.00")); // the amount financed is known
    EXPECT_EQ(sounds.pops, 1);
}

TEST_F(WindowResults, AnIncompleteInputShowsNoResults)
{
    lease.Calculate();
    ASSERT_FALSE(window.BevelButtonResult(0)->Result().isEmpty());
    lease.ShowFieldsValid(false);
    WLeaseResultsProbe::UpdateListScheduleAndResults(window);
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(CopyByClick(window.BevelButtonResult(i)), kNothingCopied);
    // The dates need the number of payments and both dates.
    EXPECT_EQ(CellText(*window.ListInfo(), 1, 3), "?");
    EXPECT_EQ(sounds.pops, 0);
}

// ---- The schedule list ------------------------------------------------------------------------

TEST_F(WindowResults, DraggedRowsCarryColumnsZeroToSixInListOrder)
{
    lease.Calculate();
    ListBox* list = window.ListSchedule();
    SelectRows(*list, {4, 2, 3});
    ListDragItem drag;
    ASSERT_TRUE(list->DragRow(drag, 4));
    EXPECT_EQ(drag.text.toStdString(),
              "15/03/2024\t2\t322.67\t81.34\t81.34\t241.33\t\n"
              "15/04/2024\t3\t322.67\t79.33\t79.33\t243.34\t\n"
              "15/05/2024\t4\t322.67\t77.30\t77.30\t245.37\t\n");
    EXPECT_TRUE(drag.arrowCursor);

    list->clearSelection();
    ListDragItem none;
    EXPECT_TRUE(list->DragRow(none, 0));
    EXPECT_TRUE(none.text.isEmpty());
}

TEST_F(WindowResults, TheProgressBarStepsThroughTheRows)
{
    // 37 rows: the bar counts to 36, shown again at every third row, and is
    // hidden once the results are in.
    QWProgress* bar = window.ProgressCalculating();
    std::vector<int> shown;
    QObject::connect(bar, &QProgressBar::valueChanged, bar, [&](int value) {
        EXPECT_EQ(bar->maximum(), 36);
        shown.push_back(value);
    });
    lease.Calculate();
    std::vector<int> tenths;
    for (int k = 1; k <= 12; ++k)
        tenths.push_back(3 * k);
    EXPECT_EQ(shown, tenths);
    EXPECT_EQ(bar->Maximum(), 36);
    EXPECT_EQ(bar->Value(), 37); // one past the last row
    EXPECT_TRUE(bar->isHidden());

    // Cleared results have no rows to step through.
    shown.clear();
    lease.ShowFieldsValid(false);
    window.windowDocument().model().ClearResults();
    WLeaseResultsProbe::UpdateListScheduleAndResults(window);
    EXPECT_TRUE(shown.empty());
    EXPECT_TRUE(bar->isHidden());
}

TEST_F(WindowResults, TheScheduleFollowsItsFocus)
{
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    window.ListSchedule()->setFocus(Qt::TabFocusReason);
    EXPECT_TRUE(window.windowDocument().state.listFocus[0]);
    window.EditLeaseRate()->setFocus(Qt::TabFocusReason);
    EXPECT_FALSE(window.windowDocument().state.listFocus[0]);
    EXPECT_FALSE(window.windowDocument().state.listFocus[1]);
}

TEST_F(WindowResults, SelectAllChoosesEveryRowOfTheListNamed)
{
    lease.Calculate();
    WLeaseResultsProbe::SelectAllList(window, 2); // no such list
    EXPECT_TRUE(window.ListSchedule()->SelectedRows().empty());
    WLeaseResultsProbe::SelectAllList(window, 0);
    EXPECT_EQ(window.ListSchedule()->SelectedRows().size(), 37u);
    EXPECT_TRUE(window.ListInfo()->SelectedRows().empty());
    // Shown, the information list ends after its summaries.
    window.TabPanelLease()->SetValue(1);
    WLeaseResultsProbe::SelectAllList(window, 1);
    EXPECT_EQ(window.ListInfo()->SelectedRows().size(), 16u);
}

TEST_F(WindowResults, TheHeadingTakesNoClick)
{
    lease.Calculate();
    ListBox* list = window.ListSchedule();
    list->setCurrentIndex(list->model()->index(5, 0));
    QTest::mouseClick(list->header()->viewport(), Qt::LeftButton, {}, QPoint(100, 5));
    EXPECT_EQ(list->currentIndex().row(), 5);
    EXPECT_EQ(list->model()->headerData(2, Qt::Horizontal).toString(), QStringLiteral("Payment"));
    // The first row takes a press as any other.
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                      list->visualRect(list->model()->index(0, 0)).center());
    EXPECT_EQ(list->currentIndex().row(), 0);
}

TEST_F(WindowResults, ARecalculationEmptiesTheListUntilItIsFilledAgain)
{
    lease.Calculate();
    ASSERT_EQ(window.ListSchedule()->RowCount(), 37);
    // The schedule reads the lease as it is calculated; while a calculation
    // runs the list holds none of it.
    int rowsDuringCalculation = -1;
    QObject::connect(&window.windowDocument(), &LeaseWindowDocument::calculated,
                     [&] { rowsDuringCalculation = window.ListSchedule()->RowCount(); });
    lease.Set(LeaseSlot::kPayments, 12);
    lease.Calculate();
    EXPECT_EQ(rowsDuringCalculation, 0);
    EXPECT_EQ(window.ListSchedule()->RowCount(), 13);
}
