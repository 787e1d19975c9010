/*
 * Runs a picture button and the pop-up menu it owns. The first show takes a menu id, makes the
 * menu and emits Open; rows can be added only from then on. Input and setters change State and the
 * public fields, from which PRenderControl cuts the backdrop that paintEvent draws. A press emits
 * Action(0) or goes through PDisplayMenu, which turns the chosen row into Action or Change.
 * PListIndex and rowTag are shifted along with the menu's actions as rows come and go. Slots may
 * destroy the button, hence the QPointer checks after menus and signals.
 */
#include "ui/controls/QWButtonClass.h"

#include "ui/controls/FocusMark.h"

#include "ui/controls/ControlFont.h"
#include "ui/controls/MGraphics.h"
#include "ui/controls/MenuCaption.h"
#include "ui/controls/SystemBeep.h"

#include <QAction>
#include <QCursor>
#include <QFontMetricsF>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <cmath>
#include <set>

namespace {

constexpr int kFirstMenuId = 1000;
constexpr int kLastMenuId = 32767; // menu ids are 16-bit
constexpr int kComputeOptionsType = 6;
constexpr int kFirstPaymentOptionType = 7;
constexpr int kLastPaymentOptionType = 11;
constexpr int kPictureStyle = 1;
constexpr int kRoundStyle = 2;
// With a menu the centred caption is placed as if it were this much narrower.
constexpr qreal kMenuArrowWidth = 14;
constexpr int kCaptionLeft = 9;
const QString kSeparatorText = QStringLiteral("-");
const QChar kFileSeparator(28);

// The ids of the menus of the buttons that are open.
std::set<int>& MenuIdsInUse()
{
    // Shared by all buttons: an id goes in when a button first shows and comes out when it is
    // destroyed.
    static std::set<int> ids;
    return ids;
}

// A row's text as the caller gave it is kept in the action's data; the menu
// shows it literally (no "&" shortcut marks, no control character 28).
void SetRowText(QAction* action, const QString& text)
{
    // List() reads this data and not the action's text, which has been through MenuCaption.
    action->setData(text);
    QString shown = text;
    shown.remove(kFileSeparator);
    action->setText(MenuCaption::FromName(shown));
}

// Unchecked rows are not checkable, so that the menu shows no empty box.
void SetMark(QAction* action, bool checked)
{
    // A mark shows only while the action is checkable, so that is switched on before the check and
    // off after it.
    if (checked)
        action->setCheckable(true);
    action->setChecked(checked);
    if (!checked)
        action->setCheckable(false);
}

QPoint WholePixels(const QPointF& at)
{
    // With floor a release at -0.4 becomes -1, which ReleaseAt takes as outside; a plain cast
    // would make it 0, inside.
    return {int(std::floor(at.x())), int(std::floor(at.y()))};
}

} // namespace

QWButtonClass::QWButtonClass(QWidget* parent) : QWidget(parent)
{
    setFocusPolicy(Qt::TabFocus);
}

QWButtonClass::~QWButtonClass()
{
    // Close goes out while the menu still exists, so a receiver can still read the rows. A button
    // that was never shown raises neither Open nor Close.
    if (opened_)
        emit Close();
    if (PMenuHValid) {
        // The id is free again for the next button that opens.
        MenuIdsInUse().erase(MenuID);
        PMenuHandle.reset();
        PMenuHValid = false;
    }
}

// ---- rows ----------------------------------------------------------------

QAction* QWButtonClass::RowAction(int row) const
{
    // Null stands for "no such row", including row 0 and a button without a menu. Several callers
    // pass such numbers on purpose and rely on the null.
    if (!PMenuHValid || row < 1 || row > ListCount())
        return nullptr;
    return PMenuHandle->actions().at(row - 1);
}

bool QWButtonClass::HasRow(int row) const
{
    return row >= 1 && row <= ListCount();
}

void QWButtonClass::AddRow(const QString& text)
{
    InsertRow(ListCount(), text, QString());
}

void QWButtonClass::AddRow(const QString& text, const QString& tag)
{
    InsertRow(ListCount(), text, tag);
}

