// The preferences window's behaviour: its Open handlers fill the pop-ups,
// ShowMe loads the settings into the controls and shows the pane shown last,
// the compute method decides which rows show, the clipboard form shows its
// samples, and closing stores the controls and writes the preference file.
#include "ui/prefs/WPrefs.h"

#include "KestraneVersion.h"

#include "core/cashflow/PrintSelections.h"
#include "core/cashflow/SettingsGlobals.h"
#include "core/dates/ActuarialDaycount.h"
#include "core/dates/MDatesStepping.h"
#include "core/dates/MNumberFormatting.h"
#include "lease/model/LeaseSlots.h"
#include "lease/model/OptionLists.h"
#include "prefs/MPreferences.h"
#include "prefs/MacPADConstants.h"
#include "prefs/PreferenceSlots.h"
#include "texts/CodedLists.h"
#include "ui/controls/CFPopupPeriods.h"
#include "ui/controls/MAlerts.h"
#include "ui/controls/MGraphics.h"
#include "ui/controls/PagePanel.h"
#include "ui/controls/QWProgress.h"
#include "ui/controls/ScreenText.h"
#include "ui/controls/TToolbar.h"
#include "ui/prefs/LastCheckTime.h"
#include "ui/prefs/PrefsPaneTexts.h"
#include "ui/prefs/PrefsWindowDesign.h"
#include "ui/prefs/WCheckForUpdates.h"
#include "ui/prefs/WebBrowser.h"
#include "ui/shell/QuitState.h"

#include <QAction>
#include <QActionGroup>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLayout>
#include <QPushButton>
#include <QScreen>
#include <QSignalBlocker>

#include <array>
#include <utility>

namespace {

using PrefsWindowDesign::kGeneralPage;
using PrefsWindowDesign::kPrintPage;
using PrefsWindowDesign::kUpdatesPage;

constexpr int kRightMargin = 20;

// The preference slots of the plain pop-ups: their rows, and the row shown
// for a value outside them.
const PreferenceSlots::Slot& PercentageSlot()
{
    return PreferenceSlots::Of(&MNumberFormatting::gPercentageRounding);
}
const PreferenceSlots::Slot& AmountSlot()
{
    return PreferenceSlots::Of(&MNumberFormatting::gAmountsRounding);
}
const PreferenceSlots::Slot& CopyFormatSlot()
{
    return PreferenceSlots::Of(&MGlobalsAndConstants::gCopyFormat);
}

using ScreenText::Shown;

QIcon IconOf(const QImage& picture)
{
    return picture.isNull() ? QIcon() : QIcon(QPixmap::fromImage(picture));
}

// Fills a plain pop-up with its rows and selects none of them, without a
// change: a row is chosen only when the settings are loaded.
void FillRows(QComboBox* popup, const QStringList& rows)
{
    const QSignalBlocker blocker(popup);
    popup->clear();
    popup->addItems(rows);
    popup->setCurrentIndex(-1);
}

} // namespace

// ---- Open handlers ------------------------------------------------------------------------

void WPrefs::ToolbarPrefs_Open(TToolbar* control)
{
    // Toggle items of which one is pushed at a time: the pane shown.
    auto* group = new QActionGroup(control);
    group->setExclusive(true);
    const auto item = [control, group](const char* name, const QImage& picture) {
        auto* action = new QAction(IconOf(picture), QString::fromLatin1(name), control);
        action->setObjectName(QString::fromLatin1(name));
        action->setCheckable(true);
        group->addAction(action);
        control->Append(action);
        return action;
    };
    ToolButtonGeneral = item("General", MGraphics::gGearPng);
    ToolButtonPrint = item("Print", MGraphics::gPrinterPng);
    ToolButtonUpdates = item("Software Update", MGraphics::gUpdatesPng);
}

void WPrefs::PagePanelPrefs_Open(PagePanel* control)
{
    // Out of sight below the content until ShowMe has filled it.
    control->move(0, area_->height());
}

void WPrefs::PopupYearLength_Open(CFPopupPeriods* control)
{
    control->Setup(OptionLists::kYearLength);
    control->SetValue(MGlobalsAndConstants::gYearLength);
}

