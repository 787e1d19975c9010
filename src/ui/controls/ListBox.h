#pragma once
// A list of rows and columns under a heading row, as the windows show
// schedules and information. The list shows a table model: its owner hands
// it one (rows and cell texts are asked for only as they come into view), and
// until then it shows an empty model of its own. Several rows can be
// selected, rows can be dragged out of the list as text, the heading does not
// react to clicks, columns are not resized by the user and nothing is sorted.
// The keyboard takes the list up where the user sees it: its current row is
// a row in view when it takes the focus.
//
// The owner's handlers take part in three events:
//   MouseDown(x, y): a press at (x, y) from the list's top-left corner,
//     heading included; true takes the press away from the list.
//   CellBackgroundPaint(g, row, column): before a cell's text is drawn, with
//     g clipped to the cell and its origin at the cell's top-left corner
//     (CellSize(g) is the cell's size); true means the handler drew the whole
//     cell.
//   DragRow(drag, row): a drag of rows begins at `row`; the handler gives
//     the drag its text; true lets the drag go on.
#include <QColor>
#include <QString>
#include <QTreeView>

#include <functional>
#include <vector>

class QPainter;
class QStandardItemModel;

// What a drag out of a list carries.
struct ListDragItem
{
    QString text;
    // Show the standard arrow while dragging rather than the platform's drag cursor.
    bool arrowCursor = false;
};

class ListBox : public QTreeView
{
    Q_OBJECT
public:
    // The colour of the lines between columns.
    static constexpr QRgb kGridLineColour = 0xE8E8E8;

    explicit ListBox(QWidget* parent = nullptr);

    // Shows an empty model of `columns` columns with empty headings, until
    // the owner gives the list a model of its own.
    void SetColumnCount(int columns);
    int columnCount() const;
    int RowCount() const;

    // The column widths as one text, a width per column separated by commas:
    // a plain number is pixels, a number followed by "*" a share of the width
    // the pixel columns leave over, 0 hides the column (which keeps its
    // text). Columns without a width share the rest equally.
    void SetColumnWidths(const QString& widths);
    QString ColumnWidths() const { return widths_; }

    // Lines between the columns, drawn after the cells.
    bool VerticalGridLines() const { return verticalGridLines_; }
    void SetVerticalGridLines(bool on);

    // The height of a row that has no height of its own, in pixels.
    int DefaultRowHeight() const { return defaultRowHeight_; }
    void SetDefaultRowHeight(int pixels);

    // The selected rows, in list order.
    std::vector<int> SelectedRows() const;
    // Scrolls so that the row is the first one shown (as far as the list can).
    void ScrollToFirstVisible(int row);

    // The size of the cell that a CellBackgroundPaint handler paints.
    static QSize CellSize(const QPainter& g);
    // Draws a line of one pixel along the bottom of that cell.
    static void DrawCellBottomLine(QPainter& g, QColor colour);

    std::function<bool(int x, int y)> MouseDown;
    std::function<bool(QPainter& g, int row, int column)> CellBackgroundPaint;
    std::function<bool(ListDragItem& drag, int row)> DragRow;

    void setModel(QAbstractItemModel* model) override;

signals:
    // The selected rows changed, by the user or by code.
    void SelectionChanged();

protected:
    // Copy is the window's command (its menu's Copy gives the selected rows
    // as a drag does): the list keeps the key from copying its current cell.
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void selectionChanged(const QItemSelection& selected,
                          const QItemSelection& deselected) override;
    bool viewportEvent(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void startDrag(Qt::DropActions supportedActions) override;

private:
    // Whether the owner takes a press at `at` in `from`'s coordinates.
    bool PressTaken(const QWidget* from, QPoint at);
    // Gives the columns their widths for the width the list has now.
    void ApplyColumnWidths();
    // Whether the whole of the row is in view.
    bool RowInView(const QModelIndex& index) const;
    // Makes the first row wholly in view the current one, unless the current
    // row is in view; the selection stays as it is.
    void KeepCurrentRowInView();

    QStandardItemModel* empty_; // owned by the list
    QString widths_;
    bool verticalGridLines_ = false;
    int defaultRowHeight_ = 16;
};
