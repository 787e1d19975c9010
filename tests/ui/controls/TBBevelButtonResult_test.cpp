// The result button: opening, press/drag/release tracking with a strict inside
// test, the three button types, the bevel states and the texts.
#include "ButtonTestSupport.h"
#include "ui/controls/TBBevelButtonResult.h"

#include <QPainter>
#include <gtest/gtest.h>
#include <vector>

using namespace ButtonTestSupport;

namespace {

// Opens up the button's text placing and colour to the tests, and notes the pressed state at each
// paint before the real painting runs.
class ResultProbe : public TBBevelButtonResult
{
public:
    using TBBevelButtonResult::PlaceTexts;
    using TBBevelButtonResult::TBBevelButtonResult;
    using TBBevelButtonResult::TextColour;

    // Whether each paint showed the pressed bevel.
    std::vector<bool> pressedAtPaint;

protected:
    void OnPaint(QPainter& g) override
    {
        // Taken from the two flags, not from pixels: a button held down while not enabled counts
        // as not pressed.
        pressedAtPaint.push_back(ButtonEnabled && ButtonDown);
        TBBevelButtonResult::OnPaint(g);
    }
};

// Gives each test a button that has already opened in an active window, with the counters at zero.
// The window is declared before the paint counter because the counter is built from its address.
class ResultButtonTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        button = new ResultProbe(&window); // owned by the window
        button->setGeometry(10, 10, 373, 25);
        // Set before the window shows, since opening gives a button without a font the default
        // "System".
        button->TextFont = QStringLiteral("SmallSystem");
        QObject::connect(button, &TBBevelButtonResult::Action, [this] {
            ++actions;
            // Keeps the number of paints seen when Action arrives, so a test can tell whether the
            // handler ran before or after the repaint.
            paintsAtAction = paints.paints;
        });
        ASSERT_TRUE(window.ShowActive());
        // Showing the window paints the button too; clearing the counts here leaves just the
        // paints a test causes itself.
        paints.paints = 0;
        button->pressedAtPaint.clear();
    }

    // The qualified name is needed in these helpers: inside the class, a plain Press would find
    // this member and not the free function that takes a button.
    void Press(QPoint at) { ButtonTestSupport::Press(button, at); }
    void Move(QPoint at) { ButtonTestSupport::Move(button, at); }
    void Release(QPoint at) { ButtonTestSupport::Release(button, at); }
    void Click(QPoint at = QPoint(50, 12)) { ButtonTestSupport::Click(button, at); }

    // Grabbing renders the button afresh, so the picture shows fields that were assigned directly,
    // without any setter or repaint.
    QImage Look() { return button->grab().toImage(); }

    TestWindow window {QSize(420, 60)};
    ResultProbe* button = nullptr;
    PaintCounter paints {&window};
    int actions = 0;
    int paintsAtAction = -1;
};

// The darkest channel value of the pixels in a rectangle of an image.
int Darkest(const QImage& image, QRect area)
{
    // An area without pixels answers 255, as if it were blank white.
    int darkest = 255;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x) {
            const QRgb pixel = image.pixel(x, y);
            darkest = std::min({darkest, qRed(pixel), qGreen(pixel), qBlue(pixel)});
        }
    return darkest;
}

// The first and last columns of an area that hold a pixel darker than `limit`.
std::pair<int, int> InkColumns(const QImage& image, QRect area, int limit)
{
    // Stays -1 when no pixel in the area is dark enough, and so does last.
    int first = -1;
    int last = -1;
    for (int x = area.left(); x <= area.right(); ++x)
        for (int y = area.top(); y <= area.bottom(); ++y)
            if (qGray(image.pixel(x, y)) < limit) {
                if (first < 0)
                    first = x;
                // Columns are walked from left to right, so each later column with ink overwrites
                // this one and the rightmost remains. One dark pixel settles a column, hence the
                // break.
                last = x;
                break;
            }
    return {first, last};
}

} // namespace

TEST(ResultButtonOpen, OpeningSetsTheDefaultsThenRaisesOpen)
{
    TestWindow window({420, 60});
    auto* button = new ResultProbe(&window); // owned by the window
    button->setGeometry(0, 0, 373, 25);
    int kindAtOpen = -1;
    int opens = 0;
    QObject::connect(button, &TBButton::Open, [&] {
        ++opens;
        // Copied inside the handler to prove the order: the kind must already be set when Open is
        // raised, not just after the show has finished.
        kindAtOpen = button->TBButtonID;
    });
    EXPECT_FALSE(button->ButtonEnabled);
    EXPECT_EQ(button->TBButtonID, 0);
    ASSERT_TRUE(window.ShowActive());
    EXPECT_EQ(opens, 1);
    EXPECT_EQ(kindAtOpen, TBButton::kBevelKind);
    EXPECT_TRUE(button->ButtonEnabled);
    EXPECT_EQ(button->TextFont, "System");
    EXPECT_EQ(button->Caption(), "Untitled");
    // Opening happens once, not at every show.
    window.hide();
    window.show();
    EXPECT_EQ(opens, 1);
}

