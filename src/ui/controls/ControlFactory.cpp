/*
 * Creates widgets with fixed settings and applies named fonts. The functions keep no state of
 * their own; a widget made without a parent is left to the caller to delete.
 */
#include "ui/controls/ControlFactory.h"

#include "ui/controls/CFPopupPeriods.h"
#include "ui/controls/PopupFit.h"
#include "ui/controls/ControlFont.h"
#include "ui/controls/ScreenText.h"

#include <QFrame>
#include <QLabel>

namespace ControlFactory {

QLabel* MakeLabel(const QString& text, QWidget* parent)
{
    auto* label = new QLabel(text, parent); // owned by the parent
    ScreenText::ShowsPlain(*label);
    label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    label->setTextInteractionFlags(Qt::NoTextInteraction);
    return label;
}

CFPopupPeriods* MakePopup(QWidget* parent)
{
    auto* popup = new CFPopupPeriods(parent); // owned by the parent
    popup->setDefaultIndex(0);
    PopupFit::FitEveryRow(popup);
    return popup;
}

QFrame* MakeSeparator(QWidget* parent)
{
    auto* rule = new QFrame(parent); // owned by the parent
    rule->setFrameShape(QFrame::HLine);
    rule->setFrameShadow(QFrame::Sunken);
    return rule;
}

// The font pointer must not be null, since its first character is read at once.
void ApplyFont(QWidget* control, const char* font, int textSize, bool bold)
{
    if (font[0] == '\0')
        return;
    QFont named = ControlFont::Named(QString::fromLatin1(font), textSize);
    // Set either way, so passing false also clears a bold that came from the application's font.
    named.setBold(bold);
    control->setFont(named);
}

} // namespace ControlFactory
