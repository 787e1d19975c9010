// The lease window's results: the amortization schedule list, the four
// result buttons and the copy of a result to the clipboard. The texts come
// from the calculated lease (LeaseSchedule, ResultButtons); the window only
// shows them.
#include "ui/leasewindow/WLease.h"

#include "core/cashflow/SettingsGlobals.h"
#include "core/dates/MDatesSystemFormat.h"
#include "core/sound/MSounds.h"
#include "lease/model/LeaseCodes.h"
#include "lease/results/DisplaySettings.h"
#include "lease/results/FieldValidity.h"
#include "lease/results/LeaseSchedule.h"
#include "lease/results/ResultButtons.h"
#include "ui/controls/EditDateField.h"
#include "ui/controls/EditNumberField.h"
#include "ui/controls/ListBox.h"
#include "ui/controls/MAlerts.h"
#include "ui/controls/QWProgress.h"
#include "ui/controls/SystemBeep.h"
#include "ui/controls/TBBevelButtonResult.h"
#include "ui/controls/TextArea.h"
#include "ui/controls/UserTyping.h"
#include "ui/controls/WaitingOnUser.h"
#include "ui/leasewindow/LeaseWindowDocument.h"
#include "ui/leasewindow/ScheduleTableModel.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QLabel>
#include <QPainter>

namespace {

// The captions the result buttons open with, by index.
constexpr const char* kResultCaptions[] = {
    "Periodic payment:", "Amount financed:", "Total paid:", "Total interest:"};
constexpr const char* kCopyHelpTag = "Click to copy this result";
// A result that is not known; it is never copied.
constexpr const char* kUnknownResult = "?";

// The fill of the row the lease's warning is about (a negative payment, the
// last row of a lease not repaid) while the warning shows.
constexpr QRgb kWarnedRow = 0xFFCF3F;

QString Text(const std::string& text)
{
    return QString::fromStdString(text);
}

} // namespace

// ---- What the results are made from ----------------------------------------------------

ScheduleTableModel* WLease::ScheduleTable()
{
    if (!scheduleTable_) {
        scheduleTable_ = new ScheduleTableModel(this); // owned by the window
        // The schedule reads the lease model as it goes; it must not outlive
        // the results it was made from.
        connect(document_.get(), &LeaseWindowDocument::calculationStarting, scheduleTable_,
                &ScheduleTableModel::Clear);
    }
    return scheduleTable_;
}

FieldValidity WLease::InputFieldValidity() const
{
    FieldValidity fields;
    fields.rate = EditLeaseRate()->IsValid;
    fields.amount = EditLeaseAmount()->IsValid;
    fields.points = EditLeasePoints()->IsValid;
    fields.leaseDate = EditLeaseDate()->IsValid;
    fields.firstPaymentDate = EditLeaseFirstPmtDate()->IsValid;
    fields.payments = EditLeasePmts()->IsValid;
    fields.codesKnown = !LeaseCodes::UnknownSetting(document_->model().lease);
    return fields;
}

DisplaySettings WLease::ScreenDisplaySettings() const
{
    DisplaySettings settings;
    if (!MDates::gSystemFormat.empty())
        settings.dateFormat = MDates::gSystemFormat;
    return settings;
}

void WLease::ClearListSchedule()
{
    ScheduleTable()->Clear();
}

// ---- The schedule list -------------------------------------------------------------------

void WLease::ListSchedule_Open(ListBox*)
{
    SetupColumnsListSchedule();
}

void WLease::SetupColumnsListSchedule()
{
    ListBox* list = ListSchedule();
    ScheduleTableModel* table = ScheduleTable();
    // The headings and widths of the normal layout: those of a lease that
    // is not calculated yet.
    table->Show(std::make_unique<LeaseSchedule>(document_->model(), ScreenDisplaySettings()));
    if (list->model() != table)
        list->setModel(table);
    // Vertical lines separate the columns of figures; the details list, read across, has none.
    list->SetVerticalGridLines(true);
    AdjustColumnsListSchedule();
}

