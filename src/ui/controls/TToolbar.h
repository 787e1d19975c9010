#pragma once
// A window's toolbar whose items are appended one by one and whose clicks
// arrive as one event naming the item.
#include <QToolBar>

class QAction;

class TToolbar : public QToolBar
{
    Q_OBJECT
public:
    explicit TToolbar(QWidget* parent = nullptr);

    // Adds an item at the end.
    void Append(QAction* item);

signals:
    // The item the user clicked.
    void Action(QAction* item);
};
