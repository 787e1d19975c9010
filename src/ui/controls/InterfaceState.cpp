/*
 * Copies the state of windows and controls into a plist node and back. Windows, lists and pop-up
 * menus pass through plain WindowState and ListState values, which the record functions store and
 * read; texts and button states go straight into the node under the widget's object name. Each
 * read also hands over the control's present state. Restored list and pop-up rows are added behind
 * the rows already there, so a caller that wants only the stored rows must empty the control
 * first.
 */
#include "ui/controls/InterfaceState.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QScreen>
#include <QTreeWidget>

#include <algorithm>

namespace InterfaceState {

namespace {

std::string Text(const QString& text)
{
    return text.toStdString();
}

QString Text(const std::string& text)
{
    return QString::fromStdString(text);
}

WindowState StateOf(const QWidget& window)
{
    // geometry() leaves out the window frame, as setGeometry does in GetWindow, so a stored window
    // does not creep by the frame's width.
    const QRect bounds = window.geometry();
    return WindowState {Text(window.windowTitle()), bounds.left(), bounds.top(), bounds.width(),
                        bounds.height()};
}

// Bounds that lie on the available area of the screen, or none when the
// stored size is not usable.
std::optional<QRect> SaneBounds(const WindowState& stored, const QWidget& window)
{
    if (stored.width <= 0 || stored.height <= 0)
        return std::nullopt;
    const QScreen* screen = window.screen();
    if (!screen)
        return std::nullopt;
    const QRect area = screen->availableGeometry();
    // The size is cut to the area before the position is clamped; otherwise the upper limit could
    // fall below the lower one, which std::clamp does not allow. On an area 1920 wide starting at
    // 0, a window 800 wide stored at left 1500 moves to 1120.
    const int width = std::min(stored.width, area.width());
    const int height = std::min(stored.height, area.height());
    const int left = std::clamp(stored.left, area.left(), area.left() + area.width() - width);
    const int top = std::clamp(stored.top, area.top(), area.top() + area.height() - height);
    return QRect(left, top, width, height);
}

ListState StateOf(const QTreeWidget& list)
{
    ListState state;
    const QTreeWidgetItem* current = list.currentItem();
    // Only the first column of the current row is kept as the chosen text; with no current row it
    // is empty.
    state.text = current ? Text(current->text(0)) : std::string();
    state.columns = list.columnCount();
    for (int i = 0; i < list.topLevelItemCount(); ++i) {
        const QTreeWidgetItem* item = list.topLevelItem(i);
        std::vector<std::string>& row = state.rows.emplace_back();
        for (int j = 0; j < list.columnCount(); ++j)
            row.push_back(Text(item->text(j)));
    }
    return state;
}

ListState StateOf(const QComboBox& popup)
{
    ListState state;
    state.text = Text(popup.currentText());
    for (int i = 0; i < popup.count(); ++i)
        state.rows.push_back({Text(popup.itemText(i))});
    return state;
}

void SetText(plistDict& node, const QWidget& control, const QString& text)
{
    // The key is the bare object name, without the control index, so widgets of one name need
    // separate nodes.
    node.SetString(Text(control.objectName()), Text(text));
}

QString GetText(plistDict& node, const QWidget& control, const QString& current)
{
    return Text(node.GetString(Text(control.objectName()), Text(current)));
}

void SetValue(plistDict& node, const QAbstractButton& button)
{
    node.SetBoolean(Text(button.objectName()), button.isChecked());
}

void GetValue(plistDict& node, QAbstractButton& button)
{
    button.setChecked(node.GetBoolean(Text(button.objectName()), button.isChecked()));
}

} // namespace

std::int32_t ControlIndex(const QWidget& control)
{
    const QVariant index = control.property(kControlIndexProperty);
    // A property that is set but does not convert to a number gives 0, not -1.
    return index.isValid() ? index.toInt() : -1;
}

std::string ControlKey(const QWidget& control)
{
    return ControlKey(Text(control.objectName()), ControlIndex(control));
}

void SetWindow(plistDict& node, std::string_view key, const QWidget& window)
{
    StoreWindowRecord(node, key, StateOf(window));
}

void GetWindow(plistDict& node, std::string_view key, QWidget& window)
{
    const std::optional<WindowState> stored = ReadWindowRecord(node, key, StateOf(window));
    if (!stored)
        return;
    // The title is restored even when the stored bounds turn out unusable and the window keeps its
    // own.
    window.setWindowTitle(Text(stored->title));
    if (const std::optional<QRect> bounds = SaneBounds(*stored, window))
        window.setGeometry(*bounds);
}

void AppendWindow(plistDict& node, const QWidget& window)
{
    AppendWindowRecord(node, StateOf(window));
}

void SetListbox(plistDict& node, const QTreeWidget& list)
{
    StoreListRecord(node, ControlKey(list), StateOf(list));
}

void GetListbox(plistDict& node, QTreeWidget& list, bool chooseRow)
{
    const StoredList stored =
        ReadListRecord(node, ControlKey(list), StateOf(list), list.columnCount());
    QTreeWidgetItem* chosen = nullptr;
    for (std::size_t i = 0; i < stored.rows.size(); ++i) {
        // Constructing the item with the list as parent appends it and gives the list ownership.
        auto* item = new QTreeWidgetItem(&list);
        const std::vector<std::string>& cells = stored.rows[i];
        for (std::size_t j = 0; j < cells.size(); ++j)
            item->setText(static_cast<int>(j), Text(cells[j]));
        // chosenRow counts stored rows, not list rows, so the item itself is remembered; rows
        // already in the list do not shift the choice.
        if (static_cast<std::int32_t>(i) == stored.chosenRow)
            chosen = item;
    }
    if (chooseRow && chosen)
        list.setCurrentItem(chosen);
}

void AppendListbox(plistDict& node, const QTreeWidget& list)
{
    AppendListRecord(node, StateOf(list));
}

void SetPopup(plistDict& node, const QComboBox& popup)
{
    StoreListRecord(node, ControlKey(popup), StateOf(popup));
}

void GetPopup(plistDict& node, QComboBox& popup, bool chooseRow)
{
    const StoredList stored = ReadListRecord(node, ControlKey(popup), StateOf(popup), 1);
    // Both values must be read before rows are added. With two items present, stored row 1 becomes
    // index 3.
    const int before = popup.currentIndex();
    const int first = popup.count();
    for (const std::vector<std::string>& row : stored.rows)
        popup.addItem(Text(row.front()));
    // Adding to an empty pop-up menu chooses its first row by itself.
    if (chooseRow && stored.chosenRow >= 0)
        popup.setCurrentIndex(first + stored.chosenRow);
    else
        popup.setCurrentIndex(before);
}

void AppendPopup(plistDict& node, const QComboBox& popup)
{
    AppendListRecord(node, StateOf(popup));
}

void SetEditField(plistDict& node, const QLineEdit& field)
{
    SetText(node, field, field.text());
}

void GetEditField(plistDict& node, QLineEdit& field)
{
    // setText also clears the field's undo history, so the user cannot undo back past a restore.
    field.setText(GetText(node, field, field.text()));
}

void SetTextField(plistDict& node, const QLineEdit& field)
{
    SetEditField(node, field);
}

void GetTextField(plistDict& node, QLineEdit& field)
{
    GetEditField(node, field);
}

void SetStaticText(plistDict& node, const QLabel& label)
{
    SetText(node, label, label.text());
}

void GetStaticText(plistDict& node, QLabel& label)
{
    label.setText(GetText(node, label, label.text()));
}

void SetCheckbox(plistDict& node, const QCheckBox& box)
{
    SetValue(node, box);
}

void GetCheckbox(plistDict& node, QCheckBox& box)
{
    GetValue(node, box);
}

void SetRadio(plistDict& node, const QRadioButton& button)
{
    SetValue(node, button);
}

void GetRadio(plistDict& node, QRadioButton& button)
{
    // Qt ignores unchecking the checked button of an exclusive group, so a stored false takes
    // effect there only once another button of the group is checked.
    GetValue(node, button);
}

} // namespace InterfaceState
