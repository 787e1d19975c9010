#pragma once
// The pictures of the interface: the PNG sprite sheets of the "Images" folder
// of the resources, opened once at start-up, and the getters that cut single
// tiles out of them as new pictures with their transparency set.
//
// A picture is a QImage in ARGB32 form; an empty reference is a null QImage.
// The button sheets hold one row of tiles (normal, disabled, pressed, then a
// grey mask in which black is opaque and white transparent); the payment-type
// icons sit on white, which becomes transparent.
//
// Every sheet may have a twin at double resolution ("Name@2x.png", the same
// layout with every length doubled). A getter asked for a scale above 1 cuts
// from that twin when it was loaded and returns a picture of twice the pixels
// with a device pixel ratio of 2, so it still covers the same logical size.
#include <QImage>
#include <QString>

namespace MGraphics {

// Tile states of the getters.
constexpr int kNormal = 0;
constexpr int kDisabled = 1;
constexpr int kPressed = 2;

// The sheets, empty until SetupPictures has loaded them.
extern QImage gButtonComputeOptions; // "ButtonComputeOptions.png": 4 tiles of 37 x 22
extern QImage gFlags;                // "CountryFlags.png": loaded, never cut
extern QImage gAppIcon;              // "AppIcon.png": picture and mask of 64 x 64
extern QImage gPaymentTypeIcons;     // "PaymentTypeIcons.png": 17 x 13 icons, row = option
extern QImage gRectangleButton;      // "RectangleButton.png": 4 tiles of 34 x 22
extern QImage gRoundButton;          // "RoundButton.png": 4 tiles of 24 x 23
extern QImage gPrinterPng;           // "ToolbarPrinter.png": used whole
extern QImage gUpdatesPng;           // "ToolbarUpdates.png": used whole
extern QImage gGearPng;              // "ToolbarGear.png": used whole
// "CompatibilityWarning.png": the 20 x 20 warning mark beside a lease
// window's compounding choice, with its transparency; used whole.
extern QImage gCompatibilityWarning;

// Opens the sheets of "<resources>/Images". Without an "Images" folder nothing
// changes; a missing file leaves its sheet as it was; a file that is not a
// readable picture empties its sheet. Nothing is reported.
void SetupPictures(const QString& resourcesFolder);

// The same, in the application's resources folder.
void SetupPictures();

// Empties every sheet (the teardown at shut-down).
void ReleasePictures();

// A button tile with its mask: state 0 normal, 1 disabled, 2 pressed; any
// other state gives a fully transparent picture of the tile's size.
QImage GetButtonComputeOptions(int tileState, qreal scale = 1);
QImage GetRoundButton(int tileState, qreal scale = 1);

// A rectangle button tile with the icon of payment-option number `option`
// (0 advance, 1 step up, 2 seasonal, 3 step down, 4 residual) drawn at (9, 5),
// in its active column when `active` (the option is in use).
QImage GetButtonPaymentOption(int tileState, int option, bool active, qreal scale = 1);

// The 17 x 13 icon of a payment option, its white pixels transparent. A pressed
// or unknown tile state shows the active icon.
QImage GetPaymentTypeIcon(int tileState, int option, bool active, qreal scale = 1);

// The 64 x 64 application picture with its mask.
QImage GetAppIcon(qreal scale = 1);

// The 20 x 20 compounding warning mark; empty until its sheet is loaded.
QImage GetCompatibilityWarning(qreal scale = 1);

} // namespace MGraphics