void WPrefs::PopupDayCount_Open(CFPopupPeriods* control)
{
    control->Setup(OptionLists::kDayCount);
    control->SetValue(MGlobalsAndConstants::gDayCountConvention);
}

void WPrefs::PopupRoundingMethod_Open(CFPopupPeriods* control)
{
    control->Setup(OptionLists::kRoundingMethod);
    control->SetValue(MGlobalsAndConstants::gRoundingType);
}

void WPrefs::PopupRoundPercentages_Open(QComboBox* control)
{
    QStringList rows;
    for (int k = 0; k <= PercentageSlot().high; ++k)
        rows << QString::fromStdString(MNumberFormatting::gDecimalsChoices[k]);
    FillRows(control, rows);
}

void WPrefs::PopupRoundAmounts_Open(QComboBox* control)
{
    QStringList rows;
    for (int k = 0; k <= AmountSlot().high; ++k)
        rows << QString::fromStdString(MNumberFormatting::gDecimalsChoices[k]);
    FillRows(control, rows);
}

void WPrefs::PopupCopyResults_Open(QComboBox* control)
{
    QStringList rows;
    for (const char* form : PrefsPaneTexts::kCopyFormats)
        rows << QString::fromLatin1(form);
    FillRows(control, rows);
}

void WPrefs::Event_Open()
{
    MPreferences::gPreferencesWindowVisible = true;
}

std::int32_t WPrefs::PaneShown()
{
    const std::int32_t pane = MPreferences::gLastPrefsPane;
    return pane < kGeneralPage || pane > kUpdatesPage ? kGeneralPage : pane;
}

// ---- Showing ------------------------------------------------------------------------------

void WPrefs::ShowMe()
{
    // Open already: the window comes forward with the user's changes as
    // they are; only a new window is filled from the settings.
    if (isVisible() && !closed_) {
        if (isMinimized())
            showNormal();
        raise();
        activateWindow();
        return;
    }
    PagePanel* panel = PagePanelPrefs();
    panel->hide();

    // The remembered pane stays as read; a number that names no pane shows
    // General.
    paneAtShow_ = PaneShown();
    switch (paneAtShow_) {
    case kPrintPage:
        SelectPane(ToolButtonPrint);
        break;
    case kUpdatesPage:
        SelectPane(ToolButtonUpdates);
        break;
    default:
        SelectPane(ToolButtonGeneral);
        break;
    }
    AlignControlsForComputeMethod();
    loading_ = true;
    ShowControlsForComputeMethod(MGlobalsAndConstants::gComputeMethod);
    SetOptimumSizes();
    SetWindowValues();
    loading_ = false;
    ShowCheckForUpdateResults();

    panel->SetValue(paneAtShow_);
    panel->move(0, 0);
    panel->show();

    if (!isVisible()) {
        // Centred on the main screen, at the size the content gives it.
        layout()->activate();
        if (const QScreen* screen = QGuiApplication::primaryScreen()) {
            QRect frame = frameGeometry();
            frame.moveCenter(screen->availableGeometry().center());
            move(frame.topLeft());
        }
    }
    show();
    // The keyboard starts on the first control of the pane shown, its focus
    // mark showing as after a Tab: else the window comes up with no control
    // marked and the first Tab lands on a toolbar item.
    if (QWidget* first = FirstControlOfPane()) {
        first->setFocus(Qt::TabFocusReason);
        setAttribute(Qt::WA_KeyboardFocusChange);
    }
    raise();
    activateWindow();
}

QWidget* WPrefs::FirstControlOfPane() const
{
    // The tab chain runs through the toolbar's items, then through the
    // controls the pages show, a hidden page's passed over.
    TToolbar* toolbar = ToolbarPrefs();
    const QList<QAction*> items = toolbar->actions();
    QWidget* lastItem = items.isEmpty() ? nullptr : toolbar->widgetForAction(items.back());
    if (lastItem == nullptr)
        return nullptr;
    const PagePanel* panel = PagePanelPrefs();
    for (QWidget* control = lastItem->nextInFocusChain(); control && control != lastItem;
         control = control->nextInFocusChain()) {
        if (panel->isAncestorOf(control) && (control->focusPolicy() & Qt::TabFocus) &&
            control->isEnabled() && control->isVisibleTo(this))
            return control;
    }
    return nullptr;
}

