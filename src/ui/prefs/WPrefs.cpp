// The preferences window's building: its settings, its controls made from the
// window's design in the order of creation, their events bound to the
// window's handlers, the keyboard order of each page, and the accessors.
#include "ui/prefs/WPrefs.h"

#include "ui/controls/CFPopupPeriods.h"
#include "ui/controls/NumberTypeSelect.h"
#include "ui/controls/PopupFit.h"
#include "ui/controls/ControlFont.h"
#include "ui/controls/PagePanel.h"
#include "ui/controls/QWProgress.h"
#include "ui/controls/ScreenText.h"
#include "ui/controls/TToolbar.h"
#include "ui/prefs/PrefsWindowDesign.h"
#include "ui/prefs/VersionSocketControl.h"
#include "ui/prefs/WCheckForUpdates.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QLayout>
#include <QMenuBar>
#include <QPainter>
#include <QPointer>
#include <QPushButton>

#include <algorithm>
#include <map>
#include <tuple>
#include <vector>

using PrefsWindowDesign::Kind;

namespace {

constexpr QRgb kRecessedEdge = 0x777777;

// Made at the first call, so it can be used whatever the order in which static objects are set up.
// It holds an empty function until SetMenuBarFactory fills it, and the constructor tests for that
// before calling it.
WPrefs::MenuBarFactory& Factory()
{
    static WPrefs::MenuBarFactory factory;
    return factory;
}

} // namespace

// ---- The two control sets -----------------------------------------------------------

WPrefsRectangles::WPrefsRectangles(std::int32_t index, QWidget* parent)
    : QWidget(parent), index_(index)
{}

void WPrefsRectangles::paintEvent(QPaintEvent* /*event*/)
{
    // White, with a grey edge on the top and left and a white one on the
    // bottom and right: a recessed field.
    QPainter painter(this);
    const QRect box = rect();
    painter.fillRect(box, Qt::white);
    painter.setPen(QColor::fromRgb(kRecessedEdge));
    // QRect's corners lie inside the box: for one 100 wide and 20 high, topRight is (99, 0) and
    // bottomLeft is (0, 19), so both lines fall on the widget's outermost pixels. The other two
    // edges need no line, as the fill has already made them white.
    painter.drawLine(box.topLeft(), box.topRight());
    painter.drawLine(box.topLeft(), box.bottomLeft());
}

WPrefsExampleFormat::WPrefsExampleFormat(std::int32_t index, QWidget* parent)
    : QLabel(parent), index_(index)
{}

// Controls are found through the registry by name and index, not through members of the window, so
// a lookup can succeed only after CreateControl has added the control.
template <class C> C* WPrefs::Control(const char* name, std::int32_t index) const
{
    return registry_.Find<C>(QString::fromLatin1(name), index);
}

// A QPointer turns null by itself when its window is deleted, so a closed window leaves no
// dangling pointer here and Instance() knows to make a new one.
QPointer<WPrefs>& WPrefs::Current()
{
    static QPointer<WPrefs> window;
    return window;
}

// ---- The one window -------------------------------------------------------------------

WPrefs* WPrefs::Instance()
{
    // The assignment happens only once the constructor has returned. Handlers that run during
    // construction, such as those for the Open events, must therefore work on their own window:
    // Instance() would still find null here and make a second one.
    if (Current() == nullptr)
        Current() = new WPrefs; // deletes itself when closed
    return Current();
}

WPrefs* WPrefs::Existing()
{
    return Current();
}

// The factory is asked once, in the constructor, so setting it changes the next window and not one
// already open.
void WPrefs::SetMenuBarFactory(MenuBarFactory factory)
{
    Factory() = std::move(factory);
}

