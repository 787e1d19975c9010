// The picture button: mouse handling with an inclusive inside test, hover only
// in an active window, the backdrop by style, type, state and use, the
// engraved caption, and the pop-up menu's rows, tags, marks and choices.
#include "ButtonTestSupport.h"
#include "ui/controls/QWButtonClass.h"

#include <QApplication>
#include <QMenu>
#include <QPainter>
#include <QTimer>
#include <gtest/gtest.h>
#include <memory>
#include <optional>
#include <stdexcept>
#include <vector>

using namespace ButtonTestSupport;

namespace {

// Opens the button's protected state to the tests and can stand in for its pop-up. With `choose`
// set, a pop-up call is recorded and answered at once; with it empty, the real menu runs.
class PictureProbe : public QWButtonClass
{
public:
    using QWButtonClass::QWButtonClass;

    int StateNow() const { return State; }
    QMenu* Menu() const { return PMenuHandle.get(); }
    // Rows count from 1 and the menu's actions from 0, so row 1 is actions().at(0). The menu must
    // exist and hold the row, since at() does not accept an index out of range.
    QAction* Row(int row) const { return PMenuHandle->actions().at(row - 1); }

    // When set, the pop-up shows nothing and the choice is this row.
    std::optional<int> choose;
    // One recorded call: the place in global coordinates and the row passed with it, 0 for none.
    struct Popup
    {
        QPoint at;
        int placedRow;
    };
    std::vector<Popup> popups;

protected:
    int PopUpMenuSelect(QPoint at, int placedRow) override
    {
        // Tests whether a value is set, not whether it is zero: a `choose` of 0 is an answer too,
        // that of a dismissed menu.
        if (!choose)
            return QWButtonClass::PopUpMenuSelect(at, placedRow);
        popups.push_back({at, placedRow});
        return *choose;
    }
};

// Puts one button of 37 by 22 pixels into an active window and records what its signals report.
// Tests set the menu flags and add rows after SetUp, when the button has opened.
class PictureButtonTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        button = new PictureProbe(&window); // owned by the window
        button->setGeometry(40, 30, 37, 22);
        button->ButtonStyle = 1;
        button->ButtonType = 8; // step up
        QObject::connect(button, &QWButtonClass::Action,
                         [this](int row) { actions.push_back(row); });
        QObject::connect(button, &QWButtonClass::Change, [this] { ++changes; });
        QObject::connect(button, &QWButtonClass::MouseEnter, [this] { ++enters; });
        QObject::connect(button, &QWButtonClass::MouseExit, [this] { ++exits; });
        // The button gets its menu only when it opens, and it follows the pointer only in an
        // active window, so no test body can start before this. A failed assertion here skips the
        // body.
        ASSERT_TRUE(window.ShowActive());
    }

    // The namespace is spelled out because the plain name would find this member, which hides the
    // helper of the same name.
    void Press(QPoint at) { ButtonTestSupport::Press(button, at); }
    void Move(QPoint at) { ButtonTestSupport::Move(button, at); }
    void Release(QPoint at) { ButtonTestSupport::Release(button, at); }
    void Click(QPoint at = QPoint(10, 10)) { ButtonTestSupport::Click(button, at); }
    void Enter()
    {
        // The event is sent by hand, so hovering does not depend on where the real pointer stands.
        QEnterEvent event(QPointF(5, 5), QPointF(5, 5), QPointF(button->mapToGlobal(QPoint(5, 5))));
        QApplication::sendEvent(button, &event);
    }
    void Leave()
    {
        QEvent event(QEvent::Leave);
        QApplication::sendEvent(button, &event);
    }
    void AddRows(int count)
    {
        // The names start at "row 1" in each call, even when the menu has rows already.
        for (int i = 1; i <= count; ++i)
            button->AddRow(QStringLiteral("row %1").arg(i));
    }

    // Declared before the window, so it is constructed first and destroyed last, and the pictures
    // are there for as long as the button is.
    LoadedPictures pictures;
    TestWindow window {QSize(200, 120)};
    PictureProbe* button = nullptr;
    std::vector<int> actions;
    int changes = 0;
    int enters = 0;
    int exits = 0;
};

} // namespace

// ---- keyboard ------------------------------------------------------------------

