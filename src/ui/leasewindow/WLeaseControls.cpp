// The lease window's controls: made from the window's design in the order of
// creation, given their settings, placed with their anchors, chained in tab
// order, and their events bound to the window's handlers.
#include "ui/leasewindow/WLease.h"

#include "ui/controls/AnchorLayout.h"
#include "ui/controls/CFPopupPeriods.h"
#include "ui/controls/Canvas.h"
#include "ui/controls/ControlEvents.h"
#include "ui/controls/ControlFactory.h"
#include "ui/controls/ControlTimer.h"
#include "ui/controls/EditDateField.h"
#include "ui/controls/EditNumberField.h"
#include "ui/controls/EditTextField.h"
#include "ui/controls/ListBox.h"
#include "ui/controls/MGraphics.h"
#include "ui/controls/PopupArrow.h"
#include "ui/controls/QWButtonClass.h"
#include "ui/controls/QWProgress.h"
#include "ui/controls/TBBevelButtonResult.h"
#include "ui/controls/TabPanel.h"
#include "ui/controls/TextArea.h"
#include "ui/leasewindow/LeaseWindowDesign.h"

#include <QCheckBox>
#include <QFrame>
#include <QImage>
#include <QLabel>
#include <QPainter>

#include <algorithm>
#include <cstring>
#include <iterator>

using LeaseWindowDesign::Kind;

namespace {

// Limits of the texts on the "Info && Print" page.
constexpr int kPrintTextLength = 60;
// In characters, for EditPrintDate alone; the two lease dates keep the limit their class gives
// them.
constexpr int kPrintDateLength = 12;
// Applies to EditPrintNote only; the export text area gets no limit when it is created.
constexpr int kPrintNoteLength = 250;
// ListSchedule has eight columns, the other list four.
constexpr int kScheduleColumns = 8;
constexpr int kInfoColumns = 4;
constexpr int kListRowHeight = 16;
// The length of one timer period. The timer is created switched off, so the period starts to count
// only once its mode is changed.
constexpr int kCalculationDelay = 300; // milliseconds
// Red 216, green 108, blue 0. The value carries no alpha byte, which does no harm as
// QColor::fromRgb ignores alpha and gives an opaque colour.
constexpr QRgb kNegativeColour = 0xD86C00;

// Orders count from 1 and the design table from 0, so order 1 is element 0 and order 62 is element
// 61. The index is not checked: the order must lie between 1 and the size of the table.
const LeaseWindowDesign::Control& DesignOf(int order)
{
    return LeaseWindowDesign::Controls()[static_cast<std::size_t>(order - 1)];
}

// Connects one of a control's focus or pointer events.
void On(QWidget* control, void (ControlEvents::*event)(), QObject* context,
        std::function<void()> call)
{
    // The signals come from the ControlEvents object belonging to the control, not from the
    // control itself. With context given, Qt drops the connection when either that object or the
    // context is destroyed.
    QObject::connect(ControlEvents::Of(control), event, context, std::move(call));
}

// A painter on a scratch picture, for raising paint events by hand.
struct ScratchPainter
{
    // Must stay declared before the painter. Members are built in this order and destroyed in
    // reverse, so the painter opens on a finished image and ends before the image goes.
    QImage image {16, 16, QImage::Format_ARGB32_Premultiplied};
    QPainter g {&image};
};

} // namespace

// ---- Building ---------------------------------------------------------------------

QWidget* WLease::ControlParent(int page) const
{
    // Page 0 means the window's own area. Design pages count from 1 and the tab panel's from 0, so
    // a control of page 1 goes onto Page(0). The panel is looked up by name, so it must have been
    // created before any control that stands on a page.
    if (page == 0)
        return area_;
    return TabPanelLease()->Page(page - 1);
}

void WLease::ApplyTextSettings(QWidget* control, const Design& design) const
{
    ControlFactory::ApplyFont(control, design.font, design.textSize, design.bold);
}