void WPrefs::SelectPane(QAction* item)
{
    if (item != nullptr)
        item->setChecked(true);
}

void WPrefs::AlignControlsForComputeMethod()
{
    const QRect dayCountLabel = LabelOptionsDaycount()->geometry();
    QLabel* yearLabel = LabelOptionsYearLength();
    yearLabel->move(dayCountLabel.topLeft());

    const QRect dayCount = PopupDayCount()->geometry();
    CFPopupPeriods* yearLength = PopupYearLength();
    yearLength->setGeometry(dayCount.left(), dayCount.top(), dayCount.width(),
                            yearLength->height());
}

void WPrefs::ShowControlsForComputeMethod(std::int32_t method)
{
    using namespace ComputeMethod;
    const bool perDay = method == kSimple || method == kTValueUSRule;
    LabelOptionsCompoundingFrequency()->setText(perDay ? QStringLiteral("Day count period:")
                                                       : QStringLiteral("Compounding period:"));

    CFPopupPeriods* compounding = PopupCPY();
    if (const auto list = CodedLists::CompoundingListForComputeMethod(method)) {
        compounding->Setup(*list);
        compounding->SetValue(MGlobalsAndConstants::gCPY);
    } else {
        compounding->SetValue(MGlobalsAndConstants::gCPY);
    }

    const bool compound = method == kCompound;
    // The TValue methods, method 3 and any method the calculation does not
    // know round as the lease documents of the first version did: a new
    // lease of theirs keeps month ends and rounds to nearest whatever the
    // settings say, so their rows give way to the note that says so.
    const bool rounding = method == kCompound || method == kActuarial || method == kSimple;

    LabelOptionsDaycount()->setVisible(compound);
    PopupDayCount()->setVisible(compound);
    LabelOptionsYearLength()->setVisible(!compound);
    PopupYearLength()->setVisible(!compound);
    LabelOptionsInterestOnInterest()->setVisible(method == kSimple);
    // Only simple interest reads the US rule of a new lease; under any other
    // method the box is disabled, never a live control that is ignored. It
    // shows the setting there, and the state the method itself gives the
    // rule under normal and US rule.
    QCheckBox* usRule = CheckUSRule();
    usRule->setVisible(method == kSimple);
    usRule->setEnabled(method == kSimple);
    {
        const QSignalBlocker quiet(usRule);
        usRule->setChecked(method == kTValueUSRule || (method == kSimple && usRuleSetting_));
    }

    for (QWidget* row : std::initializer_list<QWidget*> {
             LabelOptionsRoundingMethod(), LabelOptionsAdjustDates(), LabelOptionsRoundAmounts(),
             LabelOptionsRoundPct(), PopupRoundingMethod(), PopupAdjustDates(), PopupRoundAmounts(),
             PopupRoundPercentages()})
        row->setVisible(rounding);
    LabelNoTValueAdjustments()->setVisible(!rounding);
}

void WPrefs::PopupComputeMethod_Change(CFPopupPeriods* control)
{
    using namespace ComputeMethod;
    const std::int32_t method = control->ValueSet();
    ShowControlsForComputeMethod(method);
    // The user chose a method: the compounding list it refills and the
    // day-count or year-length row it shows store the rows they then show,
    // also one standing in for a code no row carries. While the settings
    // are loaded the stored codes stay.
    if (!loading_) {
        for (CFPopupPeriods* shown :
             {PopupCPY(), method == kCompound ? PopupDayCount() : PopupYearLength()}) {
            if (shown->ShowsStandIn())
                shown->SetDefaultIndex();
        }
    }
    if (method == kTValueNormal || method == kTValueUSRule) {
        PopupAdjustDates()->SetValue(MDates::kAdjustEndOfMonth);
        PopupRoundingMethod()->SetValue(MNumberFormatting::kRoundToNearest);
    }
}

void WPrefs::CheckUSRule_Action(QCheckBox* control)
{
    // Only the user's tick under simple interest, the one method that reads
    // the setting, changes it.
    if (control->isEnabled())
        usRuleSetting_ = control->isChecked();
}