// Tab reaches the button (a click leaves the focus where it is); Space and
// Return press it as a click does, and a button with a menu pops it up.
TEST_F(PictureButtonTest, SpaceAndReturnPressItAndShowTheFocus)
{
    EXPECT_EQ(button->focusPolicy(), Qt::TabFocus);
    button->setFocus();
    QTest::keyClick(button, Qt::Key_Space);
    QTest::keyClick(button, Qt::Key_Return);
    QTest::keyClick(button, Qt::Key_Enter);
    // A press on the button itself sends 0 with Action; the 2 further down is a row chosen from a
    // menu.
    EXPECT_EQ(actions, (std::vector<int> {0, 0, 0}));
    // Other keys, and Space with Ctrl or Alt, do nothing.
    QTest::keyClick(button, Qt::Key_A);
    QTest::keyClick(button, Qt::Key_Space, Qt::ControlModifier);
    QTest::keyClick(button, Qt::Key_Return, Qt::AltModifier);
    EXPECT_EQ(actions.size(), 3u);
    // The focus shows: the focused button draws more than the one without.
    const QImage focused = button->grab().toImage();
    button->clearFocus();
    EXPECT_NE(button->grab().toImage(), focused);

    // From here on the same key leads to the pop-up. It is answered with row 2, so Action sends 2
    // and no further 0.
    button->HasMenu = true;
    button->MenuWithoutChecks = true;
    AddRows(2);
    button->choose = 2;
    button->setFocus();
    QTest::keyClick(button, Qt::Key_Space);
    EXPECT_EQ(button->popups.size(), 1u);
    EXPECT_EQ(actions, (std::vector<int> {0, 0, 0, 2}));
}

// ---- mouse --------------------------------------------------------------------

TEST_F(PictureButtonTest, PressAndReleaseInsideActsWithZeroAndEndsInHover)
{
    Press({10, 10});
    EXPECT_EQ(button->StateNow(), QWButtonClass::kPressed);
    Release({10, 10});
    EXPECT_EQ(actions, std::vector<int> {0});
    EXPECT_EQ(button->StateNow(), QWButtonClass::kHover);
}

TEST_F(PictureButtonTest, DraggingOutAndBackChangesNothingAndStillActs)
{
    Press({10, 10});
    // This point lies well outside the button, yet the pressed look stays. Where the pointer is at
    // the release decides whether the button acts.
    Move({80, 60});
    EXPECT_EQ(button->StateNow(), QWButtonClass::kPressed);
    Move({12, 10});
    Release({12, 10});
    EXPECT_EQ(actions, std::vector<int> {0});
}

TEST_F(PictureButtonTest, InsideIncludesTheFirstAndLastPixel)
{
    struct Case
    {
        QPoint at;
        bool acts;
    };
    // With 37 by 22 pixels, x runs from 0 to 36 and y from 0 to 21. So {36, 21} is the last pixel
    // and still acts, {37, 5} and {5, 22} are one past the edge, and the two points with -1 are
    // one before it.
    const Case cases[] = {{{0, 0}, true},   {{36, 21}, true}, {{37, 5}, false},
                          {{5, 22}, false}, {{-1, 5}, false}, {{5, -1}, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.at.x() << "," << c.at.y());
        // The list belongs to the fixture and is shared by all rounds, so it is emptied to count
        // this release alone.
        actions.clear();
        Press({10, 10});
        Release(c.at);
        EXPECT_EQ(actions.size(), c.acts ? 1u : 0u);
        EXPECT_EQ(button->StateNow(), c.acts ? QWButtonClass::kHover : QWButtonClass::kNormal);
    }
}

TEST_F(PictureButtonTest, HoverFollowsThePointerInAnActiveWindow)
{
    Enter();
    EXPECT_EQ(enters, 1);
    EXPECT_EQ(button->StateNow(), QWButtonClass::kHover);
    Leave();
    EXPECT_EQ(exits, 1);
    EXPECT_EQ(button->StateNow(), QWButtonClass::kNormal);
}

TEST_F(PictureButtonTest, AnInactiveWindowTakesNoNoticeOfThePointer)
{
    // Showing a second window takes the active state from the fixture's window. The check after it
    // makes sure that this happened, since otherwise the ignored events would have no cause to be
    // ignored.
    TestWindow other({100, 100});
    ASSERT_TRUE(other.ShowActive());
    ASSERT_FALSE(window.isActiveWindow());
    // Hovering would replace the disabled state and leaving would set the normal one, so a state
    // that is still disabled at the end shows that neither event was taken.
    button->SetEnabled(false);
    const QImage before = button->Backdrop();
    Enter();
    Leave();
    EXPECT_EQ(enters, 0);
    EXPECT_EQ(exits, 0);
    EXPECT_EQ(button->StateNow(), QWButtonClass::kDisabled);
    EXPECT_EQ(button->Backdrop(), before);
}

TEST_F(PictureButtonTest, ADisabledButtonStillActsAndThenLooksNormal)
{
    button->IsActive = true;
    button->SetEnabled(false);
    EXPECT_EQ(button->StateNow(), QWButtonClass::kDisabled);
    // The first argument, 1, selects the disabled picture, and the second, also 1, belongs to
    // button type 8. IsActive only supplies the in-use argument; it does not enable the button.
    EXPECT_EQ(button->Backdrop(),
              MGraphics::GetButtonPaymentOption(1, 1, true, button->devicePixelRatioF()));
    // SetEnabled(false) changes the state and the picture but does not block the mouse. The click
    // runs as usual and ends in hover, which shows the same picture 0 as the normal state.
    Click();
    EXPECT_EQ(actions, std::vector<int> {0});
    EXPECT_EQ(button->StateNow(), QWButtonClass::kHover);
    EXPECT_EQ(button->Backdrop(),
              MGraphics::GetButtonPaymentOption(0, 1, true, button->devicePixelRatioF()));
}

