#pragma once
// WAbout: the About window: the program's picture, name, version and
// release month, the maker's notice and a short information text. At most
// one exists; it is an ordinary window, not modal, with a close box only
// (it can be neither resized nor minimized). File > Close (Ctrl+W) and
// Escape close it.
#include <QMainWindow>

class Canvas;
class QLabel;
class QTextEdit;

class WAbout : public QMainWindow
{
    Q_OBJECT
public:
    // The About window that is open, or a new one, shown.
    static WAbout* Instance();
    // The open one, or null.
    static WAbout* Open();

    // The window's content area, in whose coordinates the controls are placed.
    static constexpr int kWidth = 400;
    static constexpr int kHeight = 380;

    QLabel* labelProgram() const { return labelProgram_; }
    QLabel* LabelVersionInfo() const { return labelVersionInfo_; }
    QTextEdit* EditInfo() const { return editInfo_; }
    QLabel* labelCopyright() const { return labelCopyright_; }
    Canvas* CanvasLogo() const { return canvasLogo_; }

private:
    WAbout();

    void Layout();
    void CreateControls();
    void CanvasLogo_Open(Canvas* control);
    void Event_Open();

    QWidget* area_ = nullptr; // the content area; every control is owned by the window
    QLabel* labelProgram_ = nullptr;
    QLabel* labelVersionInfo_ = nullptr;
    QTextEdit* editInfo_ = nullptr;
    QLabel* labelCopyright_ = nullptr;
    Canvas* canvasLogo_ = nullptr;
};
