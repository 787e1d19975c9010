// The preferences window as built: its controls, their bindings, the toolbar
// and the page each control lies on, and texts that fit their controls.
#include "PrefsWindowTestSupport.h"

#include "core/cashflow/SettingsGlobals.h"
#include "support/PopupRows.h"
#include "ui/controls/CFPopupPeriods.h"
#include "ui/controls/PagePanel.h"
#include "ui/controls/TToolbar.h"
#include "ui/prefs/PrefsWindowDesign.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>

namespace {

using namespace PrefsWindowSupport;

// The design table is the reference: each entry must be found both as a child object and in the
// registry, and both must give the same object. A control added to the table is covered without a
// change here, but a new handler must be added to the list below.
TEST_F(PrefsWindowTest, HasEveryControlOfItsDesignAndBindsItsHandlers)
{
    WPrefs* window = Open();
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Kestrane Preferences"));
    EXPECT_EQ(window->ContentArea()->size(), QSize(400, 205));
    // Below the toolbar, and not cut off by the window's edge.
    EXPECT_GE(window->ContentArea()->y(), window->ToolbarPrefs()->geometry().bottom());
    // Checks the whole rectangle, so a window too short or too narrow for the toolbar and the
    // content together fails; the message gives the height reached.
    EXPECT_TRUE(window->rect().contains(window->ContentArea()->geometry()))
        << "the window is " << window->height() << " high";
    // Catches a control registered without an entry in the table, which the loop below would not
    // notice.
    EXPECT_EQ(window->Registry().Count(), PrefsWindowDesign::Controls().size());
    // Each found by the name the code uses, a set's members with their index.
    for (const PrefsWindowDesign::Control& design : PrefsWindowDesign::Controls()) {
        const QString name =
            ControlRegistry::ObjectName(QString::fromLatin1(design.name), design.index);
        const QList<QObject*> found = window->findChildren<QObject*>(name);
        // Exactly one: none means a control is missing, two mean that a lookup by name could
        // return the wrong one.
        ASSERT_EQ(found.size(), 1) << name.toStdString();
        EXPECT_EQ(found.front(),
                  window->Registry().Find(QString::fromLatin1(design.name), design.index));
    }
    // Spells the name out once, without ObjectName, to pin its form: the index 1 follows the name
    // directly.
    EXPECT_EQ(window->findChild<QWidget*>("ExampleFormat1"), window->ExampleFormat(1));

    QStringList handlers;
    for (const EventBindings::Binding& binding : window->Bindings().All())
        handlers << binding.handler;
    // List equality includes the order, so a handler bound earlier or later than listed fails as
    // well as a missing or extra one.
    EXPECT_EQ(
        handlers,
        (QStringList {"ToolbarPrefs_Action", "ToolbarPrefs_Open", "PagePanelPrefs_Open",
                      "CheckUSRule_Action", "PopupYearLength_Open", "PopupDayCount_Open", "PopupComputeMethod_Change",
                      "PopupRoundPercentages_Open", "PopupRoundAmounts_Open",
                      "PopupRoundingMethod_Open", "PopupCopyResults_Open",
                      "PopupCopyResults_Change", "ButtonCheckForUpdates_Action",
                      "ButtonDownload_Action", "VersionSocket_Finished"}));
}

TEST_F(PrefsWindowTest, TheToolbarHasThreeItemsWithTheirPictures)
{
    WPrefs* window = Open();
    const QList<QAction*> items = window->ToolbarPrefs()->actions();
    // Stops the test on a wrong count, since the lines below index the list up to 2.
    ASSERT_EQ(items.size(), 3);
    EXPECT_EQ(items[0], window->ToolButtonGeneral);
    EXPECT_EQ(items[1], window->ToolButtonPrint);
    EXPECT_EQ(items[2], window->ToolButtonUpdates);
    const QStringList captions {"General", "Print", "Software Update"};
    for (int k = 0; k < 3; ++k) {
        EXPECT_EQ(items[k]->text(), captions[k]);
        // The object name is the caption itself, space included, so changing a caption means
        // changing both.
        EXPECT_EQ(items[k]->objectName(), captions[k]);
        EXPECT_TRUE(items[k]->isCheckable());
        EXPECT_FALSE(items[k]->icon().isNull()) << "the generated picture of " << k;
    }
}

TEST_F(PrefsWindowTest, EachControlLiesOnItsPageAndTheSamplesInTheirBoxes)
{
    WPrefs* window = Open();
    EXPECT_EQ(window->PagePanelPrefs()->pos(), QPoint(0, 0));
    for (const PrefsWindowDesign::Control& design : PrefsWindowDesign::Controls()) {
        // A negative page marks a control that lies on no page. The samples are left out because
        // their parents differ from each other; they are checked one by one after the loop.
        if (design.page < 0 || design.kind == PrefsWindowDesign::Kind::ExampleFormat)
            continue;
        auto* control =
            window->Registry().Find<QWidget>(QString::fromLatin1(design.name), design.index);
        ASSERT_NE(control, nullptr) << design.name;
        EXPECT_EQ(control->parentWidget(), window->PagePanelPrefs()->Page(design.page))
            << design.name;
    }
    // The first sample is a child of its box and the second a child of the page, so their
    // positions are measured from different origins: (4, 0) from the box's corner, (154, 104) from
    // the page's.
    EXPECT_EQ(window->ExampleFormat(0)->parentWidget(), window->Rectangles(0));
    EXPECT_EQ(window->ExampleFormat(0)->geometry(), QRect(4, 0, 197, 19));
    EXPECT_EQ(window->ExampleFormat(1)->parentWidget(), window->PagePanelPrefs()->Page(4));
    EXPECT_EQ(window->ExampleFormat(1)->geometry(), QRect(154, 104, 197, 19));
    // The sample lies above its box.
    const QObjectList& siblings = window->PagePanelPrefs()->Page(4)->children();
    // Qt paints siblings in the order of the child list, later ones on top. A sample created
    // before its box would be covered by it.
    EXPECT_GT(siblings.indexOf(window->ExampleFormat(1)), siblings.indexOf(window->Rectangles(1)));
}

TEST_F(PrefsWindowTest, TextsFitTheirControlsAndCheckNowEndsTwentyFromTheEdge)
{
    WPrefs* window = Open();
    for (const PrefsWindowDesign::Control& design : PrefsWindowDesign::Controls()) {
        auto* control =
            window->Registry().Find<QWidget>(QString::fromLatin1(design.name), design.index);
        // Only these kinds are held to a single line of text here; the pop-ups' rows have their
        // own test below.
        const bool line = design.kind == PrefsWindowDesign::Kind::Label ||
            design.kind == PrefsWindowDesign::Kind::GroupTitle ||
            design.kind == PrefsWindowDesign::Kind::CheckBox;
        if (!line)
            continue;
        EXPECT_LE(control->sizeHint().width(), control->width()) << design.name;
        // Compares with the font's line height, so letters are not cut at the top or bottom even
        // where the width is enough.
        EXPECT_LE(control->fontMetrics().height(), control->height()) << design.name;
    }
    const QPushButton* now = window->ButtonCheckForUpdates();
    // QRect::right() is the last column inside the rectangle, one less than left plus width. The
    // button's last column is therefore 379, and its edge 380 = 400 - 20.
    EXPECT_EQ(now->geometry().right() + 1, 400 - 20);
    EXPECT_GE(now->width(), now->sizeHint().width());
    EXPECT_LE(now->geometry().bottom(), 205);
}

// Every row of every pop-up shows its whole text when chosen, under every
// compute method the compounding list follows, and under method 3, which
// a stored setting brings in with a row of its own name.
TEST_F(PrefsWindowTest, EveryRowOfEveryPopUpShowsItsWholeText)
{
    // Set before Open, so that the window finds method 3 stored and adds the row for it.
    MGlobalsAndConstants::gComputeMethod = ComputeMethod::kCanadian;
    MGlobalsAndConstants::gCPY = 2;
    WPrefs* window = Open();
    // Looks the pop-ups up anew on each call and includes those on pages not shown. Comparing with
    // an empty list makes a failure print the rows that are cut off.
    const auto expectRowsFit = [window] {
        for (const QComboBox* popup : window->findChildren<QComboBox*>())
            EXPECT_EQ(PopupRows::CutOff(*popup), std::vector<std::string>());
    };
    // Makes sure that method 3 really is the one shown; otherwise the first check would measure
    // another method's lists.
    EXPECT_EQ(window->PopupComputeMethod()->currentText(), QStringLiteral("Canadian semiannual"));
    expectRowsFit();
    for (int row = 0; row < window->PopupComputeMethod()->count(); ++row) {
        SCOPED_TRACE(row);
        // Changing the row runs the method's change handler, which refills the lists that depend
        // on it, so all pop-ups are measured again after each step.
        window->PopupComputeMethod()->setCurrentIndex(row);
        expectRowsFit();
    }
}

} // namespace