TEST_F(PictureButtonTest, WithAMenuAReleaseInsideDoesNotAct)
{
    AddRows(2);
    button->HasMenu = true;
    // The pop-up is answered as dismissed, so an Action seen here could come only from the
    // release.
    button->choose = 0;
    Click();
    EXPECT_EQ(button->popups.size(), 1u);
    EXPECT_TRUE(actions.empty());
    EXPECT_NE(button->StateNow(), QWButtonClass::kPressed);
}

TEST_F(PictureButtonTest, OtherMouseButtonsAreLeftAlone)
{
    QTest::mouseClick(button, Qt::RightButton, {}, QPoint(10, 10));
    EXPECT_TRUE(actions.empty());
    EXPECT_EQ(button->StateNow(), QWButtonClass::kNormal);
}

// ---- look -----------------------------------------------------------------------

TEST(QWButtonClassLook, BackdropByStyleTypeStateAndUse)
{
    LoadedPictures pictures;
    enum class Drive { Enable, Disable, Press, Hover };
    struct Case
    {
        int style;
        int type;
        bool inUse;
        Drive drive;
        // A function and not a finished picture, because the scale is known only once the button
        // is in its window.
        std::function<QImage(qreal)> expected;
    };
    // In style 1, type 6 has its own picture without an in-use form, and types 7 to 11 take the
    // payment option numbered type minus 7: type 9 gives 2, type 11 gives 4. Style 2 draws the
    // round button for type 0 and type 8 alike. The state argument is 0 for enabled, 1 for
    // disabled and 2 for pressed; hover shares 0, as the row with type 7 shows.
    const Case cases[] = {
        {1, 6, false, Drive::Enable,
         [](qreal s) { return MGraphics::GetButtonComputeOptions(0, s); }},
        {1, 6, false, Drive::Disable,
         [](qreal s) { return MGraphics::GetButtonComputeOptions(1, s); }},
        {1, 6, true, Drive::Press,
         [](qreal s) { return MGraphics::GetButtonComputeOptions(2, s); }},
        {1, 9, true, Drive::Press,
         [](qreal s) { return MGraphics::GetButtonPaymentOption(2, 2, true, s); }},
        {1, 9, false, Drive::Press,
         [](qreal s) { return MGraphics::GetButtonPaymentOption(2, 2, false, s); }},
        {1, 11, false, Drive::Enable,
         [](qreal s) { return MGraphics::GetButtonPaymentOption(0, 4, false, s); }},
        {1, 7, true, Drive::Hover,
         [](qreal s) { return MGraphics::GetButtonPaymentOption(0, 0, true, s); }},
        {1, 10, true, Drive::Disable,
         [](qreal s) { return MGraphics::GetButtonPaymentOption(1, 3, true, s); }},
        {2, 0, false, Drive::Disable, [](qreal s) { return MGraphics::GetRoundButton(1, s); }},
        {2, 8, true, Drive::Press, [](qreal s) { return MGraphics::GetRoundButton(2, s); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << "style " << c.style << " type " << c.type << " drive " << int(c.drive));
        TestWindow window({100, 60});
        auto* button = new QWButtonClass(&window); // owned by the window
        button->setGeometry(10, 10, 37, 22);
        button->ButtonStyle = c.style;
        button->ButtonType = c.type;
        button->IsActive = c.inUse;
        ASSERT_TRUE(window.ShowActive());
        // The fields above were written directly, which draws nothing, so the picture checked
        // below comes from the drive step alone.
        EXPECT_TRUE(button->Backdrop().isNull()); // opening alone sets none
        switch (c.drive) {
        case Drive::Enable:
            button->SetEnabled(true);
            break;
        case Drive::Disable:
            button->SetEnabled(false);
            break;
        case Drive::Press:
            QTest::mousePress(button, Qt::LeftButton, {}, QPoint(5, 5));
            break;
        case Drive::Hover: {
            QEnterEvent enter(QPointF(5, 5), QPointF(5, 5),
                              QPointF(button->mapToGlobal(QPoint(5, 5))));
            QApplication::sendEvent(button, &enter);
            break;
        }
        }
        const qreal scale = button->devicePixelRatioF();
        EXPECT_EQ(button->Backdrop(), c.expected(scale));
        // Pictures come at ratio 1 or 2 only: on a screen with a scale of 1.5 the backdrop is the
        // one with ratio 2.
        EXPECT_EQ(button->Backdrop().devicePixelRatio(), scale > 1 ? 2.0 : 1.0);
        // Ends the press outside the button, so it does not act and the next round starts with no
        // mouse button held.
        if (c.drive == Drive::Press)
            QTest::mouseRelease(button, Qt::LeftButton, {}, QPoint(-30, -30));
    }
}

TEST(QWButtonClassLook, UnknownStyleOrTypeKeepsTheEarlierBackdrop)
{
    LoadedPictures pictures;
    TestWindow window({100, 60});
    auto* button = new QWButtonClass(&window); // owned by the window
    button->ButtonStyle = 1;
    button->ButtonType = 7;
    ASSERT_TRUE(window.ShowActive());
    // Opening sets no backdrop, so the first one has to be asked for. Otherwise the loop would
    // compare empty pictures and prove nothing.
    button->UpdateIcon();
    const QImage advance = button->Backdrop();
    ASSERT_FALSE(advance.isNull());
    // Types 5 and 12 lie just outside the range 6 to 11 that style 1 knows, and styles 0 and 3 lie
    // on either side of 1 and 2. For a known pair, the SetEnabled(false) in the loop would bring
    // up the disabled picture.
    for (auto [style, type] :
         {std::pair {1, 5}, std::pair {1, 12}, std::pair {0, 7}, std::pair {3, 7}}) {
        button->ButtonStyle = style;
        button->ButtonType = type;
        button->SetEnabled(false);
        EXPECT_EQ(button->Backdrop(), advance) << style << " " << type;
    }
}

TEST(QWButtonClassLook, UpdateIconShowsAChangedUse)
{
    LoadedPictures pictures;
    TestWindow window({100, 60});
    auto* button = new QWButtonClass(&window); // owned by the window
    button->ButtonStyle = 1;
    button->ButtonType = 11;
    ASSERT_TRUE(window.ShowActive());
    const qreal scale = button->devicePixelRatioF();
    button->UpdateIcon();
    EXPECT_EQ(button->Backdrop(), MGraphics::GetButtonPaymentOption(0, 4, false, scale));
    // Writing the field draws nothing, so the backdrop still shows the old use until UpdateIcon
    // runs. SetActive does both in one call.
    button->IsActive = true;
    EXPECT_EQ(button->Backdrop(), MGraphics::GetButtonPaymentOption(0, 4, false, scale));
    button->UpdateIcon();
    EXPECT_EQ(button->Backdrop(), MGraphics::GetButtonPaymentOption(0, 4, true, scale));
}

namespace {

// A captioned button without a backdrop on a mid-grey window, painted.
QImage CaptionLook(bool centred, bool hasMenu, bool pressed)
{
    TestWindow window({200, 40});
    QPalette grey = window.palette();
    // The grey value 0x90 lies between the two limits the caption test uses, below 0x50 for the
    // dark letters and above 0xD8 for the light copy, so the background itself meets neither.
    grey.setColor(QPalette::Window, QColor(0x90, 0x90, 0x90));
    window.setPalette(grey);
    auto* button = new QWButtonClass(&window); // owned by the window
    button->setGeometry(0, 0, 160, 22);
    button->Caption = QStringLiteral("Options");
    button->CaptionCentered = centred;
    button->HasMenu = hasMenu;
    window.ShowActive();
    if (pressed) {
        // Pressed without popping anything up.
        button->HasMenu = false;
        QTest::mousePress(button, Qt::LeftButton, {}, QPoint(5, 5));
        // Put back before the picture is taken, because the place of a centred caption depends on
        // it.
        button->HasMenu = hasMenu;
    }
    QImage look = button->grab().toImage();
    if (pressed)
        QTest::mouseRelease(button, Qt::LeftButton, {}, QPoint(-30, -30));
    // At a device pixel ratio of 2 the grab is 320 by 44 pixels; brought back to 160 by 22, its
    // columns can be compared with fixed numbers on any screen.
    return look.scaled(button->size()); // compare in logical pixels
}

int FirstDarkColumn(const QImage& image)
{
    // Goes column by column from the left, so the first hit is the left edge of the dark text, in
    // whichever line of pixels it lies. The result is -1 when nothing is dark enough.
    for (int x = 0; x < image.width(); ++x)
        for (int y = 0; y < image.height(); ++y)
            if (qGray(image.pixel(x, y)) < 0x50)
                return x;
    return -1;
}

bool Holds(const QImage& image, const std::function<bool(QRgb)>& test)
{
    // Stops at the first pixel that passes; an image without pixels holds nothing.
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (test(image.pixel(x, y)))
                return true;
    return false;
}

} // namespace

TEST(QWButtonClassCaption, EngravedLeftAlignedAndCentred)
{
    const QImage left = CaptionLook(false, false, false);
    // The edge may fall on column 9, 10 or 11, since fonts differ in where the ink of the first
    // letter begins.
    EXPECT_GE(FirstDarkColumn(left), 9);
    EXPECT_LE(FirstDarkColumn(left), 11);
    // The light copy shows on grey, and pressed it turns blue.
    EXPECT_TRUE(Holds(left, [](QRgb p) { return qGray(p) > 0xD8; }));
    const QImage pressed = CaptionLook(false, false, true);
    EXPECT_TRUE(Holds(pressed, [](QRgb p) { return qBlue(p) > qRed(p) + 40; }));
    // The unpressed caption must fail the same test, or the blue could not be put down to the
    // press.
    EXPECT_FALSE(Holds(left, [](QRgb p) { return qBlue(p) > qRed(p) + 40; }));

    // Centred, with a menu the caption moves 7 pixels right.
    const int centred = FirstDarkColumn(CaptionLook(true, false, false));
    const int centredWithMenu = FirstDarkColumn(CaptionLook(true, true, false));
    // A left-aligned caption would start near column 10 and fail here, and so would the -1 of a
    // caption that was not drawn.
    EXPECT_GT(centred, 40);
    EXPECT_EQ(centredWithMenu - centred, 7);
}

// ---- menu -------------------------------------------------------------------------

TEST_F(PictureButtonTest, InsertAfterTheTopThenAdd)
{
    // A row goes in after the one given, so 0 puts it at the top.
    button->InsertRow(0, "A");
    button->AddRow("B");
    EXPECT_EQ(button->ListCount(), 2);
    EXPECT_EQ(button->List(1), "A");
    EXPECT_EQ(button->List(2), "B");
    EXPECT_EQ(button->lastIndex, 2);
    // There is one tag more than there are rows: entry 0 belongs to no row, so that the tag of row
    // n is rowTag[n].
    EXPECT_EQ(button->rowTag.size(), 3);
}

TEST_F(PictureButtonTest, TagsFollowTheirRows)
{
    button->AddRow("A", "a");
    button->AddRow("B", "b");
    // Goes in after row 1 and becomes row 2. lastIndex names the row added last, not the bottom
    // one, so it is 2 although the menu now has three rows.
    button->InsertRow(1, "M", "m");
    EXPECT_EQ(button->lastIndex, 2);
    EXPECT_EQ(button->rowTag, (QStringList {"", "a", "m", "b"}));
    // The tag "m" goes with its row, and "b" moves from entry 3 to entry 2 together with row B.
    button->RemoveRow(2);
    EXPECT_EQ(button->rowTag, (QStringList {"", "a", "b"}));
    EXPECT_EQ(button->List(2), "B");
}

TEST_F(PictureButtonTest, TagsOutOfStepWithTheRowsCrashNothing)
{
    // The tags are the owner's to write; rows still come and go when the owner
    // emptied them.
    button->AddRow("A", "a");
    button->AddRow("B", "b");
    button->rowTag.clear();
    // The rows go from A, B to A, B, C, then to B, C and at last to B alone, while the tags start
    // with no entry at all, not even the first.
    button->InsertRow(2, "C", "c");
    button->RemoveRow(1);
    button->RemoveRow(2);
    EXPECT_EQ(button->ListCount(), 1);
    EXPECT_EQ(button->List(1), "B");
    // Deleting all rows also puts the tags back in order: the empty first entry is there again.
    button->DeleteAllRows();
    EXPECT_EQ(button->rowTag, QStringList {""});
}

TEST_F(PictureButtonTest, SeparatorsAreRows)
{
    button->AddRow("A");
    button->AddSeparator();
    button->AddRow("B");
    EXPECT_EQ(button->ListCount(), 3);
    // List gives "-" for a separator, the same text as for an ordinary row named "-", so only
    // isSeparator() tells the two apart.
    EXPECT_EQ(button->List(2), "-");
    EXPECT_TRUE(button->Row(2)->isSeparator());
    EXPECT_FALSE(button->Row(1)->isSeparator());
    // A separator takes a tag entry like any other row: three rows and the first entry make 4.
    EXPECT_EQ(button->rowTag.size(), 4);
    EXPECT_EQ(button->lastIndex, 3);
    // A row whose text is "-" is an ordinary row.
    button->AddRow("-");
    EXPECT_FALSE(button->Row(4)->isSeparator());
}

TEST_F(PictureButtonTest, RowTextsAreShownLiterally)
{
    button->AddRow("R&D");
    EXPECT_EQ(button->List(1), "R&D");
    // Qt would take a single ampersand as the mark of an underlined letter, so the action holds it
    // doubled, while List gives back the text as the owner wrote it.
    EXPECT_EQ(button->Row(1)->text(), "R&&D");
    button->SetList(1, QString("Q") + QChar(28) + "A");
    EXPECT_EQ(button->List(1), "QA");
}

TEST_F(PictureButtonTest, RowsOutsideTheMenuChangeNothing)
{
    button->AddRow("A", "a");
    button->AddRow("B", "b");
    // With two rows in the menu, 3 is one past the last, 0 stands for no row and -1 lies below
    // both.
    for (int row : {0, 3, -1}) {
        SCOPED_TRACE(row);
        EXPECT_EQ(button->List(row), "");
        button->RemoveRow(row);
        button->EnableRow(row);
        button->DisableRow(row);
        button->CheckRow(row, true);
        // For SetListIndex 0 is a valid value that clears the selection, so 3 takes its place in
        // that round.
        button->SetListIndex(row == 0 ? 3 : row, true);
    }
    // The number names the row to insert after, so 0 to 2 would be accepted with two rows; 3 and
    // -1 are not.
    button->InsertRow(3, "C");
    button->InsertRow(-1, "C");
    EXPECT_EQ(button->List(1), "A");
    EXPECT_EQ(button->List(2), "B");
    // SetList makes no test of its own: a row that is not there is left alone.
    button->SetList(7, "Z");
    EXPECT_EQ(button->ListCount(), 2);
    EXPECT_EQ(button->rowTag, (QStringList {"", "a", "b"}));
    EXPECT_EQ(button->ListIndex(), 0);
    // SetListIndex was asked to raise Change in each round, but a refused row raises none.
    EXPECT_EQ(changes, 0);
    EXPECT_EQ(button->lastIndex, 2);
}

TEST_F(PictureButtonTest, DeleteAllRowsLeavesOnlyTheFirstTag)
{
    AddRows(5);
    // Gives the menu a selection to lose: with its row gone, the index has to fall back to 0.
    button->SetListIndex(3, false);
    button->DeleteAllRows();
    EXPECT_EQ(button->ListCount(), 0);
    EXPECT_EQ(button->rowTag, QStringList {""});
    EXPECT_EQ(button->ListIndex(), 0);
}

TEST_F(PictureButtonTest, RowsAreEnabledDisabledAndChecked)
{
    AddRows(3);
    button->DisableRow(2);
    EXPECT_FALSE(button->Row(2)->isEnabled());
    button->EnableRow(2);
    EXPECT_TRUE(button->Row(2)->isEnabled());
    button->CheckRow(1, true);
    EXPECT_TRUE(button->Row(1)->isChecked());
    button->CheckRow(1, false);
    EXPECT_FALSE(button->Row(1)->isChecked());
}

TEST_F(PictureButtonTest, SetListIndexMarksItsRowAndRaisesChangeWhenAsked)
{
    AddRows(4);
    const auto marks = [this] {
        std::vector<bool> checked;
        for (int row = 1; row <= 4; ++row)
            checked.push_back(button->Row(row)->isChecked());
        return checked;
    };
    button->SetListIndex(1, false);
    button->SetListIndex(2, false);
    EXPECT_EQ(button->ListIndex(), 2);
    // The row checked before keeps its mark.
    EXPECT_EQ(marks(), (std::vector<bool> {true, true, false, false}));
    EXPECT_EQ(changes, 0);
    button->SetListIndex(3, true);
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(marks(), (std::vector<bool> {true, true, true, false}));
    // Selecting nothing clears the index but takes no mark away; the three set so far stay.
    button->SetListIndex(0, false);
    EXPECT_EQ(button->ListIndex(), 0);
    EXPECT_EQ(marks(), (std::vector<bool> {true, true, true, false}));
    // A choice from the pop-up moves the mark off the selected row only.
    button->HasMenu = true;
    // Row 2 is now the selected one, with rows 1, 2 and 3 marked. Choosing row 4 clears the mark
    // of 2 and sets that of 4, which leaves 1, 3 and 4 marked.
    button->SetListIndex(2, false);
    button->choose = 4;
    Click();
    EXPECT_EQ(button->ListIndex(), 4);
    EXPECT_EQ(marks(), (std::vector<bool> {true, false, true, true}));
}

TEST_F(PictureButtonTest, SetTextRenamesTheSelectedRowOnly)
{
    AddRows(3);
    // Without a selection the text goes nowhere: no row takes it, and neither does the caption, as
    // the last check shows.
    button->SetText("nothing selected");
    button->SetListIndex(2, false);
    button->SetText("Monthly");
    EXPECT_EQ(button->List(1), "row 1");
    EXPECT_EQ(button->List(2), "Monthly");
    EXPECT_EQ(button->List(3), "row 3");
    EXPECT_TRUE(button->Caption.isEmpty());
}

TEST_F(PictureButtonTest, TheSelectionFollowsItsRowWhenRowsComeAndGo)
{
    AddRows(3);
    button->SetListIndex(2, false);
    // The new row goes in above the selected one, so the index moves from 2 to 3. The text is
    // compared as well, to show that it is still the same row.
    button->InsertRow(0, "top");
    EXPECT_EQ(button->ListIndex(), 3);
    EXPECT_EQ(button->List(button->ListIndex()), "row 2");
    button->RemoveRow(1);
    EXPECT_EQ(button->ListIndex(), 2);
    EXPECT_EQ(button->List(button->ListIndex()), "row 2");
    // This time the selected row itself goes. The selection becomes 0 and does not pass to the row
    // that moves up into its place.
    button->RemoveRow(2);
    EXPECT_EQ(button->ListIndex(), 0);
}

TEST_F(PictureButtonTest, AChoiceMenuMovesItsMarkToTheChosenRow)
{
    AddRows(4);
    button->HasMenu = true;
    // Selected without raising Change, so the count below comes from the clicks alone.
    button->SetListIndex(1, false);
    button->choose = 3;
    Click();
    EXPECT_EQ(button->ListIndex(), 3);
    EXPECT_TRUE(button->Row(3)->isChecked());
    EXPECT_FALSE(button->Row(1)->isChecked());
    EXPECT_EQ(changes, 1);
    Click(); // the selected row again
    EXPECT_EQ(changes, 1);
    button->choose = 0; // dismissed
    Click();
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(button->ListIndex(), 3);
    // A choice menu reports through Change; Action is left to plain buttons and to menus without
    // checks.
    EXPECT_TRUE(actions.empty());
}

TEST_F(PictureButtonTest, ACommandMenuActsWithTheChosenRow)
{
    AddRows(4);
    button->HasMenu = true;
    // Turns the rows into commands: the chosen row number goes out with Action, and neither a mark
    // nor a Change follows.
    button->MenuWithoutChecks = true;
    button->choose = 2;
    Click();
    EXPECT_EQ(actions, std::vector<int> {2});
    button->choose = 0;
    Click();
    EXPECT_EQ(actions, std::vector<int> {2});
    EXPECT_EQ(changes, 0);
    EXPECT_FALSE(button->Row(2)->isChecked());
}

TEST_F(PictureButtonTest, RowsBeyond255AreChosenWhole)
{
    AddRows(300);
    button->HasMenu = true;
    button->MenuWithoutChecks = true;
    // Cut down to one byte, 260 would arrive as 4 and the 300 further down as 44, so both numbers
    // show that the row is passed on whole.
    button->choose = 260;
    Click();
    EXPECT_EQ(actions, std::vector<int> {260});
    button->MenuWithoutChecks = false;
    button->choose = 300;
    Click();
    EXPECT_EQ(button->ListIndex(), 300);
}

TEST_F(PictureButtonTest, TheMenuPopsUpBesideOrOverTheButton)
{
    AddRows(4);
    button->HasMenu = true;
    button->SetListIndex(2, false);
    // Each pop-up is dismissed, so row 2 stays selected through all four cases.
    button->choose = 0;
    struct Case
    {
        bool onRight;
        bool command;
        QPoint offset;
        int placed;
    };
    // The offsets are counted from the button's top left corner. On the right the menu starts at
    // 37 + 4 = 41, one pixel down. Otherwise a command menu starts below the button at 22 + 6 =
    // 28, and a choice menu starts over it at 1. A choice menu passes the selected row, 2, as the
    // placed one; a command menu has none and passes 0.
    const Case cases[] = {
        {true, true, {37 + 4, 1}, 0},
        {true, false, {37 + 4, 1}, 2},
        {false, true, {-1, 22 + 6}, 0},
        {false, false, {-1, 1}, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.onRight << " " << c.command);
        button->MenuOnRight = c.onRight;
        button->MenuWithoutChecks = c.command;
        button->popups.clear();
        Click();
        ASSERT_EQ(button->popups.size(), 1u);
        EXPECT_EQ(button->popups[0].at, button->mapToGlobal(c.offset));
        EXPECT_EQ(button->popups[0].placedRow, c.placed);
    }
}

namespace {

// Clicks the given row of the pop-up menu once it is shown; 0 presses Escape.
void ChooseInPopup(int row)
{
    // The timer fires only when events are processed, which happens while the pop-up opened by the
    // next Click is waiting. So this call has to come before the Click; the other way round, the
    // menu would wait with nobody to answer it.
    QTimer::singleShot(0, [row] {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        ASSERT_NE(menu, nullptr);
        if (row == 0) {
            QTest::keyClick(menu, Qt::Key_Escape);
            return;
        }
        // The centre of the action's rectangle is in the menu's own coordinates, which is what
        // mouseClick expects.
        QAction* action = menu->actions().at(row - 1);
        QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(action).center());
    });
}

} // namespace

