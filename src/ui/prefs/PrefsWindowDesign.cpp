/*
 * Holds the preferences window's layout as one compile-time table and hands it out as a read-only
 * view. Nothing is created or computed here: a change to a row changes what the window builds from
 * it. The order of the rows carries meaning, since it gives both creation and stacking, and the
 * header's kFirstHalf cuts the table by position. Rows of different pages may share coordinates.
 */
#include "ui/prefs/PrefsWindowDesign.h"

#include <array>

namespace PrefsWindowDesign {
namespace {

// Short names that keep the rows narrow. Zero is a real index (Rectangles 0), so "no index" needs
// a value outside the range in use.
constexpr std::int32_t N = kNoIndex;
// Likewise -1 and not 0, because 0 is the first tab index of a page.
constexpr int T = kNoTab;

// The first 30 rows, up to FormatCopiedAs, are the first half and the other 18 follow; a row added
// to or taken from the first half must change kFirstHalf too. The 48 must also match: more rows do
// not compile, but fewer leave zeroed rows at the end, with a null name and Kind::Toolbar. Each
// Rectangles row must precede the ExampleFormat row of the same index, which lies on top of it:
// 154 to 351 across, within 150 to 354.
constexpr std::array<Control, 48> kControls = {{
    // name, index, kind, page, left, top, width, height, text, visible, tab
    {"ToolbarPrefs", N, Kind::Toolbar, kWindow, 0, -71, 32, 32, "", true, T},
    {"PagePanelPrefs", N, Kind::PagePanel, kWindow, 0, 0, 400, 205, "", true, T},
    {"LabelNoTValueAdjustments", N, Kind::MultiLine, 3, 20, 46, 360, 118, "", true, T},
    {"CheckUSRule", N, Kind::CheckBox, 0, 240, 134, 100, 20, "US Rule", false, 0},
    {"PopupYearLength", N, Kind::CodedPopup, 0, 240, 104, 140, 18, "", true, 1},
    {"PopupDayCount", N, Kind::CodedPopup, 0, 240, 104, 140, 18, "", true, 2},
    {"LabelOptionsCompoundingFrequency", N, Kind::Label, 0, 20, 74, 148, 18,
     "Compounding period:", true, T},
    {"LabelOptionsDaycount", N, Kind::Label, 0, 20, 104, 148, 18, "Day count convention:", true, T},
    {"PopupCPY", N, Kind::CodedPopup, 0, 240, 74, 140, 18, "", true, 3},
    {"PopupComputeMethod", N, Kind::CodedPopup, 0, 240, 44, 140, 18, "", true, 4},
    {"LabelOptionsComputeMethod", N, Kind::Label, 0, 20, 44, 148, 18, "Compute method:", true, T},
    {"GroupDefaults", N, Kind::GroupTitle, 0, 20, 14, 400, 18, "Default options for new documents",
     true, T},
    {"LabelOptionsYearLength", N, Kind::Label, 0, 20, 104, 103, 18, "Year length:", false, T},
    {"PopupRoundPercentages", N, Kind::Popup, 3, 240, 74, 140, 18, "", true, 0},
    {"PopupRoundAmounts", N, Kind::Popup, 3, 240, 104, 140, 18, "", true, 1},
    {"LabelOptionsRoundAmounts", N, Kind::Label, 3, 20, 104, 160, 18, "Round amounts to:", true, T},
    {"LabelOptionsRoundPct", N, Kind::Label, 3, 20, 74, 160, 18, "Round percentages to:", true, T},
    {"LabelOptionsRoundingMethod", N, Kind::Label, 3, 20, 44, 148, 18, "Rounding method:", true, T},
    {"GroupDefaults1", N, Kind::GroupTitle, 3, 20, 14, 360, 18, "Rounding and Dates", true, T},
    {"PopupRoundingMethod", N, Kind::CodedPopup, 3, 240, 44, 140, 18, "", true, 2},
    {"GroupPrint", N, Kind::GroupTitle, 1, 20, 14, 357, 18, "Include in printouts defaults", true,
     T},
    {"CheckPrintRate", N, Kind::CheckBox, 1, 240, 44, 117, 19, "Rate", true, 0},
    {"CheckPrintAmortization", N, Kind::CheckBox, 1, 240, 74, 117, 18, "Amortization", true, 1},
    {"CheckPrintDetails", N, Kind::CheckBox, 1, 240, 104, 117, 18, "Details", true, 2},
    {"Rectangles", 1, Kind::Rectangle, 4, 150, 104, 204, 19, "", true, T},
    {"Rectangles", 0, Kind::Rectangle, 4, 150, 74, 204, 19, "", true, T},
    {"ExampleFormat", 0, Kind::ExampleFormat, 4, 154, 74, 197, 19, "", true, T},
    {"FormatSamplePercentage", N, Kind::Label, 4, 20, 104, 120, 19, "Sample rate:", true, T},
    {"FormatSampleAmount", N, Kind::Label, 4, 20, 74, 115, 19, "Sample amount:", true, T},
    {"FormatCopiedAs", N, Kind::Label, 4, 20, 44, 120, 19, "Format:", true, T},
    // The second half.
    {"GroupCopy", N, Kind::GroupTitle, 4, 20, 14, 300, 18, "Format results copied to the Clipboard",
     true, T},
    {"PopupCopyResults", N, Kind::Popup, 4, 150, 44, 224, 19, "", true, 0},
    {"ExampleFormat", 1, Kind::ExampleFormat, 4, 154, 104, 197, 19, "", true, T},
    {"CheckPrintNote", N, Kind::CheckBox, 1, 20, 164, 120, 18, "Note", true, 3},
    {"CheckPrintPreparedFor", N, Kind::CheckBox, 1, 20, 134, 120, 18, "Prepared for", true, 4},
    {"CheckPrintPreparedBy", N, Kind::CheckBox, 1, 20, 104, 120, 18, "Prepared by", true, 5},
    {"CheckPrintDate", N, Kind::CheckBox, 1, 20, 74, 89, 18, "Date", true, 6},
    {"CheckPrintTitle", N, Kind::CheckBox, 1, 20, 44, 89, 18, "Title", true, 7},
    {"PopupAdjustDates", N, Kind::CodedPopup, 3, 240, 134, 140, 18, "", true, 3},
    {"LabelOptionsAdjustDates", N, Kind::Label, 3, 20, 134, 148, 18, "Adjust dates:", true, T},
    {"LabelOptionsInterestOnInterest", N, Kind::Label, 0, 20, 135, 148, 18,
     "Interest on interest:", false, T},
    {"GroupUpdates", N, Kind::GroupTitle, 2, 20, 14, 357, 18, "Updates", true, T},
    {"CheckForUpdates", N, Kind::CheckBox, 2, 20, 44, 360, 20,
     "Check for new software updates automatically", true, 0},
    {"LabelCheckForUpdatesInfo", N, Kind::MultiLine, 2, 40, 78, 337, 75, "", true, T},
    {"ButtonCheckForUpdates", N, Kind::PushButton, 2, 279, 165, 98, 20, "Check Now", true, 1},
    {"ProgressIndicator", N, Kind::ProgressWheel, 2, 234, 167, 16, 16, "", false, T},
    {"ButtonDownload", N, Kind::PushButton, 2, 40, 165, 167, 20, "Download New Version", false, 2},
    {"VersionSocket", N, Kind::VersionSocket, kWindow, 0, 0, 0, 0, "", false, T},
}};

} // namespace

// The view covers all 48 rows and stays valid for the whole run, as the table has static storage;
// the caller owns nothing and cannot alter a row.
std::span<const Control> Controls()
{
    return kControls;
}

} // namespace PrefsWindowDesign
