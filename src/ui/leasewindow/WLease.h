#pragma once
// WLease: the window of one lease document. It builds its 62 controls from
// the window's design (LeaseWindowDesign), places them with their anchors,
// binds their events to its handlers, and forwards everything that is not a
// widget to its document object (LeaseWindowDocument), which owns the lease
// model, the modified state and the calculation guard.
//
// The window is built in this order: its document object first, so that no
// handler can ever reach a lease that is not there; then its own settings
// and menu bar (Layout); then its controls (CreateControls); then the menu
// handlers (AddMenuHandlers); then every control's Open handler in the order
// of creation; then its own Open event, which shows it.
#include "lease/results/LeaseMenuEnabling.h"
#include "ui/controls/ChoicePresenter.h"
#include "ui/controls/ControlRegistry.h"
#include "ui/controls/EventBindings.h"
#include "ui/leasewindow/LeaseDocumentAlerts.h"
#include "ui/sheets/SheetOwner.h"

#include <QMainWindow>
#include <QPointer>
#include <QRegion>
#include <QString>

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

class AnchorLayout;
class CFPopupPeriods;
class Canvas;
class CashFlow;
class CFLeaseRecord;
class CFOptions;
class ControlTimer;
class EditDateField;
class EntryField;
class EditNumberField;
class EditTextField;
class LeaseWindowDocument;
class ListBox;
class PopupArrow;
class QAction;
class QCheckBox;
class QFrame;
class QLabel;
class QMenuBar;
class QPainter;
class QWButtonClass;
class QWFileRepresentation;
class QWProgress;
class TabPanel;
class TBBevelButtonResult;
class TextArea;
struct LeaseReport;
struct ListDragItem;
namespace LeaseWindowDesign {
struct Control;
}

// The results display: the lists' table models and what they are made from.
class InfoList;
class InfoTableModel;
class ScheduleTableModel;
struct DisplaySettings;
struct FieldValidity;
namespace InfoListSections {
enum class Section : std::uint8_t;
}

class WLease : public QMainWindow, public SheetOwner
{
    Q_OBJECT
    friend struct WLeaseProbe; // the tests' access to the window's own operations
    // The same for the tests of typing a lease and of its documents.
    friend struct WLeaseInputProbe;

public:
    // A window with the given menu bar (taken over; none for a window without
    // menus), open and shown.
    explicit WLease(QMenuBar* menuBar = nullptr);
    ~WLease() override;

    // --- The document side ---------------------------------------------------------

    LeaseWindowDocument& windowDocument() { return *document_; }
    const LeaseWindowDocument& windowDocument() const { return *document_; }
    CashFlow& cf();
    CFLeaseRecord& lease() override;
    // The holder of the document's file; none until the document first gets one.
    const QWFileRepresentation* document() const;
    const std::string& screencur() const override;
    const std::string& screenpct() const;
    std::int32_t curprecision() const;
    bool needsUpdating() const override;
    void setNeedsUpdating(bool needs) override;
    bool sheetshown() const override;
    void setSheetshown(bool shown) override;
    double limitBase() const override;
    double maxPercentage() const override;
    double maxAmounts() const;

    // --- The layout layer ------------------------------------------------------------

    const ControlRegistry& Registry() const { return registry_; }
    const EventBindings& Bindings() const { return bindings_; }
    // The menu items bound by AddMenuHandlers: item name and handler name.
    struct MenuBinding
    {
        QString item;
        QString handler;
    };
    const std::vector<MenuBinding>& MenuBindings() const { return menuBindings_; }
    // The window's content area, whose coordinates the design uses.
    QWidget* ContentArea() const { return area_; }
    // Where a control is now, in content-area coordinates.
    QRect PlaceInArea(const QWidget* control) const;

    // --- Layout and controls -----------------------------------------------------------

    void Layout();
    void CreateControls();
    void CreateControls0(); // controls 1 to 30
    void CreateControls1(); // controls 31 to 60
    void CreateControls2(); // controls 61 and 62

    // --- Control accessors -------------------------------------------------------------

