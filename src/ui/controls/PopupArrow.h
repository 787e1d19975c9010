#pragma once
// A small triangle that opens a menu of its owner's: it points down. A press
// raises MouseDown; when the owner's handler takes the press (true), the
// release raises MouseUp. The keyboard reaches it with Tab (a click leaves
// the focus where it is), and Space, Return or Down press and release it. A right click shows the
// arrow's contextual menu, when it has one, and raises ContextualMenuAction
// with the chosen item.
#include <QWidget>

#include <functional>

class QAction;
class QMenu;

class PopupArrow : public QWidget
{
    Q_OBJECT
public:
    explicit PopupArrow(QWidget* parent = nullptr);

    std::function<bool(int x, int y)> MouseDown;
    std::function<bool(QAction* item)> ContextualMenuAction;
    // The menu a right click shows; not owned.
    QMenu* ContextualMenu = nullptr;

signals:
    void MouseUp(int x, int y);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    bool tracking_ = false;
};
