// Window and control state kept in a property-list file and put back.
#include "ui/controls/InterfaceState.h"

#include "core/plist/plist.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QScreen>
#include <QTemporaryDir>
#include <QTreeWidget>

#include <gtest/gtest.h>
#include <memory>

namespace {

using namespace InterfaceState;

// One set of the widgets whose state a document keeps.
struct Widgets
{
    // The object names become the keys of the records. The popup and the table also carry an
    // index, which makes their keys Frequency.0 and Schedule.2, while the other controls are
    // stored under the bare name.
    Widgets()
    {
        popup.setObjectName("Frequency");
        popup.setProperty(kControlIndexProperty, 0);
        table.setObjectName("Schedule");
        table.setProperty(kControlIndexProperty, 2);
        table.setColumnCount(3);
        check.setObjectName("RoundUp");
        radio.setObjectName("Advance");
        edit.setObjectName("Amount");
        label.setObjectName("Caption");
    }

    // The window must stay the first member. Members are destroyed in reverse order, so each
    // control leaves its parent before the window goes; a window destroyed earlier would delete
    // children that are not on the heap.
    QWidget window;
    QComboBox popup {&window};
    QTreeWidget table {&window};
    QCheckBox check {&window};
    QRadioButton radio {&window};
    QLineEdit edit {&window};
    QLabel label {&window};
};

// Reads the top-level rows only, each as wide as the table's column count, so that two tables can
// be compared cell by cell.
std::vector<std::vector<QString>> Rows(const QTreeWidget& table)
{
    std::vector<std::vector<QString>> rows;
    for (int i = 0; i < table.topLevelItemCount(); ++i) {
        std::vector<QString>& row = rows.emplace_back();
        for (int j = 0; j < table.columnCount(); ++j)
            row.push_back(table.topLevelItem(i)->text(j));
    }
    return rows;
}

QStringList Items(const QComboBox& popup)
{
    QStringList items;
    for (int i = 0; i < popup.count(); ++i)
        items << popup.itemText(i);
    return items;
}

// A full round trip: one set of widgets is stored and saved to disk, then a second, untouched set
// is filled from the file and compared with the first.
TEST(InterfaceState, StoresWidgetsInAFileAndRestoresFreshOnes)
{
    Widgets saved;
    // The dash is outside ASCII, and a cell below holds angle brackets and an ampersand, so the
    // title and the cells come back equal only if encoding and XML escaping work both ways.
    saved.window.setWindowTitle("Lease – Office");
    saved.window.setGeometry(60, 70, 420, 310);
    saved.popup.addItems({"Annual", "Monthly", "Weekly"});
    saved.popup.setCurrentIndex(1);
    for (const QStringList& cells : {QStringList {"1", "2010/03/05", "1,000.00"},
                                     QStringList {"2", "2010/04/05", "<none> & more"}}) {
        // The table owns the item from here on, as it is the item's parent.
        new QTreeWidgetItem(&saved.table, cells);
    }
    // Row 1 is made current, not row 0, so that the restored choice cannot be mistaken for a
    // default first row.
    saved.table.setCurrentItem(saved.table.topLevelItem(1));
    saved.check.setChecked(true);
    saved.radio.setChecked(true);
    saved.edit.setText("150000.5");
    saved.label.setText("Payments");

    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const std::filesystem::path file = dir.filePath("state.plist").toStdString();
    {
        // This document lives only inside the braces. What is read afterwards comes from the file
        // and not from memory.
        plist doc;
        doc.savePath = file;
        plistDict& root = doc.root();
        SetWindow(root, "LeaseWindow", saved.window);
        SetPopup(root, saved.popup);
        SetListbox(root, saved.table);
        SetCheckbox(root, saved.check);
        SetRadio(root, saved.radio);
        SetEditField(root, saved.edit);
        SetStaticText(root, saved.label);
        ASSERT_TRUE(doc.Save()) << doc.errorMessage;
    }

    plist doc(file);
    ASSERT_FALSE(doc.error) << doc.errorMessage;
    plistDict& root = doc.root();
    EXPECT_TRUE(root.Exists("Frequency.0"));
    EXPECT_TRUE(root.Exists("Schedule.2"));
    // Taken before any widget is restored, because the Get functions write a record where they
    // find none. Equal text afterwards shows that each key was found.
    const std::string before = doc.XmlText();

    Widgets restored;
    GetWindow(root, "LeaseWindow", restored.window);
    // The last argument asks for the stored row to be chosen as well as the rows filled in; the
    // table below is asked for the same.
    GetPopup(root, restored.popup, true);
    GetListbox(root, restored.table, true);
    GetCheckbox(root, restored.check);
    GetRadio(root, restored.radio);
    GetEditField(root, restored.edit);
    GetStaticText(root, restored.label);
    EXPECT_FALSE(doc.error) << doc.errorMessage;
    // Every record was there, so restoring added nothing.
    EXPECT_EQ(doc.XmlText(), before);

    EXPECT_EQ(restored.window.windowTitle(), saved.window.windowTitle());
    EXPECT_EQ(restored.window.geometry(), saved.window.geometry());
    EXPECT_EQ(Items(restored.popup), Items(saved.popup));
    EXPECT_EQ(restored.popup.currentIndex(), 1);
    EXPECT_EQ(Rows(restored.table), Rows(saved.table));
    EXPECT_EQ(restored.table.indexOfTopLevelItem(restored.table.currentItem()), 1);
    EXPECT_TRUE(restored.check.isChecked());
    EXPECT_TRUE(restored.radio.isChecked());
    EXPECT_EQ(restored.edit.text(), "150000.5");
    EXPECT_EQ(restored.label.text(), "Payments");
}

// With no record to read, a Get function works the other way round: the widget keeps its state,
// and that state is written to the document as the new record.
TEST(InterfaceState, RestoringWithoutARecordKeepsTheWidgetAndStoresIt)
{
    plist doc;
    plistDict& root = doc.root();
    Widgets widgets;
    widgets.window.setWindowTitle("Untitled");
    widgets.window.setGeometry(10, 20, 300, 200);
    widgets.check.setChecked(true);
    widgets.edit.setText("typed");

    GetWindow(root, "W", widgets.window);
    GetCheckbox(root, widgets.check);
    GetTextField(root, widgets.edit);
    EXPECT_EQ(widgets.window.windowTitle(), "Untitled");
    EXPECT_EQ(widgets.window.geometry(), QRect(10, 20, 300, 200));
    EXPECT_TRUE(widgets.check.isChecked());
    EXPECT_EQ(widgets.edit.text(), "typed");
    // The bounds are kept in a dictionary of their own, WindowPos, inside the window's record.
    EXPECT_EQ(root.child("W").child("WindowPos").GetInteger("width"), 300);
    // The check box is stored as a boolean, which GetValue gives back as text.
    EXPECT_EQ(root.GetValue("RoundUp"), "true");
    EXPECT_EQ(root.GetValue("Amount"), "typed");
}

// Stored bounds are moved and cut to fit the available screen area; a size that is zero or
// negative is not used at all, and the window keeps the bounds it had.
TEST(InterfaceState, AppliesOnlyUsableBoundsOnTheScreen)
{
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    struct Case
    {
        const char* what;
        QRect stored;
        QRect applied;
    };
    // QRect's right() is the last pixel inside, hence the + 1. On an area from 0 to 1919, a window
    // 200 wide stored far to the right lands at 1919 + 1 - 200 = 1720, with its right edge on the
    // area's. The last two cases expect the window's own starting bounds.
    const Case cases[] = {
        {"on the screen", QRect(area.left() + 5, area.top() + 6, 200, 100),
         QRect(area.left() + 5, area.top() + 6, 200, 100)},
        {"off every screen", QRect(area.right() + 5000, area.bottom() + 5000, 200, 100),
         QRect(area.right() + 1 - 200, area.bottom() + 1 - 100, 200, 100)},
        {"above and left", QRect(area.left() - 300, area.top() - 300, 200, 100),
         QRect(area.left(), area.top(), 200, 100)},
        {"larger than the screen",
         QRect(area.left(), area.top(), area.width() + 500, area.height() + 500), area},
        {"no size", QRect(0, 0, 0, 0), QRect(33, 44, 150, 120)},
        {"a negative size", QRect(10, 10, -5, 100), QRect(33, 44, 150, 120)},
    };
    for (const Case& c : cases) {
        plist doc;
        StoreWindowRecord(doc.root(), "W",
                          WindowState {"T", c.stored.left(), c.stored.top(), c.stored.width(),
                                       c.stored.height()});
        QWidget window;
        // The starting bounds differ from those stored in each case, so that bounds left alone can
        // be told from bounds applied.
        window.setGeometry(33, 44, 150, 120);
        GetWindow(doc.root(), "W", window);
        EXPECT_EQ(window.geometry(), c.applied) << c.what;
        // The title is applied even where the bounds are refused.
        EXPECT_EQ(window.windowTitle(), "T") << c.what;
    }
}

// The missing bounds are written to the record as zeros, and a zero size is not usable, so the
// title is taken over and the geometry stays.
TEST(InterfaceState, AWindowRecordWithoutBoundsStoresZerosAndKeepsTheBounds)
{
    plist doc;
    doc.root().child("W").SetString("windowName", "Named");
    QWidget window;
    window.setGeometry(33, 44, 150, 120);
    GetWindow(doc.root(), "W", window);
    EXPECT_EQ(window.windowTitle(), "Named");
    EXPECT_EQ(window.geometry(), QRect(33, 44, 150, 120));
    EXPECT_EQ(doc.root().child("W").child("WindowPos").GetValue("height"), "0");
}

// The stored text "a" matches rows 0 and 2, and the later one wins.
TEST(InterfaceState, PopupsChooseTheLastMatchingRowOnlyWhenAsked)
{
    plist doc;
    ListState state {"a", 1, {{"a"}, {"b"}, {"a"}}};
    // The key ends in -1 because the combo boxes below have no index property.
    StoreListRecord(doc.root(), "Choice.-1", state);

    QComboBox chosen;
    chosen.setObjectName("Choice");
    GetPopup(doc.root(), chosen, true);
    EXPECT_EQ(Items(chosen), (QStringList {"a", "b", "a"}));
    EXPECT_EQ(chosen.currentIndex(), 2);

    QComboBox unchosen;
    unchosen.setObjectName("Choice");
    GetPopup(doc.root(), unchosen, false);
    EXPECT_EQ(unchosen.count(), 3);
    // A combo box that gets its first item normally makes it current, so -1 shows that filling the
    // rows without choosing leaves no choice behind.
    EXPECT_EQ(unchosen.currentIndex(), -1);
}

// Two rows of three cells go into a table of two columns: the third cell of each is dropped, and
// the next row still starts at its own first cell.
TEST(InterfaceState, AListOfFewerColumnsSkipsTheCellsBeyond)
{
    Widgets saved;
    new QTreeWidgetItem(&saved.table, QStringList {"a", "b", "c"});
    new QTreeWidgetItem(&saved.table, QStringList {"d", "e", "f"});
    plist doc;
    SetListbox(doc.root(), saved.table);

    QTreeWidget narrow;
    narrow.setObjectName("Schedule");
    // The name and the index must equal those of the saved table, or the key Schedule.2 would not
    // be found.
    narrow.setProperty(kControlIndexProperty, 2);
    narrow.setColumnCount(2);
    GetListbox(doc.root(), narrow, true);
    EXPECT_EQ(Rows(narrow), (std::vector<std::vector<QString>> {{"a", "b"}, {"d", "e"}}));
    // No row was current when stored, so none is chosen.
    EXPECT_EQ(narrow.currentItem(), nullptr);
}

// The record exists but holds a string, so it is neither read as true nor replaced by the box's
// state: the box is unchecked and the document keeps the error.
TEST(InterfaceState, ABooleanUnderAnotherTypeUnchecksTheBox)
{
    plist doc;
    doc.root().SetString("RoundUp", "yes");
    QCheckBox box;
    box.setObjectName("RoundUp");
    // Checked beforehand, so that the unchecked box at the end is the work of GetCheckbox.
    box.setChecked(true);
    GetCheckbox(doc.root(), box);
    EXPECT_FALSE(box.isChecked());
    EXPECT_EQ(doc.errorMessage, "Type Mismatch: RoundUp is a string");
}

TEST(InterfaceState, ControlKeysUseTheIndexProperty)
{
    QComboBox popup;
    popup.setObjectName("Rates");
    // Without the property the index is -1, and the key still carries it.
    EXPECT_EQ(ControlIndex(popup), -1);
    EXPECT_EQ(ControlKey(popup), "Rates.-1");
    popup.setProperty(kControlIndexProperty, 2);
    EXPECT_EQ(ControlKey(popup), "Rates.2");
}

// The Append functions take an array and need no key: each record becomes the next element, so the
// order of the calls is the order of the indexes.
TEST(InterfaceState, AppendsRecordsAsTheNextElements)
{
    plist doc;
    plistDict& root = doc.root();
    root.AddArray("States");
    plistDict& states = root.child("States");
    Widgets widgets;
    widgets.window.setWindowTitle("One");
    widgets.popup.addItems({"x", "y"});
    AppendWindow(states, widgets.window);
    AppendPopup(states, widgets.popup);
    AppendListbox(states, widgets.table);
    EXPECT_EQ(states.count(), 3);
    EXPECT_EQ(states.index(0).GetValue("windowName"), "One");
    // Nothing was chosen in the popup, but its first item became current when the items were
    // added, so "x" is stored as the default.
    EXPECT_EQ(states.index(1).GetValue("default"), "x");
    EXPECT_EQ(states.index(2).child("elements").count(), 0);
}

} // namespace