TEST_F(PictureButtonTest, ARealPopUpReportsTheChosenRow)
{
    AddRows(3);
    button->HasMenu = true;
    button->MenuWithoutChecks = true;
    // `choose` is left empty here, so the probe hands the call on to the real menu.
    ChooseInPopup(2);
    Click();
    EXPECT_EQ(actions, std::vector<int> {2});
    EXPECT_NE(button->StateNow(), QWButtonClass::kPressed);
    ChooseInPopup(0);
    Click();
    EXPECT_EQ(actions, std::vector<int> {2});
}

TEST_F(PictureButtonTest, ChoosingTheMarkedRowInARealPopUpKeepsTheMark)
{
    AddRows(3);
    button->HasMenu = true;
    button->SetListIndex(2, false);
    // Qt toggles a checkable action when it is clicked, so this choice would by itself take the
    // mark off row 2. The mark has to be there again afterwards, without a Change.
    ChooseInPopup(2);
    Click();
    EXPECT_EQ(changes, 0);
    EXPECT_TRUE(button->Row(2)->isChecked());
    ChooseInPopup(3);
    Click();
    EXPECT_EQ(changes, 1);
    EXPECT_TRUE(button->Row(3)->isChecked());
    EXPECT_FALSE(button->Row(2)->isChecked());
}

