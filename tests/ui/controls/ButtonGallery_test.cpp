// Renders the result buttons and the picture buttons in every state to PNG
// files for people to look at (KESTRANE_RENDERS_DIR; "@2x" on a screen of
// double resolution), and checks that the states really look different.
#include "ButtonTestSupport.h"
#include "ui/controls/QWButtonClass.h"
#include "ui/controls/TBBevelButtonResult.h"

#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>
#include <array>
#include <gtest/gtest.h>
#include <memory>
#include <vector>

using namespace ButtonTestSupport;

namespace {

QString RenderPath(const QString& name)
{
    QDir().mkpath(QStringLiteral(KESTRANE_RENDERS_DIR));
    const qreal ratio = qApp->devicePixelRatio();
    const QString suffix = ratio > 1 ? QStringLiteral("@%1x").arg(ratio) : QString();
    return QStringLiteral(KESTRANE_RENDERS_DIR "/") + name + suffix + QStringLiteral(".png");
}

// Scenes stacked under each other, each with its title on the left.
class Board
{
public:
    void Add(const QString& title, const QPixmap& scene) { scenes_.push_back({title, scene}); }

    // Goes through the scenes twice: first to find the widest one and the total height, then to
    // draw. One scene of 745 by 49 gives a board of 190 + 745 + 14 = 949 by 14 + 49 + 14 = 77,
    // before the screen's ratio is applied.
    QImage Compose() const
    {
        constexpr int kTitleWidth = 190;
        constexpr int kGap = 14;
        const qreal ratio = qApp->devicePixelRatio();
        int width = 0;
        int height = kGap;
        for (const auto& scene : scenes_) {
            // The size in layout units, not in pixels: a window 745 wide is grabbed 1490 pixels
            // wide at a ratio of 2, and counting those would double the board.
            const QSize size = scene.pixmap.deviceIndependentSize().toSize();
            width = std::max(width, size.width());
            height += size.height() + kGap;
        }
        QImage board(QSize(kTitleWidth + width + kGap, height) * ratio, QImage::Format_RGB32);
        // Set before the painter is opened, so that all drawing below is in layout units while the
        // image keeps its full pixels.
        board.setDevicePixelRatio(ratio);
        // A new QImage holds undefined pixels, so the whole board is filled before anything is
        // drawn.
        board.fill(QColor(0xEC, 0xEE, 0xF1));
        QPainter painter(&board);
        QFont font = QApplication::font();
        font.setPixelSize(12);
        painter.setFont(font);
        int top = kGap;
        for (const auto& scene : scenes_) {
            const QSize size = scene.pixmap.deviceIndependentSize().toSize();
            painter.setPen(QColor(0x30, 0x36, 0x40));
            painter.drawText(QRect(kGap, top, kTitleWidth - kGap, size.height()),
                             Qt::AlignVCenter | Qt::AlignLeft, scene.title);
            painter.drawPixmap(kTitleWidth, top, scene.pixmap);
            top += size.height() + kGap;
        }
        return board;
    }

private:
    struct Scene
    {
        QString title;
        QPixmap pixmap;
    };
    std::vector<Scene> scenes_;
};

// Hands the event straight to the widget, so it arrives even when the point lies outside it. A
// release reports no button as still held, as Qt does when the last button goes up.
void Send(QWidget* widget, QEvent::Type type, QPoint at)
{
    QMouseEvent event(type, QPointF(at), QPointF(widget->mapToGlobal(at)), Qt::LeftButton,
                      type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton,
                      Qt::NoModifier);
    QApplication::sendEvent(widget, &event);
}

// Makes the widget believe the pointer has come in, without moving the real one.
void Enter(QWidget* widget)
{
    QEnterEvent event(QPointF(5, 5), QPointF(5, 5), QPointF(widget->mapToGlobal(QPoint(5, 5))));
    QApplication::sendEvent(widget, &event);
}

} // namespace