// Makes the control the design lists at this order, then registers it, sets its font and
// visibility and hands it to the layout. The window's handlers are bound only after this returns,
// so values set here, such as a box's initial check, do not reach them.
QObject* WLease::CreateControl(int order)
{
    const Design& design = DesignOf(order);
    const QString name = QString::fromLatin1(design.name);
    const QString text = QString::fromUtf8(design.text);
    QWidget* parent = ControlParent(design.page);

    // Each case below sets this pointer, and the registry receives it as it is; a new Kind
    // therefore needs a case of its own.
    QObject* control = nullptr;
    switch (design.kind) {
    case Kind::DateField: {
        auto* field = new EditDateField(parent);
        // Told apart by name because the design has one kind for all date fields.
        if (name == QLatin1String("EditPrintDate"))
            field->setMaxLength(kPrintDateLength);
        control = field;
        break;
    }
    case Kind::NumberField:
        control = new EditNumberField(parent);
        break;
    case Kind::TextField: {
        auto* field = new EditTextField(parent);
        field->SetLimitText(kPrintTextLength);
        control = field;
        break;
    }
    case Kind::TextArea: {
        auto* area = new TextArea(parent);
        // Plain text only: formatted text that is pasted loses its formatting.
        area->setAcceptRichText(false);
        // Tab moves on to the next control and is not typed into the text, so the keyboard can
        // leave the area.
        area->setTabChangesFocus(true);
        // The bar is always there, so the width at which lines wrap does not jump when the text
        // grows past the visible height.
        area->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
        area->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        area->setLineWrapMode(QTextEdit::WidgetWidth);
        if (name == QLatin1String("EditPrintNote")) {
            area->SetLimitText(kPrintNoteLength);
            area->SetSpellChecking(true);
            area->SetHideSelection(true);
        } else { // the export text area is never reached by the tab key
            // Click focus lacks the tab bit ChainTabOrder tests for, so this area also stays out
            // of the tab chain.
            area->setFocusPolicy(Qt::ClickFocus);
        }
        control = area;
        break;
    }
    case Kind::Label: {
        QLabel* label = ControlFactory::MakeLabel(text, parent);
        if (name == QLatin1String("LabelNegative")) {
            // The palette is copied, changed in the one role the label draws its text with, and
            // set again; its other colours stay as they were.
            QPalette colours = label->palette();
            colours.setColor(QPalette::WindowText, QColor::fromRgb(kNegativeColour));
            label->setPalette(colours);
        }
        control = label;
        break;
    }
    case Kind::CheckBox: {
        auto* box = new QCheckBox(text, parent);
        // Done before the box's toggled signal is connected, so the initial state does not run the
        // Action handler.
        box->setChecked(design.checked);
        control = box;
        break;
    }
    case Kind::TabPanel: {
        auto* panel = new TabPanel(parent);
        // The pages are set as soon as the panel exists, because ControlParent asks the panel for
        // them when later controls are created.
        panel->SetPages(text);
        control = panel;
        break;
    }
    case Kind::ListBox: {
        auto* list = new ListBox(parent);
        // Only ListSchedule is tested by name; any other list gets the smaller column count.
        list->SetColumnCount(name == QLatin1String("ListSchedule") ? kScheduleColumns
                                                                   : kInfoColumns);
        list->SetDefaultRowHeight(kListRowHeight);
        control = list;
        break;
    }
    case Kind::Timer: {
        // The parent is the window's area whatever page the design names, so the timer is
        // destroyed together with the controls.
        auto* timer = new ControlTimer(area_); // owned with the controls
        timer->SetPeriod(kCalculationDelay);
        // Off until other code changes the mode, so creating the window starts no calculation.
        timer->SetMode(ControlTimer::kModeOff);
        control = timer;
        break;
    }
    case Kind::Canvas:
        control = new Canvas(parent);
        break;
    case Kind::Popup: {
        CFPopupPeriods* popup = ControlFactory::MakePopup(parent);
        // The window has no default button: Return opens the menu, as
        // Space does.
        popup->SetReturnOpensMenu(true);
        control = popup;
        break;
    }
    case Kind::Progress: {
        auto* progress = new QWProgress(parent);
        progress->setTextVisible(false);
        progress->incrementone(0);
        control = progress;
        break;
    }
    case Kind::PopupArrow:
        control = new PopupArrow(parent);
        break;
    case Kind::Separator:
        control = ControlFactory::MakeSeparator(parent);
        break;
    case Kind::ResultButton: {
        auto* button = new TBBevelButtonResult(parent);
        button->SetButtonType(0);
        button->SetBevelSize(0);
        button->SetCaptionDelta(10);
        button->SetResultDelta(10);
        // Font and size go through the button's own setters; the common ApplyTextSettings step
        // after the switch leaves this kind out.
        button->SetTextFont(QString::fromLatin1(design.font));
        button->SetTextSize(design.textSize);
        button->SetButtonID(TBButton::kPushButtonKind);
        button->SetButtonValue(false);
        control = button;
        break;
    }
    case Kind::PictureButton: {
        auto* button = new QWButtonClass(parent);
        // The design's text is not used for this kind: the caption starts empty, and the button
        // starts without a menu and not active.
        button->SetCaption(QString());
        button->SetCaptionBold(false);
        button->SetCaptionCentered(false);
        button->HasMenu = false;
        button->MenuOnRight = false;
        button->MenuWithoutChecks = false;
        button->SetActive(false);
        control = button;
        break;
    }
    }

    // Registration has to come before anything that looks the control up: ControlParent finding
    // the tab panel, Record reading name and index, and ChainTabOrder. The index tells controls of
    // the same name apart.
    registry_.Add(control, name, design.index, design.page);
    // A control that is not a widget has no font, no visibility and no place, and is done once it
    // is registered.
    if (auto* widget = qobject_cast<QWidget*>(control)) {
        // A result button has received its font above through its own setters.
        if (design.kind != Kind::ResultButton)
            ApplyTextSettings(widget, design);
        // Hiding is explicit, because Qt shows a parent's children along with it unless they were
        // hidden themselves.
        widget->setHidden(!design.visible);
        // Hidden controls are placed as well, so they stand where the design puts them when they
        // are shown later.
        layout_->Add(widget, QRect(design.left, design.top, design.width, design.height),
                     design.anchors);
    }
    return control;
}