    EditDateField* EditLeaseDate() const;
    EditDateField* EditLeaseFirstPmtDate() const;
    TabPanel* TabPanelLease() const;
    ListBox* ListSchedule() const;
    ListBox* ListInfo() const;
    QLabel* StaticText3() const;
    QCheckBox* CheckPrintDetails() const;
    QCheckBox* CheckPrintPreparedBy() const;
    QLabel* StaticText4() const;
    QCheckBox* CheckPrintPreparedFor() const;
    QCheckBox* CheckPrintNote() const;
    EditTextField* EditPrintTitle() const;
    EditDateField* EditPrintDate() const;
    EditTextField* EditPrintBy() const;
    EditTextField* EditPrintFor() const;
    TextArea* EditPrintNote() const;
    QLabel* StaticText8() const;
    QCheckBox* CheckPrintAmortization() const;
    QLabel* LabelNoteCharsLeft() const;
    QCheckBox* CheckPrintRate() const;
    QCheckBox* CheckPrintTitle() const;
    QCheckBox* CheckPrintDate() const;
    QLabel* LabelLeaseCPY() const;
    QLabel* LabelLease(std::int32_t index) const;
    QLabel* LabelFlow(std::int32_t index) const;
    QLabel* LabelISO(std::int32_t index) const;
    ControlTimer* TimerCalculateInput() const;
    Canvas* CanvasTextWidth() const;
    CFPopupPeriods* PopupCPY() const;
    CFPopupPeriods* PopupPPY() const;
    QWProgress* ProgressCalculating() const;
    PopupArrow* PopupFirstDate() const;
    QFrame* Separators(std::int32_t index) const;
    QLabel* LabelNegative() const;
    QLabel* StaticText1() const;
    QLabel* TimeToDisplay() const;
    TextArea* AsTextField() const;
    TBBevelButtonResult* BevelButtonResult(std::int32_t index) const;
    QWButtonClass* QWButtonOptions() const;
    QWButtonClass* QWButtonAdvance() const;
    QWButtonClass* QWButtonStepUp() const;
    QWButtonClass* QWButtonSeasonal() const;
    QWButtonClass* QWButtonStepDown() const;
    QWButtonClass* QWButtonResidual() const;
    QLabel* OptionsDisplay() const;
    EditNumberField* EditLeaseAmount() const;
    EditNumberField* EditLeasePoints() const;
    EditNumberField* EditLeasePmts() const;
    EditNumberField* EditLeaseRate() const;
    Canvas* CanvasTValueCompatibility() const;
    QCheckBox* CheckUSRule() const;

    // --- Menu-item accessors: the item of that name in the window's menu bar
    // (a menu by its menu action), or null when the bar has none. ---------------

    QAction* HelpMenu() const;
    QAction* WindowMenu() const;
    QAction* MenuTools() const;
    QAction* ViewInfoPrint() const;
    QAction* ViewDetails() const;
    QAction* ViewAmortization() const;
    QAction* ToolsSwitchto() const;
    QAction* UntitledMenu3() const;
    QAction* ToolsClearPaymentOptions() const;
    QAction* ToolsResetPaymentOptions() const;
    QAction* UntitledMenu4() const;
    QAction* ToolsResidualPayment() const;
    QAction* ToolsStepDownPayments() const;
    QAction* ToolsSeasonalPayments() const;
    QAction* ToolsStepUpPayments() const;
    QAction* ToolsAdvancePayments() const;
    QAction* ToolsPaymentOptions() const;
    QAction* UntitledMenu5() const;
    QAction* ToolsComputeOptions() const;
    QAction* MenuEdit() const;
    QAction* EditEnterCurrentDate() const;
    QAction* UntitledMenu6() const;
    QAction* EditSelectAll() const;
    QAction* EditClear() const;
    QAction* EditPaste() const;
    QAction* EditCopyUp() const;
    QAction* EditCopyDown() const;
    QAction* EditCopy() const;
    QAction* EditCut() const;
    QAction* UntitledMenu7() const;
    QAction* EditUndo() const;
    QAction* FileMenu() const;
    QAction* FileQuit() const;
    QAction* EditPreferences() const;
    QAction* UntitledSeparator() const;
    QAction* AppleCheckForUpdates() const;
    QAction* AppleAbout() const;
    QAction* UntitledMenu9() const;
    QAction* FilePrint() const;
    QAction* FilePageSetup() const;
    QAction* UntitledMenu11() const;
    QAction* FileExport() const;
    QAction* FileSaveAsPallard() const;
    QAction* FileSaveAs() const;
    QAction* FileSave() const;
    QAction* FileClose() const;
    QAction* UntitledMenu12() const;
    QAction* FileOpenRecent() const;
    QAction* FileOpen() const;
    QAction* FileNewLease() const;
    QAction* AppleMenu() const;

