#pragma once
// TBButton: a self-drawn button. It follows a press within its bounds, keeps a
// pressed flag and an on/off value, draws a bevel in the style's button look,
// and leaves the caption and the meaning of a click to its subclass. While it
// has the keyboard focus it shows the style's focus ring.
//
// Events reach a subclass through the protected On... functions; one that a
// subclass does not override reaches the owner as the signal of that name.
#include <QString>
#include <QWidget>

class QPainter;

class TBButton : public QWidget
{
    Q_OBJECT
public:
    explicit TBButton(QWidget* parent = nullptr);

    // The kinds of bevel that DrawButton knows.
    static constexpr int kPushButtonKind = 0;
    static constexpr int kBevelKind = 3;
    static constexpr int kSmallBevelKind = 8;
    static constexpr int kLargeBevelKind = 9;

    // The kind of bevel DrawButton draws.
    int TBButtonID = 0;
    // Active look (true) or inactive look (false); it never changes the handling
    // of clicks. An owner that writes it directly repaints the button itself.
    bool ButtonEnabled = false;
    // The mouse button is held and the pointer is inside the button.
    bool ButtonDown = false;
    // Font of all texts: "System", "SmallSystem" or a family name.
    QString TextFont;
    // Size of the texts in pixels; 0 is the font's regular size.
    int TextSize = 0;
    // The bevel's value: on (true) or off (false).
    bool ButtonValue = false;

    // Draws the bevel over the rectangle from (left, top) that ends one pixel
    // before left + width and top + height. An unknown kind draws nothing and
    // beeps.
    void DrawButton(QPainter& g, int left, int top, int width, int height);
    // Sets the bevel kind; does not repaint.
    void SetButtonID(int kind);
    // Sets ButtonEnabled and repaints.
    void SetButtonEnabled(bool enabled);
    // Set the field of that name and repaint.
    void SetTextFont(const QString& font);
    void SetTextSize(int size);
    void SetButtonValue(bool value);
    // The caption; the setter repaints.
    void SetCaption(const QString& caption);
    QString Caption() const;

signals:
    void DrawCaption(QPainter* g);
    void Paint(QPainter* g);
    void Open();
    void MouseDrag(int x, int y);
    void MouseUp(int x, int y);

protected:
    virtual void OnDrawCaption(QPainter& g);
    virtual void OnPaint(QPainter& g);
    virtual void OnOpen();
    virtual void OnMouseDrag(int x, int y);
    virtual void OnMouseUp(int x, int y);

    // True when (x, y) lies strictly inside the button: the first column and row
    // and everything from the width and height on are outside.
    bool Inside(int x, int y) const;

    // The button opens when it is first shown: active look, "System" for an
    // empty font, "Untitled" for an empty caption, then OnOpen.
    void showEvent(QShowEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    QString caption_;
    bool opened_ = false;
    bool tracking_ = false; // a press of ours is held
};
