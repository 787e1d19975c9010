#pragma once
// TBBevelButtonResult: a bevel button that shows a caption at its left edge and
// a result right-aligned at its right edge, with an optional prefix and
// notation between them. Its texts are grey while it has no result or is shown
// inactive; a click released inside it raises Action. Tab reaches it, and
// Space, Return or Enter pressed while it has the focus acts as that click.
#include "ui/controls/TBButton.h"

#include <QPoint>

class TBBevelButtonResult : public TBButton
{
    Q_OBJECT
public:
    explicit TBBevelButtonResult(QWidget* parent = nullptr);

    // Reaction to a click: 0 push, 1 toggle, 2 stays on; other values ignore clicks.
    int ButtonType = 0;
    // Bevel kind: 0 regular, 1 small, 2 large; other values keep the current kind.
    int BevelSize = 0;
    // Pixels between the left edge and the caption.
    int CaptionDelta = 10;
    // Pixels between the end of the result and the right edge.
    int ResultDelta = 10;

    // Set the field of that name and repaint.
    void SetButtonType(int type);
    void SetBevelSize(int size);
    void SetCaptionDelta(int pixels);
    void SetResultDelta(int pixels);

    // The setters store the text and repaint.
    QString Result() const;
    void SetResult(const QString& result);
    QString Prefix() const;
    void SetPrefix(const QString& prefix);
    QString Notation() const;
    void SetNotation(const QString& notation);

signals:
    void Action();

protected:
    // Where the texts start: left end and baseline of each, in whole pixels.
    struct TextPlaces
    {
        QPoint caption;
        QPoint result;
        QPoint prefix;
        QPoint notation;
    };
    TextPlaces PlaceTexts() const;
    // The colour of all texts: black while active with a result, grey otherwise.
    QColor TextColour() const;

    void OnMouseUp(int x, int y) override;
    void keyPressEvent(QKeyEvent* event) override;
    void OnOpen() override;
    void OnPaint(QPainter& g) override;
    void OnDrawCaption(QPainter& g) override;

private:
    // A click released inside, or its key: what it means by ButtonType.
    void Press();

    QString result_;
    QString prefix_;
    QString notation_;
};
