#include "ui/sheets/OptionSheet.h"

#include "core/dates/MNumberFormatting.h"
#include "lease/model/OptionTexts.h"
#include "ui/controls/AnchorLayout.h"
#include "ui/controls/CFPopupPeriods.h"
#include "ui/controls/Canvas.h"
#include "ui/controls/ControlEvents.h"
#include "ui/controls/ControlFactory.h"
#include "ui/controls/DialogAnswer.h"
#include "ui/controls/EditNumberField.h"
#include "ui/controls/MGraphics.h"
#include "ui/controls/PagePanel.h"
#include "ui/controls/SystemBeep.h"
#include "ui/sheets/SheetNumbers.h"
#include "ui/sheets/SheetOwner.h"
#include "ui/shell/Menu.h"
#include "ui/shell/MenuCommands.h"

#include <QAction>
#include <QCheckBox>
#include <QEvent>
#include <QFrame>
#include <QImage>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>
#include <optional>
#include <utility>

namespace {

// OK stands this far from the right edge, Cancel this far left of OK.
constexpr int kSaveFromRight = 20;
constexpr int kCancelFromSave = 12;
// A sheet ends this far below the top of its last row; OK and Cancel stand
// this far above its bottom edge.
constexpr int kBelowLastRow = 80;
constexpr int kButtonsAboveBottom = 40;
// The sizes a resizable sheet's content area may take.
constexpr QSize kMinimumArea {64, 64};
constexpr QSize kMaximumArea {32000, 32000};

} // namespace

OptionSheet::OptionSheet(QSize designSize, const QString& title, Sizing sizing) : sizing_(sizing)
{
    setWindowTitle(title);
    // The menu bar above, the controls' area below it.
    auto* box = new QVBoxLayout(this); // owned by the sheet
    box->setContentsMargins(0, 0, 0, 0);
    box->setSpacing(0);
    menuBar_ = Menu::Shared().NewMenuBar();
    menuBar_->setParent(this);
    box->setMenuBar(menuBar_);
    area_ = new QWidget(this); // owned by the sheet
    box->addWidget(area_);
    if (sizing_ == Sizing::kFixed) {
        area_->setFixedSize(designSize);
        box->setSizeConstraint(QLayout::SetFixedSize);
    } else {
        area_->setMinimumSize(kMinimumArea);
        area_->setMaximumSize(kMaximumArea);
        resize(designSize.width(), designSize.height() + BarHeight());
    }
    box->activate();
    layout_ = std::make_unique<AnchorLayout>(area_, designSize);

    // Only the step sheet shows its row commands.
    Menu::HideRowCommands(menuBar_);
    // The sheet's own enabling runs after the items' handlers have enabled
    // them.
    for (QMenu* menu : menuBar_->findChildren<QMenu*>())
        connect(menu, &QMenu::aboutToShow, this, [this] {
            if (Dispatch(this, QStringLiteral("Event_EnableMenuItems")))
                Event_EnableMenuItems();
        });
}

OptionSheet::~OptionSheet()
{
    // The controls go first, while the sheet is still whole; whatever they
    // raise on their way out reaches no handler.
    handlersHeld_ = true;
    delete area_;
    area_ = nullptr;
}

QAction* OptionSheet::MenuItem(const QString& name) const
{
    return Menu::Lookup(menuBar_, name);
}

QRect OptionSheet::PlaceInArea(const QWidget* control) const
{
    return layout_->PlaceInArea(control);
}

QSize OptionSheet::AreaSize() const
{
    return area_->size();
}

int OptionSheet::BarHeight()
{
    // As the layout measures its menu bar for the window's width.
    const int height = menuBar_->heightForWidth(std::max(width(), menuBar_->minimumWidth()));
    return height >= 0 ? height : menuBar_->sizeHint().height();
}

// ---- Building ---------------------------------------------------------------------

