#pragma once
// Helpers of the button and picture tests: the generated pictures, counting
// beeps and paints, and a shown window to hold a control.
#include "ui/controls/MGraphics.h"
#include "ui/controls/SystemBeep.h"

#include <QEvent>
#include <QImage>
#include <QObject>
#include <QString>
#include <QTest>
#include <QWidget>

namespace ButtonTestSupport {

inline QString ResourcesDir()
{
    return QStringLiteral(KESTRANE_RESOURCES_DIR);
}

inline QString ImagePath(const QString& name)
{
    return ResourcesDir() + QStringLiteral("/Images/") + name;
}

// A sheet as the build drew it, read straight from its file.
inline QImage Sheet(const QString& name)
{
    return QImage(ImagePath(name)).convertToFormat(QImage::Format_ARGB32);
}

// Loads the generated pictures on construction and empties them again after.
struct LoadedPictures
{
    LoadedPictures() { MGraphics::SetupPictures(ResourcesDir()); }
    ~LoadedPictures() { MGraphics::ReleasePictures(); }
};

// Counts the alert sounds while it lives.
struct BeepCounter
{
    int beeps = 0;
    BeepCounter()
    {
        SystemBeep::SetHandler([this] { ++beeps; });
    }
    ~BeepCounter() { SystemBeep::SetHandler({}); }
};

// Counts the paint events a widget receives.
class PaintCounter : public QObject
{
public:
    explicit PaintCounter(QWidget* widget) { widget->installEventFilter(this); }
    int paints = 0;

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Paint)
            ++paints;
        return false;
    }
};

// The left mouse button on a widget, at positions from its top-left corner.
inline void Press(QWidget* widget, QPoint at)
{
    QTest::mousePress(widget, Qt::LeftButton, {}, at);
}

inline void Move(QWidget* widget, QPoint at)
{
    QTest::mouseMove(widget, at);
}

inline void Release(QWidget* widget, QPoint at)
{
    QTest::mouseRelease(widget, Qt::LeftButton, {}, at);
}

inline void Click(QWidget* widget, QPoint at)
{
    Press(widget, at);
    Release(widget, at);
}

// A window of the given size on a plain white background, shown and active.
class TestWindow : public QWidget
{
public:
    explicit TestWindow(QSize size)
    {
        resize(size);
        setAutoFillBackground(true);
        QPalette plain = palette();
        plain.setColor(QPalette::Window, Qt::white);
        setPalette(plain);
    }

    bool ShowActive()
    {
        show();
        activateWindow();
        return QTest::qWaitForWindowActive(this);
    }
};

} // namespace ButtonTestSupport
