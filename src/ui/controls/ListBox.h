#pragma once
// A list of rows and columns under a heading row, as the windows show
// schedules and information. Several rows can be selected, rows can be
// dragged out of the list as text, columns are not resized by the user and
// nothing is sorted. The owner's handlers take part in three events:
//   MouseDown(x, y): a press at (x, y) from the list's top-left corner,
//     heading included; true takes the press away from the list.
//   CellBackgroundPaint(g, row, column): before a cell's text is drawn, with
//     g clipped to the cell and its origin at the cell's top-left corner;
//     true means the handler drew the whole cell.
//   DragRow(drag, row): a drag of rows begins at `row`; the handler gives
//     the drag its text; true lets the drag go on.
#include <QString>
#include <QTreeWidget>

#include <functional>

class QPainter;

// What a drag out of a list carries.
struct ListDragItem
{
    QString text;
    // Show the standard arrow while dragging rather than the platform's drag cursor.
    bool arrowCursor = false;
};

class ListBox : public QTreeWidget
{
    Q_OBJECT
public:
    explicit ListBox(QWidget* parent = nullptr);

    // Sets the number of columns, with empty headings.
    void SetColumnCount(int columns);

    // The height of a row that has no height of its own, in pixels.
    int DefaultRowHeight() const { return defaultRowHeight_; }
    void SetDefaultRowHeight(int pixels);

    std::function<bool(int x, int y)> MouseDown;
    std::function<bool(QPainter& g, int row, int column)> CellBackgroundPaint;
    std::function<bool(ListDragItem& drag, int row)> DragRow;

protected:
    bool viewportEvent(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void startDrag(Qt::DropActions supportedActions) override;

private:
    // Whether the owner takes a press at `at` in `from`'s coordinates.
    bool PressTaken(const QWidget* from, QPoint at);

    int defaultRowHeight_ = 16;
};
