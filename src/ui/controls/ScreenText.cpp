#include "ui/controls/ScreenText.h"

#include <QApplication>
#include <QHelpEvent>
#include <QPointer>
#include <QToolTip>
#include <QWidget>

namespace ScreenText {
namespace {

// Catches a widget's request for its tool tip and shows the tip with its line
// breaks; a tip without a carriage return goes the usual way.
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
        const QString tip = widget->toolTip();
        if (!tip.contains(QChar(13)))
            return false;
        const auto* help = static_cast<QHelpEvent*>(event);
        QToolTip::showText(help->globalPos(), ShownLines(tip), widget, QRect(),
                           widget->toolTipDuration());
        return true;
    }
};

QPointer<ToolTipLines>& Installed()
{
    static QPointer<ToolTipLines> filter;
    return filter;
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

void InstallToolTipLines()
{
    QPointer<ToolTipLines>& filter = Installed();
    if (filter || !qApp)
        return;
    filter = new ToolTipLines(qApp); // owned by the application
    qApp->installEventFilter(filter);
}

} // namespace ScreenText