void WLease::AdjustColumnsListSchedule()
{
    // The headings come with the schedule shown; the widths follow its layout.
    if (const LeaseSchedule* schedule = ScheduleTable()->Schedule())
        ListSchedule()->SetColumnWidths(Text(schedule->ColumnWidths()));
}

bool WLease::IsEscrowColumnShown()
{
    const LeaseSchedule* schedule = ScheduleTable()->Schedule();
    return schedule && schedule->IsEscrowColumnShown();
}

bool WLease::IsRegularPayment(const QString& comment)
{
    return LeaseSchedule::IsRegularPayment(comment.toStdString());
}

bool WLease::IsSpecialPayment(const QString& comment)
{
    return LeaseSchedule::IsSpecialPayment(comment.toStdString());
}

bool WLease::IsPayment(const QString& comment)
{
    return LeaseSchedule::IsPayment(comment.toStdString());
}

void WLease::UpdateListScheduleAndResults()
{
    // The pass holds the window as code's until its end: the input handlers
    // start nothing meanwhile.
    const LeaseWindowDocument::UpdateScope updating(*document_);
    auto schedule = std::make_unique<LeaseSchedule>(document_->model(), ScreenDisplaySettings());
    const LeaseSchedule::LastPaymentCheck check = schedule->LastPayment();
    document_->state.totalpaid = schedule->TotalPaid();
    document_->state.totalinterest = schedule->TotalInterest();
    StepProgressPerRow(schedule->RowCount());
    ScheduleTable()->Show(std::move(schedule));
    AdjustColumnsListSchedule();
    // The label, the beep and the marked row follow every calculation that
    // finds a warning; a schedule without rows has none to warn of.
    ListSchedule()->ScrollToFirstVisible(check.scrollToRow);
    LabelNegative()->setText(Text(check.labelText));
    if (check.leaseAlert)
        SystemBeep::Beep();
    document_->state.warningAlert.Calculated(check.leaseAlert);
    UpdateResults();
    // The calculation has stored its APR by now.
    ListInfoAPR();
    // The alert of a new warning comes over the results, once.
    PostWarningAlert();
}

void WLease::PostWarningAlert()
{
    LeaseWindowState& state = document_->state;
    if (!state.warningAlert.Due() || state.warningAlertWaits)
        return;
    // One alert at a time: it comes after whatever else of the window waits
    // on the user.
    state.warningAlertWaits = true;
    WaitingOnUser::WhenFree(this, [this] { ShowWarningAlert(); });
}

void WLease::ShowWarningAlert()
{
    LeaseWindowState& state = document_->state;
    state.warningAlertWaits = false;
    const std::optional<std::int32_t> due = state.warningAlert.Due();
    if (!due)
        return;
    // An alert belongs to its window: while another window is in use (or
    // another program) it waits, owed still, and the window's next
    // activation brings it. Shown now, it would come up over the window in
    // use and take the keys typed there.
    if (!isActiveWindow())
        return;
    // Never under the user's typing: it comes once the user has paused,
    // whether or not the cursor has left the field typed into.
    if (UserTyping::Typing(this)) {
        state.warningAlertWaits = true;
        UserTyping::AfterTyping(*this, [this] {
            document_->state.warningAlertWaits = false;
            PostWarningAlert();
        });
        return;
    }
    // A warning cleared by a keystroke since is owed still: the calculation
    // that shows it again brings its alert.
    const LeaseSchedule* schedule = ScheduleTable()->Schedule();
    if (!schedule || schedule->LastPayment().leaseAlert != due)
        return;
    state.warningAlert.Shown();
    MAlerts::ShowLeaseAlert(*due, this);
}

void WLease::StepProgressPerRow(std::int32_t rows)
{
    if (rows <= 0)
        return;
    // One step per row; the bar is drawn again only when it moves a tenth,
    // and once more at its end. Nothing yields to the event loop meanwhile.
    QWProgress* progress = ProgressCalculating();
    const std::int32_t last = rows - 1;
    progress->reset(last);
    for (std::int32_t row = 0; row <= last; ++row) {
        if (progress->increment(row))
            progress->repaint();
    }
    progress->incrementone(last + 1);
    progress->repaint();
}