    // Binds the window's 20 menu handlers to the items of its menu bar by
    // item name; an item the bar lacks is left out.
    void AddMenuHandlers();

    // --- Public methods ------------------------------------------------------------------

    bool ShowMe(const std::filesystem::path& file);
    bool ShowMe(const QString& title);
    void Save(const std::filesystem::path& file);
    // Writes the document to its file, asking first when another program
    // changed that file; `done` runs once that is over, written or not.
    void Save(std::function<void()> done = {});
    // Closes the window, asking first to save its changes: returns at once,
    // and `closed` learns whether it closed, once the user has answered (at
    // once when there was nothing to ask). Cancel, a cancelled save dialog
    // or a failed save keep it open.
    void CloseAsking(bool quitting, std::function<void(bool)> closed);
    void SetTheme(std::int32_t theme);
    std::int32_t SetDocFile(const std::optional<std::filesystem::path>& file);
    std::optional<std::filesystem::path> GetDocFile() const;
    // Looks for the window's document (LeaseWindowDocument::FindOwnFile), at
    // every activation and whenever the program asks who holds a file: a
    // document renamed in its folder is followed, the title names it and
    // Save writes to it. One that is gone, or whose name another window's
    // document took, leaves the title as it is, and Save asks for a file.
    void FollowDocumentFile();
    void UpdatePaymentOption(std::int32_t option) override;
    void CancelQuit();
    void SetupPopupCPY(std::int32_t computeMethod);
    void CheckEditLeasePmtsProperties() override;
    void CheckEditLeaseAmountProperties() override;

    // --- The option sheets' owner: the window a sheet is attached to, and its
    // activation once the sheet has closed ---------------------------------------

    QWidget* SheetParent() override;
    void SheetSaved() override;
    void SheetClosed() override;

protected:
    // --- Control event handlers ------------------------------------------------------------