TEST_F(PictureButtonTest, MenuHeightGrowsWithItsRows)
{
    button->AddRow("A");
    const int one = button->GetMenuHeight();
    // Makes five rows in all, to be compared with the height for one.
    AddRows(4);
    EXPECT_GT(one, 0);
    EXPECT_GT(button->GetMenuHeight(), one);
}

TEST(QWButtonClassMenu, BeforeOpeningThereIsNoMenu)
{
    BeepCounter beeps;
    // This button is never shown, so it never opens and has no menu. The four calls that would add
    // a row make four beeps in all and add nothing.
    QWButtonClass button;
    button.AddRow("A");
    button.AddRow("A", "a");
    button.InsertRow(0, "B");
    button.AddSeparator();
    EXPECT_EQ(beeps.beeps, 4);
    EXPECT_EQ(button.ListCount(), 0);
    EXPECT_EQ(button.List(1), "");
    button.RemoveRow(1);
    button.EnableRow(1);
    button.SetListIndex(1, true);
    EXPECT_EQ(button.ListIndex(), 0);
    EXPECT_EQ(button.GetMenuHeight(), 0);
    // The refused rows left no tags behind, so the tags still match a menu without rows.
    EXPECT_EQ(button.rowTag, QStringList {""});
    // 0 stands for no menu; the ids given out start at 1000.
    EXPECT_EQ(button.MenuID, 0);
}