// The three parts run through the design's orders without a gap: 1 to 30, 31 to 60, then 61 and
// 62. The order matters beyond the numbering: the tab panel must precede what stands on its pages,
// and among siblings Qt stacks the later one on top. The tab chain comes last because it looks up
// controls from all three parts.
void WLease::CreateControls()
{
    CreateControls0();
    CreateControls1();
    CreateControls2();
    ChainTabOrder();
}

// Sorts the design's entries into two lists, the window's own controls and those on tab pages,
// puts the second in where the tab panel stands in the first, and links neighbours in Qt. The
// panel itself is not made a link. A control added to either block has to be named in the block's
// list, or it is sorted behind the listed ones.
void WLease::ChainTabOrder()
{
    // The input block first, as it stands on screen: the left column from
    // the compute-options button down, then the right one from the option
    // buttons down, each control beside or below the field it belongs to.
    // The entry fields keep their order: rate, amount, points, the dates,
    // the number of payments. The four result buttons below the block
    // follow, row by row, before the tab panel under them.
    static constexpr const char* kInputBlock[] = {
        "QWButtonOptions",  "EditLeaseRate",    "CheckUSRule",           "PopupCPY",
        "EditLeaseAmount",  "EditLeasePoints",  "QWButtonAdvance",       "QWButtonStepUp",
        "QWButtonSeasonal", "QWButtonStepDown", "QWButtonResidual",      "EditLeaseDate",
        "PopupPPY",         "EditLeaseFirstPmtDate", "PopupFirstDate",   "EditLeasePmts",
        "BevelButtonResult",
    };
    // The "Info && Print" page as it stands on screen too: the Info column
    // row by row, each box before the field beside it, then the Print
    // column from the top down.
    static constexpr const char* kInfoPrintPage[] = {
        "CheckPrintTitle",      "EditPrintTitle", "CheckPrintDate",        "EditPrintDate",
        "CheckPrintPreparedBy", "EditPrintBy",    "CheckPrintPreparedFor", "EditPrintFor",
        "CheckPrintNote",       "EditPrintNote",  "CheckPrintRate",        "CheckPrintAmortization",
        "CheckPrintDetails",
    };
    // A control's place in one of the lists; those not in it come after.
    const auto rankIn = [](const auto& names, const Design* design) {
        // The rank is the position in the list: QWButtonOptions has 0, EditLeaseRate 1,
        // BevelButtonResult 16. A name that is not found gives the list's length, here 17, and so
        // sorts behind the listed ones.
        const auto found =
            std::find_if(std::begin(names), std::end(names), [design](const char* name) {
                // Compares the characters; comparing the two pointers would only tell whether both
                // texts lie at the same address.
                return std::strcmp(name, design->name) == 0;
            });
        return static_cast<int>(found - std::begin(names));
    };
    // Then within one parent by tab index, ties in the order of creation;
    // the tab panel's place goes to its pages' controls, page by page.
    auto byTab = [](const Design* a, const Design* b) {
        // The creation order settles equal tab indices. std::sort does not keep equal elements in
        // their order, so without it their sequence could vary. The four result buttons share one
        // rank and are put in order only by this comparison.
        return a->tab != b->tab ? a->tab < b->tab : a->order < b->order;
    };
    // Both lists hold pointers to the design's own entries, not copies.
    std::vector<const Design*> window;
    std::vector<const Design*> pages;
    for (const Design& design : LeaseWindowDesign::Controls()) {
        // The timer takes no focus, and the lookup below asks for each entry as a QWidget.
        if (design.kind == Kind::Timer)
            continue;
        (design.page == 0 ? window : pages).push_back(&design);
    }
    // The tab panel is not in kInputBlock, so it lands behind the result buttons, among the
    // unlisted controls, by its tab index.
    std::sort(window.begin(), window.end(), [&](const Design* a, const Design* b) {
        if (rankIn(kInputBlock, a) != rankIn(kInputBlock, b))
            return rankIn(kInputBlock, a) < rankIn(kInputBlock, b);
        return byTab(a, b);
    });
    std::sort(pages.begin(), pages.end(), [&](const Design* a, const Design* b) {
        // The page decides before anything else, so a control listed in kInfoPrintPage cannot move
        // ahead of one on an earlier page. On a page with no listed names all ranks are equal and
        // the tab index decides.
        if (a->page != b->page)
            return a->page < b->page;
        if (rankIn(kInfoPrintPage, a) != rankIn(kInfoPrintPage, b))
            return rankIn(kInfoPrintPage, a) < rankIn(kInfoPrintPage, b);
        return byTab(a, b);
    });

    std::vector<QWidget*> chain;
    auto add = [this, &chain](const Design* design) {
        // The index is needed because the result buttons share one name. The widget is used
        // without a null test, so each design entry other than the timer must have been created by
        // now.
        auto* widget = FindControl<QWidget>(design->name, design->index);
        // Labels and other controls that refuse the tab key are left out, so each link joins two
        // controls that accept it. A hidden control that accepts it stays in: Qt passes over it
        // while it is hidden and it has its place once shown.
        if (widget->focusPolicy() & Qt::TabFocus)
            chain.push_back(widget);
    };
    for (const Design* design : window) {
        // The panel is replaced by its pages' controls, already sorted page by page.
        if (design->kind == Kind::TabPanel)
            std::for_each(pages.begin(), pages.end(), add);
        else
            add(design);
    }
    // Links each control to the one before it, from front to back, as Qt expects of chained calls:
    // a, b, c gives (a, b) and then (b, c). With no control or a single one the loop does not run.
    for (std::size_t k = 1; k < chain.size(); ++k)
        setTabOrder(chain[k - 1], chain[k]);
}

