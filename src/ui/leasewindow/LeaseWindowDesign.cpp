/*
 * Describes the lease window as constant data, one row per control, with its frame, anchors,
 * caption, font and starting state. Controls() hands out the whole table; nothing here creates a
 * control. The order column runs from 1 to 62 with the rows, but the tab column follows its own
 * sequence: the rate field is row 60 with tab 0, the equipment cost field row 57 with tab 1, the
 * points field row 58 with tab 2. Change kControlCount along with the rows: one row too many does
 * not compile, and one too few leaves a defaulted entry at the end.
 */
#include "ui/leasewindow/LeaseWindowDesign.h"

#include "ui/controls/AnchorLayout.h"

namespace LeaseWindowDesign {
namespace {

// The four edge letters are bit flags joined with |: the tab panel and the two lists name all four
// edges, the timer's 0 names none. Across, frames may share a border: result button 0 covers 0 to
// 373 and button 1 starts at 372, so they overlap by one, and 372 + 373 ends at 745, the
// separator's width. Changing one button's width means moving its neighbour too.
constexpr unsigned L = Anchor::kLeft;
// Tops on the tab pages count from the same origin as the tab panel's own, not from the panel: it
// covers 222 to 510 (222 + 288), and a list at 268 with height 226 ends at 494, just inside it. A
// top can be negative, too: CanvasTextWidth at -54 with height 18 ends at -36, above the origin,
// although its visible column is true.
constexpr unsigned T = Anchor::kTop;
// Controls that belong together need the same anchors, or resizing the window would pull them
// apart. The first payment date field ends at 690 (590 + 100) and its arrow, PopupFirstDate,
// starts at 698; both have T | R, which keeps the gap of 8.
constexpr unsigned R = Anchor::kRight;
// Named only by the tab panel, the two lists and the note's text area. A new panel height has to
// be carried into the other three by hand, since each row states its own: the lists now end 16
// above the panel's lower edge, at 494 against 510, and the note at 480 (420 + 60).
constexpr unsigned B = Anchor::kBottom;
// Fills the index column of a control whose name occurs once. LabelLease, LabelISO and
// BevelButtonResult name several rows, so those are told apart by name and index together. The
// indexes have gaps and follow no row order (LabelLease starts with 13, 6, 0, 1), so they cannot
// be worked out from a position. Index 0 is a real one, as in the "Equipment cost:" label, so a
// test for a missing index has to compare with kNoIndex and not with zero.
constexpr std::int32_t X = kNoIndex;
// Rows in this font leave the size column at 0, labels and entry fields alike; bold is set for
// just two of them, the "Print" and "Info" headings on page 3.
constexpr char kSmall[] = "SmallSystem";
// Rows in this font state a size of 10, 12 or 13, except the tab panel, which leaves 0. The
// panel's caption holds three titles parted by \r in the order of pages 1 to 3, so reordering them
// means renumbering the page column as well. The doubled && is how a Qt caption writes one
// ampersand.
constexpr char kSystem[] = "System";
// For rows whose caption is empty as well: the timer, the canvases, the progress bar, the arrow,
// the separator and the picture buttons.
constexpr char kNone[] = "";

// clang-format off
constexpr Control kControls[kControlCount] = {
    // order name                      index kind              page  left  top  width height anchors   tab  text                                       font    size bold   visible checked
    { 1, "EditLeaseDate",              X,  Kind::DateField,     0,  590,   50,  100,  18, T | R,          3, "",                                        kSmall,  0, false, true,  false},
    { 2, "EditLeaseFirstPmtDate",      X,  Kind::DateField,     0,  590,  106,  100,  18, T | R,          4, "",                                        kSmall,  0, false, true,  false},
    { 3, "TabPanelLease",              X,  Kind::TabPanel,      0,   -5,  222,  755, 288, L | T | R | B,  6, "Amortization\rDetails\rInfo && Print",     kSystem, 0, false, true,  false},
    { 4, "ListSchedule",               X,  Kind::ListBox,       1,    0,  268,  746, 226, L | T | R | B,  7, "",                                        kSmall,  0, false, true,  false},
    { 5, "ListInfo",                   X,  Kind::ListBox,       2,    0,  268,  746, 226, L | T | R | B,  8, "",                                        kSmall,  0, false, true,  false},
    { 6, "StaticText3",                X,  Kind::Label,         3,  590,  280,   90,  18, T | R,          0, "Print",                                   kSmall,  0, true,  true,  false},
    { 7, "CheckPrintDetails",          X,  Kind::CheckBox,      3,  590,  364,   90,  18, T | R,          1, "Details",                                 kSmall,  0, false, true,  true },
    { 8, "CheckPrintPreparedBy",       X,  Kind::CheckBox,      3,   20,  364,   89,  18, L | T,          2, "Prepared by:",                            kSmall,  0, false, true,  false},
    { 9, "StaticText4",                X,  Kind::Label,         3,   20,  280,  120,  18, L | T,          3, "Info",                                    kSmall,  0, true,  true,  false},
    {10, "CheckPrintPreparedFor",      X,  Kind::CheckBox,      3,   20,  392,  106,  18, L | T,          4, "Prepared for:",                           kSmall,  0, false, true,  false},
    {11, "CheckPrintNote",             X,  Kind::CheckBox,      3,   20,  420,   89,  18, L | T,          5, "Note:",                                   kSmall,  0, false, true,  false},
    {12, "EditPrintTitle",             X,  Kind::TextField,     3,  180,  308,  360,  18, L | T,          8, "",                                        kSmall,  0, false, true,  false},
    {13, "EditPrintDate",              X,  Kind::DateField,     3,  180,  336,   95,  18, L | T,          9, "",                                        kSmall,  0, false, true,  false},
    {14, "EditPrintBy",                X,  Kind::TextField,     3,  180,  364,  360,  18, L | T,         10, "",                                        kSmall,  0, false, true,  false},
    {15, "EditPrintFor",               X,  Kind::TextField,     3,  179,  392,  360,  18, L | T,         11, "",                                        kSmall,  0, false, true,  false},
    {16, "EditPrintNote",              X,  Kind::TextArea,      3,  179,  420,  360,  60, L | T | B,     12, "",                                        kSmall,  0, false, true,  false},
    {17, "StaticText8",                X,  Kind::Label,         3,  179,  280,  330,  18, L | T,          6, "(check to include in printouts)",         kSmall,  0, false, true,  false},
    {18, "CheckPrintAmortization",     X,  Kind::CheckBox,      3,  590,  336,   95,  18, T | R,          7, "Amortization",                            kSmall,  0, false, true,  true },
    {19, "LabelNoteCharsLeft",         X,  Kind::Label,         3,   42,  438,  100,  20, L | T,          8, "...",                                     kSmall,  0, false, true,  false},
    {20, "CheckPrintRate",             X,  Kind::CheckBox,      3,  590,  308,   90,  19, T | R,          9, "Rate",                                    kSmall,  0, false, true,  true },
    {21, "CheckPrintTitle",            X,  Kind::CheckBox,      3,   20,  308,   89,  18, L | T,         10, "Title:",                                  kSmall,  0, false, true,  false},
    {22, "CheckPrintDate",             X,  Kind::CheckBox,      3,   20,  336,   89,  18, L | T,         11, "Date:",                                   kSmall,  0, false, true,  false},
    // The compounding label's design text is never shown: the compounding
    // set-up writes the pop-up's caption into it.
    {23, "LabelLeaseCPY",              X,  Kind::Label,         0,   20,   78,  140,  18, L | T,          7, "",                                        kSmall,  0, false, true,  false},
    {24, "LabelLease",                13,  Kind::Label,         0,   20,   50,  135,  18, L | T,          8, "Nominal annual rate:",                    kSmall,  0, false, true,  false},
    {25, "LabelFlow",                  2,  Kind::Label,         0,  275,   50,   18,  18, L | T,          3, " % ",                                     kSmall,  0, false, true,  false},
    {26, "LabelLease",                 6,  Kind::Label,         0,   20,   13,   90,  18, L | T,          4, "Lease data",                              kSystem, 13, true, true,  false},
    {27, "LabelISO",                   0,  Kind::Label,         0,  282,  106,   25,  18, L | T,          9, "",                                        kSystem, 10, false, true,  false},
    {28, "LabelLease",                 0,  Kind::Label,         0,   20,  106,  135,  18, L | T,         10, "Equipment cost:",                         kSmall,  0, false, true,  false},
    {29, "LabelLease",                 1,  Kind::Label,         0,   20,  134,  135,  18, L | T,         11, "Points:",                                 kSmall,  0, false, true,  false},
    {30, "LabelLease",                 3,  Kind::Label,         0,  430,  134,  151,  18, T | R,         12, "Total number of payments:",               kSmall,  0, false, true,  false},
    {31, "LabelLease",                 5,  Kind::Label,         0,  430,   50,  135,  18, T | R,         13, "Lease date:",                             kSmall,  0, false, true,  false},
    {32, "LabelLease",                11,  Kind::Label,         0,  430,   78,  135,  18, T | R,         14, "Payment frequency:",                      kSmall,  0, false, true,  false},
    {33, "TimerCalculateInput",        X,  Kind::Timer,         0,    0,    0,    0,   0, 0,        kNoTab, "",                                        kNone,   0, false, false, false},
    {34, "LabelLease",                10,  Kind::Label,         0,  430,  106,  135,  18, T | R,         15, "First payment date:",                     kSmall,  0, false, true,  false},
    {35, "LabelISO",                   3,  Kind::Label,         0,  275,  134,   25,  18, L | T,         16, " %",                                      kSmall,  0, false, true,  false},
    {36, "CanvasTextWidth",            X,  Kind::Canvas,        0,   72,  -54,  600,  18, T | R,         17, "",                                        kNone,   0, false, true,  false},
    {37, "PopupCPY",                   X,  Kind::Popup,         0,  168,   78,  120,  18, L | T,         25, "",                                        kSmall,  0, false, true,  false},
    {38, "PopupPPY",                   X,  Kind::Popup,         0,  588,   77,  120,  18, T | R,         26, "",                                        kSmall,  0, false, true,  false},
    {39, "ProgressCalculating",        X,  Kind::Progress,      0,  -10,  256,  755,  12, L | T | R,     19, "",                                        kNone,   0, false, false, false},
    {40, "PopupFirstDate",             X,  Kind::PopupArrow,    0,  698,  110,   10,  10, T | R,         24, "",                                        kNone,   0, false, false, false},
    {41, "Separators",                 0,  Kind::Separator,     0,    0,   36,  745,   4, L | T | R,     21, "",                                        kNone,   0, false, true,  false},
    {42, "LabelNegative",              X,  Kind::Label,         0,   20,  217,  147,  18, L | T,         22, "",                                        kSystem, 10, true, true,  false},
    {43, "StaticText1",                X,  Kind::Label,         0,  430,   12,   62,  18, T | R,         27, "Payments:",                               kSmall,  0, false, true,  false},
    {44, "TimeToDisplay",              X,  Kind::Label,         0,  755, -113,  145,  13, L | T,         30, "Label:",                                  kSystem, 10, false, true,  false},
    {45, "AsTextField",                X,  Kind::TextArea,      0,   72,  542,  645, 161, L | T,         31, "",                                        kSystem, 12, false, false, false},
    {46, "BevelButtonResult",          0,  Kind::ResultButton,  0,    0,  162,  373,  25, L | T,         39, "",                                        kSmall,  0, false, true,  false},
    {47, "BevelButtonResult",          1,  Kind::ResultButton,  0,  372,  162,  373,  25, T | R,         40, "",                                        kSmall,  0, false, true,  false},
    {48, "BevelButtonResult",          2,  Kind::ResultButton,  0,    0,  186,  373,  25, L | T,         41, "",                                        kSmall,  0, false, true,  false},
    {49, "BevelButtonResult",          3,  Kind::ResultButton,  0,  372,  186,  373,  25, T | R,         42, "",                                        kSmall,  0, false, true,  false},
    {50, "QWButtonOptions",            X,  Kind::PictureButton, 0,  170,   10,   37,  22, L | T,         44, "",                                        kNone,   0, false, true,  false},
    {51, "QWButtonAdvance",            X,  Kind::PictureButton, 0,  497,   10,   37,  22, T | R,         45, "",                                        kNone,   0, false, true,  false},
    {52, "QWButtonStepUp",             X,  Kind::PictureButton, 0,  545,   10,   37,  22, T | R,         46, "",                                        kNone,   0, false, true,  false},
    {53, "QWButtonSeasonal",           X,  Kind::PictureButton, 0,  593,   10,   37,  22, T | R,         47, "",                                        kNone,   0, false, true,  false},
    {54, "QWButtonStepDown",           X,  Kind::PictureButton, 0,  641,   10,   37,  22, T | R,         48, "",                                        kNone,   0, false, true,  false},
    {55, "QWButtonResidual",           X,  Kind::PictureButton, 0,  689,   10,   37,  22, T | R,         49, "",                                        kNone,   0, false, true,  false},
    {56, "OptionsDisplay",             X,  Kind::Label,         0,  213,   12,  205,  18, L | T | R,     32, "daycount, rounding",                      kSystem, 10, false, true,  false},
    {57, "EditLeaseAmount",            X,  Kind::NumberField,   0,  170,  106,  100,  18, L | T,          1, "",                                        kSmall,  0, false, true,  false},
    {58, "EditLeasePoints",            X,  Kind::NumberField,   0,  170,  134,  100,  18, L | T,          2, "",                                        kSmall,  0, false, true,  false},
    {59, "EditLeasePmts",              X,  Kind::NumberField,   0,  590,  134,  100,  18, T | R,          5, "",                                        kSmall,  0, false, true,  false},
    {60, "EditLeaseRate",              X,  Kind::NumberField,   0,  170,   50,  100,  18, L | T,          0, "",                                        kSmall,  0, false, true,  false},
    {61, "CanvasTValueCompatibility",  X,  Kind::Canvas,        0,  300,   77,   20,  20, L | T,         51, "",                                        kNone,   0, false, true,  false},
    {62, "CheckUSRule",                X,  Kind::CheckBox,      0,  305,   49,  100,  20, L | T,         52, "US Rule",                                 kSmall,  0, false, false, false},
};
// clang-format on

} // namespace

// Gives a read-only view of the table in row order, with nothing copied. Hidden rows are included:
// the timer, the progress bar, the first date's arrow, AsTextField and the US Rule box start with
// visible false, so a caller has to read that column itself. Checked is a starting state too, true
// for Details, Amortization and Rate alone.
std::span<const Control> Controls()
{
    // The span takes its length from the array. The table is a constant with static storage, so
    // the view stays valid for the whole run.
    return kControls;
}

} // namespace LeaseWindowDesign