TEST(QWButtonClassMenu, MenuIdsAreTheFirstFreeFrom1000AndCloseComesFirst)
{
    TestWindow window({100, 100});
    // Held by its own pointer so that it can be destroyed while the window and the second button
    // live on. A destroyed child leaves its parent, so the window does not delete it again.
    auto first = std::make_unique<QWButtonClass>(&window);
    auto* second = new QWButtonClass(&window); // owned by the window
    int opens = 0;
    // Connected before the window is shown, because Open is raised when the button opens.
    QObject::connect(second, &QWButtonClass::Open, [&] { ++opens; });
    ASSERT_TRUE(window.ShowActive());
    EXPECT_EQ(opens, 1);
    EXPECT_EQ(first->MenuID, 1000);
    EXPECT_EQ(second->MenuID, 1001);
    first->AddRow("A");

    int closes = 0;
    int rowsAtClose = -1;
    // reset() empties the unique_ptr before it deletes the button, so `first` would already be
    // null when Close is raised. The plain pointer still reaches the button there.
    QWButtonClass* closing = first.get();
    QObject::connect(closing, &QWButtonClass::Close, [&] {
        ++closes;
        rowsAtClose = closing->ListCount();
    });
    first.reset();
    EXPECT_EQ(closes, 1);
    EXPECT_EQ(rowsAtClose, 1); // the menu was still there
    // 1000 came free with the first button while 1001 is still taken. The search starts from the
    // bottom again, so the answer is 1000 and not 1002.
    EXPECT_EQ(second->PGetUniqueMenuID(), 1000);

    auto* third = new QWButtonClass(&window); // owned by the window
    // A child added to a window that is already visible stays hidden until it is shown itself, and
    // only then does it open and take an id.
    third->show();
    EXPECT_EQ(third->MenuID, 1000);
}

