/*
 * Draws a button with up to four texts and turns clicks and keys into one signal. A release inside
 * and a plain Space, Return or Enter both end in Press, which changes ButtonValue as ButtonType
 * asks, emits Action and repaints. OnPaint chooses the bevel from BevelSize anew each time, so a
 * changed field takes effect at the next paint. PlaceTexts works out where the texts go and
 * OnDrawCaption draws them there.
 */
#include "ui/controls/TBBevelButtonResult.h"

#include "ui/controls/ControlFont.h"

#include <QFontMetricsF>
#include <QKeyEvent>
#include <QPainter>
#include <QPointer>

namespace {

constexpr int kPrefixSize = 10;
constexpr int kNotationSize = 9;
// The prefix starts this far left of the right edge.
constexpr int kPrefixFromRight = 211;

// Positions are worked out in fractions and cut to whole pixels at the end.
int Whole(qreal value)
{
    return static_cast<int>(value);
}

} // namespace

TBBevelButtonResult::TBBevelButtonResult(QWidget* parent) : TBButton(parent)
{
    // Tab reaches it; a click does not take the focus from the field being
    // edited.
    setFocusPolicy(Qt::TabFocus);
}

void TBBevelButtonResult::SetButtonType(int type)
{
    ButtonType = type;
    update();
}

void TBBevelButtonResult::SetBevelSize(int size)
{
    BevelSize = size;
    update();
}

void TBBevelButtonResult::SetCaptionDelta(int pixels)
{
    CaptionDelta = pixels;
    update();
}

void TBBevelButtonResult::SetResultDelta(int pixels)
{
    ResultDelta = pixels;
    update();
}

QString TBBevelButtonResult::Result() const
{
    return result_;
}

void TBBevelButtonResult::SetResult(const QString& result)
{
    result_ = result;
    // Draws a visible button before returning, so a new result shows even while the caller keeps
    // the event loop busy; update, used by the setters above, waits for that loop.
    repaint();
}

QString TBBevelButtonResult::Prefix() const
{
    return prefix_;
}

void TBBevelButtonResult::SetPrefix(const QString& prefix)
{
    prefix_ = prefix;
    repaint();
}

QString TBBevelButtonResult::Notation() const
{
    return notation_;
}

void TBBevelButtonResult::SetNotation(const QString& notation)
{
    notation_ = notation;
    repaint();
}

void TBBevelButtonResult::OnMouseUp(int x, int y)
{
    if (Inside(x, y))
        Press();
}

void TBBevelButtonResult::keyPressEvent(QKeyEvent* event)
{
    const int key = event->key();
    const bool pressKey = key == Qt::Key_Space || key == Qt::Key_Return || key == Qt::Key_Enter;
    // Enter on the keypad carries KeypadModifier, so that one is masked out; with Shift, Control
    // or Alt held, the key goes to the base class.
    if (!pressKey || (event->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier) {
        TBButton::keyPressEvent(event);
        return;
    }
    // Repeats are accepted as well, so a held key does not travel on to the parent widget.
    event->accept();
    // A key held down presses once.
    if (!event->isAutoRepeat())
        Press();
}

void TBBevelButtonResult::Press()
{
    switch (ButtonType) {
    case 0:
        break;
    case 1:
        ButtonValue = !ButtonValue;
        break;
    // The first press turns the button on; while it is on, further presses return before Action is
    // emitted.
    case 2:
        if (ButtonValue)
            return;
        ButtonValue = true;
        break;
    default:
        return;
    }
    // The handler runs before the repaint, so that what it changes shows at once.
    const QPointer<TBBevelButtonResult> self(this);
    // A handler may delete this button; the guarded pointer is then null and the repaint is
    // skipped.
    emit Action();
    if (self)
        repaint();
}

void TBBevelButtonResult::OnOpen()
{
    SetButtonID(kBevelKind);
    TBButton::OnOpen();
}

void TBBevelButtonResult::OnPaint(QPainter& g)
{
    switch (BevelSize) {
    case 0:
        SetButtonID(kBevelKind);
        break;
    case 1:
        SetButtonID(kSmallBevelKind);
        break;
    case 2:
        SetButtonID(kLargeBevelKind);
        break;
    default:
        break;
    }
    DrawButton(g, 0, 0, width() + 1, height() + 1);
}

QColor TBBevelButtonResult::TextColour() const
{
    return ButtonEnabled && !result_.isEmpty() ? QColor(0x00, 0x00, 0x00)
                                               : QColor(0x66, 0x66, 0x66);
}

TBBevelButtonResult::TextPlaces TBBevelButtonResult::PlaceTexts() const
{
    const qreal w = width();
    const qreal h = height();
    const QFont font = ControlFont::Named(TextFont, TextSize);
    const QFontMetricsF metrics(font);
    // With a height of 20 and an ascent of 11 this is 10 + 5.5 - 1 = 14.5, cut to 14.
    const qreal baseline = h / 2 + metrics.ascent() / 2 - 1;

    TextPlaces places;
    places.caption = QPoint(CaptionDelta, Whole(baseline));
    // In a width of 300, a result 40 wide with a ResultDelta of 10 starts at 250 and ends at 290.
    places.result =
        QPoint(Whole(w - metrics.horizontalAdvance(result_) - ResultDelta), Whole(baseline));

    QFont prefixFont = font;
    prefixFont.setPixelSize(kPrefixSize);
    const qreal prefixAscent = QFontMetricsF(prefixFont).ascent();
    // A lone "i" (information) sits lower than other prefixes.
    const qreal prefixRaise = prefix_ == QLatin1String("i") ? 1 : 3;
    places.prefix =
        QPoint(Whole(w - kPrefixFromRight), Whole(h / 2 + prefixAscent / 2 - prefixRaise));

    QFont notationFont = font;
    notationFont.setPixelSize(kNotationSize);
    const QFontMetricsF notationMetrics(notationFont);
    places.notation =
        QPoint(Whole(w - kPrefixFromRight + notationMetrics.horizontalAdvance(prefix_) + 2),
               Whole(h / 2 + notationMetrics.ascent() / 2 + 2));
    return places;
}

void TBBevelButtonResult::OnDrawCaption(QPainter& g)
{
    const TextPlaces places = PlaceTexts();
    // Must be the font PlaceTexts measured with, or the result would no longer end ResultDelta
    // pixels from the edge.
    QFont font = ControlFont::Named(TextFont, TextSize);
    g.setPen(TextColour());
    g.setFont(font);
    g.drawText(places.caption, Caption());
    if (!result_.isEmpty())
        g.drawText(places.result, result_);
    if (!prefix_.isEmpty()) {
        font.setPixelSize(kPrefixSize);
        g.setFont(font);
        g.drawText(places.prefix, prefix_);
    }
    if (!notation_.isEmpty()) {
        // The painter holds a copy of the font, so a new size counts only once setFont is called
        // again.
        font.setPixelSize(kNotationSize);
        g.setFont(font);
        g.drawText(places.notation, notation_);
    }
}