void QWButtonClass::InsertRow(int row, const QString& text)
{
    InsertRow(row, text, QString());
}

// `row` is the row the new one follows, so the new row gets number row + 1: 0 inserts at the top
// and ListCount() at the end.
void QWButtonClass::InsertRow(int row, const QString& text, const QString& tag)
{
    if (!PMenuHValid) {
        SystemBeep::Beep();
        return;
    }
    if (row < 0 || row > ListCount())
        return;
    auto* action = new QAction(PMenuHandle.get()); // owned by the menu
    SetRowText(action, text);
    // The action goes before the row that now has the new number. With 2 rows and row = 2,
    // RowAction(3) is null and Qt appends.
    PMenuHandle->insertAction(RowAction(row + 1), action);
    const int inserted = row + 1;
    // The tags are public; an owner may have left fewer than there are rows.
    while (rowTag.size() < inserted)
        rowTag.append(QString());
    // Entry 0 is reserved, so a tag's index equals its row number; inserting after row 1 puts the
    // tag at entry 2 and moves the later tags up.
    rowTag.insert(inserted, tag);
    lastIndex = inserted;
    // The selected row keeps its number in step with the rows above it.
    if (PListIndex >= inserted)
        ++PListIndex;
}

void QWButtonClass::AddSeparator()
{
    if (!PMenuHValid) {
        SystemBeep::Beep();
        return;
    }
    auto* action = new QAction(PMenuHandle.get()); // owned by the menu
    action->setSeparator(true);
    // A separator counts as a row, and List() answers "-" for it.
    action->setData(kSeparatorText);
    PMenuHandle->addAction(action);
    rowTag.append(QString());
}

void QWButtonClass::RemoveRow(int row)
{
    if (!PMenuHValid || !HasRow(row))
        return;
    QAction* action = RowAction(row);
    PMenuHandle->removeAction(action);
    delete action;
    // The tag list may be shorter than the menu, in which case there is no tag to remove.
    if (row < rowTag.size())
        rowTag.removeAt(row);
    // Removing the selected row leaves nothing selected, and no Change is raised. With row 3
    // selected, removing row 1 makes the selection row 2.
    if (PListIndex == row)
        PListIndex = 0;
    else if (PListIndex > row)
        --PListIndex;
}

void QWButtonClass::DeleteAllRows()
{
    if (!PMenuHValid)
        return;
    // Going from the last row down means no remaining row is renumbered. RemoveRow also clears the
    // selection when it reaches the selected row.
    while (ListCount() > 0)
        RemoveRow(ListCount());
    // Restores the reserved entry 0 and drops any surplus tags the owner added.
    rowTag = QStringList {QString()};
}

int QWButtonClass::ListCount() const
{
    return PMenuHValid ? int(PMenuHandle->actions().size()) : 0;
}

QString QWButtonClass::List(int row) const
{
    if (!PMenuHValid || !HasRow(row))
        return QString();
    QString text = RowAction(row)->data().toString();
    text.remove(kFileSeparator);
    return text;
}

void QWButtonClass::SetList(int row, const QString& text)
{
    if (QAction* action = RowAction(row))
        SetRowText(action, text);
}

void QWButtonClass::SetText(const QString& text)
{
    // With nothing selected the index is 0, for which SetList does nothing.
    SetList(ListIndex(), text);
}

int QWButtonClass::ListIndex() const
{
    return PListIndex;
}

void QWButtonClass::SetListIndex(int row, bool raiseChange)
{
    // Row 0 is let through because it means "no selection"; it has no action to mark.
    if (!PMenuHValid || (row != 0 && !HasRow(row)))
        return;
    // Only a choice from the pop-up takes the mark off the row it leaves;
    // code that selects a row marks it and leaves other marks to CheckRow.
    PListIndex = row;
    if (QAction* selected = RowAction(row))
        SetMark(selected, true);
    // Raised even when the row was already selected, unlike a choice from the menu.
    if (raiseChange)
        emit Change();
}

