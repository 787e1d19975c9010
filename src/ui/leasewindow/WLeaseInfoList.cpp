// The lease window's information list on the "Details" page, its sections,
// the tab panel's refresh of it, Select All on the two lists, and the
// compute options in words. The texts come from the lease as it stands
// (InfoList, ComputeOptionTexts); the window only shows them.
#include "ui/leasewindow/WLease.h"

#include "lease/model/CFLeaseRecord.h"
#include "lease/results/ComputeOptionTexts.h"
#include "lease/results/DisplaySettings.h"
#include "lease/results/FieldValidity.h"
#include "lease/results/InfoList.h"
#include "lease/results/InfoListSections.h"
#include "ui/controls/EditNumberField.h"
#include "ui/controls/ListBox.h"
#include "ui/controls/TabPanel.h"
#include "ui/leasewindow/InfoTableModel.h"
#include "ui/leasewindow/LeaseWindowDocument.h"
#include "ui/leasewindow/LeaseWindowState.h"

#include <QLabel>
#include <QPainter>

using InfoListSections::Section;

namespace {

// The list's page in the tab panel: the "Details" page, and the schedule's.
constexpr std::int32_t kScheduleList = 0;
constexpr std::int32_t kInfoList = 1;

} // namespace

InfoTableModel* WLease::InfoTable()
{
    if (!infoTable_)
        infoTable_ = new InfoTableModel(this); // owned by the window
    return infoTable_;
}

InfoList WLease::ShownInfoList() const
{
    // The points row reads the two fields' own values, not the lease.
    return InfoList(document_->model(), InputFieldValidity(), ScreenDisplaySettings(),
                    InfoList::FieldValues {EditLeasePoints()->Value, EditLeaseAmount()->Value});
}

void WLease::ShowInfoSection(Section section)
{
    const InfoList info = ShownInfoList();
    InfoTable()->Take(info, section);
    if (section == Section::kGeneralOptions)
        OptionsDisplay()->setText(QString::fromStdString(info.OptionsDisplay()));
}

// ---- The list's events -------------------------------------------------------------------

void WLease::ListInfo_Open(ListBox* control)
{
    InfoTableModel* table = InfoTable();
    table->SetRowCount(InfoList::kMaxRowCount);
    if (control->model() != table)
        control->setModel(table);
    control->SetColumnWidths(QString::fromStdString(InfoList::ColumnWidths()));
    ListInfoSetup();
}

void WLease::ListInfo_GotFocus(ListBox*)
{
    document_->state.listFocus[1] = true;
}

void WLease::ListInfo_LostFocus(ListBox*)
{
    document_->state.listFocus[1] = false;
}

bool WLease::ListInfo_MouseDown(ListBox*, int, int)
{
    // The heading lies outside the rows and does not react to clicks; every
    // press on the rows goes to the list.
    return false;
}

bool WLease::ListInfo_CellBackgroundPaint(ListBox*, QPainter& g, int, int)
{
    ListBox::DrawCellBottomLine(g, QColor::fromRgb(ListBox::kGridLineColour));
    return false;
}

bool WLease::ListInfo_DragRow(ListBox* control, ListDragItem& drag, int)
{
    const QString text = QString::fromStdString(InfoTable()->DragText(control->SelectedRows()));
    if (!text.isEmpty()) {
        drag.text = text;
        drag.arrowCursor = true;
    }
    return true;
}

void WLease::TabPanelLease_Change(TabPanel* control)
{
    if (control->Value() == LeaseWindowState::kPaneInfo)
        ListInfoUpdateAll();
}

// ---- The sections ------------------------------------------------------------------------

void WLease::ListInfoSetup()
{
    ShowInfoSection(Section::kSetup);
}

void WLease::ListInfoGeneralOptions()
{
    ShowInfoSection(Section::kGeneralOptions);
}

void WLease::ListInfoDates()
{
    ShowInfoSection(Section::kDates);
}

void WLease::ListInfoRates()
{
    ShowInfoSection(Section::kRates);
}

void WLease::ListInfoPoints()
{
    ShowInfoSection(Section::kPoints);
}

void WLease::ListInfoAPR()
{
    ShowInfoSection(Section::kAPR);
}

void WLease::ListInfoResidual()
{
    ShowInfoSection(Section::kResidual);
}

void WLease::ListInfoPaymentOptions()
{
    ShowInfoSection(Section::kPaymentOptions);
}

void WLease::ListInfoUpdateAll()
{
    ListInfoGeneralOptions();
    ListInfoPoints();
    ListInfoDates();
    ListInfoRates();
    ListInfoResidual();
    ListInfoPaymentOptions();
}

void WLease::SelectAllList(std::int32_t list)
{
    if (list == kScheduleList)
        ListSchedule()->selectAll();
    else if (list == kInfoList)
        ListInfo()->selectAll();
}

// ---- The compute options in words ----------------------------------------------------------

QString WLease::ComputeMethodDescription(std::int32_t computeMethod)
{
    return QString::fromStdString(ComputeOptionTexts::ComputeMethodDescription(computeMethod));
}

QString WLease::DaycountDescriptionLabel()
{
    return QString::fromStdString(ComputeOptionTexts::DaycountDescriptionLabel(lease()));
}

QString WLease::DaycountDescription()
{
    return QString::fromStdString(ComputeOptionTexts::DaycountDescription(lease()));
}

QString WLease::DisplayText(std::int32_t a, std::int32_t b, std::int32_t c, std::int32_t d)
{
    return QString::fromStdString(
        ComputeOptionTexts::DisplayText(a, b, c, d, lease().valid[LeaseSlot::kUSRule]));
}