void WPrefs::SetWindowValues()
{
    using namespace MGlobalsAndConstants;
    // A day count or compute method the calculation knows by a name of its
    // own although no row carries it is shown by that name.
    PopupDayCount()->ShowCode(gDayCountConvention);
    PopupComputeMethod()->Setup(OptionLists::kComputeMethod);
    PopupComputeMethod()->ShowCode(gComputeMethod);
    standIns_.clear();
    usRuleSetting_ = gUSRule;
    {
        const QSignalBlocker quiet(CheckUSRule());
        CheckUSRule()->setChecked(CheckUSRule()->isEnabled() && usRuleSetting_);
    }
    ShowRow(PopupRoundAmounts(), MNumberFormatting::gAmountsRounding, AmountSlot().standIn);
    ShowRow(PopupRoundPercentages(), MNumberFormatting::gPercentageRounding,
            PercentageSlot().standIn);
    PopupRoundingMethod()->SetValue(gRoundingType);
    PopupAdjustDates()->Setup(OptionLists::kAdjustDates);
    PopupAdjustDates()->SetValue(gAdjustDates);
    CheckForUpdates()->setChecked(MacPADConstants::gCheckForUpdates);
    ButtonDownload()->hide();
    ShowRow(PopupCopyResults(), gCopyFormat, CopyFormatSlot().standIn);

    using namespace LeasePrintItem;
    const auto& print = MPrinting::gPrint;
    CheckPrintTitle()->setChecked(print[kTitle]);
    CheckPrintDate()->setChecked(print[kDate]);
    CheckPrintRate()->setChecked(print[kRate]);
    CheckPrintAmortization()->setChecked(print[kAmortization]);
    CheckPrintDetails()->setChecked(print[kDetails]);
    CheckPrintPreparedBy()->setChecked(print[kPreparedBy]);
    CheckPrintPreparedFor()->setChecked(print[kPreparedFor]);
    CheckPrintNote()->setChecked(print[kNote]);

    LabelNoTValueAdjustments()->setText(Shown(PrefsPaneTexts::NoTValueAdjustments()));
}

void WPrefs::SelectRow(QComboBox* popup, std::int32_t row)
{
    {
        const QSignalBlocker blocker(popup);
        popup->setCurrentIndex(-1);
    }
    if (row >= 0 && row < popup->count())
        popup->setCurrentIndex(row);
}

void WPrefs::ShowRow(QComboBox* popup, std::int32_t row, std::int32_t defaultRow)
{
    if (row >= 0 && row < popup->count()) {
        SelectRow(popup, row);
        return;
    }
    standIns_.insert(popup);
    SelectRow(popup, defaultRow);
}

void WPrefs::SetOptimumSizes()
{
    QPushButton* button = ButtonCheckForUpdates();
    const QSize best = button->sizeHint();
    button->setGeometry(area_->width() - best.width() - kRightMargin, button->y(), best.width(),
                        std::max(button->height(), best.height()));
}

// ---- The pages' events ------------------------------------------------------------------

void WPrefs::ToolbarPrefs_Action(TToolbar* /*control*/, QAction* item)
{
    if (item == nullptr)
        return;
    const QString name = item->objectName();
    int page = -1;
    if (name == QLatin1String("General"))
        page = kGeneralPage;
    else if (name == QLatin1String("Print"))
        page = kPrintPage;
    else if (name == QLatin1String("Software Update"))
        page = kUpdatesPage;
    if (page < 0)
        return;
    PagePanelPrefs()->SetValue(page);
    item->setChecked(true);
}

void WPrefs::PopupCopyResults_Change(QComboBox* control)
{
    const int form = control->currentIndex();
    if (form < 0)
        return;
    // A form the window shows for one no row carries is no choice.
    if (!standIns_.contains(control))
        MGlobalsAndConstants::gCopyFormat = form;
    const auto samples = PrefsPaneTexts::CopyFormatSamples(
        form, PopupRoundAmounts()->currentIndex(), PopupRoundPercentages()->currentIndex());
    if (!samples)
        return;
    ExampleFormat(0)->setText(QString::fromStdString(samples->first));
    ExampleFormat(1)->setText(QString::fromStdString(samples->second));
}

