/*
 * Builds the About window at a fixed size and shows it as soon as it is constructed. The
 * constructor runs its steps in a needed order: Layout makes the content area, CreateControls puts
 * the labels, text box and logo canvas on it, and the two open steps then fill the canvas and the
 * text box. A guarded pointer shared by Instance and Open turns null when the closed window
 * deletes itself, so the next Instance call builds a new one.
 */
#include "app/WAbout.h"

#include "KestraneVersion.h"
#include "app/CloseCommand.h"
#include "app/EscapeCloses.h"

#include "texts/ResourceStrings.h"
#include "ui/controls/Canvas.h"
#include "ui/controls/ControlFont.h"
#include "ui/controls/MGraphics.h"
#include "ui/controls/ScreenText.h"
#include "ui/shell/Menu.h"

#include <QGuiApplication>
#include <QLabel>
#include <QMenuBar>
#include <QPainter>
#include <QPointer>
#include <QScreen>
#include <QTextEdit>

namespace {

QPointer<WAbout>& TheWindow()
{
    static QPointer<WAbout> window;
    return window;
}

using ScreenText::Shown;

// The label's parent owns it, so the caller keeps a plain pointer. Black text is set in the
// label's own palette, so it does not follow the desktop's colours.
QLabel* MakeLabel(QWidget* area, const char* name, QRect place, const QFont& font,
                  const QString& text)
{
    auto* label = new QLabel(text, area); // owned by the content area
    label->setObjectName(QString::fromLatin1(name));
    label->setGeometry(place);
    label->setFont(font);
    label->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    label->setTextInteractionFlags(Qt::NoTextInteraction);
    ScreenText::ShowsPlain(*label);
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, Qt::black);
    label->setPalette(palette);
    return label;
}

} // namespace

// A window that is already open is returned as it is, neither shown again nor raised.
WAbout* WAbout::Instance()
{
    QPointer<WAbout>& window = TheWindow();
    if (!window)
        window = new WAbout; // deletes itself when closed
    return window;
}

WAbout* WAbout::Open()
{
    return TheWindow();
}

WAbout::WAbout()
{
    setAttribute(Qt::WA_DeleteOnClose);
    Layout();
    CreateControls();
    CanvasLogo_Open(canvasLogo_);
    Event_Open();
    show();
}

void WAbout::Layout()
{
    setObjectName(QStringLiteral("WAbout"));
    setMenuBar(Menu::Shared().NewMenuBar());
    Menu::HideRowCommands(menuBar());
    CloseCommand::Bind(*this, menuBar());
    EscapeCloses::Install(*this);
    setWindowTitle(QStringLiteral("About Kestrane"));
    // A close box and nothing else: no minimize, no zoom, no resizing.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    area_ = new QWidget(this);
    area_->setFixedSize(kWidth, kHeight);
    setCentralWidget(area_);
    // The menu bar takes its height from the window, so that height is added to keep the whole 400
    // by 380 for the content area. The menu bar must therefore be set before this line.
    const QSize whole(kWidth, kHeight + menuBar()->sizeHint().height());
    setFixedSize(whole);
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        // The rectangle starts at the origin only to carry the size; moving its centre gives the
        // top left corner. The available geometry leaves out panels and task bars. Without a
        // screen the window system chooses the place.
        QRect place(QPoint(), whole);
        place.moveCenter(screen->availableGeometry().center());
        move(place.topLeft());
    }
}

void WAbout::CreateControls()
{
    QFont programFont = ControlFont::Named(QStringLiteral("System"), 13);
    programFont.setBold(true);
    labelProgram_ = MakeLabel(area_, "labelProgram", {20, 92, 360, 21}, programFont,
                              QStringLiteral("Kestrane"));

    QFont versionFont = ControlFont::Named(QStringLiteral("SmallSystem"), 0);
    versionFont.setBold(true);
    labelVersionInfo_ = MakeLabel(area_, "LabelVersionInfo", {20, 116, 360, 28}, versionFont,
                                  Shown("Version " KESTRANE_VERSION "\rDecember 2013"));

    editInfo_ = new QTextEdit(area_); // owned by the content area
    editInfo_->setObjectName(QStringLiteral("EditInfo"));
    editInfo_->setGeometry(0, 186, 400, 136);
    editInfo_->setFont(ControlFont::Named(QStringLiteral("SmallSystem"), 0));
    editInfo_->setReadOnly(true);
    // The text can be selected with the mouse for copying but not edited.
    editInfo_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    editInfo_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    editInfo_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    editInfo_->setLineWrapMode(QTextEdit::WidgetWidth);
    QPalette palette = editInfo_->palette();
    palette.setColor(QPalette::Base, Qt::white);
    palette.setColor(QPalette::Text, Qt::black);
    editInfo_->setPalette(palette);

    labelCopyright_ = MakeLabel(area_, "labelCopyright", {20, 148, 360, 28},
                                ControlFont::Named(QStringLiteral("SmallSystem"), 0),
                                QStringLiteral("Copyright © 2013 Quenlow\nAll rights reserved."));

    canvasLogo_ = new Canvas(area_); // owned by the content area
    canvasLogo_->setObjectName(QStringLiteral("CanvasLogo"));
    // Centred across the content area: 168 + 64 + 168 = 400.
    canvasLogo_->setGeometry(168, 22, 64, 64);
}

void WAbout::CanvasLogo_Open(Canvas* control)
{
    // Without the application picture (a resources folder without it) the
    // canvas stays empty.
    control->Paint = [control](QPainter& g, const QRegion&) {
        if (MGraphics::gAppIcon.isNull())
            return;
        // The image is asked for at the screen's pixel density and drawn into 64 by 64 logical
        // units, so the logo keeps its size on a dense screen.
        const QImage logo = MGraphics::GetAppIcon(control->devicePixelRatioF());
        g.drawImage(QRect(0, 0, 64, 64), logo);
    };
}

void WAbout::Event_Open()
{
    editInfo_->setPlainText(Shown(ResourceStrings::SetupAboutText(0)));
}