TEST(ResultButtonOpen, DesignedFontAndCaptionAreKept)
{
    TestWindow window({420, 60});
    auto* button = new ResultProbe(&window); // owned by the window
    button->TextFont = QStringLiteral("SmallSystem");
    button->SetCaption(QStringLiteral("Total paid:"));
    ASSERT_TRUE(window.ShowActive());
    EXPECT_EQ(button->TextFont, "SmallSystem");
    EXPECT_EQ(button->Caption(), "Total paid:");
}

// The pressed bevel comes with the first move after a press, so a click without a move never draws
// it. The single paint is the one that follows Action.
TEST_F(ResultButtonTest, PressAndReleaseWithoutDragActsButNeverLooksPressed)
{
    Click();
    EXPECT_EQ(actions, 1);
    EXPECT_EQ(paints.paints, 1);
    for (bool pressed : button->pressedAtPaint)
        EXPECT_FALSE(pressed);
}

// The first move inside turns the pressed look on and leaving turns it off: two paints for three
// moves. MouseDrag is still raised for each move, including the one that repaints nothing.
TEST_F(ResultButtonTest, DragOutAndReleaseOutsideRepaintsOncePerChangeAndDoesNotAct)
{
    std::vector<std::pair<int, int>> drags;
    QObject::connect(button, &TBButton::MouseDrag, [&](int x, int y) { drags.emplace_back(x, y); });
    Press({50, 12});
    Move({60, 12});
    EXPECT_TRUE(button->ButtonDown);
    EXPECT_EQ(paints.paints, 1);
    Move({70, 12});
    EXPECT_EQ(paints.paints, 1); // no change, no repaint
    Move({-5, 12});
    EXPECT_FALSE(button->ButtonDown);
    EXPECT_EQ(paints.paints, 2);
    Release({-5, 12});
    EXPECT_EQ(paints.paints, 2);
    EXPECT_EQ(actions, 0);
    EXPECT_EQ(drags, (std::vector<std::pair<int, int>> {{60, 12}, {70, 12}, {-5, 12}}));
    EXPECT_EQ(button->pressedAtPaint, (std::vector<bool> {true, false}));
}

TEST_F(ResultButtonTest, DragOutAndBackInThenReleaseInsideActsOnce)
{
    Press({50, 12});
    Move({60, 12});
    // Row 40 lies below the 25 rows of the button, so this move leaves it and the next one comes
    // back in.
    Move({50, 40});
    Move({55, 12});
    Release({55, 12});
    EXPECT_EQ(actions, 1);
    EXPECT_FALSE(button->ButtonDown);
}

// With a button of 373 by 25, a point is inside when 0 < x < 373 and 0 < y < 25. So (1, 1) and
// (372, 24) act, while column 0 and row 0 do not, although they belong to the widget.
TEST_F(ResultButtonTest, InsideIsStrictOnTheFirstRowAndColumnAndAtTheFarEdges)
{
    struct Case
    {
        QPoint at;
        bool acts;
    };
    const Case cases[] = {{{0, 12}, false},  {{50, 0}, false},  {{373, 12}, false},
                          {{50, 25}, false}, {{-1, 12}, false}, {{1, 1}, true},
                          {{372, 24}, true}, {{200, 12}, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.at.x() << "," << c.at.y());
        actions = 0;
        // The press is at the same inner point each time, so the release point alone decides the
        // outcome.
        Press({50, 12});
        Release(c.at);
        EXPECT_EQ(actions, c.acts ? 1 : 0);
    }
}

