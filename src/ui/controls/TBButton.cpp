/*
 * Turns Qt's mouse, paint and show events into On... calls, which by default emit signals. A left
 * press only starts tracking; moves then set ButtonDown by whether the pointer is inside, and the
 * release clears both before it reports its position. Painting runs OnPaint, OnDrawCaption and the
 * focus ring in that order, each over the one before. paintEvent draws no bevel itself: a handler
 * has to call DrawButton, which reads the public fields as they stand.
 */
#include "ui/controls/TBButton.h"

#include "ui/controls/SystemBeep.h"

#include <QMouseEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionFocusRect>
#include <cmath>

namespace {

bool KnownKind(int kind)
{
    return kind == TBButton::kPushButtonKind || kind == TBButton::kBevelKind ||
        kind == TBButton::kSmallBevelKind || kind == TBButton::kLargeBevelKind;
}

// Mouse positions in whole pixels from the button's top-left corner.
QPoint WholePixels(const QMouseEvent* event)
{
    // Rounded down, not toward zero: -0.4 becomes -1, so a pointer just past the left or top edge
    // is reported as outside.
    const QPointF at = event->position();
    return {int(std::floor(at.x())), int(std::floor(at.y()))};
}

} // namespace

TBButton::TBButton(QWidget* parent) : QWidget(parent) {}

void TBButton::DrawButton(QPainter& g, int left, int top, int width, int height)
{
    if (!KnownKind(TBButtonID)) {
        SystemBeep::Beep();
        return;
    }
    QStyleOptionButton option;
    option.initFrom(this);
    // With left 0 and width 80 the rectangle has 79 columns, 0 to 78.
    option.rect = QRect(left, top, width - 1, height - 1);
    // Drops the state initFrom took from the widget: the look follows the button's own fields and
    // the window's activation.
    option.state = QStyle::State_None;
    if (ButtonEnabled)
        option.state |= QStyle::State_Enabled;
    if (isActiveWindow())
        option.state |= QStyle::State_Active;
    option.state |= (ButtonEnabled && ButtonDown) ? QStyle::State_Sunken : QStyle::State_Raised;
    option.state |= ButtonValue ? QStyle::State_On : QStyle::State_Off;
    option.palette.setCurrentColorGroup(ButtonEnabled ? QPalette::Active : QPalette::Disabled);
    style()->drawPrimitive(QStyle::PE_PanelButtonCommand, &option, &g, this);
}

void TBButton::SetButtonID(int kind)
{
    TBButtonID = kind;
}

void TBButton::SetButtonEnabled(bool enabled)
{
    ButtonEnabled = enabled;
    repaint();
}

void TBButton::SetTextFont(const QString& font)
{
    TextFont = font;
    update();
}

void TBButton::SetTextSize(int size)
{
    TextSize = size;
    update();
}

void TBButton::SetButtonValue(bool value)
{
    ButtonValue = value;
    update();
}

void TBButton::SetCaption(const QString& caption)
{
    caption_ = caption;
    repaint();
}

QString TBButton::Caption() const
{
    return caption_;
}

void TBButton::OnDrawCaption(QPainter& g)
{
    emit DrawCaption(&g);
}

void TBButton::OnPaint(QPainter& g)
{
    emit Paint(&g);
}

void TBButton::OnOpen()
{
    emit Open();
}

void TBButton::OnMouseDrag(int x, int y)
{
    emit MouseDrag(x, y);
}

void TBButton::OnMouseUp(int x, int y)
{
    emit MouseUp(x, y);
}

bool TBButton::Inside(int x, int y) const
{
    return x > 0 && x < width() && y > 0 && y < height();
}

void TBButton::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // A show event comes again after each hiding; the flag limits the opening to the first.
    // ButtonEnabled is set below whatever it was before, so an inactive look has to be set in
    // OnOpen or later.
    if (opened_)
        return;
    opened_ = true;
    ButtonEnabled = true;
    if (TextFont.isEmpty())
        TextFont = QStringLiteral("System");
    if (caption_.isEmpty())
        caption_ = QStringLiteral("Untitled");
    OnOpen();
}

void TBButton::paintEvent(QPaintEvent*)
{
    QPainter g(this);
    OnPaint(g);
    OnDrawCaption(g);
    if (hasFocus()) {
        // The ring the style draws around a focused button's contents.
        QStyleOptionFocusRect ring;
        ring.initFrom(this);
        ring.rect = rect().adjusted(3, 3, -3, -3);
        style()->drawPrimitive(QStyle::PE_FrameFocusRect, &ring, &g, this);
    }
}

void TBButton::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton) {
        event->ignore();
        return;
    }
    // Accepting the press is all: the pressed look waits for the first drag.
    tracking_ = true;
    event->accept();
}

void TBButton::mouseMoveEvent(QMouseEvent* event)
{
    if (!tracking_) {
        event->ignore();
        return;
    }
    const QPoint at = WholePixels(event);
    const bool down = Inside(at.x(), at.y());
    // Repaints only when the pointer crosses the edge, and before OnMouseDrag, whose handler finds
    // ButtonDown up to date.
    if (down != ButtonDown) {
        ButtonDown = down;
        repaint();
    }
    OnMouseDrag(at.x(), at.y());
}

void TBButton::mouseReleaseEvent(QMouseEvent* event)
{
    if (!tracking_ || event->button() != Qt::LeftButton) {
        event->ignore();
        return;
    }
    tracking_ = false;
    const QPoint at = WholePixels(event);
    // ButtonDown is already false when OnMouseUp runs, even for a release inside: a handler tells
    // a click by the position, for instance with Inside.
    const bool wasDown = ButtonDown;
    ButtonDown = false;
    if (wasDown)
        repaint();
    OnMouseUp(at.x(), at.y());
}