    void EditLeaseDate_LostFocus(EditDateField* control);
    void EditLeaseDate_MouseEnter(EditDateField* control);
    void EditLeaseDate_GotFocus(EditDateField* control);
    void EditLeaseDate_Open(EditDateField* control);
    void EditLeaseDate_TextChange(EditDateField* control);
    void EditLeaseFirstPmtDate_MouseEnter(EditDateField* control);
    void EditLeaseFirstPmtDate_LostFocus(EditDateField* control);
    void EditLeaseFirstPmtDate_GotFocus(EditDateField* control);
    void EditLeaseFirstPmtDate_Open(EditDateField* control);
    void EditLeaseFirstPmtDate_TextChange(EditDateField* control);
    void TabPanelLease_Change(TabPanel* control);
    void ListSchedule_LostFocus(ListBox* control);
    bool ListSchedule_DragRow(ListBox* control, ListDragItem& drag, int row);
    void ListSchedule_GotFocus(ListBox* control);
    bool ListSchedule_CellBackgroundPaint(ListBox* control, QPainter& g, int row, int column);
    void ListSchedule_Open(ListBox* control);
    bool ListSchedule_MouseDown(ListBox* control, int x, int y);
    void ListInfo_LostFocus(ListBox* control);
    bool ListInfo_DragRow(ListBox* control, ListDragItem& drag, int row);
    bool ListInfo_CellBackgroundPaint(ListBox* control, QPainter& g, int row, int column);
    void ListInfo_GotFocus(ListBox* control);
    void ListInfo_Open(ListBox* control);
    bool ListInfo_MouseDown(ListBox* control, int x, int y);
    void CheckPrintDetails_Action(QCheckBox* control);
    void CheckPrintPreparedBy_Action(QCheckBox* control);
    void CheckPrintPreparedFor_Action(QCheckBox* control);
    void CheckPrintNote_Action(QCheckBox* control);
    void EditPrintTitle_LostFocus(EditTextField* control);
    void EditPrintTitle_GotFocus(EditTextField* control);
    void EditPrintTitle_TextChange(EditTextField* control);
    void EditPrintDate_GotFocus(EditDateField* control);
    void EditPrintDate_LostFocus(EditDateField* control);
    void EditPrintDate_Open(EditDateField* control);
    void EditPrintDate_TextChange(EditDateField* control);
    void EditPrintBy_GotFocus(EditTextField* control);
    void EditPrintBy_LostFocus(EditTextField* control);
    void EditPrintBy_TextChange(EditTextField* control);
    void EditPrintFor_LostFocus(EditTextField* control);
    void EditPrintFor_GotFocus(EditTextField* control);
    void EditPrintFor_TextChange(EditTextField* control);
    void EditPrintNote_TextChange(TextArea* control);
    void EditPrintNote_Open(TextArea* control);
    void EditPrintNote_GotFocus(TextArea* control);
    void EditPrintNote_LostFocus(TextArea* control);
    void CheckPrintAmortization_Action(QCheckBox* control);
    void CheckPrintRate_Action(QCheckBox* control);
    void CheckPrintTitle_Action(QCheckBox* control);
    void CheckPrintDate_Action(QCheckBox* control);
    void TimerCalculateInput_Action(ControlTimer* control);
    void CanvasTextWidth_Paint(Canvas* control, QPainter& g, const QRegion& areas);
    void PopupCPY_Open(CFPopupPeriods* control);
    void PopupCPY_MouseEnter(CFPopupPeriods* control);
    void PopupCPY_Change(CFPopupPeriods* control);
    void PopupPPY_Open(CFPopupPeriods* control);
    void PopupPPY_MouseEnter(CFPopupPeriods* control);
    void PopupPPY_Change(CFPopupPeriods* control);
    void ProgressCalculating_Open(QWProgress* control);
    bool PopupFirstDate_MouseDown(PopupArrow* control, int x, int y);
    void PopupFirstDate_Open(PopupArrow* control);
    bool PopupFirstDate_ContextualMenuAction(PopupArrow* control, QAction* item);
    void PopupFirstDate_MouseUp(PopupArrow* control, int x, int y);
    void AsTextField_GotFocus(TextArea* control);
    void BevelButtonResult_Open(TBBevelButtonResult* control);
    void BevelButtonResult_MouseEnter(TBBevelButtonResult* control);
    void BevelButtonResult_Action(TBBevelButtonResult* control);
    void QWButtonOptions_Open(QWButtonClass* control);
    void QWButtonOptions_Action(QWButtonClass* control, std::int32_t index);
    void QWButtonOptions_MouseEnter(QWButtonClass* control);
    void QWButtonAdvance_Open(QWButtonClass* control);
    void QWButtonAdvance_MouseEnter(QWButtonClass* control);
    void QWButtonAdvance_Action(QWButtonClass* control, std::int32_t index);
    void QWButtonStepUp_Open(QWButtonClass* control);
    void QWButtonStepUp_MouseEnter(QWButtonClass* control);
    void QWButtonStepUp_Action(QWButtonClass* control, std::int32_t index);
    void QWButtonSeasonal_Open(QWButtonClass* control);
    void QWButtonSeasonal_MouseEnter(QWButtonClass* control);
    void QWButtonSeasonal_Action(QWButtonClass* control, std::int32_t index);
    void QWButtonStepDown_Open(QWButtonClass* control);
    void QWButtonStepDown_MouseEnter(QWButtonClass* control);
    void QWButtonStepDown_Action(QWButtonClass* control, std::int32_t index);
    void QWButtonResidual_Open(QWButtonClass* control);
    void QWButtonResidual_MouseEnter(QWButtonClass* control);
    void QWButtonResidual_Action(QWButtonClass* control, std::int32_t index);
    void EditLeaseAmount_GotFocus(EditNumberField* control);
    void EditLeaseAmount_MouseEnter(EditNumberField* control);
    void EditLeaseAmount_LostFocus(EditNumberField* control);
    void EditLeaseAmount_TextChange(EditNumberField* control);
    void EditLeaseAmount_Open(EditNumberField* control);
    void EditLeasePoints_GotFocus(EditNumberField* control);
    void EditLeasePoints_MouseEnter(EditNumberField* control);
    void EditLeasePoints_LostFocus(EditNumberField* control);
    void EditLeasePoints_TextChange(EditNumberField* control);
    void EditLeasePoints_Open(EditNumberField* control);
    void EditLeasePmts_GotFocus(EditNumberField* control);
    void EditLeasePmts_MouseEnter(EditNumberField* control);
    void EditLeasePmts_LostFocus(EditNumberField* control);
    void EditLeasePmts_TextChange(EditNumberField* control);
    void EditLeasePmts_Open(EditNumberField* control);
    void EditLeaseRate_GotFocus(EditNumberField* control);
    void EditLeaseRate_MouseEnter(EditNumberField* control);
    void EditLeaseRate_LostFocus(EditNumberField* control);
    void EditLeaseRate_TextChange(EditNumberField* control);
    void EditLeaseRate_Open(EditNumberField* control);
    void CanvasTValueCompatibility_Open(Canvas* control);
    void CheckUSRule_Action(QCheckBox* control);

