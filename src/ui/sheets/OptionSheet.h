#pragma once
// OptionSheet: what every option sheet of a lease window does the same way.
// A sheet is a window-modal dialog attached to its lease window, made for one
// use: ShowMe fills it from the lease, opens it and returns at once; once
// closed the sheet deletes itself, so it is always made with new.
//
// While it is shown the window's sheetshown flag is set (and the window, being
// blocked by the modal sheet, refuses to close). OK runs the sheet's own
// handler, which writes the sheet's values back and asks the window for a
// recalculation; Cancel, Escape and closing the dialog write nothing and are
// the same for every sheet. Closing clears sheetshown and lets the window run
// its activation step (SheetOwner::SheetClosed). Return and Enter press OK
// when it is enabled. The first OK or Cancel is the sheet's only answer: once
// closed it runs no handler and takes no input (DialogAnswer), so a key typed
// ahead, Return after Escape, writes nothing.
//
// The sheet builds its controls from a design table (place in the sheet's
// coordinates, also on its page panel, text, font, visibility), registers
// them by name and index, and binds their events to its handlers through
// EventBindings, so that tests can see and raise every binding.
//
// A value field shows a stored number as the record holds it, in decimals
// held within 0..9. What the sheet writes into a field is no entry of the
// user's: the change handlers store only text the user typed, so that OK
// writes back, as read, every number the user left alone.
//
// Each sheet carries the menu bar every window of Kestrane has, built from the
// shared menu model and shown above the sheet's controls. Its handlers (Quit,
// and the step sheet's Edit commands) are bound by item name to the items of
// that bar, and a command a handler leaves unhandled goes on to the
// application's handler of the same item. Copy Down and Copy Up show only
// while the step sheet is in front: every other sheet keeps them hidden.
#include "ui/controls/ControlRegistry.h"
#include "ui/controls/EventBindings.h"
#include "ui/sheets/SheetNumbers.h"

#include <QColor>
#include <QDialog>
#include <QPointer>
#include <QSet>
#include <QString>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

class AnchorLayout;
class CFPopupPeriods;
class Canvas;
class ControlEvents;
class EditNumberField;
class PagePanel;
class QPainter;
class QAction;
class QMenuBar;
class QPushButton;
class QResizeEvent;
class SheetOwner;

class OptionSheet : public QDialog
{
    Q_OBJECT
public:
    // The kinds of control the sheets are made of.
    enum class Kind {
        Label,       // QLabel
        PushButton,  // QPushButton
        NumberField, // EditNumberField
        Popup,       // CFPopupPeriods
        TextField,   // QLineEdit (the focus trap)
        CheckBox,    // QCheckBox
        Separator,   // QFrame, a horizontal rule
        Canvas,      // Canvas
        PagePanel,   // PagePanel with two pages
    };
    // A control's design. Places are in the sheet's coordinates; page 1 is
    // the second page of the sheet's page panel, 0 the sheet itself.
    struct Design
    {
        const char* name;
        std::int32_t index; // within its control set, or ControlRegistry::kNoIndex
        Kind kind;
        int page;
        int left;
        int top;
        int width;
        int height;
        const char* text;
        const char* font; // "System" or "SmallSystem"; empty for controls without text
        int textSize;     // 0: the font's standard size
        bool bold;
        bool visible;
    };

    // Design values shared by the sheets.
    static constexpr std::int32_t kNoIndex = ControlRegistry::kNoIndex;
    static constexpr char kSmallSystem[] = "SmallSystem";
    static constexpr char kSystem[] = "System";
    static constexpr char kNoFont[] = "";
    // The colour a value field starts with, that of an empty field.
    static constexpr QRgb kEmptyFieldColour = 0xFFFFB0;
    // Value types of a step row or a seasonal month.
    static constexpr std::int32_t kPercentageValue = 0;
    static constexpr std::int32_t kAmountValue = 1;

    ~OptionSheet() override;

    // --- For the sheet's users and tests ---------------------------------------------

    const ControlRegistry& Registry() const { return registry_; }
    const EventBindings& Bindings() const { return bindings_; }
    struct MenuBinding
    {
        QString item;
        QString handler;
    };
    const std::vector<MenuBinding>& MenuBindings() const { return menuBindings_; }
    // The sheet's menu bar, and its item (or menu) of that name, or null.
    QMenuBar* MenuBar() const { return menuBar_; }
    QAction* MenuItem(const QString& name) const;
    // Where a control is now, in the sheet's coordinates.
    QRect PlaceInArea(const QWidget* control) const;
    // The size of the sheet's content area, the window below its menu bar.
    QSize AreaSize() const;

    // --- Window events -----------------------------------------------------------------