TEST(ButtonGallery, ResultButtons)
{
    LoadedPictures pictures;
    TestWindow window({745, 49});
    const std::array<const char*, 4> captions = {
        "Periodic payment:", "Amount financed:", "Total paid:", "Total interest:"};
    const std::array<const char*, 4> results = {"1,187.26", "48,500.00", "56,985.36", "8,485.36"};
    std::array<TBBevelButtonResult*, 4> buttons {};
    for (int i = 0; i < 4; ++i) {
        buttons[i] = new TBBevelButtonResult(&window); // owned by the window
        // Two columns and two rows whose neighbours overlap by one pixel, so that their borders
        // fall together. The last button ends at 372 + 373 = 745 and 24 + 25 = 49, exactly the
        // window's size.
        buttons[i]->setGeometry(i % 2 == 0 ? 0 : 372, i < 2 ? 0 : 24, 373, 25);
        buttons[i]->TextFont = QStringLiteral("SmallSystem");
        // The caption is set in answer to the button's Open signal, connected before the window is
        // shown. The lambda copies the button and the caption, because the loop's variables are
        // gone once the loop has passed.
        QObject::connect(
            buttons[i], &TBButton::Open, buttons[i],
            [button = buttons[i], caption = captions[i]] { button->SetCaption(caption); });
    }
    ASSERT_TRUE(window.ShowActive());

    Board board;
    const QPixmap empty = window.grab();
    board.Add("no result yet", empty);
    for (int i = 0; i < 4; ++i)
        buttons[i]->SetResult(results[i]);
    const QPixmap withResults = window.grab();
    board.Add("with results", withResults);

    // The picture is taken between press and release, with the pointer moved but still inside the
    // button. ButtonDown is checked first, so that a press that did not take stops the test
    // instead of giving a misleading picture.
    QTest::mousePress(buttons[1], Qt::LeftButton, {}, QPoint(40, 12));
    QTest::mouseMove(buttons[1], QPoint(60, 12));
    ASSERT_TRUE(buttons[1]->ButtonDown);
    const QPixmap pressed = window.grab();
    board.Add("\"Amount financed\" pressed", pressed);
    // This point lies outside the button, which is 373 by 25, so the press ends away from it.
    QTest::mouseRelease(buttons[1], Qt::LeftButton, {}, QPoint(500, 100));

    for (TBBevelButtonResult* button : buttons) {
        button->ButtonEnabled = false;
        // repaint() draws at once, where update() would wait for the event loop.
        button->repaint();
    }
    const QPixmap inactive = window.grab();
    board.Add("inactive window", inactive);
    for (TBBevelButtonResult* button : buttons)
        button->SetResult(QString());
    board.Add("inactive, no result", window.grab());

    // Compared as images, since a QPixmap has no comparison of its own. The first three pictures
    // and the inactive one must differ from their neighbours in state; the last scene is only for
    // looking at.
    EXPECT_NE(empty.toImage(), withResults.toImage());
    EXPECT_NE(withResults.toImage(), pressed.toImage());
    EXPECT_NE(withResults.toImage(), inactive.toImage());
    EXPECT_TRUE(board.Compose().save(RenderPath("result_buttons")));
}

namespace {

// The six picture buttons of a lease window's heading row.
struct PictureRow
{
    std::array<QWButtonClass*, 6> buttons {};

    // Places the first button at 10 and the others 48 apart from 70 on, so the last one ends at
    // 262 + 37 = 299. The types run from 6 to 11 in the same order.
    PictureRow(QWidget* window, int top, bool inUse)
    {
        for (int i = 0; i < 6; ++i) {
            buttons[i] = new QWButtonClass(window); // owned by the window
            buttons[i]->setGeometry(i == 0 ? 10 : 70 + 48 * (i - 1), top, 37, 22);
            buttons[i]->ButtonStyle = 1;
            buttons[i]->ButtonType = i == 0 ? 6 : 6 + i;
            buttons[i]->IsActive = inUse;
        }
    }
};

} // namespace

TEST(ButtonGallery, PictureButtonsInEveryState)
{
    LoadedPictures pictures;
    struct Look
    {
        const char* title;
        bool inUse;
        int state; // as QWButtonClass: 0 normal, 1 pressed, 2 hover, 3 disabled
    };
    const Look looks[] = {
        {"normal, option not used", false, 0}, {"normal, option in use", true, 0},
        {"hover, option in use", true, 2},     {"pressed, option not used", false, 1},
        {"pressed, option in use", true, 1},   {"disabled, option not used", false, 3},
        {"disabled, option in use", true, 3},
    };
    Board board;
    // In the order of the looks, which the comparisons at the end rely on by index: 0 and 1
    // normal, 2 hover, 3 and 4 pressed, 5 and 6 disabled. A look added in the middle shifts these
    // numbers.
    std::vector<QImage> shots;
    for (const Look& look : looks) {
        // A new window and new buttons for each look, so that no state is carried over from the
        // one before.
        TestWindow window({330, 34});
        PictureRow row(&window, 6, look.inUse);
        ASSERT_TRUE(window.ShowActive());
        for (QWButtonClass* button : row.buttons) {
            if (look.state == 0)
                button->SetEnabled(true);
            else if (look.state == 1)
                Send(button, QEvent::MouseButtonPress, QPoint(10, 10));
            else if (look.state == 2)
                Enter(button);
            else
                button->SetEnabled(false);
            const qreal ratio = button->devicePixelRatioF();
            // The backdrop comes in two resolutions only: any ratio above 1, such as 1.5, expects
            // the double one.
            EXPECT_EQ(button->Backdrop().devicePixelRatio(), ratio > 1 ? 2.0 : 1.0);
        }
        const QPixmap shot = window.grab();
        board.Add(look.title, shot);
        shots.push_back(shot.toImage());
        // The shot had to be taken while the buttons were down. Each press now gets its release,
        // at a point outside the button, before the window is destroyed at the end of this pass.
        if (look.state == 1) {
            for (QWButtonClass* button : row.buttons)
                Send(button, QEvent::MouseButtonRelease, QPoint(-20, -20));
        }
    }
    // Not used, in use, pressed and disabled must be told apart; hover looks
    // like normal, and a pressed button always shows the icon in use.
    EXPECT_NE(shots[0], shots[1]);
    EXPECT_EQ(shots[1], shots[2]);
    EXPECT_NE(shots[1], shots[4]);
    EXPECT_EQ(shots[3], shots[4]);
    EXPECT_NE(shots[1], shots[6]);
    EXPECT_NE(shots[5], shots[6]);
    EXPECT_TRUE(board.Compose().save(RenderPath("picture_buttons")));
}