    // --- Window events ----------------------------------------------------------------

    void Event_Deactivate();
    void Event_EnableMenuItems();
    void Event_Activate();
    void Event_Open();
    // Hands `keep` true to keep the window open, once the user has answered
    // (at once when there is nothing to ask).
    void Event_CancelClose(bool appQuitting, std::function<void(bool)> keep);
    void Event_Resizing();
    void Event_Resized();

    // --- Menu handlers: true when the command was handled ---------------------------------

    bool EditSelectAll_Action();
    bool FileSaveAs_Action();
    bool ViewDetails_Action();
    bool ViewAmortization_Action();
    bool FileClose_Action();
    bool FilePrint_Action();
    bool ToolsAdvancePayments_Action();
    bool ToolsStepUpPayments_Action();
    bool ToolsSeasonalPayments_Action();
    bool ToolsStepDownPayments_Action();
    bool ToolsResidualPayment_Action();
    bool ToolsClearPaymentOptions_Action();
    bool ToolsResetPaymentOptions_Action();
    bool ToolsComputeOptions_Action();
    bool EditEnterCurrentDate_Action();
    bool EditClear_Action();
    bool FileSave_Action();
    bool ViewInfoPrint_Action();
    bool FileExport_Action();
    bool FileSaveAsPallard_Action();
    // Copies the focused result as a click on it does, or the focused list's
    // selected rows as dragging them gives them; not handled otherwise.
    bool EditCopy_Action();
    // Whether a result button's text is one a click copies: a result that
    // is there and known.
    static bool ResultCopyable(const QString& result);
    // The result button, the list or the lease's (or print date's) entry
    // field that has the focus, or null. While the menu bar holds the focus
    // (the menus opened from the keyboard) they answer the control it came
    // from, which the menus act on.
    TBBevelButtonResult* FocusedResult() const;
    ListBox* FocusedList() const;
    EntryField* FocusedEntryField() const;

    // --- The window's own methods ---------------------------------------------------------

