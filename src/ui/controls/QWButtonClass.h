#pragma once
// QWButtonClass: a picture button. Its backdrop is cut from the interface
// pictures by its style, type, state and whether its payment option is in use;
// an optional caption is drawn over it in an engraved style. It follows the
// mouse (hover, press, release inside or outside) and raises Action on a click.
//
// The keyboard reaches the button with Tab (a click leaves the focus where it
// is), and Space or Return press it: it pops its menu up, or raises Action.
//
// Every opened button owns a pop-up menu of text rows (numbered from 1,
// separators included) with tags, check marks and disabled rows. With HasMenu a
// press pops it up: a command menu (MenuWithoutChecks) raises Action with the
// chosen row, a choice menu moves its check mark to the chosen row and raises
// Change.
#include <QImage>
#include <QMenu>
#include <QString>
#include <QStringList>
#include <QWidget>
#include <memory>

class QPainter;

class QWButtonClass : public QWidget
{
    Q_OBJECT
public:
    explicit QWButtonClass(QWidget* parent = nullptr);
    // Raises Close, then disposes of the menu. Receivers of Close must outlive
    // the button.
    ~QWButtonClass() override;

    // Button states.
    static constexpr int kNormal = 0;
    static constexpr int kPressed = 1;
    static constexpr int kHover = 2;
    static constexpr int kDisabled = 3;

    // The menu's id: the first id from 1000 upward that no open button holds.
    int MenuID = 0;
    QString Caption;
    // The number of the row inserted last.
    int lastIndex = 0;
    // One tag per row at the row's number; entry 0 belongs to no row.
    QStringList rowTag {QString()};
    bool HasMenu = false;
    bool MenuOnRight = false;
    bool MenuWithoutChecks = false;
    bool CaptionCentered = false;
    // 0 no backdrop of its own, 1 picture button, 2 round button.
    int ButtonStyle = 0;
    // With style 1: 6 the compute-options button, 7 to 11 the button of
    // payment-option number ButtonType - 7.
    int ButtonType = 0;
    bool CaptionBold = false;
    int CaptionTextSize = 0;
    // The button's payment option is in use.
    bool IsActive = false;

    // Rows. A row number outside 1..ListCount changes nothing (List answers
    // the empty text); an insertion place outside 0..ListCount does the same.
    // Nothing here throws, as the rows are changed from event handlers.
    // Before the button has opened (no menu) the insertions beep and the other
    // row operations do nothing.
    void AddRow(const QString& text);
    void AddRow(const QString& text, const QString& tag);
    void InsertRow(int row, const QString& text);
    void InsertRow(int row, const QString& text, const QString& tag);
    void AddSeparator();
    void RemoveRow(int row);
    void DeleteAllRows();
    int ListCount() const;
    QString List(int row) const;
    // Sets a row's text as passed; a row that does not exist is left alone.
    void SetList(int row, const QString& text);
    // Sets the text of the selected row.
    void SetText(const QString& text);
    int ListIndex() const;
    // Selects a row (0: none) and checks it; the row checked before keeps
    // its mark. Raises Change when asked.
    void SetListIndex(int row, bool raiseChange);
    void EnableRow(int row);
    void DisableRow(int row);
    void CheckRow(int row, bool checked);
    // The height of the menu in pixels; 0 before the button has opened.
    int GetMenuHeight() const;
    int PGetUniqueMenuID() const;

    // State 0 (true) or 3 (false), then a new backdrop. Only the look changes.
    void SetEnabled(bool enabled);
    // A new backdrop, after IsActive, ButtonType or ButtonStyle changed.
    void UpdateIcon();

    // Set the field of that name and show the change: a new backdrop for the
    // first three, a repaint of the caption for the others.
    void SetActive(bool active);
    void SetButtonStyle(int style);
    void SetButtonType(int type);
    void SetCaption(const QString& caption);
    void SetCaptionBold(bool bold);
    void SetCaptionCentered(bool centered);
    void SetCaptionTextSize(int size);

    // The picture drawn at the top-left corner at its own size.
    const QImage& Backdrop() const;

signals:
    void Open();
    void Close();
    void Change();
    void Action(int row);
    void MouseEnter();
    void MouseExit();

protected:
    std::unique_ptr<QMenu> PMenuHandle;
    bool PMenuHValid = false;
    int PListIndex = 0;
    int State = kNormal;

    // Pops the menu up next to the button and acts on the choice.
    virtual void PDisplayMenu();
    // Cuts the backdrop for the style, type, state and IsActive, and repaints.
    virtual void PRenderControl();
    // Draws nothing; called before the caption when HasMenu is set.
    virtual void PRenderArrowPicture();
    // Draws the caption, a light copy one pixel below a dark one.
    virtual void PRenderText(QPainter& g);
    // Shows the menu with row `placedRow` (0: the menu's top) at the global
    // position `at` and returns the chosen row, 0 when none was chosen.
    virtual int PopUpMenuSelect(QPoint at, int placedRow);

    // The button opens when it is first shown: it gets its menu, then raises Open.
    void showEvent(QShowEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    QAction* RowAction(int row) const;
    bool HasRow(int row) const;
    void PointerCrossed(bool entered);
    void ReleaseAt(QPoint at);

    QImage backdrop_;
    bool opened_ = false;
    bool tracking_ = false; // a press of ours is held
};