TEST(ButtonGallery, LeaseHeadingRow)
{
    // The buttons in their place: compute options at the left, the payment
    // options at the right, two of them in use.
    LoadedPictures pictures;
    TestWindow window({745, 40});
    QPalette calm = window.palette();
    // The same colour as the board's background, so the row blends into the board without an edge.
    calm.setColor(QPalette::Window, QColor(0xEC, 0xEE, 0xF1));
    window.setPalette(calm);
    auto addLabel = [&window](const QString& text, QRect place, int size, bool bold) {
        auto* label = new QLabel(text, &window); // owned by the window
        QFont font = QApplication::font();
        // A size in pixels keeps the text the same height whatever the screen's font resolution,
        // so it fits the fixed places below.
        font.setPixelSize(size);
        font.setBold(bold);
        label->setFont(font);
        label->setGeometry(place);
    };
    addLabel("Lease data", QRect(20, 13, 90, 18), 13, true);
    addLabel("act/365 F, round to nearest", QRect(213, 12, 205, 18), 10, false);
    addLabel("Payments:", QRect(430, 12, 62, 18), 12, false);
    // The first button ends at 170 + 37 = 207, just before the text at 213. The others stand 48
    // apart, as in PictureRow, and the last ends at 726 of the window's 745.
    const int lefts[6] = {170, 497, 545, 593, 641, 689};
    const bool inUse[6] = {false, true, false, false, false, true};
    for (int i = 0; i < 6; ++i) {
        auto* button = new QWButtonClass(&window); // owned by the window
        button->setGeometry(lefts[i], 10, 37, 22);
        button->ButtonStyle = 1;
        button->ButtonType = i == 0 ? 6 : 6 + i;
        button->IsActive = inUse[i];
    }
    ASSERT_TRUE(window.ShowActive());
    // The buttons were not kept in a list, so they are found again as children of the window,
    // after it has been shown.
    for (QWButtonClass* button : window.findChildren<QWButtonClass*>())
        button->SetEnabled(true);
    Board board;
    board.Add("heading row of a lease", window.grab());
    EXPECT_TRUE(board.Compose().save(RenderPath("lease_heading")));
}

TEST(ButtonGallery, OtherPictures)
{
    // The application picture, the round button in its three looks, and the
    // toolbar icons as a preferences window shows them.
    LoadedPictures pictures;
    const qreal ratio = qApp->devicePixelRatio();
    // Allocated in pixels and then given the ratio, so the places below are in layout units, as on
    // the board.
    QPixmap scene(QSize(420, 80) * ratio);
    scene.setDevicePixelRatio(ratio);
    scene.fill(Qt::white);
    QPainter painter(&scene);
    painter.drawImage(QPoint(8, 8), MGraphics::GetAppIcon(ratio));
    for (int state = 0; state < 3; ++state)
        painter.drawImage(QPoint(90 + 34 * state, 28), MGraphics::GetRoundButton(state, ratio));
    int left = 210;
    for (const char* name : {"ToolbarGear", "ToolbarPrinter", "ToolbarUpdates"}) {
        // The file of the screen's resolution, as an icon of the toolbar picks it.
        QImage icon(ImagePath(QString::fromLatin1(name) + (ratio > 1 ? "@2x.png" : ".png")));
        // A "@2x" file is marked as double even at a ratio such as 1.5, so the icon covers the
        // same area whichever file was picked.
        icon.setDevicePixelRatio(ratio > 1 ? 2 : 1);
        painter.drawImage(QPoint(left, 24), icon);
        left += 48;
    }
    // Only the top left piece of the picture is drawn, 50 by 11 pixels.
    painter.drawImage(QPoint(360, 34), MGraphics::gFlags.copy(0, 0, 50, 11));
    // Ended by hand: the painter would otherwise stay active on the pixmap until the test ends,
    // while the board copies and draws it.
    painter.end();
    Board board;
    board.Add("other pictures", scene);
    EXPECT_TRUE(board.Compose().save(RenderPath("other_pictures")));
}