    void EventsChanged();
    void SetDirty(bool modified);
    void GetEvent(std::int32_t eventNumber);
    void ListInfoDates();
    void SetCPYIndex(std::int32_t compounding);
    bool InputFilled();
    void ClipBoardCopy(bool sound, std::int32_t result);
    void CalculateAmounts();
    void CalculateAndSetVariable();
    QString CalculateDuration(std::int32_t days) const;
    void MenuCurrencyChange();
    void UpdateRead();
    // Saves, through the Save As dialog when saveAs or the document has no
    // file to write; `done` runs once that is over, saved or not.
    void SaveChanges(bool saveAs, std::function<void()> done = {});
    void AskSaveFile(std::function<void()> done = {});
    // The Save As dialog with this request, asking again when the user does
    // not replace the file chosen.
    void AskSaveFile(const ChoicePresenter::FileRequest& request, std::function<void()> done);
    // Writes the document to its save path, judging first, by the file
    // itself, that it is not another window's document now; a failure says
    // why. When the file is refused, or its folder may not be written, the
    // window asks for a file. `done` runs once that is over, written or not.
    void WriteDocument(std::function<void()> done);
    // True, with the reason told, when the file a plain Save writes holds
    // another window's document now (every window first follows its own);
    // the window then asks for a file, and `done` runs once that is over.
    bool RefusesSaveTarget(const std::function<void()>& done);
    // True, with what stands there told, when the document's file was
    // replaced by what is no file (a folder, a named pipe, a socket, a
    // device): the window then asks for a file, as for a read-only one, and
    // `done` runs once that is over.
    bool RefusesNoFileTarget(const std::function<void()>& done);
    // Closes the window once the user said so; whether it closed.
    bool CloseAnswered();
    void ListInfoRates();
    void CalculateLease();
    void UpdateSeasonal();
    void SetOptimumSizes();
    void ShowSeasonal();
    void UpdateResults();
    void InputChanged();
    bool ReadBinary();
    bool ReadBinary(const std::filesystem::path& file);
    void ShowStepUps();
    void UpdateStepUp();
    void UpdateStepDown();
    void UpdateAdvance();
    void ShowAdvance();
    void ShowStepDowns();
    void SetEditLeaseAmountProperties();
    void ShowResidual();
    void UpdateResidual();
    void OptionsSetInfo(std::int32_t option);
    void OptionsResetAll();
    bool OptionsUsed() const;
    void ClearResults();
    void ShowSheet(std::int32_t option);
    void ResetInputDate();
    void ResetInputValues();
    void SetEditLeasePmtsProperties();
    void OptionsClearAll();
    bool GetDocFileLocked();
    void ShowLeaseOptions();
    void DateProperties(const QString& changed);
    void ListInfoGeneralOptions();
    void ListInfoPaymentOptions();
    void ListInfoPoints();
    bool InputDatesFilled();
    void ListInfoResidual();
    void SelectAllList(std::int32_t list);
    void SetDateContents(std::int32_t field, const QString& text, bool select);
    void AskSaveChanges(const QString& title, bool quitting, std::function<void(bool)> keep);
    void ListInfoSetup();
    bool ReadPlist(const std::filesystem::path& file);
    void SynchronizeControls();
    void SetCashFlowValues();
    void UpdateOptionButtons();
    void DoDefermentClick();
    void ListInfoUpdateAll();
    void AskSavePallardBinary();
    void CalculateAPR();
    void ListInfoAPR();

    // --- Platform window events ---------------------------------------------------------