void QWButtonClass::EnableRow(int row)
{
    if (!PMenuHValid || !HasRow(row))
        return;
    RowAction(row)->setEnabled(true);
}

void QWButtonClass::DisableRow(int row)
{
    if (!PMenuHValid || !HasRow(row))
        return;
    RowAction(row)->setEnabled(false);
}

void QWButtonClass::CheckRow(int row, bool checked)
{
    if (!PMenuHValid || !HasRow(row))
        return;
    SetMark(RowAction(row), checked);
}

int QWButtonClass::GetMenuHeight() const
{
    return PMenuHandle ? PMenuHandle->sizeHint().height() : 0;
}

int QWButtonClass::PGetUniqueMenuID() const
{
    const std::set<int>& inUse = MenuIdsInUse();
    // Finds the lowest free id: with 1000 and 1001 held it answers 1002. It reserves nothing, so
    // the caller must add the id to the set itself.
    for (int id = kFirstMenuId; id <= kLastMenuId; ++id) {
        if (inUse.count(id) == 0)
            return id;
    }
    // 0 means that every id is taken; showEvent then opens the button without a menu.
    return 0;
}

// ---- the pop-up menu -------------------------------------------------------

int QWButtonClass::PopUpMenuSelect(QPoint at, int placedRow)
{
    // exec runs an event loop in which the button, and its menu with it, may be destroyed. The
    // QPointer shows this before the row actions are touched again.
    const QPointer<QMenu> menu(PMenuHandle.get());
    const QList<QAction*> rows = menu->actions();
    // Qt flips the mark of a checkable row when it is chosen; the marks are ours.
    QList<bool> marks;
    for (const QAction* row : rows)
        marks.append(row->isChecked());
    // Qt places the menu so that the given action lies at `at`; with null, for row 0, the menu's
    // top goes there.
    QAction* chosen = menu->exec(at, RowAction(placedRow));
    if (!menu)
        return 0;
    for (qsizetype i = 0; i < rows.size(); ++i)
        SetMark(rows[i], marks[i]);
    // The list counts from 0 and rows from 1, so index 0 is row 1. A dismissed menu gives 0.
    return chosen ? int(rows.indexOf(chosen)) + 1 : 0;
}

void QWButtonClass::PDisplayMenu()
{
    if (!PMenuHValid)
        return;
    QPoint at;
    int placedRow = 0;
    if (MenuOnRight) {
        // Four pixels clear of the right edge: a button 60 wide opens its menu at x = 64.
        at = mapToGlobal(QPoint(width() + 4, 1));
        placedRow = MenuWithoutChecks ? 0 : PListIndex;
    } else if (MenuWithoutChecks) {
        at = mapToGlobal(QPoint(-1, height() + 6)); // opens below the button
    } else {
        at = mapToGlobal(QPoint(-1, 1)); // the selected row over the button
        placedRow = PListIndex;
    }

    const QPointer<QWButtonClass> self(this);
    const int chosen = PopUpMenuSelect(at, placedRow);
    // 0 means dismissed. The upper bound is tested against the present count, since rows may have
    // been removed while the menu was open.
    if (!self || chosen < 1 || chosen > ListCount())
        return;
    if (MenuWithoutChecks) {
        emit Action(chosen);
        return;
    }
    // Choosing the selected row again changes nothing and raises no Change.
    if (chosen == PListIndex)
        return;
    // Null when no row was selected before.
    if (QAction* previous = RowAction(PListIndex))
        SetMark(previous, false);
    // The selection and its mark are updated before Change, so that a slot reads the new row.
    PListIndex = chosen;
    SetMark(RowAction(chosen), true);
    emit Change();
}

// ---- look ----------------------------------------------------------------------

void QWButtonClass::SetEnabled(bool enabled)
{
    State = enabled ? kNormal : kDisabled;
    PRenderControl();
}

void QWButtonClass::UpdateIcon()
{
    PRenderControl();
}

void QWButtonClass::SetActive(bool active)
{
    IsActive = active;
    PRenderControl();
}

void QWButtonClass::SetButtonStyle(int style)
{
    ButtonStyle = style;
    PRenderControl();
}

