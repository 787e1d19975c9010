// The lease window's menus: which items are enabled, checked and shown, and
// the handlers of the File, Edit and View commands the window binds. Print,
// Export and Save As Pallard hand the lease report, as the window shows it,
// to the report's commands.
#include "ui/leasewindow/WLease.h"

#include "lease/results/InfoList.h"
#include "lease/results/ResultButtons.h"
#include "output/LeaseReportFromModel.h"
#include "ui/controls/ControlEvents.h"
#include "ui/controls/EditDateField.h"
#include "ui/controls/EditNumberField.h"
#include "ui/controls/EditTextField.h"
#include "ui/controls/ListBox.h"
#include "ui/controls/TBBevelButtonResult.h"
#include "ui/controls/TabPanel.h"
#include "ui/controls/TextArea.h"
#include "ui/leasewindow/LeaseReportCommands.h"
#include "ui/leasewindow/LeaseWindowDocument.h"
#include "ui/shell/MenuBarFocus.h"
#include "ui/shell/MenuCommands.h"
#include "ui/shell/MenuShortcuts.h"

#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QCheckBox>
#include <QPointer>

#include <array>

namespace {

// The pages of the tab panel and their View items.
constexpr std::int32_t kAmortizationPage = 0;
constexpr std::int32_t kDetailsPage = 1;
constexpr std::int32_t kInfoPrintPage = 2;

void SetEnabled(QAction* item, bool enabled)
{
    if (item)
        item->setEnabled(enabled);
}

void SetChecked(QAction* item, bool checked)
{
    if (!item)
        return;
    item->setCheckable(true);
    item->setChecked(checked);
}

void SetVisible(QAction* item, bool visible)
{
    if (item)
        item->setVisible(visible);
}

// A field as the enabling rules read it; `focused` is the control the
// menus act on.
LeaseMenuEnabling::Field FieldState(const EntryField* field, const QWidget* focused)
{
    return {field == focused, !field->text().isEmpty()};
}

std::string Text(const QString& text)
{
    return text.toStdString();
}

} // namespace

// ---- Keeping the menus up to date -------------------------------------------------------

void WLease::WatchMenuState()
{
    // The connections live as long as the content area, which goes first
    // when the window is taken down.
    const auto refresh = [this] { RefreshMenuItems(); };
    const std::array<EntryField*, 7> fields = {
        EditLeaseRate(), EditLeaseAmount(),       EditLeasePoints(), EditLeasePmts(),
        EditLeaseDate(), EditLeaseFirstPmtDate(), EditPrintDate()};
    // Connected after the window's own handlers, so the pass reads the flags
    // and texts those handlers have just set.
    for (EntryField* field : fields) {
        connect(ControlEvents::Of(field), &ControlEvents::GotFocus, area_, refresh);
        connect(ControlEvents::Of(field), &ControlEvents::LostFocus, area_, refresh);
        connect(field, &QLineEdit::textChanged, area_, refresh);
    }
    for (ListBox* list : {ListSchedule(), ListInfo()}) {
        connect(ControlEvents::Of(list), &ControlEvents::GotFocus, area_, refresh);
        connect(ControlEvents::Of(list), &ControlEvents::LostFocus, area_, refresh);
        connect(list, &ListBox::SelectionChanged, area_, refresh);
    }
    for (std::int32_t k = 0; k < ResultButtons::kCount; ++k) {
        connect(ControlEvents::Of(BevelButtonResult(k)), &ControlEvents::GotFocus, area_, refresh);
        connect(ControlEvents::Of(BevelButtonResult(k)), &ControlEvents::LostFocus, area_,
                refresh);
    }
    connect(TabPanelLease(), &TabPanel::Change, area_, refresh);
    connect(document_.get(), &LeaseWindowDocument::changed, area_, refresh);
    // Whether the document's file may be written changes with no event of
    // ours: a shortcut judges it again before it is matched, so that Ctrl+S
    // saves the moment the file is writable again and does nothing while it
    // is not, as the menu shows.
    MenuShortcuts::JudgeBeforeMatching(this, refresh);
}

void WLease::RefreshMenuItems()
{
    if (!handlersHeld_)
        Event_EnableMenuItems();
}