// The order of the steps matters. CreateControls fills the registry and the bindings;
// RaiseOpenEvents then runs the recorded Open handlers, which may look up any control; the tab
// order and Event_Open follow when the controls are complete.
WPrefs::WPrefs() : area_(new QWidget(this)), layout_(area_, PrefsWindowDesign::kContentSize)
{
    setAttribute(Qt::WA_DeleteOnClose);
    // With no factory, or one that answers null, setMenuBar is not called. A menu bar that is
    // handed over belongs to the window from then on.
    if (QMenuBar* menuBar = Factory() ? Factory()(*this) : nullptr)
        setMenuBar(menuBar);
    Layout();
    CreateControls();
    RaiseOpenEvents();
    // Once the toolbar holds its items.
    ChainTabOrder();
    Event_Open();
    // Quitting with the window open stores it like closing it does.
    connect(qApp, &QCoreApplication::aboutToQuit, this, &QWidget::close);
}

WPrefs::~WPrefs()
{
    // Cleared here rather than left to the QPointer, so that nobody finds the window while its
    // members and children are being destroyed. The comparison keeps a window that is not the
    // current one from clearing another's entry.
    if (Current() == this)
        Current() = nullptr;
}

void WPrefs::Layout()
{
    setWindowTitle(QString::fromLatin1(PrefsWindowDesign::kTitle));
    // A document window with a close box only; it keeps its size.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint);
    area_->setFixedSize(PrefsWindowDesign::kContentSize);
    setCentralWidget(area_);
    // The window takes the size of its content, toolbar and menu bar, also
    // once the toolbar has its items, and keeps it.
    layout()->setSizeConstraint(QLayout::SetFixedSize);
}

void WPrefs::CreateControls()
{
    _CreateControls0();
    _CreateControls1();
}

void WPrefs::_CreateControls0()
{
    const auto all = PrefsWindowDesign::Controls();
    // The two loops split the design at kFirstHalf and together make each entry once, in the
    // design's order. Each control is made before it is bound, because Record reads its name from
    // the registry.
    for (std::size_t k = 0; k < PrefsWindowDesign::kFirstHalf; ++k)
        BindControl(CreateControl(all[k]), all[k]);
}

void WPrefs::_CreateControls1()
{
    const auto all = PrefsWindowDesign::Controls();
    for (std::size_t k = PrefsWindowDesign::kFirstHalf; k < all.size(); ++k)
        BindControl(CreateControl(all[k]), all[k]);
}

// Parents are looked up among the controls already made. The design must therefore list the page
// panel before anything on a page, and the rectangle of index 0 before the sample of index 0.
QWidget* WPrefs::ControlParent(const Design& design) const
{
    if (design.page == PrefsWindowDesign::kWindow)
        return area_;
    // The first sample lies inside its box; the second on the page itself.
    if (design.kind == Kind::ExampleFormat && design.index == 0)
        return Rectangles(0);
    return PagePanelPrefs()->Page(design.page);
}