QWidget* OptionSheet::CreateControl(const Design& design)
{
    const QString text = QString::fromUtf8(design.text);
    QWidget* parent = design.page == 0 || !pages_ ? area_ : pages_->Page(design.page);

    QWidget* control = nullptr;
    switch (design.kind) {
    case Kind::Label: {
        QLabel* label = ControlFactory::MakeLabel(text, parent);
        // A label that reaches over a pop-up must not swallow its clicks.
        label->setAttribute(Qt::WA_TransparentForMouseEvents);
        control = label;
        break;
    }
    case Kind::PushButton:
        control = new QPushButton(text, parent);
        break;
    case Kind::NumberField: {
        auto* field = new EditNumberField(parent);
        // Connected before the sheet's own handlers, which read Typed.
        connect(field, &EntryField::TextChange, this, [this, field] {
            if (field != showing_)
                typed_.insert(field);
        });
        control = field;
        break;
    }
    case Kind::Popup:
        control = ControlFactory::MakePopup(parent);
        break;
    case Kind::TextField:
        control = new QLineEdit(text, parent);
        break;
    case Kind::CheckBox:
        control = new QCheckBox(text, parent);
        break;
    case Kind::Separator:
        control = ControlFactory::MakeSeparator(parent);
        break;
    case Kind::Canvas:
        control = new Canvas(parent);
        break;
    case Kind::PagePanel:
        pages_ = new PagePanel(parent);
        pages_->SetPageCount(2);
        control = pages_;
        break;
    }

    registry_.Add(control, QString::fromLatin1(design.name), design.index, design.page);
    ControlFactory::ApplyFont(control, design.font, design.textSize, design.bold);
    control->setHidden(!design.visible);
    layout_->Add(control, QRect(design.left, design.top, design.width, design.height),
                 Anchor::kLeft | Anchor::kTop);
    return control;
}

QPushButton* OptionSheet::CreateOKButton(const Design& design, OKStarts starts,
                                         std::function<void(QPushButton*)> action)
{
    auto* save = static_cast<QPushButton*>(CreateControl(design));
    save->setDefault(true);
    if (starts == OKStarts::kDisabled)
        save->setEnabled(false);
    connect(save, &QPushButton::clicked, this,
            Bind(save, QStringLiteral("Action"), QString::fromLatin1(design.name) + "_Action",
                 [save, action = std::move(action)] { action(save); }));
    save_ = save;
    return save;
}

QPushButton* OptionSheet::CreateCancelButton(const Design& design)
{
    auto* cancel = static_cast<QPushButton*>(CreateControl(design));
    connect(cancel, &QPushButton::clicked, this,
            Bind(cancel, QStringLiteral("Action"), QString::fromLatin1(design.name) + "_Action",
                 [this] { CloseSheet(); }));
    cancel_ = cancel;
    return cancel;
}

std::function<void()> OptionSheet::Bind(QObject* control, const QString& event,
                                        const QString& handler, std::function<void()> call)
{
    std::function<void()> dispatched = [this, control, handler, call = std::move(call)] {
        if (Dispatch(control, handler))
            call();
    };
    const ControlRegistry::Entry* entry = registry_.EntryOf(control);
    bindings_.Add({control, entry ? entry->name : QString(), entry ? entry->index : 0, event,
                   handler, dispatched});
    return dispatched;
}

void OptionSheet::On(QWidget* control, void (ControlEvents::*event)(), std::function<void()> call)
{
    connect(ControlEvents::Of(control), event, this, std::move(call));
}

void OptionSheet::BindPaint(Canvas* canvas, const QString& handler,
                            std::function<void(QPainter&)> paint)
{
    canvas->Paint = [this, canvas, handler, paint](QPainter& g, const QRegion&) {
        if (Dispatch(canvas, handler))
            paint(g);
    };
    // Raised by hand, the handler draws on a scratch picture.
    Bind(canvas, QStringLiteral("Paint"), handler, [canvas, paint] {
        QImage scratch(canvas->size(), QImage::Format_ARGB32_Premultiplied);
        QPainter g(&scratch);
        paint(g);
    });
}

void OptionSheet::BindMenuItem(const char* name, const char* handlerName,
                               std::function<bool()> handler)
{
    QAction* item = MenuItem(QString::fromLatin1(name));
    if (!item)
        return;
    const QString handlerText = QString::fromLatin1(handlerName);
    // The sheet's answer decides whether the application's handler of the
    // same item runs after it.
    MenuCommands::BindWindowHandler(item, this, [this, handlerText, handler = std::move(handler)] {
        return Dispatch(this, handlerText) && handler();
    });
    menuBindings_.push_back({item->objectName(), handlerText});
}

void OptionSheet::FinishMaking()
{
    BindMenuItem("FileQuit", "_FileQuit_Action", [this] { return _FileQuit_Action(); });
    bindings_.RaiseAll(QStringLiteral("Open"));
}

void OptionSheet::ChainFocus(const std::vector<QWidget*>& chain)
{
    for (std::size_t k = 1; k < chain.size(); ++k)
        setTabOrder(chain[k - 1], chain[k]);
    chain_.assign(chain.begin(), chain.end());
}

