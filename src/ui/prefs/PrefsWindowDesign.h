#pragma once
// The design of the preferences window: its size and title, and every one of
// its controls in the order of creation with its kind, page, place (in the
// coordinates of the page panel, which ends up at the content's top-left
// corner), text, font, visibility and tab index. WPrefs builds its controls
// from this table; what only some kinds carry is set where WPrefs creates
// them.
#include <QSize>

#include <cstdint>
#include <span>

namespace PrefsWindowDesign {

inline constexpr QSize kContentSize {400, 205};
inline constexpr char kTitle[] = "Kestrane Preferences";
inline constexpr int kPageCount = 5;
// The toolbar's pages; 3 and 4 have no toolbar item.
inline constexpr int kGeneralPage = 0;
inline constexpr int kPrintPage = 1;
inline constexpr int kUpdatesPage = 2;
inline constexpr int kRoundingPage = 3;
inline constexpr int kCopyPage = 4;

enum class Kind {
    Toolbar,       // TToolbar
    PagePanel,     // PagePanel
    Label,         // QLabel, one line
    GroupTitle,    // QLabel, bold
    MultiLine,     // QLabel, wrapped
    CheckBox,      // QCheckBox
    CodedPopup,    // CFPopupPeriods
    Popup,         // QComboBox
    PushButton,    // QPushButton
    ProgressWheel, // QWProgress, a small running bar
    Rectangle,     // WPrefsRectangles
    ExampleFormat, // WPrefsExampleFormat
    VersionSocket, // VersionSocketControl, no visible part
};

inline constexpr std::int32_t kNoIndex = INT32_MIN;
inline constexpr int kNoTab = -1;
// The page of a control that lies on the window itself.
inline constexpr int kWindow = -1;

struct Control
{
    const char* name;
    std::int32_t index; // within its control set, or kNoIndex
    Kind kind;
    int page; // kWindow or 0 to 4
    int left;
    int top;
    int width;
    int height;
    const char* text;
    bool visible;
    // The design's keyboard index within the page; kNoTab for a control the
    // keyboard passes over. The window orders the others by their rows.
    int tab;
};

// All controls in the order of creation, which is also the stacking order.
std::span<const Control> Controls();
// The controls created by the first half of the building (the rest follow).
inline constexpr std::size_t kFirstHalf = 30;

} // namespace PrefsWindowDesign