    // The sheet never refuses to close.
    virtual bool Event_CancelClose(bool quitting);
    // Clears the owner's sheetshown, then lets the owner run its activation.
    virtual void Event_Close();
    virtual void Event_Activate();
    virtual void Event_Deactivate();
    // Runs before a menu of the sheet's bar is shown, after the items were
    // enabled by who handles them; the sheets enable nothing of their own
    // but the step sheet's Edit commands.
    virtual void Event_EnableMenuItems();
    // Quit while a sheet is up: beeps and leaves the command unhandled.
    virtual bool _FileQuit_Action();

    // The system's decimal separator at the sheet's last deactivation;
    // empty before the first. The sheets with number fields compare it at
    // activation and write their values again when it changed.
    std::string lastdecsep;

protected:
    // Whether the user may resize the sheet. A resizable sheet's content
    // area may take any size from 64 x 64 to 32000 x 32000; a fixed one has
    // the size its own layout gives it.
    enum class Sizing { kFixed, kResizable };

    // A sheet of the designed size, titled for the title bar.
    OptionSheet(QSize designSize, const QString& title, Sizing sizing = Sizing::kFixed);

    // Makes the control of a design, registers, places and styles it.
    QWidget* CreateControl(const Design& design);
    // OK and Cancel, made from their designs. OK is the default button, so
    // that Return and Enter press it while it is enabled, and its Action runs
    // the sheet's handler; Cancel's Action closes the sheet, as Escape and the
    // dialog's close do. Each Action is bound as <name>_Action.
    enum class OKStarts { kEnabled, kDisabled };
    QPushButton* CreateOKButton(const Design& design, OKStarts starts,
                                std::function<void(QPushButton*)> action);
    QPushButton* CreateCancelButton(const Design& design);
    template <class T> T* Create(const Design& design)
    {
        return static_cast<T*>(CreateControl(design));
    }
    template <class T>
    T* FindControl(const char* name, std::int32_t index = ControlRegistry::kNoIndex) const
    {
        return static_cast<T*>(registry_.Find(QString::fromLatin1(name), index));
    }
    PagePanel* Pages() const { return pages_; }

    // Records a binding and returns the call that runs the handler, unless
    // the sheet is being taken down.
    std::function<void()> Bind(QObject* control, const QString& event, const QString& handler,
                               std::function<void()> call);
    // Connects a focus or pointer event of a control to a bound call.
    void On(QWidget* control, void (ControlEvents::*event)(), std::function<void()> call);
    // Binds a canvas's Paint to a handler that draws with the given painter.
    void BindPaint(Canvas* canvas, const QString& handler, std::function<void(QPainter&)> paint);
    // Binds the item of that name of the sheet's menu bar to a handler of
    // the sheet, which answers whether it handled the command; when it did
    // not, the application's handler of the item runs.
    void BindMenuItem(const char* name, const char* handlerName, std::function<bool()> handler);
    // The last step of making a sheet, after its controls and its own menu
    // items: FileQuit is bound to _FileQuit_Action, then every control's Open
    // handler runs, in the order of binding.
    void FinishMaking();
    // Chains the keyboard focus through the controls in this order.
    void ChainFocus(const std::vector<QWidget*>& chain);
    // The sheet opens with the focus on a control that takes input, so that
    // Return presses OK: where the sheet put it itself, else on the first
    // control of the chain that is shown, enabled and no push button (a
    // focused button would take Return for itself).
    void GiveOpeningFocus();
    // A focus trap never takes the keyboard focus: Tab and Shift+Tab pass
    // over it, so that they visit every control of the sheet round and round
    // instead of being sent back to a value field. The focus still starts
    // in the first value field where the sheet puts it.
    void KeepOutOfTabOrder(QWidget* trap);
    // A control placed beyond the sheet's right edge (a focus trap) stays
    // beyond it whatever width the user gives the sheet: on a sheet widened
    // past its design place it moves out with the edge, keeping the
    // distance it has beyond a sheet of the design width.
    void KeepBeyondRightEdge(QWidget* control);

    // Whether a bound handler may run now: not while the sheet is taken down.
    bool Dispatch(const QObject* control, const QString& handler) const;

    // The opening steps of every sheet: the owner is kept, its sheetshown set,
    // and the sheet attached to the owner's window.
    void Attach(SheetOwner& sheetOwner);
    // Opens the sheet modal within the owner's window and returns at once;
    // the sheet deletes itself once it has closed.
    void OpenWithinWindow();

