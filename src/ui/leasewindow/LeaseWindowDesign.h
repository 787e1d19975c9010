#pragma once
// The design of the lease window: its size limits and title, and every one of
// its 62 controls in the order of creation with its kind, page, place (in
// the coordinates of the window's content area, also on the tab panel's
// pages), anchors, tab index, text, font and visibility. WLease builds its
// controls from this table; what only some kinds carry (limits, columns,
// checked states) is set where WLease creates them.
#include <QSize>

#include <cstdint>
#include <span>

namespace LeaseWindowDesign {

inline constexpr QSize kDesignSize {745, 510};
inline constexpr QSize kMinimumSize {745, 510};
inline constexpr QSize kMaximumSize {900, 3200};
inline constexpr char kTitle[] = "Lease";
inline constexpr int kControlCount = 62;

enum class Kind {
    DateField,     // EditDateField
    NumberField,   // EditNumberField
    TextField,     // EditTextField
    TextArea,      // TextArea
    Label,         // QLabel
    CheckBox,      // QCheckBox
    TabPanel,      // TabPanel
    ListBox,       // ListBox
    Timer,         // ControlTimer
    Canvas,        // Canvas
    Popup,         // CFPopupPeriods
    Progress,      // QWProgress
    PopupArrow,    // PopupArrow
    Separator,     // QFrame, a horizontal rule
    ResultButton,  // TBBevelButtonResult
    PictureButton, // QWButtonClass
};

// The index of a control outside any control set.
inline constexpr std::int32_t kNoIndex = INT32_MIN;
// The tab index of a control that has none (the timer).
inline constexpr int kNoTab = -1;

struct Control
{
    int order; // 1 to 62, the order of creation
    const char* name;
    std::int32_t index; // within its control set, or kNoIndex
    Kind kind;
    int page; // 0 the window, 1 to 3 the tab panel's pages
    int left;
    int top;
    int width;
    int height;
    unsigned anchors; // Anchor::kLeft | ...
    int tab;
    const char* text; // caption, initial text or the tab panel's pages
    const char* font; // "System" or "SmallSystem"; empty for controls without text
    int textSize;     // 0: the font's standard size
    bool bold;
    bool visible;
    bool checked; // check boxes
};

// All controls in the order of creation.
std::span<const Control> Controls();

} // namespace LeaseWindowDesign