// ---- Binding ---------------------------------------------------------------------

void WLease::Record(QObject* control, const QString& event, const QString& handler,
                    std::function<void()> raise)
{
    // Keeps what was bound to what, with a call that raises the event by hand. Name and index come
    // from the registry, so the control must be registered first; one that is not is recorded with
    // an empty name and index 0.
    const ControlRegistry::Entry* entry = registry_.EntryOf(control);
    bindings_.Add({control, entry ? entry->name : QString(), entry ? entry->index : 0, event,
                   handler, std::move(raise)});
}

void WLease::BindDragRow(ListBox* list, const QString& handler,
                         bool (WLease::*method)(ListBox*, ListDragItem&, int))
{
    // DragRow is a function the list calls for an answer, not a signal, so it is assigned and a
    // second binding would replace the first. If Dispatch refuses, the handler is not called and
    // the answer is false.
    list->DragRow = [this, list, handler, method](ListDragItem& drag, int row) {
        return Dispatch(list, handler) && (this->*method)(list, drag, row);
    };
    // Raised by hand it drags row 0 with a fresh item and drops the answer. It calls the list's
    // own DragRow and so passes Dispatch as a real drag does.
    Record(list, QStringLiteral("DragRow"), handler, [list] {
        ListDragItem drag;
        list->DragRow(drag, 0);
    });
}

void WLease::BindCellBackgroundPaint(ListBox* list, const QString& handler,
                                     bool (WLease::*method)(ListBox*, QPainter&, int, int))
{
    // The same pattern as for DragRow: one assigned function, and false without a call of the
    // handler when Dispatch refuses.
    list->CellBackgroundPaint = [this, list, handler, method](QPainter& g, int row, int column) {
        return Dispatch(list, handler) && (this->*method)(list, g, row, column);
    };
    // Painting needs a live painter, so a raise by hand draws cell 0, 0 on a scratch picture that
    // is thrown away afterwards.
    Record(list, QStringLiteral("CellBackgroundPaint"), handler, [list] {
        ScratchPainter scratch;
        list->CellBackgroundPaint(scratch.g, 0, 0);
    });
}

void WLease::BindMouseDown(ListBox* list, const QString& handler,
                           bool (WLease::*method)(ListBox*, int, int))
{
    // Assigned, not connected, because the list wants to know from the result whether the handler
    // took the click.
    list->MouseDown = [this, list, handler, method](int x, int y) {
        return Dispatch(list, handler) && (this->*method)(list, x, y);
    };
    // By hand the click falls at the point 0, 0.
    Record(list, QStringLiteral("MouseDown"), handler, [list] { list->MouseDown(0, 0); });
}

// Makes the call for a handler that needs nothing but its control, records it and returns it for
// connecting. The recorded call and the returned one do the same, so an event raised by hand takes
// the same way as a real one. The result may be dropped: the Open events are bound like that,
// connected to no signal and reachable only through the record.
template <class C>
std::function<void()> WLease::Bound(C* control, const QString& event, const QString& handler,
                                    void (WLease::*method)(C*))
{
    std::function<void()> call = [this, control, handler, method] {
        // Dispatch is asked at each event, not once at binding time, so its answer may differ from
        // one event to the next.
        if (Dispatch(control, handler))
            (this->*method)(control);
    };
    Record(control, event, handler, call);
    return call;
}