    // OK and Cancel take their best size; OK stands 20 pixels from the right
    // edge, Cancel 12 pixels left of OK.
    void SetOptimumSizes();
    // Moves a control, keeping its size, to a place in the sheet's coordinates.
    void MoveTo(QWidget* control, int left, int top);
    void SetTop(QWidget* control, int top);
    // Gives the sheet a new height; width and position stay.
    void SetSheetHeight(int height);
    // Ends the sheet 80 pixels below the top of its last row and stands OK
    // and Cancel 40 pixels above its bottom edge.
    void FitToLastRow(const QWidget* lastRow);
    // Sets a field's help tag.
    static void SetHelpTag(QWidget* control, const std::string& text);
    // Writes the text of a stored number into a value field so that the
    // field judges it by its current limits, also when it holds that text
    // already. The text is the record's, not the user's: until the user
    // changes it, Typed answers false and the sheet keeps the number, its
    // flag and its decimals as they were stored, whatever decimals the text
    // shows them with and whatever the field makes of it.
    void ShowStored(EditNumberField* field, const std::string& text);
    // Whether the text of a value field is the user's: typed, pasted or
    // copied into it since the sheet last showed a stored number there.
    bool Typed(const EditNumberField* field) const;
    // Judges a value field's text again by limits set since it was last
    // judged, as the sheet's own writing is judged: the change handlers
    // store nothing, and the text stays the user's or the record's as it was.
    void Rejudge(EditNumberField* field);
    // A change of a value field's text: what the user typed is stored by the
    // value type, as a percentage (0) or an amount (1), and nothing for any
    // other type; a stored number the sheet wrote stays as read.
    void StoreTyped(const EditNumberField* field, std::int32_t valueType,
                    SheetNumbers::Stored percentage, SheetNumbers::Stored amount) const;
    // A change of a value field's text beside a pop-up of its row (its value
    // type, a step's payments): a value the user typed is one of the row as
    // it shows, so a row that stood in for a code no row carries becomes
    // the chosen one, and OK stores its code with the value. A row left
    // alone keeps its code.
    void ChooseShownRow(const EditNumberField* field, CFPopupPeriods* beside) const;
    // Leaving a value field: a valid entry of the user's is written again
    // with the decimals of its value type (0 a percentage, 1 an amount;
    // interest only has none); an invalid text stays as typed, and a stored
    // number the user left alone stays as it is shown, in its own decimals.
    void RewriteValid(EditNumberField* field, std::int32_t valueType,
                      std::int32_t percentageDecimals, std::int32_t amountDecimals);
    // The lease's amount and percentage decimals, read afresh at every use.
    std::int32_t AmountDecimals() const;
    std::int32_t PercentageDecimals() const;
    // Deactivation: remember the decimal separator; activation: has it changed?
    void RememberDecimalSeparator();
    bool DecimalSeparatorChanged() const;
    // Draws the 17 x 13 icon of a payment option at the top-left corner.
    void DrawOptionIcon(QPainter& g, std::int32_t option) const;

    // Closes the sheet (after OK or Cancel).
    void CloseSheet();

    void reject() override;
    void done(int result) override;
    void changeEvent(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

    // The lease window the sheet edits; set by Attach.
    SheetOwner* owner = nullptr;

private:
    // The window's height beyond its content area: the menu bar's.
    int BarHeight();

    ControlRegistry registry_;
    EventBindings bindings_;
    std::vector<MenuBinding> menuBindings_;
    QMenuBar* menuBar_ = nullptr; // owned by the sheet
    QWidget* area_ = nullptr;     // the controls' parent, owned by the sheet
    Sizing sizing_ = Sizing::kFixed;
    std::unique_ptr<AnchorLayout> layout_;
    PagePanel* pages_ = nullptr;
    QPushButton* save_ = nullptr;
    QPushButton* cancel_ = nullptr;
    QPointer<QWidget> beyondEdge_;
    // The keyboard order given by ChainFocus.
    std::vector<QPointer<QWidget>> chain_;
    // The value fields whose text is the user's, and the one the sheet is
    // writing a stored number into.
    QSet<const EditNumberField*> typed_;
    const EditNumberField* showing_ = nullptr;
    bool handlersHeld_ = false;
    bool closed_ = false;
    // The focus mark has been shown since the sheet first came up.
    bool markShown_ = false;
};

// The short names the sheets' design tables are written with.
namespace OptionSheetDesign {
using Kind = OptionSheet::Kind;
inline constexpr std::int32_t X = OptionSheet::kNoIndex;
inline constexpr const char* kSmall = OptionSheet::kSmallSystem;
inline constexpr const char* kSystem = OptionSheet::kSystem;
inline constexpr const char* kNone = OptionSheet::kNoFont;
} // namespace OptionSheetDesign

// The binding of one event of a sheet's control to the handler named after
// both (Name_Event), which receives the control.
#define OPTION_SHEET_BOUND(control, Name, Event)                                                   \
    Bind(control, QStringLiteral(#Event), QStringLiteral(#Name "_" #Event),                        \
         [this, control] { Name##_##Event(control); })

// The accessor of a control, and of a member of a control set, by name.
#define OPTION_SHEET_CONTROL(Sheet, Type, Name)                                                    \
    Type* Sheet::Name() const                                                                      \
    {                                                                                              \
        return FindControl<Type>(#Name);                                                           \
    }
#define OPTION_SHEET_CONTROL_SET(Sheet, Type, Name)                                                \
    Type* Sheet::Name(std::int32_t index) const                                                    \
    {                                                                                              \
        return FindControl<Type>(#Name, index);                                                    \
    }