QObject* WPrefs::CreateControl(const Design& design)
{
    const QString name = QString::fromLatin1(design.name);
    const QString text = QString::fromUtf8(design.text);
    const QFont small = ControlFont::Named(QStringLiteral("SmallSystem"), 0);
    const QFont system = ControlFont::Named(QStringLiteral("System"), 0);

    QObject* control = nullptr;
    switch (design.kind) {
    // The toolbar returns early: the main window places it in its toolbar area, so it must not get
    // a place in layout_ as well.
    case Kind::Toolbar: {
        auto* toolbar = new TToolbar(this);
        toolbar->setObjectName(name);
        toolbar->setIconSize(QSize(32, 32));
        toolbar->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
        toolbar->setFont(small);
        addToolBar(Qt::TopToolBarArea, toolbar);
        registry_.Add(toolbar, name);
        return toolbar;
    }
    case Kind::VersionSocket: {
        // The transport comes from the same factory as the update window's, so one set through
        // WCheckForUpdates::SetTransportFactory also serves a preferences window opened
        // afterwards. The socket returns early because it is no widget, and the cast after the
        // switch would be wrong for it.
        auto* socket = new VersionSocketControl(this, WCheckForUpdates::MakeTransport());
        registry_.Add(socket, name);
        return socket;
    }
    case Kind::PagePanel: {
        auto* panel = new PagePanel(area_);
        panel->SetPageCount(PrefsWindowDesign::kPageCount);
        control = panel;
        break;
    }
    case Kind::Label:
    case Kind::GroupTitle:
    case Kind::MultiLine: {
        auto* label = new QLabel(text, ControlParent(design));
        ScreenText::ShowsPlain(*label);
        label->setTextInteractionFlags(Qt::NoTextInteraction);
        if (design.kind == Kind::MultiLine) {
            label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
            label->setWordWrap(true);
        } else {
            label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        }
        // Group titles get the larger role's font in bold; plain and multi-line labels share the
        // small font. Bold is set in both cases, so the result does not depend on the weight the
        // named font brings.
        QFont font = design.kind == Kind::GroupTitle ? system : small;
        font.setBold(design.kind == Kind::GroupTitle);
        label->setFont(font);
        control = label;
        break;
    }
    case Kind::CheckBox: {
        auto* box = new QCheckBox(text, ControlParent(design));
        box->setFont(small);
        control = box;
        break;
    }
    case Kind::CodedPopup: {
        auto* popup = new CFPopupPeriods(ControlParent(design));
        popup->setDefaultIndex(0);
        popup->setFont(small);
        PopupFit::FitEveryRow(popup);
        control = popup;
        break;
    }
    case Kind::Popup: {
        auto* popup = new QComboBox(ControlParent(design));
        popup->setFont(small);
        PopupFit::FitEveryRow(popup);
        // The decimals pop-ups are lists of numbers.
        NumberTypeSelect::Install(*popup);
        control = popup;
        break;
    }
    case Kind::PushButton: {
        auto* button = new QPushButton(text, ControlParent(design));
        button->setFont(system);
        button->setAutoDefault(false);
        control = button;
        break;
    }
    case Kind::ProgressWheel: {
        auto* wheel = new QWProgress(ControlParent(design));
        wheel->setTextVisible(false);
        wheel->start();
        control = wheel;
        break;
    }
    case Kind::Rectangle:
        control = new WPrefsRectangles(design.index, ControlParent(design));
        break;
    case Kind::ExampleFormat: {
        auto* sample = new WPrefsExampleFormat(design.index, ControlParent(design));
        ScreenText::ShowsPlain(*sample);
        sample->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        sample->setFont(small);
        // The box behind it shows through.
        sample->setAutoFillBackground(false);
        control = sample;
        break;
    }
    }

    // The cast relies on each case that breaks out of the switch having set `control` to a widget.
    // A new kind must do so too, or return by itself as the toolbar and the socket do.
    auto* widget = static_cast<QWidget*>(control);
    widget->setHidden(!design.visible);
    // The registry's page number is one higher than the design's: a control on design page 2 is
    // registered under 3.
    registry_.Add(control, name, design.index, design.page + 1);
    layout_.Add(widget, QRect(design.left, design.top, design.width, design.height),
                Anchor::kLeft | Anchor::kTop);
    return control;
}

void WPrefs::ChainTabOrder()
{
    // The toolbar's panes first, so that the keyboard reaches every pane;
    // then the controls that take the keyboard, page by page, following the
    // rows: top to bottom, and left to right within a row. A hidden page's
    // controls are passed over, as are hidden controls.
    std::vector<QWidget*> chain;
    for (QAction* item : ToolbarPrefs()->actions()) {
        // An action without a widget in the toolbar is passed over. TabFocus lets the Tab key
        // reach the button while a click on it leaves the focus where it was.
        if (QWidget* button = ToolbarPrefs()->widgetForAction(item)) {
            button->setFocusPolicy(Qt::TabFocus);
            chain.push_back(button);
        }
    }
    // Pointers to the design's entries are kept beyond the loop, so they rely on Controls() giving
    // a view of entries that last, not a copy.
    std::vector<const Design*> ordered;
    for (const Design& design : PrefsWindowDesign::Controls()) {
        if (design.tab != PrefsWindowDesign::kNoTab)
            ordered.push_back(&design);
    }
    // Compares page, then top, then left: on one page, a control at top 40, left 200 comes before
    // one at top 60, left 20. Only equal tops make a row, so 40 and 42 count as two. Controls at
    // the same place keep the design's order.
    std::stable_sort(ordered.begin(), ordered.end(), [](const Design* a, const Design* b) {
        return std::tie(a->page, a->top, a->left) < std::tie(b->page, b->top, b->left);
    });
    for (const Design* design : ordered)
        chain.push_back(Control<QWidget>(design->name, design->index));
    // Links each widget to the one before it. Starting at 1 means that an empty chain, or one of a
    // single widget, sets nothing.
    for (std::size_t k = 1; k < chain.size(); ++k)
        setTabOrder(chain[k - 1], chain[k]);
}