LeaseMenuEnabling::State WLease::MenuState()
{
    LeaseMenuEnabling::State state;
    state.hasResult = !BevelButtonResult(0)->Result().isEmpty();
    state.fileLocked = GetDocFileLocked();
    state.page = TabPanelLease()->Value();
    // Judged by the control the menus act on: with the menus opened from
    // the keyboard the bar holds the focus, and the controls' own focus
    // flags are clear.
    const QWidget* focused = MenuBarFocus::FocusedControl(*this);
    state.numberFields = {
        FieldState(EditLeaseRate(), focused), FieldState(EditLeaseAmount(), focused),
        FieldState(EditLeasePoints(), focused), FieldState(EditLeasePmts(), focused)};
    state.dateFields = {FieldState(EditLeaseDate(), focused),
                        FieldState(EditLeaseFirstPmtDate(), focused),
                        FieldState(EditPrintDate(), focused)};
    state.listFocus = {focused == ListSchedule(), focused == ListInfo()};
    const QAction* copy = EditCopy();
    state.textToCopy = copy && MenuCommands::IsServedByFocus(copy);
    if (const TBBevelButtonResult* result = FocusedResult())
        state.resultToCopy = ResultCopyable(result->Result());
    if (const ListBox* list = FocusedList())
        state.rowsSelected = !list->SelectedRows().empty();
    return state;
}

void WLease::Event_EnableMenuItems()
{
    if (!menuBar_)
        return;
    const LeaseMenuEnabling menus = LeaseMenuEnabling::Of(MenuState());
    SetEnabled(FileSave(), menus.fileSave);
    SetEnabled(FileExport(), menus.fileExport);
    SetChecked(ViewAmortization(), menus.viewChecked[kAmortizationPage]);
    SetChecked(ViewDetails(), menus.viewChecked[kDetailsPage]);
    SetChecked(ViewInfoPrint(), menus.viewChecked[kInfoPrintPage]);
    SetVisible(EditCopyDown(), menus.copyDownVisible);
    SetVisible(EditCopyUp(), menus.copyUpVisible);
    SetEnabled(EditClear(), menus.editClear);
    SetEnabled(EditSelectAll(), menus.editSelectAll);
    SetEnabled(EditEnterCurrentDate(), menus.editEnterCurrentDate);
    SetEnabled(EditCopy(), menus.editCopy);
    MenuCurrencyChange();
}

// ---- Edit ----------------------------------------------------------------------------------

EntryField* WLease::FocusedEntryField() const
{
    const QWidget* focused = MenuBarFocus::FocusedControl(*this);
    for (EntryField* field : std::initializer_list<EntryField*> {
             EditLeaseRate(), EditLeaseAmount(), EditLeasePoints(), EditLeasePmts(),
             EditLeaseDate(), EditLeaseFirstPmtDate(), EditPrintDate()}) {
        if (field == focused)
            return field;
    }
    return nullptr;
}

bool WLease::EditSelectAll_Action()
{
    // The print date is selected like the lease's fields: the item is enabled
    // while it holds the focus and a text.
    if (EntryField* field = FocusedEntryField())
        field->setSelection(0, static_cast<int>(field->text().size()));
    const std::int32_t page = TabPanelLease()->Value();
    const ListBox* list = FocusedList();
    if ((page == kAmortizationPage && list == ListSchedule()) ||
        (page == kDetailsPage && list == ListInfo()))
        SelectAllList(page);
    return true;
}

bool WLease::EditClear_Action()
{
    // The field's own change handling runs as after the user's edit, and
    // the field counts as edited by the user.
    if (EntryField* field = FocusedEntryField()) {
        field->ReplaceText(QString());
        field->setModified(true);
    }
    return true;
}

TBBevelButtonResult* WLease::FocusedResult() const
{
    const QWidget* focused = MenuBarFocus::FocusedControl(*this);
    for (std::int32_t k = 0; k < ResultButtons::kCount; ++k) {
        if (BevelButtonResult(k) == focused)
            return BevelButtonResult(k);
    }
    return nullptr;
}

ListBox* WLease::FocusedList() const
{
    const QWidget* focused = MenuBarFocus::FocusedControl(*this);
    for (ListBox* list : {ListSchedule(), ListInfo()}) {
        if (list == focused)
            return list;
    }
    return nullptr;
}

bool WLease::EditCopy_Action()
{
    // The focused text field was offered the command first.
    if (TBBevelButtonResult* result = FocusedResult()) {
        BevelButtonResult_Action(result);
        return true;
    }
    ListBox* list = FocusedList();
    if (!list || !list->DragRow)
        return false;
    // The rows go as dragging them gives them: the list's own drag handler
    // makes the text.
    ListDragItem rows;
    list->DragRow(rows, 0);
    if (!rows.text.isEmpty())
        QGuiApplication::clipboard()->setText(rows.text);
    return true;
}

// ---- File ----------------------------------------------------------------------------------

bool WLease::FileSave_Action()
{
    SaveChanges(false);
    return true;
}

bool WLease::FileSaveAs_Action()
{
    SaveChanges(true);
    return true;
}