bool WLease::ListSchedule_MouseDown(ListBox*, int, int)
{
    // The heading lies outside the rows and does not react to clicks; every
    // press on the rows goes to the list.
    return false;
}

bool WLease::ListSchedule_CellBackgroundPaint(ListBox*, QPainter& g, int row, int)
{
    ListBox::DrawCellBottomLine(g, QColor::fromRgb(ListBox::kGridLineColour));
    const LeaseSchedule* schedule = ScheduleTable()->Schedule();
    if (schedule && schedule->IsHighlighted(row) && !LabelNegative()->text().isEmpty())
        g.fillRect(QRect(QPoint(0, 0), ListBox::CellSize(g)), QColor::fromRgb(kWarnedRow));
    return false;
}

bool WLease::ListSchedule_DragRow(ListBox* control, ListDragItem& drag, int)
{
    const LeaseSchedule* schedule = ScheduleTable()->Schedule();
    if (!schedule)
        return true;
    const QString text = Text(schedule->DragText(control->SelectedRows()));
    if (!text.isEmpty()) {
        drag.text = text;
        drag.arrowCursor = true;
    }
    return true;
}

void WLease::ListSchedule_GotFocus(ListBox*)
{
    document_->state.listFocus[0] = true;
}

void WLease::ListSchedule_LostFocus(ListBox*)
{
    document_->state.listFocus[0] = false;
}

void WLease::AsTextField_GotFocus(TextArea*)
{
    EditLeaseRate()->setFocus(Qt::OtherFocusReason);
}

// ---- The result buttons and the clipboard --------------------------------------------------

void WLease::UpdateResults()
{
    // Without a complete input the results are empty; the buttons never keep
    // the results of an earlier lease.
    const FieldValidity fields = InputFieldValidity();
    const LeaseSchedule* schedule = ScheduleTable()->Schedule();
    std::unique_ptr<LeaseSchedule> made;
    if (!schedule) {
        made = std::make_unique<LeaseSchedule>(document_->model(), ScreenDisplaySettings());
        schedule = made.get();
    }
    const ResultButtons results(document_->model(), *schedule, fields);
    for (std::int32_t i = 0; i < ResultButtons::kCount; ++i) {
        TBBevelButtonResult* button = BevelButtonResult(i);
        button->SetCaption(Text(results.Caption(i)));
        button->SetResult(Text(results.Result(i)));
    }
    if (!fields.InputFilled())
        ClearResults();
    ListInfoDates();
    ProgressCalculating()->done();
    RefreshMenuItems(); // Export follows the payment shown
}

void WLease::ClipBoardCopy(bool sound, std::int32_t result)
{
    const TBBevelButtonResult* button = BevelButtonResult(result);
    if (!button)
        return;
    // What the button shows is copied, as it shows it; a result that is not
    // there or not known is not copied.
    if (!ResultCopyable(button->Result()) || !sound)
        return;
    const std::string value = button->Result().toStdString();
    // A form the preferences do not offer places nothing, yet the click
    // still sounds.
    if (const std::optional<std::string> text = ClipboardText(
            button->Caption().toStdString(), value, MGlobalsAndConstants::gCopyFormat))
        QGuiApplication::clipboard()->setText(Text(*text));
    MSounds::PlaySoundPop();
}

void WLease::BevelButtonResult_Open(TBBevelButtonResult* control)
{
    const std::int32_t index = registry_.IndexOf(control);
    if (index >= 0 && index < ResultButtons::kCount)
        control->SetCaption(QString::fromLatin1(kResultCaptions[index]));
}

void WLease::BevelButtonResult_MouseEnter(TBBevelButtonResult* control)
{
    control->setToolTip(QString());
    if (control->isEnabled() && !control->Caption().isEmpty())
        control->setToolTip(QString::fromLatin1(kCopyHelpTag));
}

bool WLease::ResultCopyable(const QString& result)
{
    return !result.isEmpty() && result != QLatin1String(kUnknownResult);
}

void WLease::BevelButtonResult_Action(TBBevelButtonResult* control)
{
    if (ResultCopyable(control->Result()))
        ClipBoardCopy(true, registry_.IndexOf(control));
    control->update();
}
