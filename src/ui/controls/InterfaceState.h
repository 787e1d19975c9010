#pragma once
// Keeps the state of windows and controls in a property-list node and puts
// it back: a window's title and bounds, the rows and chosen row of a list or
// pop-up menu, the text of a text field or label, the value of a check box or
// radio button. Every Get operation first stores the widget's own state when
// the node has no record for it, so restoring from a file that lacks the
// record keeps the widget as it is and adds the record.
//
// A control is named by its objectName(); lists and pop-up menus are kept
// under the name, a full stop and the control's index within its group of
// like-named controls, read from the dynamic property "controlIndex" (-1
// when the control has none).
#include "core/plist/ControlStateRecords.h"
#include "core/plist/InterfaceStateRecords.h"

#include <cstdint>
#include <string>
#include <string_view>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QRadioButton;
class QTreeWidget;
class QWidget;

namespace InterfaceState {

inline constexpr char kControlIndexProperty[] = "controlIndex";

std::int32_t ControlIndex(const QWidget& control);
// objectName() "." ControlIndex().
std::string ControlKey(const QWidget& control);

// Window records: the title and the geometry (the area inside the frame).
void SetWindow(plistDict& node, std::string_view key, const QWidget& window);
// Applies the stored title; applies the stored bounds only when width and
// height are above 0, and then moved and shrunk as far as needed to lie on
// the available area of the window's screen.
void GetWindow(plistDict& node, std::string_view key, QWidget& window);
void AppendWindow(plistDict& node, const QWidget& window);

// A list box is a QTreeWidget; its text is the first cell of the current row.
void SetListbox(plistDict& node, const QTreeWidget& list);
// Adds the stored rows to the list (meant to be empty) and, with
// `chooseRow`, makes the last row whose first cell equals the stored text
// the current row.
void GetListbox(plistDict& node, QTreeWidget& list, bool chooseRow);
void AppendListbox(plistDict& node, const QTreeWidget& list);

void SetPopup(plistDict& node, const QComboBox& popup);
// As GetListbox; without a chosen row the pop-up menu keeps the choice it had
// (none for an empty one).
void GetPopup(plistDict& node, QComboBox& popup, bool chooseRow);
void AppendPopup(plistDict& node, const QComboBox& popup);

void SetEditField(plistDict& node, const QLineEdit& field);
void GetEditField(plistDict& node, QLineEdit& field);
void SetTextField(plistDict& node, const QLineEdit& field);
void GetTextField(plistDict& node, QLineEdit& field);
void SetStaticText(plistDict& node, const QLabel& label);
void GetStaticText(plistDict& node, QLabel& label);
void SetCheckbox(plistDict& node, const QCheckBox& box);
void GetCheckbox(plistDict& node, QCheckBox& box);
void SetRadio(plistDict& node, const QRadioButton& button);
void GetRadio(plistDict& node, QRadioButton& button);

} // namespace InterfaceState