bool WLease::FileClose_Action()
{
    // The close asks to save changes first, and may be cancelled there.
    close();
    return true;
}

bool WLease::FilePrint_Action()
{
    PrintResults();
    return true;
}

bool WLease::FileExport_Action()
{
    ExportDialog();
    return true;
}

bool WLease::FileSaveAsPallard_Action()
{
    AskSavePallardBinary();
    return true;
}

// ---- View ----------------------------------------------------------------------------------

bool WLease::ViewAmortization_Action()
{
    TabPanelLease()->SetValue(kAmortizationPage);
    return true;
}

bool WLease::ViewDetails_Action()
{
    TabPanelLease()->SetValue(kDetailsPage);
    return true;
}

bool WLease::ViewInfoPrint_Action()
{
    TabPanelLease()->SetValue(kInfoPrintPage);
    return true;
}

// ---- The report's commands ---------------------------------------------------------------

LeaseReport WLease::CurrentReport() const
{
    LeaseReport report =
        LeaseReportFromModel(document_->model(), ScreenDisplaySettings(), Text(DocumentTitle()));
    // The inputs and results as the fields and buttons hold them, not as the
    // lease record would write them again: a rate typed "5.50" stays "5.50",
    // and an amount the field shows above its limit is printed as shown.
    report.rate = Text(EditLeaseRate()->text());
    report.amount = Text(EditLeaseAmount()->text());
    report.points = Text(EditLeasePoints()->text());
    report.payments = Text(EditLeasePmts()->text());
    report.leaseDate = Text(EditLeaseDate()->text());
    report.firstPaymentDate = Text(EditLeaseFirstPmtDate()->text());
    // The frequencies stay as the report names them from the lease: the rows
    // their pop-ups show for known codes, and "unknown" where a pop-up's row
    // only stands in for a code, or its list belongs to no known method.
    for (std::size_t k = 0; k < LeaseReport::kResultCount; ++k) {
        const TBBevelButtonResult* button = BevelButtonResult(static_cast<std::int32_t>(k));
        report.resultCaptions[k] = Text(button->Caption());
        report.results[k] = Text(button->Result());
    }
    // The details as the window's list has them, judged by the same fields.
    report.details = ReportDetails(ShownInfoList());
    // The report takes the print page as it shows it, not the print items.
    report.printit[LeaseReport::kTitle] = CheckPrintTitle()->isChecked();
    report.printit[LeaseReport::kPreparedBy] = CheckPrintPreparedBy()->isChecked();
    report.printit[LeaseReport::kPreparedFor] = CheckPrintPreparedFor()->isChecked();
    report.printit[LeaseReport::kRate] = CheckPrintRate()->isChecked();
    report.printit[LeaseReport::kNote] = CheckPrintNote()->isChecked();
    report.printit[LeaseReport::kDate] = CheckPrintDate()->isChecked();
    report.printit[LeaseReport::kAmortization] = CheckPrintAmortization()->isChecked();
    report.printit[LeaseReport::kDetails] = CheckPrintDetails()->isChecked();
    report.preparedByCaption = Text(CheckPrintPreparedBy()->text());
    report.preparedForCaption = Text(CheckPrintPreparedFor()->text());
    report.noteCaption = Text(CheckPrintNote()->text());
    report.printTitle = Text(EditPrintTitle()->text());
    report.printDate = Text(EditPrintDate()->text());
    report.printBy = Text(EditPrintBy()->text());
    report.printFor = Text(EditPrintFor()->text());
    report.printNote = Text(EditPrintNote()->Text());
    report.noteWidth = EditPrintNote()->width();
    return report;
}

void WLease::PrintResults()
{
    ReportCommands::Commands().Print(CurrentReport(), this, GetDocFile(), [this](const auto& file) {
        return MayWriteCompanion(file, LeaseDocumentAlerts::MadeFile::PdfFile);
    });
}

void WLease::ExportDialog()
{
    ReportCommands::Commands().Export(
        CurrentReport(), this, GetDocFile(), [this](const auto& file) {
            return MayWriteCompanion(file, LeaseDocumentAlerts::MadeFile::Export);
        });
}

void WLease::AskSavePallardBinary()
{
    // The cash flow goes as the last calculation left it.
    ReportCommands::Commands().SavePallard(
        document_->model(), DocumentTitle(), this, GetDocFile(),
        [this](const auto& file) {
            return MayWriteCompanion(file, LeaseDocumentAlerts::MadeFile::PallardDocument);
        },
        [self = QPointer<WLease>(this)](CompanionSaveResult result) {
            if (self && result != CompanionSaveResult::Failed)
                self->RefreshMenuItems();
        });
}