void WPrefs::ShowCheckForUpdateResults()
{
    ProgressIndicator()->hide();
    ButtonDownload()->hide();
    const std::string time =
        LastCheckTime::Text(MacPADConstants::gCheckForUpdatesDateTime).toStdString();
    LabelCheckForUpdatesInfo()->setText(Shown(
        PrefsPaneTexts::UpdateInfo(MacPADConstants::gCheckForUpdatesCode, time, KESTRANE_VERSION,
                                   MacPADConstants::gCheckForUpdatesNewVersion)));
    if (MacPADConstants::gCheckForUpdatesCode == MacPADConstants::kNewerVersion)
        ButtonDownload()->show();
}

void WPrefs::ButtonCheckForUpdates_Action(QPushButton* /*control*/)
{
    WCheckForUpdates::Instance()->OpenAndCheck();
}

void WPrefs::ButtonDownload_Action(QPushButton* /*control*/)
{
    const std::string& address = MacPADConstants::gCheckForUpdatesNewVersionURL;
    MAlerts::Presenter().ShowMessage(address);
    WebBrowser::OpenOrTell(address);
}

void WPrefs::VersionSocket_Finished(MacPADVersionCheckSocket& /*socket*/, std::int32_t /*code*/)
{
    // Nothing starts this window's own socket: every check runs in the
    // update-check window.
}

// ---- Closing -----------------------------------------------------------------------------

void WPrefs::keyPressEvent(QKeyEvent* event)
{
    // Escape closes it, as it closes About and the help.
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        close();
        return;
    }
    QMainWindow::keyPressEvent(event);
}

void WPrefs::closeEvent(QCloseEvent* event)
{
    Event_Close();
    event->accept();
}

void WPrefs::Event_Close()
{
    if (closed_)
        return;
    closed_ = true;
    if (Current() == this)
        Current() = nullptr;

    using namespace MGlobalsAndConstants;
    const SettingsSnapshot settingsBefore = CurrentSettings();
    const auto printBefore = MPrinting::gPrint;
    if (PagePanelPrefs()->Value() != paneAtShow_)
        MPreferences::gLastPrefsPane = PagePanelPrefs()->Value();
    // A code no row carries stays as it was read unless the user picked a
    // row of its pop-up.
    gComputeMethod = PopupComputeMethod()->StoredValue();
    gYearLength = PopupYearLength()->StoredValue();
    gCPY = PopupCPY()->StoredValue();
    gDayCountConvention = PopupDayCount()->StoredValue();
    gRoundingType = PopupRoundingMethod()->StoredValue();
    gAdjustDates = PopupAdjustDates()->StoredValue();
    gUSRule = usRuleSetting_;
    StoreRow(PopupRoundPercentages(), MNumberFormatting::gPercentageRounding);
    StoreRow(PopupRoundAmounts(), MNumberFormatting::gAmountsRounding);

    using namespace LeasePrintItem;
    auto& print = MPrinting::gPrint;
    print[kTitle] = CheckPrintTitle()->isChecked();
    print[kDate] = CheckPrintDate()->isChecked();
    print[kRate] = CheckPrintRate()->isChecked();
    print[kAmortization] = CheckPrintAmortization()->isChecked();
    print[kDetails] = CheckPrintDetails()->isChecked();
    print[kPreparedBy] = CheckPrintPreparedBy()->isChecked();
    print[kPreparedFor] = CheckPrintPreparedFor()->isChecked();
    print[kNote] = CheckPrintNote()->isChecked();
    if (CurrentSettings() != settingsBefore || print != printBefore)
        ++gPreferenceChanges;

    MacPADConstants::gCheckForUpdates = CheckForUpdates()->isChecked();
    MPreferences::gPreferencesWindowVisible = false;
    // Closed by a quit, a failure's message speaks as the quit's own.
    MPreferences::WritePreferences(QuitState::Quitting() ? MPreferences::WriteMoment::Quitting
                                                         : MPreferences::WriteMoment::Running);
    hide();
}

void WPrefs::StoreRow(const QComboBox* popup, std::int32_t& setting) const
{
    if (popup->currentIndex() >= 0 && !standIns_.contains(popup))
        setting = popup->currentIndex();
}