void QWButtonClass::SetButtonType(int type)
{
    ButtonType = type;
    PRenderControl();
}

void QWButtonClass::SetCaption(const QString& caption)
{
    Caption = caption;
    update();
}

void QWButtonClass::SetCaptionBold(bool bold)
{
    CaptionBold = bold;
    update();
}

void QWButtonClass::SetCaptionCentered(bool centered)
{
    CaptionCentered = centered;
    update();
}

void QWButtonClass::SetCaptionTextSize(int size)
{
    CaptionTextSize = size;
    update();
}

const QImage& QWButtonClass::Backdrop() const
{
    return backdrop_;
}

void QWButtonClass::PRenderControl()
{
    // Hovering looks like normal.
    int tile = MGraphics::kNormal;
    if (State == kPressed)
        tile = MGraphics::kPressed;
    else if (State == kDisabled)
        tile = MGraphics::kDisabled;

    // The picture is cut for the screen's pixel ratio, so the ratio is read anew for each cut.
    const qreal scale = devicePixelRatioF();
    if (ButtonStyle == kRoundStyle) {
        backdrop_ = MGraphics::GetRoundButton(tile, scale);
    } else if (ButtonStyle == kPictureStyle && ButtonType == kComputeOptionsType) {
        backdrop_ = MGraphics::GetButtonComputeOptions(tile, scale);
    } else if (ButtonStyle == kPictureStyle && ButtonType >= kFirstPaymentOptionType &&
               ButtonType <= kLastPaymentOptionType) {
        // Types count from 7 and options from 0: type 7 is option 0 and type 11 is option 4.
        backdrop_ = MGraphics::GetButtonPaymentOption(tile, ButtonType - kFirstPaymentOptionType,
                                                      IsActive, scale);
    }
    // repaint() draws at once, where update() would wait for the event loop. The pressed look is
    // thus on screen before mousePressEvent opens the menu.
    repaint();
}

void QWButtonClass::PRenderArrowPicture() {}

void QWButtonClass::PRenderText(QPainter& g)
{
    if (Caption.isEmpty())
        return;
    QFont font = ControlFont::Named(QStringLiteral("SmallSystem"), CaptionTextSize);
    font.setBold(CaptionBold);
    const QFontMetricsF metrics(font);
    const qreal arrow = HasMenu ? kMenuArrowWidth : 0;
    const qreal w = width();
    const qreal s = metrics.horizontalAdvance(Caption);
    const int h = int(metrics.height());
    // In a button 100 wide a caption 40 wide starts at 50 - 20 = 30; with a menu it starts at 50 -
    // 13 = 37.
    const int centred = int(w / 2 - (s - arrow) / 2);

    const QColor light = State == kPressed ? QColor(0xA8, 0xEF, 0xFF) : QColor(0xF0, 0xF0, 0xF0);
    QColor dark(0x32, 0x32, 0x32);
    if (State == kPressed)
        dark = QColor(0x00, 0x00, 0x00);
    else if (State == kDisabled)
        dark = QColor(0x78, 0x78, 0x78);

    g.setFont(font);
    g.setPen(light);
    // The light copy goes first, so that the dark one lies over it and leaves only an edge
    // showing. The y passed to drawText is the baseline, which is why the line height serves as
    // the position.
    g.drawText(CaptionCentered ? QPoint(centred + 2, h) : QPoint(kCaptionLeft, h + 1), Caption);
    g.setPen(dark);
    g.drawText(CaptionCentered ? QPoint(centred + 1, h - 1) : QPoint(kCaptionLeft, h), Caption);
}

// ---- events -----------------------------------------------------------------------

void QWButtonClass::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // Hiding and showing the button again must not make a second menu or raise Open twice.
    if (opened_)
        return;
    opened_ = true;
    MenuID = PGetUniqueMenuID();
    if (MenuID != 0) {
        MenuIdsInUse().insert(MenuID);
        PMenuHandle = std::make_unique<QMenu>(this);
        PMenuHValid = true;
    }
    // Raised last, when the menu exists, so that a slot can add rows straight away.
    emit Open();
}

