#include "ui/controls/DesktopLook.h"

#include "ui/controls/ControlFont.h"
#include "ui/controls/HelpTagKey.h"
#include "ui/controls/ScreenText.h"

#include <QApplication>
#include <QFont>
#include <QProxyStyle>
#include <QStyleFactory>
#include <QStyleOptionMenuItem>

namespace DesktopLook {
namespace {

// Fusion with the narrower gap between a check box and its caption that
// the windows' check boxes are sized for.
class Style : public QProxyStyle
{
public:
    Style() : QProxyStyle(QStyleFactory::create(QStringLiteral("Fusion"))) {}

    int pixelMetric(PixelMetric metric, const QStyleOption* option,
                    const QWidget* widget) const override
    {
        if (metric == PM_CheckBoxLabelSpacing || metric == PM_RadioButtonLabelSpacing)
            return kCheckBoxLabelSpacing;
        return QProxyStyle::pixelMetric(metric, option, widget);
    }

    // Fusion lights a menu bar's title only while its menu is open. A bar
    // walked with the keys (Alt alone, or Escape out of a menu) holds the
    // keyboard with a title chosen but none lit, so the keys typed next went
    // to a bar that showed nothing: the chosen title is lit as an open one.
    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget) const override
    {
        if (element == CE_MenuBarItem && option != nullptr && widget != nullptr &&
            (option->state & State_Selected) && widget->hasFocus()) {
            if (const auto* item = qstyleoption_cast<const QStyleOptionMenuItem*>(option)) {
                QStyleOptionMenuItem lit = *item;
                lit.state |= State_Sunken;
                QProxyStyle::drawControl(element, &lit, painter, widget);
                return;
            }
        }
        QProxyStyle::drawControl(element, option, painter, widget);
    }
};

} // namespace

void Apply()
{
    QApplication::setStyle(new Style); // owned by the application
    QFont font(QString::fromLatin1(kFontFamily));
    font.setPixelSize(ControlFont::kSystemSize);
    QApplication::setFont(font);
    // Help tags are written with carriage returns between their lines, and
    // Shift+F1 shows the focused control's.
    ScreenText::InstallToolTipLines();
    // No label, Qt's own boxes' and the tool tip's included, reads markup
    // out of what it shows.
    ScreenText::InstallPlainLabels();
    HelpTagKey::Install();
}

} // namespace DesktopLook