// The binding of one event of a control to the handler named after both.
#define WLEASE_BOUND(control, Name, Event)                                                         \
    Bound(control, QStringLiteral(#Event), QStringLiteral(#Name "_" #Event),                       \
          &WLease::Name##_##Event)

// Orders 1 to 30: the lease dates, the tab panel, both lists and the print settings. The number
// given to Create picks the design entry, and the type must be the class CreateControl makes for
// that entry's kind.
void WLease::CreateControls0()
{
    auto* leaseDate = Create<EditDateField>(1);
    On(leaseDate, &ControlEvents::LostFocus, this,
       WLEASE_BOUND(leaseDate, EditLeaseDate, LostFocus));
    On(leaseDate, &ControlEvents::MouseEnter, this,
       WLEASE_BOUND(leaseDate, EditLeaseDate, MouseEnter));
    On(leaseDate, &ControlEvents::GotFocus, this, WLEASE_BOUND(leaseDate, EditLeaseDate, GotFocus));
    // Only recorded: no signal of the field is connected to Open.
    WLEASE_BOUND(leaseDate, EditLeaseDate, Open);
    // The change of text is the entry field's own signal; focus and pointer events come through
    // ControlEvents.
    connect(leaseDate, &EntryField::TextChange, this,
            WLEASE_BOUND(leaseDate, EditLeaseDate, TextChange));

    auto* firstDate = Create<EditDateField>(2);
    On(firstDate, &ControlEvents::MouseEnter, this,
       WLEASE_BOUND(firstDate, EditLeaseFirstPmtDate, MouseEnter));
    On(firstDate, &ControlEvents::LostFocus, this,
       WLEASE_BOUND(firstDate, EditLeaseFirstPmtDate, LostFocus));
    On(firstDate, &ControlEvents::GotFocus, this,
       WLEASE_BOUND(firstDate, EditLeaseFirstPmtDate, GotFocus));
    WLEASE_BOUND(firstDate, EditLeaseFirstPmtDate, Open);
    connect(firstDate, &EntryField::TextChange, this,
            WLEASE_BOUND(firstDate, EditLeaseFirstPmtDate, TextChange));

    // Third in the order on purpose: controls on a page can be created only after it, as
    // ControlParent looks the panel up.
    auto* panel = Create<TabPanel>(3);
    connect(panel, &TabPanel::Change, this, WLEASE_BOUND(panel, TabPanelLease, Change));

    auto* schedule = Create<ListBox>(4);
    On(schedule, &ControlEvents::LostFocus, this, WLEASE_BOUND(schedule, ListSchedule, LostFocus));
    // The two lists get their drag, cell paint and mouse bindings through helpers of their own,
    // because these handlers take more than the control and return an answer.
    BindDragRow(schedule, QStringLiteral("ListSchedule_DragRow"), &WLease::ListSchedule_DragRow);
    On(schedule, &ControlEvents::GotFocus, this, WLEASE_BOUND(schedule, ListSchedule, GotFocus));
    BindCellBackgroundPaint(schedule, QStringLiteral("ListSchedule_CellBackgroundPaint"),
                            &WLease::ListSchedule_CellBackgroundPaint);
    WLEASE_BOUND(schedule, ListSchedule, Open);
    BindMouseDown(schedule, QStringLiteral("ListSchedule_MouseDown"),
                  &WLease::ListSchedule_MouseDown);

    auto* info = Create<ListBox>(5);
    On(info, &ControlEvents::LostFocus, this, WLEASE_BOUND(info, ListInfo, LostFocus));
    BindDragRow(info, QStringLiteral("ListInfo_DragRow"), &WLease::ListInfo_DragRow);
    BindCellBackgroundPaint(info, QStringLiteral("ListInfo_CellBackgroundPaint"),
                            &WLease::ListInfo_CellBackgroundPaint);
    On(info, &ControlEvents::GotFocus, this, WLEASE_BOUND(info, ListInfo, GotFocus));
    WLEASE_BOUND(info, ListInfo, Open);
    BindMouseDown(info, QStringLiteral("ListInfo_MouseDown"), &WLease::ListInfo_MouseDown);

    // Created for its place in the order alone; no event of a label is bound.
    Create<QLabel>(6);
    auto* printDetails = Create<QCheckBox>(7);
    // toggled comes with each change of state, by click or by code, so setting a box from code
    // runs its Action handler too. The new state is not passed on: the handler has to read it from
    // the box.
    connect(printDetails, &QCheckBox::toggled, this,
            WLEASE_BOUND(printDetails, CheckPrintDetails, Action));
    auto* printBy = Create<QCheckBox>(8);
    connect(printBy, &QCheckBox::toggled, this,
            WLEASE_BOUND(printBy, CheckPrintPreparedBy, Action));
    Create<QLabel>(9);
    auto* printFor = Create<QCheckBox>(10);
    connect(printFor, &QCheckBox::toggled, this,
            WLEASE_BOUND(printFor, CheckPrintPreparedFor, Action));
    auto* printNote = Create<QCheckBox>(11);
    connect(printNote, &QCheckBox::toggled, this, WLEASE_BOUND(printNote, CheckPrintNote, Action));

    auto* title = Create<EditTextField>(12);
    On(title, &ControlEvents::LostFocus, this, WLEASE_BOUND(title, EditPrintTitle, LostFocus));
    On(title, &ControlEvents::GotFocus, this, WLEASE_BOUND(title, EditPrintTitle, GotFocus));
    // textChanged is emitted for text set by code as well as typed text, so filling the field from
    // a document reaches this handler too.
    connect(title, &QLineEdit::textChanged, this, WLEASE_BOUND(title, EditPrintTitle, TextChange));

    auto* printDate = Create<EditDateField>(13);
    On(printDate, &ControlEvents::GotFocus, this, WLEASE_BOUND(printDate, EditPrintDate, GotFocus));
    On(printDate, &ControlEvents::LostFocus, this,
       WLEASE_BOUND(printDate, EditPrintDate, LostFocus));
    WLEASE_BOUND(printDate, EditPrintDate, Open);
    connect(printDate, &EntryField::TextChange, this,
            WLEASE_BOUND(printDate, EditPrintDate, TextChange));

    auto* by = Create<EditTextField>(14);
    On(by, &ControlEvents::GotFocus, this, WLEASE_BOUND(by, EditPrintBy, GotFocus));
    On(by, &ControlEvents::LostFocus, this, WLEASE_BOUND(by, EditPrintBy, LostFocus));
    connect(by, &QLineEdit::textChanged, this, WLEASE_BOUND(by, EditPrintBy, TextChange));

    auto* forField = Create<EditTextField>(15);
    On(forField, &ControlEvents::LostFocus, this, WLEASE_BOUND(forField, EditPrintFor, LostFocus));
    On(forField, &ControlEvents::GotFocus, this, WLEASE_BOUND(forField, EditPrintFor, GotFocus));
    connect(forField, &QLineEdit::textChanged, this,
            WLEASE_BOUND(forField, EditPrintFor, TextChange));

    auto* note = Create<TextArea>(16);
    // TextArea has a change signal of its own, as it is neither an EntryField nor a line edit.
    connect(note, &TextArea::TextChange, this, WLEASE_BOUND(note, EditPrintNote, TextChange));
    WLEASE_BOUND(note, EditPrintNote, Open);
    On(note, &ControlEvents::GotFocus, this, WLEASE_BOUND(note, EditPrintNote, GotFocus));
    On(note, &ControlEvents::LostFocus, this, WLEASE_BOUND(note, EditPrintNote, LostFocus));

    Create<QLabel>(17);
    auto* printAmortization = Create<QCheckBox>(18);
    connect(printAmortization, &QCheckBox::toggled, this,
            WLEASE_BOUND(printAmortization, CheckPrintAmortization, Action));
    Create<QLabel>(19);
    auto* printRate = Create<QCheckBox>(20);
    connect(printRate, &QCheckBox::toggled, this, WLEASE_BOUND(printRate, CheckPrintRate, Action));
    // This box is created long after the title field it belongs to, which is why the tab order of
    // the page follows kInfoPrintPage and not the creation order.
    auto* printTitle = Create<QCheckBox>(21);
    connect(printTitle, &QCheckBox::toggled, this,
            WLEASE_BOUND(printTitle, CheckPrintTitle, Action));
    auto* printDateBox = Create<QCheckBox>(22);
    connect(printDateBox, &QCheckBox::toggled, this,
            WLEASE_BOUND(printDateBox, CheckPrintDate, Action));

    // Labels without events, so a plain loop over their orders is enough.
    for (int order = 23; order <= 30; ++order)
        Create<QLabel>(order);
}

// Orders 31 to 60: the calculation timer, the period popups, the first-date arrow, the result and
// picture buttons and the number fields.
void WLease::CreateControls1()
{
    Create<QLabel>(31);
    Create<QLabel>(32);

    auto* timer = Create<ControlTimer>(33);
    connect(timer, &ControlTimer::Action, this, WLEASE_BOUND(timer, TimerCalculateInput, Action));

    Create<QLabel>(34);
    Create<QLabel>(35);

    auto* measure = Create<Canvas>(36);
    // Written out by hand because Paint hands over a painter and a region, which Bound has no room
    // for.
    measure->Paint = [this, measure](QPainter& g, const QRegion& areas) {
        if (Dispatch(measure, QStringLiteral("CanvasTextWidth_Paint")))
            CanvasTextWidth_Paint(measure, g, areas);
    };
    // Raised by hand it paints on a scratch picture with an empty region, so the handler must
    // manage without an area to repaint.
    Record(measure, QStringLiteral("Paint"), QStringLiteral("CanvasTextWidth_Paint"), [measure] {
        ScratchPainter scratch;
        measure->Paint(scratch.g, QRegion());
    });

    auto* compounding = Create<CFPopupPeriods>(37);
    WLEASE_BOUND(compounding, PopupCPY, Open);
    On(compounding, &ControlEvents::MouseEnter, this,
       WLEASE_BOUND(compounding, PopupCPY, MouseEnter));
    connect(compounding, &CFPopupPeriods::Change, this,
            WLEASE_BOUND(compounding, PopupCPY, Change));

    auto* payments = Create<CFPopupPeriods>(38);
    WLEASE_BOUND(payments, PopupPPY, Open);
    On(payments, &ControlEvents::MouseEnter, this, WLEASE_BOUND(payments, PopupPPY, MouseEnter));
    connect(payments, &CFPopupPeriods::Change, this, WLEASE_BOUND(payments, PopupPPY, Change));

    // Only Open is bound; the bar shows progress and answers no input.
    auto* progress = Create<QWProgress>(39);
    WLEASE_BOUND(progress, ProgressCalculating, Open);

    auto* arrow = Create<PopupArrow>(40);
    // The arrow waits for an answer: false when Dispatch refuses, in which case the handler is not
    // reached, and otherwise what the handler returns.
    arrow->MouseDown = [this, arrow](int x, int y) {
        return Dispatch(arrow, QStringLiteral("PopupFirstDate_MouseDown")) &&
            PopupFirstDate_MouseDown(arrow, x, y);
    };
    Record(arrow, QStringLiteral("MouseDown"), QStringLiteral("PopupFirstDate_MouseDown"),
           [arrow] { arrow->MouseDown(0, 0); });
    WLEASE_BOUND(arrow, PopupFirstDate, Open);
    arrow->ContextualMenuAction = [this, arrow](QAction* item) {
        return Dispatch(arrow, QStringLiteral("PopupFirstDate_ContextualMenuAction")) &&
            PopupFirstDate_ContextualMenuAction(arrow, item);
    };
    // By hand there is no menu item to pass, so the handler must accept a null action.
    Record(arrow, QStringLiteral("ContextualMenuAction"),
           QStringLiteral("PopupFirstDate_ContextualMenuAction"),
           [arrow] { arrow->ContextualMenuAction(nullptr); });
    // MouseUp is a signal without an answer, so one named function serves both the connection and
    // the record.
    auto arrowUp = [this, arrow](int x, int y) {
        if (Dispatch(arrow, QStringLiteral("PopupFirstDate_MouseUp")))
            PopupFirstDate_MouseUp(arrow, x, y);
    };
    connect(arrow, &PopupArrow::MouseUp, this, arrowUp);
    Record(arrow, QStringLiteral("MouseUp"), QStringLiteral("PopupFirstDate_MouseUp"),
           [arrowUp] { arrowUp(0, 0); });

    Create<QFrame>(41);
    Create<QLabel>(42);
    Create<QLabel>(43);
    Create<QLabel>(44);

    // The export text area; focus is the one event of it that is bound.
    auto* exportText = Create<TextArea>(45);
    On(exportText, &ControlEvents::GotFocus, this, WLEASE_BOUND(exportText, AsTextField, GotFocus));

    // The four result buttons share their three handlers, which tell the buttons apart by the
    // control they receive.
    for (int order = 46; order <= 49; ++order) {
        auto* result = Create<TBBevelButtonResult>(order);
        WLEASE_BOUND(result, BevelButtonResult, Open);
        On(result, &ControlEvents::MouseEnter, this,
           WLEASE_BOUND(result, BevelButtonResult, MouseEnter));
        connect(result, &TBBevelButtonResult::Action, this,
                WLEASE_BOUND(result, BevelButtonResult, Action));
    }

    // A picture button's Action carries an index, which its handler receives.
#define WLEASE_PICTURE_ACTION(button, Name)                                                        \
    do {                                                                                           \
        auto action = [this, button](int index) {                                                  \
            if (Dispatch(button, QStringLiteral(#Name "_Action")))                                 \
                Name##_Action(button, index);                                                      \
        };                                                                                         \
        connect(button, &QWButtonClass::Action, this, action);                                     \
        Record(button, QStringLiteral("Action"), QStringLiteral(#Name "_Action"),                  \
               [action] { action(0); });                                                           \
    } while (false)

    // The six picture buttons are bound alike: Open is only recorded, MouseEnter is the button's
    // own signal and not one of ControlEvents, and Action passes its index on. An Action raised by
    // hand passes index 0.
    auto* options = Create<QWButtonClass>(50);
    WLEASE_BOUND(options, QWButtonOptions, Open);
    WLEASE_PICTURE_ACTION(options, QWButtonOptions);
    connect(options, &QWButtonClass::MouseEnter, this,
            WLEASE_BOUND(options, QWButtonOptions, MouseEnter));

    auto* advance = Create<QWButtonClass>(51);
    WLEASE_BOUND(advance, QWButtonAdvance, Open);
    connect(advance, &QWButtonClass::MouseEnter, this,
            WLEASE_BOUND(advance, QWButtonAdvance, MouseEnter));
    WLEASE_PICTURE_ACTION(advance, QWButtonAdvance);

    auto* stepUp = Create<QWButtonClass>(52);
    WLEASE_BOUND(stepUp, QWButtonStepUp, Open);
    connect(stepUp, &QWButtonClass::MouseEnter, this,
            WLEASE_BOUND(stepUp, QWButtonStepUp, MouseEnter));
    WLEASE_PICTURE_ACTION(stepUp, QWButtonStepUp);

    auto* seasonal = Create<QWButtonClass>(53);
    WLEASE_BOUND(seasonal, QWButtonSeasonal, Open);
    connect(seasonal, &QWButtonClass::MouseEnter, this,
            WLEASE_BOUND(seasonal, QWButtonSeasonal, MouseEnter));
    WLEASE_PICTURE_ACTION(seasonal, QWButtonSeasonal);

    auto* stepDown = Create<QWButtonClass>(54);
    WLEASE_BOUND(stepDown, QWButtonStepDown, Open);
    connect(stepDown, &QWButtonClass::MouseEnter, this,
            WLEASE_BOUND(stepDown, QWButtonStepDown, MouseEnter));
    WLEASE_PICTURE_ACTION(stepDown, QWButtonStepDown);

    auto* residual = Create<QWButtonClass>(55);
    WLEASE_BOUND(residual, QWButtonResidual, Open);
    connect(residual, &QWButtonClass::MouseEnter, this,
            WLEASE_BOUND(residual, QWButtonResidual, MouseEnter));
    WLEASE_PICTURE_ACTION(residual, QWButtonResidual);
#undef WLEASE_PICTURE_ACTION

    Create<QLabel>(56);

    // The four number fields bind the same five events in the same order.
#define WLEASE_NUMBER_FIELD(order, Name)                                                           \
    do {                                                                                           \
        auto* field = Create<EditNumberField>(order);                                              \
        On(field, &ControlEvents::GotFocus, this, WLEASE_BOUND(field, Name, GotFocus));            \
        On(field, &ControlEvents::MouseEnter, this, WLEASE_BOUND(field, Name, MouseEnter));        \
        On(field, &ControlEvents::LostFocus, this, WLEASE_BOUND(field, Name, LostFocus));          \
        connect(field, &EntryField::TextChange, this, WLEASE_BOUND(field, Name, TextChange));      \
        WLEASE_BOUND(field, Name, Open);                                                           \
    } while (false)

    // The order and the name must belong to the same design entry: the name chooses the handlers,
    // the order the control, and nothing here compares the two.
    WLEASE_NUMBER_FIELD(57, EditLeaseAmount);
    WLEASE_NUMBER_FIELD(58, EditLeasePoints);
    WLEASE_NUMBER_FIELD(59, EditLeasePmts);
    WLEASE_NUMBER_FIELD(60, EditLeaseRate);
#undef WLEASE_NUMBER_FIELD
}

// Orders 61 and 62, the last controls before the tab order is chained.
void WLease::CreateControls2()
{
    auto* compatibility = Create<Canvas>(61);
    WLEASE_BOUND(compatibility, CanvasTValueCompatibility, Open);
    // The mark draws its own picture; the window only decides when it shows.
    compatibility->Paint = [compatibility](QPainter& g, const QRegion&) {
        // Neither dispatched nor recorded, since no handler of the window is involved. The pixel
        // ratio is read at each paint, so the picture fits the screen the window is on at that
        // moment.
        g.drawImage(QPoint(0, 0),
                    MGraphics::GetCompatibilityWarning(compatibility->devicePixelRatioF()));
    };

    auto* usRule = Create<QCheckBox>(62);
    // As with the print boxes, a check set by code runs the handler too.
    connect(usRule, &QCheckBox::toggled, this, WLEASE_BOUND(usRule, CheckUSRule, Action));
}

#undef WLEASE_BOUND