void QWButtonClass::paintEvent(QPaintEvent*)
{
    QPainter g(this);
    if (!backdrop_.isNull())
        g.drawImage(QPoint(0, 0), backdrop_);
    if (HasMenu)
        PRenderArrowPicture();
    PRenderText(g);
    if (hasFocus())
        FocusMark::Draw(g, *this);
}

void QWButtonClass::keyPressEvent(QKeyEvent* event)
{
    if (FocusMark::TypesACharacter(*event)) {
        // Only Space, Return and Enter press the button: a digit typed here
        // by a user who took it for a field opens nothing, and beeps.
        event->accept();
        SystemBeep::Beep();
        return;
    }
    if (!FocusMark::Presses(*event)) {
        QWidget::keyPressEvent(event);
        return;
    }
    event->accept();
    // The keyboard path leaves State alone: there is no pressed look and no ReleaseAt, only the
    // menu or the signal.
    if (HasMenu) {
        PDisplayMenu();
        return;
    }
    emit Action(0);
}

void QWButtonClass::focusInEvent(QFocusEvent* event)
{
    QWidget::focusInEvent(event);
    update();
}

void QWButtonClass::focusOutEvent(QFocusEvent* event)
{
    QWidget::focusOutEvent(event);
    update();
}

void QWButtonClass::enterEvent(QEnterEvent* event)
{
    QWidget::enterEvent(event);
    PointerCrossed(true);
}

void QWButtonClass::leaveEvent(QEvent* event)
{
    QWidget::leaveEvent(event);
    PointerCrossed(false);
}

void QWButtonClass::PointerCrossed(bool entered)
{
    // An inactive window's buttons take no notice of the pointer.
    if (!isActiveWindow())
        return;
    // The signal goes out before the look changes, and its slot may destroy the button.
    const QPointer<QWButtonClass> self(this);
    if (entered)
        emit MouseEnter();
    else
        emit MouseExit();
    if (!self)
        return;
    State = entered ? kHover : kNormal;
    PRenderControl();
}

void QWButtonClass::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton) {
        event->ignore();
        return;
    }
    event->accept();
    tracking_ = true;
    // The pressed look is set and drawn first because PDisplayMenu returns only after the menu has
    // closed.
    State = kPressed;
    PRenderControl();
    if (!HasMenu)
        return;
    const QPointer<QWButtonClass> self(this);
    PDisplayMenu();
    // The pop-up took the release; its end stands for it.
    if (self && tracking_) {
        tracking_ = false;
        // There is no release event to take a position from, so the pointer's present place
        // decides between hover and normal.
        ReleaseAt(mapFromGlobal(QCursor::pos()));
    }
}

void QWButtonClass::mouseMoveEvent(QMouseEvent* event)
{
    // Dragging changes nothing: the look stays while the mouse goes out and back.
    event->setAccepted(tracking_);
}

void QWButtonClass::mouseReleaseEvent(QMouseEvent* event)
{
    // A release without a left press of this button's own is passed on.
    if (!tracking_ || event->button() != Qt::LeftButton) {
        event->ignore();
        return;
    }
    tracking_ = false;
    ReleaseAt(WholePixels(event->position()));
}

void QWButtonClass::ReleaseAt(QPoint at)
{
    // The last pixel is width() - 1: in a button 60 wide, x from 0 to 59 is inside.
    const bool inside =
        at.x() >= 0 && at.x() <= width() - 1 && at.y() >= 0 && at.y() <= height() - 1;
    if (!inside) {
        State = kNormal;
        PRenderControl();
        return;
    }
    // State is set before Action but drawn only after it. A slot that calls SetEnabled(false)
    // therefore keeps its disabled look, since the final render uses the State the slot left.
    State = kHover;
    // With a menu, PDisplayMenu has already raised whatever signal the choice called for.
    if (!HasMenu) {
        const QPointer<QWButtonClass> self(this);
        emit Action(0);
        if (!self)
            return;
    }
    PRenderControl();
}
