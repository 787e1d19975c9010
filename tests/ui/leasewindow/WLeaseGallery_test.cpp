// Pictures of the lease window at its smallest and largest widths, one per
// page, written to the build's renders folder for people to look at; the
// test itself checks only that the window draws something on every page.
#include "LeaseWindowTestSupport.h"

#include "ui/controls/TabPanel.h"

#include <QDir>
#include <QImage>

using LeaseWindowTestSupport::ResizeContent;

TEST(LeaseWindowGallery, EveryPageAtTheSmallestAndLargestWidth)
{
    QDir().mkpath(QStringLiteral(KESTRANE_RENDERS_DIR));
    WLease window;
    for (QSize size : {QSize(745, 510), QSize(900, 510)}) {
        ASSERT_EQ(ResizeContent(window, size), size);
        for (int page = 0; page < 3; ++page) {
            window.TabPanelLease()->SetValue(page);
            const QImage picture = window.grab().toImage();
            EXPECT_EQ(picture.size() / picture.devicePixelRatio(), window.size());
            // More than one colour: the window drew its controls.
            EXPECT_NE(picture.pixel(5, 5),
                      picture.pixel(picture.width() / 2, picture.height() / 2));
            const QString name = QStringLiteral("%1/lease-window-%2-page%3.png")
                                     .arg(QStringLiteral(KESTRANE_RENDERS_DIR))
                                     .arg(size.width())
                                     .arg(page);
            picture.save(name);
        }
    }
}