void OptionSheet::GiveOpeningFocus()
{
    const auto takesInput = [this](const QWidget* control) {
        return control != nullptr && control->isVisibleTo(this) && control->isEnabled() &&
            (control->focusPolicy() & Qt::TabFocus) != 0 &&
            qobject_cast<const QPushButton*>(control) == nullptr;
    };
    if (takesInput(focusWidget()))
        return;
    for (const QPointer<QWidget>& control : chain_) {
        if (takesInput(control)) {
            control->setFocus(Qt::TabFocusReason);
            return;
        }
    }
}

void OptionSheet::KeepOutOfTabOrder(QWidget* trap)
{
    trap->setFocusPolicy(Qt::NoFocus);
}

void OptionSheet::KeepBeyondRightEdge(QWidget* control)
{
    beyondEdge_ = control;
}

bool OptionSheet::Dispatch(const QObject* control, const QString& handler) const
{
    // A closed sheet has answered: OK or Cancel was its only answer.
    if (handlersHeld_ || closed_)
        return false;
    EventBindings::Dispatching(control, handler);
    return true;
}

// ---- Showing and closing ------------------------------------------------------------

void OptionSheet::Attach(SheetOwner& sheetOwner)
{
    owner = &sheetOwner;
    owner->setSheetshown(true);
    // Attached to the lease window and modal to it alone: the window takes
    // no input, and refuses to close, until the sheet has closed. Its close
    // box stays: the window system's close does not reach a window under a
    // modal sheet, and taking the box away would make the window system
    // unmap the shown window and map it again.
    setParent(owner->SheetParent(), windowFlags());
    setWindowModality(Qt::WindowModal);
}

void OptionSheet::OpenWithinWindow()
{
    // Escape in a number field cancels the sheet, as everywhere in a dialog,
    // instead of being refused by the field's key filter.
    for (EditNumberField* field : findChildren<EditNumberField*>())
        field->installEventFilter(this);
    // OK and Cancel act through their handlers and the close event: nothing
    // waits here, so a dialog another window shows meanwhile holds nothing
    // back.
    GiveOpeningFocus();
    setAttribute(Qt::WA_DeleteOnClose);
    // A key held as it opens (Return held over a question before it)
    // presses nothing in it.
    DialogAnswer::DropsHeldKeys(*this);
    open();
}

void OptionSheet::CloseSheet()
{
    done(QDialog::Accepted);
}

void OptionSheet::reject()
{
    // Escape, and a close by the window manager, are Cancel.
    if (!closed_)
        CloseSheet();
}

void OptionSheet::done(int result)
{
    const bool first = !closed_;
    closed_ = true;
    QDialog::done(result);
    if (!first)
        return;
    // A key typed ahead (Escape then Return) must not press OK after Cancel.
    DialogAnswer::StopInput(*this);
    Event_Close();
}

bool OptionSheet::Event_CancelClose(bool /*quitting*/)
{
    return false;
}

void OptionSheet::Event_Close()
{
    if (!owner)
        return;
    owner->setSheetshown(false);
    owner->SheetClosed();
}

void OptionSheet::Event_Activate() {}

void OptionSheet::Event_Deactivate() {}

void OptionSheet::Event_EnableMenuItems() {}

bool OptionSheet::_FileQuit_Action()
{
    SystemBeep::Beep();
    return false;
}

void OptionSheet::changeEvent(QEvent* event)
{
    QDialog::changeEvent(event);
    if (event->type() != QEvent::ActivationChange || handlersHeld_ || closed_ || !owner)
        return;
    if (isActiveWindow() && !markShown_) {
        // The control that starts with the focus shows its mark once the
        // sheet is up, as after a Tab: a pop-up or a check box shows none
        // otherwise until a key is pressed, and nothing would tell the
        // keyboard where it is.
        markShown_ = true;
        setAttribute(Qt::WA_KeyboardFocusChange);
        if (QWidget* focused = focusWidget())
            focused->update();
    }
    if (isActiveWindow())
        Event_Activate();
    else
        Event_Deactivate();
}

void OptionSheet::resizeEvent(QResizeEvent* event)
{
    QDialog::resizeEvent(event);
    if (!beyondEdge_ || !layout_)
        return;
    const std::optional<QRect> design = layout_->DesignPlace(beyondEdge_);
    if (!design)
        return;
    const int beyond = design->left() - layout_->DesignSize().width();
    MoveTo(beyondEdge_, std::max(design->left(), AreaSize().width() + beyond), design->top());
}

