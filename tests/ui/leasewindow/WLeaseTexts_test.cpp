// Every caption of the lease window fits its control, in the look the
// application sets, at the smallest and the largest window sizes.
#include "LeaseWindowTestSupport.h"

#include "ui/controls/ControlFont.h"
#include "ui/controls/QWButtonClass.h"
#include "ui/controls/TBBevelButtonResult.h"
#include "ui/controls/TabPanel.h"

#include <QCheckBox>
#include <QFontMetrics>
#include <QLabel>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTabBar>

using LeaseWindowTestSupport::ResizeContent;

namespace {

// One measured caption. Texts fills a record for each control it knows and the test compares the
// text's extent with the room, so measuring and checking stay apart: a further kind of control
// needs another branch in Texts, while the test's loop stays as it is.
struct Fit
{
    std::string control;
    QString text;
    int textWidth;
    int textHeight;
    // The contents area for a label or a check box, the size less CaptionDelta in width for a
    // result button, and the whole size for a picture button or a tab.
    QSize room;
};

// Every label, check box and button with its text, and the room it has.
std::vector<Fit> Texts(const WLease& window)
{
    std::vector<Fit> fits;
    // A registry entry of another kind matches no cast and adds no record.
    for (const ControlRegistry::Entry& entry : window.Registry().Entries()) {
        const QObject* control = entry.control.data();
        if (const auto* label = qobject_cast<const QLabel*>(control)) {
            // The advance is that of one unbroken line, so a caption that would fit only by
            // wrapping counts as too wide.
            const QFontMetrics metrics(label->font());
            fits.push_back({control->objectName().toStdString(), label->text(),
                            metrics.horizontalAdvance(label->text()), metrics.height(),
                            label->contentsRect().size()});
        } else if (const auto* box = qobject_cast<const QCheckBox*>(control)) {
            QStyleOptionButton option;
            // initFrom gives the option the box's rectangle and state. Without it the style would
            // work out the contents area of an empty rectangle.
            option.initFrom(box);
            option.text = box->text();
            const QRect room =
                box->style()->subElementRect(QStyle::SE_CheckBoxContents, &option, box);
            const QFontMetrics metrics(box->font());
            fits.push_back({control->objectName().toStdString(), box->text(),
                            metrics.horizontalAdvance(box->text()), metrics.height(), room.size()});
        } else if (const auto* result = qobject_cast<const TBBevelButtonResult*>(control)) {
            // The font is built from the control's own TextFont and TextSize, not taken from
            // QWidget::font().
            const QFontMetrics metrics(ControlFont::Named(result->TextFont, result->TextSize));
            fits.push_back({control->objectName().toStdString(), result->Caption(),
                            metrics.horizontalAdvance(result->Caption()), metrics.height(),
                            result->size() - QSize(result->CaptionDelta, 0)});
        } else if (const auto* picture = qobject_cast<const QWButtonClass*>(control)) {
            QFont font = ControlFont::Named("SmallSystem", picture->CaptionTextSize);
            font.setBold(picture->CaptionBold);
            const QFontMetrics metrics(font);
            fits.push_back({control->objectName().toStdString(), picture->Caption,
                            metrics.horizontalAdvance(picture->Caption), metrics.height(),
                            picture->size()});
        }
    }
    const QTabBar* tabs = window.TabPanelLease()->Bar();
    for (int tab = 0; tab < tabs->count(); ++tab) {
        // The width is measured on the panel's Caption and not on tabText: Qt reads a single
        // ampersand in a tab's text as a mnemonic, so a literal one is doubled there and would
        // measure too wide.
        const QFontMetrics metrics(tabs->font());
        fits.push_back({"TabPanelLease tab", tabs->tabText(tab),
                        metrics.horizontalAdvance(window.TabPanelLease()->Caption(tab)),
                        metrics.height(), tabs->tabRect(tab).size()});
    }
    return fits;
}

} // namespace

TEST(LeaseWindowTexts, EveryCaptionFitsItsControl)
{
    WLease window;
    // Width and height grow one at a time from 745 by 510, so a failure points to the direction
    // that caused it.
    for (QSize size : {QSize(745, 510), QSize(900, 510), QSize(745, 3200)}) {
        ASSERT_EQ(ResizeContent(window, size), size);
        std::size_t withText = 0;
        for (const Fit& fit : Texts(window)) {
            // An empty caption would pass both checks and still raise withText, the count that
            // shows the loop really measured something.
            if (fit.text.isEmpty())
                continue;
            ++withText;
            SCOPED_TRACE(fit.control + " \"" + fit.text.toStdString() + "\"");
            EXPECT_LE(fit.textWidth, fit.room.width());
            EXPECT_LE(fit.textHeight, fit.room.height());
        }
        // Labels, check boxes, result-button captions and tabs.
        EXPECT_GE(withText, 30u);
    }
}

TEST(LeaseWindowTexts, ControlsUseTheFontsOfTheDesign)
{
    WLease window;
    // pixelSize gives -1 for a font set in points, so these checks also require sizes set in
    // pixels.
    EXPECT_EQ(window.LabelLease(6)->font().pixelSize(), 13);
    EXPECT_TRUE(window.LabelLease(6)->font().bold());
    EXPECT_EQ(window.LabelLease(13)->font().pixelSize(), 11);
    EXPECT_EQ(window.OptionsDisplay()->font().pixelSize(), 10);
    EXPECT_TRUE(window.StaticText4()->font().bold());
    // QFont::family returns the family asked for, not the one the system may put in its place.
    EXPECT_EQ(window.LabelLease(13)->font().family(), QStringLiteral("DejaVu Sans"));
}
