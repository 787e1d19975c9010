#pragma once
// WPrefs: the preferences window. A toolbar switches the pages of a page
// panel: "General" (the defaults for new documents), "Print" (the default
// print selections) and "Software Update" (automatic checking and the last
// check). Two more pages, which no toolbar item shows, carry the rounding and
// date-adjustment defaults and the clipboard form; their controls are filled
// and stored like the others.
//
// The window changes no setting while it is open except the clipboard form;
// when it closes it stores its controls into the settings globals and
// writes the preference file. The preference file's reader gives every
// setting a value the window shows (PreferenceSlots), so new leases take what
// it shows; a code set otherwise that no row of its pop-up carries shows as
// the list's default row and is stored back as it was unless the user picked
// a row (or, for the compounding, chose another compute method). There is
// at most one window: Instance() answers it or makes one, and ShowMe shows
// it on the pane shown last.
//
// The controls are built from PrefsWindowDesign in the order of creation;
// then every control's Open handler runs, then the window's own.
#include "ui/controls/AnchorLayout.h"
#include "ui/controls/ControlRegistry.h"
#include "ui/controls/EventBindings.h"

#include <QLabel>
#include <QMainWindow>
#include <QPointer>

#include <cstdint>
#include <functional>
#include <set>

class CFPopupPeriods;
class MacPADVersionCheckSocket;
class PagePanel;
class QAction;
class QCheckBox;
class QComboBox;
class QLabel;
class QMenuBar;
class QPushButton;
class QWProgress;
class TToolbar;
namespace PrefsWindowDesign {
struct Control;
}

// A recessed white box: the field behind a clipboard sample.
class WPrefsRectangles : public QWidget
{
    Q_OBJECT
public:
    WPrefsRectangles(std::int32_t index, QWidget* parent);
    std::int32_t Index() const { return index_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    std::int32_t index_;
};

// The label of one clipboard sample.
class WPrefsExampleFormat : public QLabel
{
    Q_OBJECT
public:
    WPrefsExampleFormat(std::int32_t index, QWidget* parent);
    std::int32_t Index() const { return index_; }

private:
    std::int32_t index_;
};

class WPrefs : public QMainWindow
{
    Q_OBJECT

public:
    // The open window, or a new one when none is open.
    static WPrefs* Instance();
    // The open window, or null.
    static WPrefs* Existing();
    // What gives each new window its menu bar (none by default); the
    // application hands in the shared menu bar's maker, which also binds the
    // bar's commands for the window (Close closes it).
    using MenuBarFactory = std::function<QMenuBar*(QMainWindow& window)>;
    static void SetMenuBarFactory(MenuBarFactory factory);

    ~WPrefs() override;

    // The toolbar's items, made when the toolbar opens.
    QAction* ToolButtonGeneral = nullptr;
    QAction* ToolButtonPrint = nullptr;
    QAction* ToolButtonUpdates = nullptr;

    // --- The layout layer ----------------------------------------------------------
    const ControlRegistry& Registry() const { return registry_; }
    const EventBindings& Bindings() const { return bindings_; }
    QWidget* ContentArea() const { return area_; }

    // --- Layout and controls --------------------------------------------------------
    void Layout();
    void CreateControls();

    TToolbar* ToolbarPrefs() const;
    PagePanel* PagePanelPrefs() const;
    QLabel* LabelNoTValueAdjustments() const;
    QCheckBox* CheckUSRule() const;
    CFPopupPeriods* PopupYearLength() const;
    CFPopupPeriods* PopupDayCount() const;
    QLabel* LabelOptionsCompoundingFrequency() const;
    QLabel* LabelOptionsDaycount() const;
    CFPopupPeriods* PopupCPY() const;
    CFPopupPeriods* PopupComputeMethod() const;
    QLabel* LabelOptionsComputeMethod() const;
    QLabel* GroupDefaults() const;
    QLabel* LabelOptionsYearLength() const;
    QComboBox* PopupRoundPercentages() const;
    QComboBox* PopupRoundAmounts() const;
    QLabel* LabelOptionsRoundAmounts() const;
    QLabel* LabelOptionsRoundPct() const;
    QLabel* LabelOptionsRoundingMethod() const;
    QLabel* GroupDefaults1() const;
    CFPopupPeriods* PopupRoundingMethod() const;
    QLabel* GroupPrint() const;
    QCheckBox* CheckPrintRate() const;
    QCheckBox* CheckPrintAmortization() const;
    QCheckBox* CheckPrintDetails() const;
    QWidget* Rectangles(std::int32_t index) const;
    QLabel* ExampleFormat(std::int32_t index) const;
    QLabel* FormatSamplePercentage() const;
    QLabel* FormatSampleAmount() const;
    QLabel* FormatCopiedAs() const;
    QLabel* GroupCopy() const;
    QComboBox* PopupCopyResults() const;
    QCheckBox* CheckPrintNote() const;
    QCheckBox* CheckPrintPreparedFor() const;
    QCheckBox* CheckPrintPreparedBy() const;
    QCheckBox* CheckPrintDate() const;
    QCheckBox* CheckPrintTitle() const;
    CFPopupPeriods* PopupAdjustDates() const;
    QLabel* LabelOptionsAdjustDates() const;
    QLabel* LabelOptionsInterestOnInterest() const;
    QLabel* GroupUpdates() const;
    QCheckBox* CheckForUpdates() const;
    QLabel* LabelCheckForUpdatesInfo() const;
    QPushButton* ButtonCheckForUpdates() const;
    QWProgress* ProgressIndicator() const;
    QPushButton* ButtonDownload() const;
    MacPADVersionCheckSocket* VersionSocket() const;