TEST(QWButtonClassLook, SettersShowTheChangeAtOnce)
{
    LoadedPictures pictures;
    TestWindow window({100, 60});
    auto* button = new QWButtonClass(&window); // owned by the window
    ASSERT_TRUE(window.ShowActive());
    const qreal scale = button->devicePixelRatioF();
    // Unlike the plain fields, the setters need no UpdateIcon after them. Type 9 takes picture 2,
    // as in the table of the backdrop test.
    button->SetButtonStyle(1);
    button->SetButtonType(9);
    EXPECT_EQ(button->Backdrop(), MGraphics::GetButtonPaymentOption(0, 2, false, scale));
    button->SetActive(true);
    EXPECT_TRUE(button->IsActive);
    EXPECT_EQ(button->Backdrop(), MGraphics::GetButtonPaymentOption(0, 2, true, scale));

    PaintCounter paints(button);
    button->SetCaption("Go");
    button->SetCaptionBold(true);
    button->SetCaptionCentered(true);
    button->SetCaptionTextSize(12);
    // Repaints may be waiting in the event queue, so it is worked off before they are counted.
    QCoreApplication::processEvents();
    EXPECT_GT(paints.paints, 0);
    EXPECT_EQ(button->Caption, "Go");
    EXPECT_TRUE(button->CaptionBold);
    EXPECT_TRUE(button->CaptionCentered);
    EXPECT_EQ(button->CaptionTextSize, 12);
}