bool OptionSheet::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() == Qt::Key_Escape && key->modifiers() == Qt::NoModifier) {
            reject();
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

// ---- Places -------------------------------------------------------------------------

void OptionSheet::SetOptimumSizes()
{
    cancel_->resize(cancel_->sizeHint());
    save_->resize(save_->sizeHint());
    const int saveLeft = area_->width() - save_->width() - kSaveFromRight;
    MoveTo(save_, saveLeft, PlaceInArea(save_).y());
    MoveTo(cancel_, saveLeft - cancel_->width() - kCancelFromSave, PlaceInArea(cancel_).y());
}

void OptionSheet::MoveTo(QWidget* control, int left, int top)
{
    QPoint place(left, top);
    const QWidget* parent = control->parentWidget();
    if (parent && parent != area_)
        place -= parent->mapTo(area_, QPoint(0, 0));
    control->move(place);
}

void OptionSheet::SetTop(QWidget* control, int top)
{
    MoveTo(control, PlaceInArea(control).x(), top);
}

void OptionSheet::SetSheetHeight(int height)
{
    if (sizing_ == Sizing::kFixed) {
        area_->setFixedSize(area_->width(), height);
    } else {
        // The width stays as the user left it; the height is the sheet's.
        resize(width(), height + BarHeight());
        area_->resize(area_->width(), height);
    }
    layout()->activate();
}

void OptionSheet::FitToLastRow(const QWidget* lastRow)
{
    const int height = PlaceInArea(lastRow).y() + kBelowLastRow;
    SetSheetHeight(height);
    SetTop(cancel_, height - kButtonsAboveBottom);
    SetTop(save_, height - kButtonsAboveBottom);
}

void OptionSheet::SetHelpTag(QWidget* control, const std::string& text)
{
    control->setToolTip(QString::fromStdString(text));
}

void OptionSheet::ShowStored(EditNumberField* field, const std::string& text)
{
    typed_.remove(field);
    // A handler may move the focus, and a field that gets it may show its
    // own stored number meanwhile.
    const EditNumberField* outer = std::exchange(showing_, field);
    const QString value = QString::fromStdString(text);
    if (field->text() == value)
        field->revalidate();
    else
        field->setText(value);
    showing_ = outer;
}

bool OptionSheet::Typed(const EditNumberField* field) const
{
    return typed_.contains(field);
}

void OptionSheet::Rejudge(EditNumberField* field)
{
    const bool typed = typed_.remove(field);
    const EditNumberField* outer = std::exchange(showing_, field);
    field->revalidate();
    showing_ = outer;
    if (typed)
        typed_.insert(field);
}

void OptionSheet::StoreTyped(const EditNumberField* field, std::int32_t valueType,
                             SheetNumbers::Stored percentage, SheetNumbers::Stored amount) const
{
    if (!Typed(field))
        return;
    if (valueType == kPercentageValue)
        SheetNumbers::StorePercentage(percentage, field->IsValid, field->Value, field->Precision,
                                      PercentageDecimals());
    else if (valueType == kAmountValue)
        SheetNumbers::StoreAmount(amount, field->IsValid, field->Value, AmountDecimals());
}

void OptionSheet::ChooseShownRow(const EditNumberField* field, CFPopupPeriods* beside) const
{
    // A stand-in shows its list's default row; selecting that row again
    // changes nothing shown and raises no Change, it only ends the stand-in.
    if (Typed(field) && beside->ShowsStandIn())
        beside->SetDefaultIndex();
}

void OptionSheet::RewriteValid(EditNumberField* field, std::int32_t valueType,
                               std::int32_t percentageDecimals, std::int32_t amountDecimals)
{
    // A stored number left alone already shows the decimals it keeps.
    if (!Typed(field) || !field->IsValid ||
        (valueType != kPercentageValue && valueType != kAmountValue))
        return;
    const std::int32_t decimals =
        valueType == kPercentageValue ? percentageDecimals : amountDecimals;
    field->setText(QString::fromStdString(OptionTexts::Decimal(field->Value, decimals)));
}

std::int32_t OptionSheet::AmountDecimals() const
{
    return SheetNumbers::AmountDecimals(owner->lease());
}

std::int32_t OptionSheet::PercentageDecimals() const
{
    return SheetNumbers::PercentageDecimals(owner->lease());
}

void OptionSheet::RememberDecimalSeparator()
{
    lastdecsep = MNumberFormatting::gDecSep;
}

bool OptionSheet::DecimalSeparatorChanged() const
{
    return MNumberFormatting::gDecSep != lastdecsep;
}

void OptionSheet::DrawOptionIcon(QPainter& g, std::int32_t option) const
{
    g.drawImage(
        QPoint(0, 0),
        MGraphics::GetPaymentTypeIcon(MGraphics::kNormal, option, true, devicePixelRatioF()));
}
