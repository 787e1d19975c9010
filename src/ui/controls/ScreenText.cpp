#include "ui/controls/ScreenText.h"

#include <QApplication>
#include <QHelpEvent>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QToolTip>
#include <QWidget>

#include <algorithm>
#include <vector>

namespace ScreenText {
namespace {

// Catches a widget's request for its tool tip and shows the tip with its line
// breaks, clear of its window's buttons.
class ToolTipLines : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::ToolTip || !watched->isWidgetType())
            return false;
        auto* widget = static_cast<QWidget*>(watched);
        if (widget->toolTip().isEmpty())
            return false; // the widget's own tips, or its parent's
        const auto* help = static_cast<QHelpEvent*>(event);
        ShowTag(*widget, help->globalPos(), QRect(help->globalPos(), QSize(1, 1)));
        return true;
    }
};

// Makes each label plain text as it is made ready to be shown, whoever made
// it: a box or a tip of Qt's own sets its text in a form that guesses at
// markup.
class PlainLabels : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Polish) {
            if (auto* label = qobject_cast<QLabel*>(watched))
                ShowsPlain(*label);
        }
        return false;
    }
};

// The tool tip on screen now, or none.
QWidget* ShownTip()
{
    for (QWidget* top : QApplication::topLevelWidgets()) {
        if (top->objectName() == QLatin1String("qtooltip_label") && top->isVisible())
            return top;
    }
    return nullptr;
}

// The places on the screen of the push buttons shown in the control's window,
// but the control's own.
std::vector<QRect> ButtonPlaces(const QWidget& control)
{
    std::vector<QRect> places;
    const QWidget* window = control.window();
    for (const QPushButton* button : window->findChildren<QPushButton*>()) {
        if (button == &control || !button->isVisible())
            continue;
        places.emplace_back(button->mapToGlobal(QPoint(0, 0)), button->size());
    }
    return places;
}

bool CoversAny(const QRect& tip, const std::vector<QRect>& places)
{
    return std::any_of(places.begin(), places.end(),
                       [&tip](const QRect& place) { return place.intersects(tip); });
}

// Puts one filter of the kind on the application, once it exists; later
// calls change nothing.
template <class Filter> void InstallOnce()
{
    static QPointer<Filter> filter;
    if (filter || !qApp)
        return;
    filter = new Filter(qApp); // owned by the application
    qApp->installEventFilter(filter);
}

} // namespace

QString ShownLines(const QString& text)
{
    QString shown = text;
    shown.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    shown.replace(QChar(13), QChar(10));
    return shown;
}

QString Shown(std::string_view text)
{
    return ShownLines(QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())));
}

void ShowTag(QWidget& control, const QPoint& at, const QRect& beside)
{
    QToolTip::showText(at, ShownLines(control.toolTip()), &control, QRect(),
                       control.toolTipDuration());
    QWidget* tip = ShownTip();
    if (tip == nullptr)
        return;
    const std::vector<QRect> buttons = ButtonPlaces(control);
    QRect place = tip->frameGeometry();
    if (!CoversAny(place, buttons))
        return;
    constexpr int kGap = 2;
    place.moveBottom(beside.top() - kGap);
    if (CoversAny(place, buttons)) {
        int below = beside.bottom();
        for (const QRect& button : buttons)
            below = std::max(below, button.bottom());
        place.moveTop(below + kGap);
    }
    tip->move(place.topLeft());
}

void HideTag()
{
    QToolTip::hideText();
    if (QWidget* tip = ShownTip())
        tip->hide();
}

void InstallToolTipLines()
{
    InstallOnce<ToolTipLines>();
}

void ShowsPlain(QLabel& label)
{
    // A label given a new form shows its text again in it.
    if (label.textFormat() != Qt::PlainText)
        label.setTextFormat(Qt::PlainText);
    label.setOpenExternalLinks(false);
}

void InstallPlainLabels()
{
    InstallOnce<PlainLabels>();
}

} // namespace ScreenText