// Type 0 acts at each click and leaves the value alone; type 1 acts and flips the value; type 2
// acts once, turns the value on and then ignores clicks. The other types tried, 5 and -1, do
// nothing.
TEST_F(ResultButtonTest, ButtonTypesDecideWhatAClickDoes)
{
    struct Case
    {
        int type;
        std::vector<int> actionsAfter;
        std::vector<bool> valueAfter;
    };
    const Case cases[] = {
        {0, {1, 2, 3}, {false, false, false}},  {1, {1, 2, 3}, {true, false, true}},
        {2, {1, 1, 1}, {true, true, true}},     {5, {0, 0, 0}, {false, false, false}},
        {-1, {0, 0, 0}, {false, false, false}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        button->ButtonType = c.type;
        button->ButtonValue = false;
        actions = 0;
        // Three clicks are needed to tell the types apart: after one click, types 1 and 2 both
        // stand at one action and a value of true.
        for (std::size_t click = 0; click < 3; ++click) {
            paints.paints = 0;
            // -1 cannot be a paint count, so an Action that never came is not mistaken for one
            // that came before any paint.
            paintsAtAction = -1;
            const int before = actions;
            Click();
            EXPECT_EQ(actions, c.actionsAfter[click]);
            EXPECT_EQ(button->ButtonValue, c.valueAfter[click]);
            if (actions > before) {
                // The handler runs first; the one repaint follows it.
                EXPECT_EQ(paintsAtAction, 0);
                EXPECT_EQ(paints.paints, 1);
            } else {
                EXPECT_EQ(paints.paints, 0);
            }
        }
    }
}

TEST_F(ResultButtonTest, HandlerChangesShowInTheRepaintAfterAction)
{
    QObject::connect(button, &TBBevelButtonResult::Action, [this] { button->SetResult("12.50"); });
    // Set before the first picture, so that the caption does not count as a difference between the
    // two.
    button->SetCaption("Periodic payment:");
    const QImage before = Look();
    Click();
    EXPECT_EQ(button->Result(), "12.50");
    EXPECT_NE(Look(), before);
}

TEST_F(ResultButtonTest, BevelShowsPressedOnAndInactiveStates)
{
    button->SetResult("1.00");
    const QImage normal = Look();
    button->ButtonValue = true;
    const QImage on = Look();
    button->ButtonValue = false;
    Press({50, 12});
    // The move is what brings up the pressed bevel; a press alone would leave the normal look.
    Move({60, 12});
    const QImage pressed = Look();
    button->ButtonEnabled = false;
    const QImage inactivePressed = Look();
    // Released outside, so the hold ends without an Action.
    Release({-5, -5});
    const QImage inactive = Look();

    EXPECT_NE(normal, on);
    EXPECT_NE(normal, pressed);
    EXPECT_NE(normal, inactive);
    // Inactive is inactive, held or not.
    EXPECT_EQ(inactive, inactivePressed);
}

// ButtonEnabled governs the look and not the clicks: a button drawn as inactive still raises
// Action.
TEST_F(ResultButtonTest, InactiveLookStillActs)
{
    button->ButtonEnabled = false;
    button->SetResult("1.00");
    Click();
    EXPECT_EQ(actions, 1);
}

TEST_F(ResultButtonTest, TextsAreBlackOnlyWhileActiveWithAResult)
{
    struct Case
    {
        bool enabled;
        const char* result;
        QColor colour;
    };
    const Case cases[] = {{true, "", QColor(0x66, 0x66, 0x66)},
                          {true, "1,234.56", QColor(0, 0, 0)},
                          {false, "1,234.56", QColor(0x66, 0x66, 0x66)},
                          {false, "", QColor(0x66, 0x66, 0x66)}};
    button->SetCaption("Periodic payment:");
    const QRect captionArea(10, 4, 80, 18);
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.enabled << " '" << c.result << "'");
        button->ButtonEnabled = c.enabled;
        button->SetResult(c.result);
        EXPECT_EQ(button->TextColour(), c.colour);
        // Ink can be no darker than its colour: black shows, grey does not.
        const int darkest = Darkest(Look(), captionArea);
        // The grey is 0x66, so its text stays at or above 0x60, while black text falls below 0x40.
        // Whatever else is drawn in the caption area has to be lighter than 0x60 too, or the grey
        // cases fail.
        if (c.colour == QColor(0, 0, 0))
            EXPECT_LT(darkest, 0x40);
        else
            EXPECT_GE(darkest, 0x60);
    }
}

TEST_F(ResultButtonTest, SettersRepaintTheKindDoesNot)
{
    button->SetResult("1");
    button->SetPrefix("i");
    button->SetNotation("n");
    button->SetCaption("c");
    button->SetButtonEnabled(false);
    // Five setters give five paints with no event processing in between, so each one must repaint
    // at once and not merely ask for a later paint.
    EXPECT_EQ(paints.paints, 5);
    button->SetButtonID(8);
    EXPECT_EQ(paints.paints, 5);
    EXPECT_EQ(button->Result(), "1");
    EXPECT_EQ(button->Prefix(), "i");
    EXPECT_EQ(button->Notation(), "n");
}

