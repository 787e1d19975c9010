#include "ui/controls/DesktopLook.h"

#include "ui/controls/ControlFont.h"
#include "ui/controls/HelpTagKey.h"
#include "ui/controls/ScreenText.h"

#include <QApplication>
#include <QFont>
#include <QProxyStyle>
#include <QStyleFactory>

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
    HelpTagKey::Install();
}

} // namespace DesktopLook