// ---- Binding --------------------------------------------------------------------------

void WPrefs::Record(QObject* control, const QString& event, const QString& handler,
                    std::function<void()> raise)
{
    // The control must be in the registry by now; otherwise the binding is stored with an empty
    // name.
    const ControlRegistry::Entry* entry = registry_.EntryOf(control);
    bindings_.Add({control, entry ? entry->name : QString(), 0, event, handler, std::move(raise)});
}

template <class C, class... Args>
std::function<void(Args...)> WPrefs::Bound(C* control, const QString& event, const QString& handler,
                                           void (WPrefs::*method)(C*, Args...))
{
    // One callable serves both ways in: the caller connects it to a signal, and the bindings keep
    // a copy to raise the event without one. Raised that way, the handler gets default values for
    // its arguments, such as 0 for a number or null for a pointer. Dispatching is told the
    // handler's name before the handler runs.
    std::function<void(Args...)> call = [this, control, handler, method](Args... args) {
        EventBindings::Dispatching(control, handler);
        (this->*method)(control, args...);
    };
    Record(control, event, handler, [call] { call(Args {}...); });
    return call;
}

// The binding of one event of a control to the handler named after both.
#define WPREFS_BOUND(control, Name, Event)                                                         \
    Bound(control, QStringLiteral(#Event), QStringLiteral(#Name "_" #Event),                       \
          &WPrefs::Name##_##Event)

// Binds by name; a control without a branch here, such as a label, has no event. WPREFS_BOUND(box,
// CheckUSRule, Action) records the event "Action" with the handler "CheckUSRule_Action" and calls
// the method of that name. The casts are unchecked, so a control's kind in the design must match
// the type its branch expects.
void WPrefs::BindControl(QObject* control, const Design& design)
{
    const QLatin1String name(design.name);
    if (name == QLatin1String("ToolbarPrefs")) {
        auto* toolbar = static_cast<TToolbar*>(control);
        connect(toolbar, &TToolbar::Action, this, WPREFS_BOUND(toolbar, ToolbarPrefs, Action));
        // The returned callable is dropped on purpose: Open is connected to no signal, here or in
        // the branches below, and runs from the recorded binding when RaiseOpenEvents asks for it.
        WPREFS_BOUND(toolbar, ToolbarPrefs, Open);
    } else if (name == QLatin1String("PagePanelPrefs")) {
        auto* panel = static_cast<PagePanel*>(control);
        WPREFS_BOUND(panel, PagePanelPrefs, Open);
    } else if (name == QLatin1String("CheckUSRule")) {
        auto* box = static_cast<QCheckBox*>(control);
        const auto action = WPREFS_BOUND(box, CheckUSRule, Action);
        // `clicked` is sent for a click but not for setChecked, so setting the box from code does
        // not run the handler. The lambda drops the signal's checked state, which the handler does
        // not take.
        connect(box, &QCheckBox::clicked, this, [action] { action(); });
    } else if (name == QLatin1String("PopupYearLength")) {
        auto* popup = static_cast<CFPopupPeriods*>(control);
        WPREFS_BOUND(popup, PopupYearLength, Open);
    } else if (name == QLatin1String("PopupDayCount")) {
        auto* popup = static_cast<CFPopupPeriods*>(control);
        WPREFS_BOUND(popup, PopupDayCount, Open);
    } else if (name == QLatin1String("PopupComputeMethod")) {
        auto* popup = static_cast<CFPopupPeriods*>(control);
        const auto change = WPREFS_BOUND(popup, PopupComputeMethod, Change);
        connect(popup, &CFPopupPeriods::Change, this, [change] { change(); });
    } else if (name == QLatin1String("PopupRoundPercentages")) {
        auto* popup = static_cast<QComboBox*>(control);
        WPREFS_BOUND(popup, PopupRoundPercentages, Open);
        ForgetStandInWhenChosen(popup);
    } else if (name == QLatin1String("PopupRoundAmounts")) {
        auto* popup = static_cast<QComboBox*>(control);
        WPREFS_BOUND(popup, PopupRoundAmounts, Open);
        ForgetStandInWhenChosen(popup);
    } else if (name == QLatin1String("PopupRoundingMethod")) {
        auto* popup = static_cast<CFPopupPeriods*>(control);
        WPREFS_BOUND(popup, PopupRoundingMethod, Open);
    } else if (name == QLatin1String("PopupCopyResults")) {
        auto* popup = static_cast<QComboBox*>(control);
        WPREFS_BOUND(popup, PopupCopyResults, Open);
        const auto change = WPREFS_BOUND(popup, PopupCopyResults, Change);
        connect(popup, &QComboBox::currentIndexChanged, this, [change] { change(); });
        // Chosen, also the row already shown, the form is the user's.
        ForgetStandInWhenChosen(popup);
        connect(popup, &QComboBox::activated, this, [change] { change(); });
    } else if (name == QLatin1String("ButtonCheckForUpdates")) {
        auto* button = static_cast<QPushButton*>(control);
        connect(button, &QPushButton::clicked, this,
                WPREFS_BOUND(button, ButtonCheckForUpdates, Action));
    } else if (name == QLatin1String("ButtonDownload")) {
        auto* button = static_cast<QPushButton*>(control);
        connect(button, &QPushButton::clicked, this, WPREFS_BOUND(button, ButtonDownload, Action));
    } else if (name == QLatin1String("VersionSocket")) {
        auto* socket = static_cast<VersionSocketControl*>(control);
        const QString handler = QStringLiteral("VersionSocket_Finished");
        // Finished is a plain function member, not a signal: it holds one receiver, and assigning
        // it again would replace this one.
        socket->Finished = [this, socket, handler](MacPADVersionCheckSocket& s, std::int32_t code) {
            EventBindings::Dispatching(socket, handler);
            VersionSocket_Finished(s, code);
        };
        // Recorded by hand, as the handler takes a reference to the client, for which Bound could
        // make no default value. Raising this event through the bindings does nothing.
        Record(socket, QStringLiteral("Finished"), handler, [] {});
    }
}

// `activated` is sent for the user's choice and not for setCurrentIndex, so a row set from code
// leaves the note in standIns_. Erasing a popup that has no note does nothing.
void WPrefs::ForgetStandInWhenChosen(QComboBox* popup)
{
    // Connected before any other handler of the user's choice, so that they
    // find the row chosen.
    connect(popup, &QComboBox::activated, this, [this, popup] { standIns_.erase(popup); });
}

void WPrefs::RaiseOpenEvents()
{
    // Runs the handlers recorded under "Open" while the controls were bound, so it must come after
    // CreateControls.
    bindings_.RaiseAll(QStringLiteral("Open"));
}

// ---- Accessors --------------------------------------------------------------------------

#define WPREFS_ACCESSOR(Type, Name)                                                                \
    Type* WPrefs::Name() const                                                                     \
    {                                                                                              \
        return Control<Type>(#Name);                                                               \
    }

// Each accessor looks up the control whose registered name equals the method's own. Renaming one
// means changing the design, the accessor and any branch in BindControl together, and the type
// given here must fit the one CreateControl makes.
WPREFS_ACCESSOR(TToolbar, ToolbarPrefs)
WPREFS_ACCESSOR(PagePanel, PagePanelPrefs)
WPREFS_ACCESSOR(QLabel, LabelNoTValueAdjustments)
WPREFS_ACCESSOR(QCheckBox, CheckUSRule)
WPREFS_ACCESSOR(CFPopupPeriods, PopupYearLength)
WPREFS_ACCESSOR(CFPopupPeriods, PopupDayCount)
WPREFS_ACCESSOR(QLabel, LabelOptionsCompoundingFrequency)
WPREFS_ACCESSOR(QLabel, LabelOptionsDaycount)
WPREFS_ACCESSOR(CFPopupPeriods, PopupCPY)
WPREFS_ACCESSOR(CFPopupPeriods, PopupComputeMethod)
WPREFS_ACCESSOR(QLabel, LabelOptionsComputeMethod)
WPREFS_ACCESSOR(QLabel, GroupDefaults)
WPREFS_ACCESSOR(QLabel, LabelOptionsYearLength)
WPREFS_ACCESSOR(QComboBox, PopupRoundPercentages)
WPREFS_ACCESSOR(QComboBox, PopupRoundAmounts)
WPREFS_ACCESSOR(QLabel, LabelOptionsRoundAmounts)
WPREFS_ACCESSOR(QLabel, LabelOptionsRoundPct)
WPREFS_ACCESSOR(QLabel, LabelOptionsRoundingMethod)
WPREFS_ACCESSOR(QLabel, GroupDefaults1)
WPREFS_ACCESSOR(CFPopupPeriods, PopupRoundingMethod)
WPREFS_ACCESSOR(QLabel, GroupPrint)
WPREFS_ACCESSOR(QCheckBox, CheckPrintRate)
WPREFS_ACCESSOR(QCheckBox, CheckPrintAmortization)
WPREFS_ACCESSOR(QCheckBox, CheckPrintDetails)
WPREFS_ACCESSOR(QLabel, FormatSamplePercentage)
WPREFS_ACCESSOR(QLabel, FormatSampleAmount)
WPREFS_ACCESSOR(QLabel, FormatCopiedAs)
WPREFS_ACCESSOR(QLabel, GroupCopy)
WPREFS_ACCESSOR(QComboBox, PopupCopyResults)
WPREFS_ACCESSOR(QCheckBox, CheckPrintNote)
WPREFS_ACCESSOR(QCheckBox, CheckPrintPreparedFor)
WPREFS_ACCESSOR(QCheckBox, CheckPrintPreparedBy)
WPREFS_ACCESSOR(QCheckBox, CheckPrintDate)
WPREFS_ACCESSOR(QCheckBox, CheckPrintTitle)
WPREFS_ACCESSOR(CFPopupPeriods, PopupAdjustDates)
WPREFS_ACCESSOR(QLabel, LabelOptionsAdjustDates)
WPREFS_ACCESSOR(QLabel, LabelOptionsInterestOnInterest)
WPREFS_ACCESSOR(QLabel, GroupUpdates)
WPREFS_ACCESSOR(QCheckBox, CheckForUpdates)
WPREFS_ACCESSOR(QLabel, LabelCheckForUpdatesInfo)
WPREFS_ACCESSOR(QPushButton, ButtonCheckForUpdates)
WPREFS_ACCESSOR(QWProgress, ProgressIndicator)
WPREFS_ACCESSOR(QPushButton, ButtonDownload)

QWidget* WPrefs::Rectangles(std::int32_t index) const
{
    // Used while the window is still being built: ControlParent takes index 0 as the parent of the
    // first sample.
    return Control<QWidget>("Rectangles", index);
}

QLabel* WPrefs::ExampleFormat(std::int32_t index) const
{
    return Control<QLabel>("ExampleFormat", index);
}

MacPADVersionCheckSocket* WPrefs::VersionSocket() const
{
    // Looked up by the control's own type, since the registry holds QObjects; the result then
    // converts to the client, its other base class.
    return Control<VersionSocketControl>("VersionSocket");
}