    // --- Public methods ----------------------------------------------------------------
    // Fills the controls from the settings and shows the window on the pane
    // shown last; also when the window is open already.
    void ShowMe();
    // Rewrites the Software Update pane from the stored result of the last
    // check.
    void ShowCheckForUpdateResults();

protected:
    // --- Control event handlers ------------------------------------------------------
    void ToolbarPrefs_Action(TToolbar* control, QAction* item);
    void ToolbarPrefs_Open(TToolbar* control);
    void PagePanelPrefs_Open(PagePanel* control);
    void PopupYearLength_Open(CFPopupPeriods* control);
    void PopupDayCount_Open(CFPopupPeriods* control);
    void PopupComputeMethod_Change(CFPopupPeriods* control);
    void PopupRoundPercentages_Open(QComboBox* control);
    void PopupRoundAmounts_Open(QComboBox* control);
    void PopupRoundingMethod_Open(CFPopupPeriods* control);
    void PopupCopyResults_Open(QComboBox* control);
    void PopupCopyResults_Change(QComboBox* control);
    void CheckUSRule_Action(QCheckBox* control);
    void ButtonCheckForUpdates_Action(QPushButton* control);
    void ButtonDownload_Action(QPushButton* control);
    void VersionSocket_Finished(MacPADVersionCheckSocket& socket, std::int32_t code);

    // --- Window events and methods --------------------------------------------------
    void Event_Open();
    void Event_Close();
    void SetWindowValues();
    void SetOptimumSizes();

    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    using Design = PrefsWindowDesign::Control;

    WPrefs();

    void _CreateControls0();
    void _CreateControls1();
    QObject* CreateControl(const Design& design);
    QWidget* ControlParent(const Design& design) const;
    void BindControl(QObject* control, const Design& design);
    void ChainTabOrder();
    void RaiseOpenEvents();
    template <class C> C* Control(const char* name, std::int32_t index = INT32_MIN) const;
    void Record(QObject* control, const QString& event, const QString& handler,
                std::function<void()> raise);
    template <class C, class... Args>
    std::function<void(Args...)> Bound(C* control, const QString& event, const QString& handler,
                                       void (WPrefs::*method)(C*, Args...));

    void ShowControlsForComputeMethod(std::int32_t method);
    void AlignControlsForComputeMethod();
    // Selects a row of a plain pop-up as the user would, so that its change
    // handler runs also when the row is shown already; a row outside the
    // pop-up selects none.
    static void SelectRow(QComboBox* popup, std::int32_t row);
    // Shows a setting's row of a plain pop-up; a setting outside its rows
    // shows the default row, which stands in for it until the user chooses
    // a row of that pop-up.
    void ShowRow(QComboBox* popup, std::int32_t row, std::int32_t defaultRow);
    // Stores a plain pop-up's row into a setting; no row, or a row standing
    // in for the setting, keeps the setting.
    void StoreRow(const QComboBox* popup, std::int32_t& setting) const;
    // A row the user chooses in a plain pop-up, the one shown included, ends
    // its standing in.
    void ForgetStandInWhenChosen(QComboBox* popup);
    // The pane ShowMe shows for the remembered one: General for a number
    // that names no pane.
    static std::int32_t PaneShown();
    // The control of the pane shown that Tab reaches first.
    QWidget* FirstControlOfPane() const;
    static void SelectPane(QAction* item);
    // The open window; cleared as soon as a window closes, so that the next
    // Preferences command makes a new one.
    static QPointer<WPrefs>& Current();

    QWidget* area_;
    AnchorLayout layout_;
    ControlRegistry registry_;
    EventBindings bindings_;
    bool closed_ = false;
    // Set while ShowMe fills the controls from the settings.
    bool loading_ = false;
    // The US rule of new leases under simple interest, as the window will
    // store it: the setting, or the user's last tick of the box.
    bool usRuleSetting_ = false;
    // The plain pop-ups whose row stands in for a setting outside their rows.
    std::set<const QComboBox*> standIns_;
    // The pane ShowMe showed; the remembered pane changes only when the user
    // leaves the window on another.
    std::int32_t paneAtShow_ = 0;
};