TEST_F(ResultButtonTest, CaptionStartsAtItsDeltaAndResultEndsBeforeTheRightEdge)
{
    button->SetCaption("Total paid:");
    button->SetResult("56,985.36");
    for (int delta : {10, 30}) {
        SCOPED_TRACE(delta);
        button->CaptionDelta = delta;
        button->ResultDelta = delta;
        const QImage look = Look();
        // Rows 3 to 21 leave out the three rows at the top and at the bottom, away from the
        // button's edges.
        const auto caption = InkColumns(look, QRect(0, 3, 120, 19), 128);
        EXPECT_GE(caption.first, delta);
        EXPECT_LE(caption.first, delta + 3);
        const auto result = InkColumns(look, QRect(200, 3, 172, 19), 128);
        // For a delta of 10 the last ink must fall in columns 359 to 362, for 30 in columns 339 to
        // 342. The few columns of slack allow for the blank margin of a glyph.
        EXPECT_LE(result.second, 373 - delta - 1);
        EXPECT_GE(result.second, 373 - delta - 4);
    }
}

TEST_F(ResultButtonTest, PrefixIAndNotationPlaces)
{
    button->SetPrefix("%");
    const QPoint other = button->PlaceTexts().prefix;
    button->SetPrefix("i");
    const QPoint information = button->PlaceTexts().prefix;
    // The prefix "i" sits two pixels lower than any other tried here.
    EXPECT_EQ(information.y() - other.y(), 2);
    EXPECT_EQ(information.x(), 373 - 211);

    button->SetPrefix("");
    // An empty prefix leaves the notation at its own place, 209 from the right edge; a prefix with
    // text pushes it further right.
    EXPECT_EQ(button->PlaceTexts().notation.x(), 373 - 209);
    button->SetPrefix("APR");
    EXPECT_GT(button->PlaceTexts().notation.x(), 373 - 209);
}

// The order of the cases matters: size 3 expects kind 9 because size 2 came just before it. Sizes
// 0 and -1 both give kind 3.
TEST_F(ResultButtonTest, BevelSizeSetsTheKindAtEveryPaint)
{
    struct Case
    {
        int size;
        int kind;
    };
    // Size 3 keeps whatever kind the button had.
    const Case cases[] = {{1, 8}, {2, 9}, {3, 9}, {0, 3}, {-1, 3}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.size);
        button->BevelSize = c.size;
        // BevelSize is assigned directly, so the kind changes during this paint and not before it.
        button->repaint();
        EXPECT_EQ(button->TBButtonID, c.kind);
    }
}

TEST_F(ResultButtonTest, AnUnknownKindBeepsAtEachPaintAndDrawsNoBevel)
{
    BeepCounter beeps;
    button->BevelSize = 7;
    // Size 7 sets no kind of its own, so the 5 survives the paints. Setting the kind does not
    // repaint, which keeps the beeps at exactly one for each repaint below.
    button->SetButtonID(5);
    button->repaint();
    button->repaint();
    EXPECT_EQ(beeps.beeps, 2);
    EXPECT_EQ(button->TBButtonID, 5);
    // Nothing but the window's white shows through.
    EXPECT_EQ(Look().pixel(200, 2), qRgb(255, 255, 255));
}

TEST_F(ResultButtonTest, FieldSettersShowTheirChange)
{
    button->SetCaption("Total paid:");
    // Lets paints still waiting from the caption run now, before the count is cleared.
    QCoreApplication::processEvents();
    const auto before = InkColumns(Look(), QRect(0, 4, 120, 17), 0x80);
    paints.paints = 0;
    button->SetCaptionDelta(40);
    QCoreApplication::processEvents();
    EXPECT_GT(paints.paints, 0);
    // Wider than the first area, to leave room for the caption after it has moved right.
    const auto after = InkColumns(Look(), QRect(0, 4, 160, 17), 0x80);
    // The delta goes from its starting 10 to 40, and the ink moves by the same 30 columns.
    EXPECT_EQ(after.first - before.first, 30);

    paints.paints = 0;
    button->SetTextSize(16);
    button->SetTextFont("System");
    button->SetBevelSize(1);
    button->SetResultDelta(20);
    button->SetButtonType(1);
    button->SetButtonValue(true);
    QCoreApplication::processEvents();
    EXPECT_GT(paints.paints, 0);
    EXPECT_EQ(button->TextSize, 16);
    EXPECT_EQ(button->TextFont, "System");
    EXPECT_EQ(button->BevelSize, 1);
    EXPECT_EQ(button->ResultDelta, 20);
    EXPECT_EQ(button->ButtonType, 1);
    EXPECT_TRUE(button->ButtonValue);
}