    void changeEvent(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool OpenBinary(const std::filesystem::path& file);
    void UpdateListScheduleAndResults();
    // The alert of a warning that newly appeared comes once, when the
    // window is the one in use, nothing else of it waits on the user and the
    // user is not typing: a key meant for a field, of this window or
    // another, never goes to it.
    void PostWarningAlert();
    void ShowWarningAlert();
    // The progress bar of the fill pass, stepped once per schedule row.
    void StepProgressPerRow(std::int32_t rows);
    void PrintResults();
    bool IsPayment(const QString& comment);
    double MinimumLeaseAmount() const;
    void UpdatePercentagesRounding();
    void RefreshFieldsAndListBoxes();
    // What InputChanged does but marking the document modified: the results
    // cleared and the calculation started when the inputs are complete.
    void ClearAndRecalculate();
    void AdjustColumnsListSchedule();
    bool IsEscrowColumnShown();
    void SetupColumnsListSchedule();
    bool IsSpecialPayment(const QString& comment);
    bool IsRegularPayment(const QString& comment);
    void SetLeaseValues();
    void GetLeaseValues();
    bool OpenPlist(const std::filesystem::path& file);
    QString DaycountDescription();
    QString DaycountDescriptionLabel();
    QString ComputeMethodDescription(std::int32_t computeMethod);
    QString DisplayText(std::int32_t a, std::int32_t b, std::int32_t c, std::int32_t d);
    void GetLeaseData(const QString& key, std::int32_t slot);
    void SetLeaseData(const QString& key, std::int32_t slot);
    void SetLeasePayments(const QString& key);
    void GetLeasePayments(const QString& key);
    void GetLeasePrinting();
    void SetLeasePrinting();
    void SetLeaseComputeOptions();
    void GetLeaseComputeOptions();
    void UpdateAmountsRounding();
    std::int32_t CheckTValueCompatibilityCPY(std::int32_t compounding);
    std::int32_t CheckTValueCompatibilityCM();
    // Hands `answered` whether the payment frequency may be taken (0), took
    // a compatible compounding with it (1) or was refused (2), once the user
    // has answered the question, if there is one.
    void CheckTValueCompatibilityPPY(std::int32_t paymentsPerYear,
                                     std::function<void(std::int32_t)> answered);
    // Takes the payment frequency the pop-up shows, as the check answered.
    void TakePaymentFrequency(CFPopupPeriods* control, std::int32_t answer);
    void UpdateCanvasTValueCompatibility();
    void ExportDialog();
    // Whether a companion document, an export or a printed PDF (`made`)
    // may be written to `file`: never over the lease document of an open
    // lease window, this one's included; that refusal is told in an alert
    // headed by what was not written.
    bool MayWriteCompanion(const std::filesystem::path& file, LeaseDocumentAlerts::MadeFile made);
    std::int32_t MinimumNumberOfPayments() const;
    void SetDefaultValues();

    // --- Building ---------------------------------------------------------------------

    using Design = LeaseWindowDesign::Control;
    // Creates the control of that place in the order of creation, registers
    // it, places it and gives it its design settings.
    QObject* CreateControl(int order);
    template <class T> T* Create(int order) { return static_cast<T*>(CreateControl(order)); }
    void ApplyTextSettings(QWidget* control, const Design& design) const;
    void ChainTabOrder();

    // The binding helpers: each records the binding and makes every call of
    // the handler go through Dispatch.
    template <class C>
    std::function<void()> Bound(C* control, const QString& event, const QString& handler,
                                void (WLease::*method)(C*));
    void Record(QObject* control, const QString& event, const QString& handler,
                std::function<void()> raise);
    // The list events whose handlers answer the list.
    void BindDragRow(ListBox* list, const QString& handler,
                     bool (WLease::*method)(ListBox*, ListDragItem&, int));
    void BindCellBackgroundPaint(ListBox* list, const QString& handler,
                                 bool (WLease::*method)(ListBox*, QPainter&, int, int));
    void BindMouseDown(ListBox* list, const QString& handler,
                       bool (WLease::*method)(ListBox*, int, int));
    // Whether a bound handler may run now: not while the window is being
    // taken down.
    bool Dispatch(const QObject* control, const QString& handler) const;

    // Shows the modified state in the title bar.
    void ShowModified(bool modified);

    QAction* MenuItem(const char* name) const;
    void BindMenuItem(const char* name, bool (WLease::*handler)(), const char* handlerName);

    QWidget* ControlParent(int page) const;
    template <class T>
    T* FindControl(const char* name, std::int32_t index = ControlRegistry::kNoIndex) const
    {
        return static_cast<T*>(registry_.Find(QString::fromLatin1(name), index));
    }

    // Made first and released last: every handler may rely on it.
    std::unique_ptr<LeaseWindowDocument> document_;
    QMenuBar* menuBar_ = nullptr;
    QWidget* area_ = nullptr; // the content area, owned by the window
    std::unique_ptr<AnchorLayout> layout_;
    ControlRegistry registry_;
    EventBindings bindings_;
    std::vector<MenuBinding> menuBindings_;
    bool handlersHeld_ = false;
    // The close the save prompt's answer asks for goes ahead; a close event
    // runs now, and the prompt's answer came within it.
    bool closeAnswered_ = false;
    bool inCloseEvent_ = false;
    bool closeDecided_ = false;

    // --- The results display ---------------------------------------------------------
    friend struct WLeaseResultsProbe; // the results tests' access to the fill pass
    // The models of the schedule list and of the information list, made on
    // first use and owned by the window.
    ScheduleTableModel* ScheduleTable();
    InfoTableModel* InfoTable();
    // Whether each of the six input fields holds a valid value, as the
    // fields themselves say.
    FieldValidity InputFieldValidity() const;
    // The user's date order, in which the lists show dates.
    DisplaySettings ScreenDisplaySettings() const;
    // The information list as the window shows it: judged by the fields, the
    // points row from their values.
    InfoList ShownInfoList() const;
    // Writes one section of the information list from the lease as it stands.
    void ShowInfoSection(InfoListSections::Section section);
    // Empties the schedule list (no rows; the headings stay).
    void ClearListSchedule();
    ScheduleTableModel* scheduleTable_ = nullptr;
    InfoTableModel* infoTable_ = nullptr;

    // --- Typing the lease and the window's document ------------------------------------

    // Applies an item of the deferment menu ("lease date", "1 month", ...).
    void ApplyDeferment(const QString& item);
    // Judges the amount and number-of-payments fields by their limits again,
    // without a report; a value the lease holds as not valid is taken from a
    // field that now finds it valid.
    void RevalidateLimitedFields();
    void BringLimitedFlagsInLine();
    // A percentage slot as a field shows it: with the decimals the value
    // has, at most the lease's percentage decimals.
    QString PercentageText(std::size_t slot) const;
    // The title without the modified mark; a title set with the mark's place.
    QString DocumentTitle() const;
    void SetDocumentTitle(const QString& title);
    // The title bar names the document's file and stands for it.
    void ShowDocumentFile(const std::filesystem::path& file);
    // Set while DateProperties re-validates the date fields, so that the
    // change handlers it sets off do not come back into it.
    bool datesRevalidating_ = false;

    // --- The menus and the "Info && Print" page ------------------------------------------
    friend struct WLeaseMenusProbe; // the menu tests' access to the enabling and the handlers
    // Runs the enabling pass again whenever what it reads changes: the focus
    // of a field or list, a field's text, the page, the results and the
    // document's state.
    void WatchMenuState();
    // The enabling pass, now; nothing while the window is being taken down.
    void RefreshMenuItems();
    // The window's state as the enabling rules read it.
    LeaseMenuEnabling::State MenuState();
    // The lease report as the window shows it now, the print page as it stands.
    LeaseReport CurrentReport() const;
    // The characters-left counter under the note.
    void ShowNoteCharsLeft();

    // --- The option sheets, the option buttons and the Options menu ----------------------
    friend struct WLeaseOptionsProbe; // the tests' access to the sheets and the activation
    // Holds the option buttons and the Options menu's items while a sheet is shown.
    // Takes the sheet commands away while a sheet is up (held), or gives
    // them back.
    void HoldSheetCommands(bool held);
    // The control that had the focus when a sheet was opened (the option
    // button pressed, or the control the Options menu was opened from); it
    // keeps the window's focus behind the sheet, and has the focus again
    // when the sheet closes.
    QPointer<QWidget> sheetOpener_;
    std::vector<QWidget*> OptionButtons() const;
    // The Options menu's items that open a sheet or reset the options.
    std::vector<QAction*> OptionsMenuItems() const;
    // A payment-option button's help tag: its heading and the option's summary.
    void ShowOptionHelpTag(QWButtonClass* control, std::int32_t option);
    // Asks Reset All's or Clear All's question (alert 2 or 3); once it is
    // confirmed, `takeOff` takes the options off and OptionsTakenOff follows.
    void AskToTakeOptionsOff(std::int32_t alert, std::function<void(CFOptions&)> takeOff);
    // After Reset All or Clear All: summaries, buttons, limits, a calculation
    // and the modified state.
    void OptionsTakenOff();

    // --- Codes the calculation does not know -----------------------------------------------

    // Shows a stored frequency code in its pop-up. A code no row shows
    // brings up the pop-up's default row, which is no choice: while it is
    // shown neither pop-up's change handling runs, so the lease keeps the
    // code as read and no check judges a row the user did not pick. A
    // known code is shown with the change handling, but without the
    // frequency checks' questions: the stored pair is the activation's to
    // judge, once, after the window is filled.
    void ShowStoredFrequency(CFPopupPeriods* popup, std::int32_t code, bool known);
    // Whether the compounding and the payment frequency are codes the
    // calculation knows under the lease's compute method; the TValue checks
    // judge only a pair of known codes.
    bool FrequenciesKnown() const;
    // Tells the user, after the current event and in an alert of this
    // window, which setting holds a code the calculation does not know; each
    // setting once per window, and only once the window shows a lease (a new
    // document's or a read one). `again`: the user's action (a sheet's OK,
    // an activation that applied a change) left the lease uncalculated, and
    // it is told again.
    void TellUnknownSetting(bool again = false);
    // After a change typed: it may have put the lease at fault.
    void TellUnknownSettingOfTyping();
    bool showingStoredCode_ = false;
    bool showingStoredPair_ = false;
    bool showsLease_ = false;
};
