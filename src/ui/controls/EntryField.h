#pragma once
// The common ground of the validating entry fields: a single-line text field
// that puts every typed key through its key filter, offers paste only when the
// text to be pasted passes its paste test, shows its state by its background
// colour and tells its owner about every change of its text.
#include <QColor>
#include <QLineEdit>
#include <QString>

#include <optional>

class QAction;
class QMimeData;

class EntryField : public QLineEdit
{
    Q_OBJECT
public:
    // Background colours; the text itself is always black.
    static constexpr QRgb kValidBackground = 0xFFFFFF; // valid or not yet complete
    static constexpr QRgb kErrorBackground = 0xFFCF3F; // wrong or outside the limits
    static constexpr QRgb kEmptyBackground = 0xFFFFB0; // empty
    static constexpr QRgb kTextColor = 0x000000;

    explicit EntryField(QWidget* parent = nullptr);

    bool IsValid = false;
    // A new field holds no text, and says so before its text first changes:
    // an owner that fills it with an empty text changes nothing, and a field
    // never typed in is never taken for one holding a wrong text.
    bool IsEmpty = true;
    bool IsVisible = false; // kept for the owner; the field never reads it
    bool HasFocus = false;  // kept by the owner's focus handlers

    // Key filter: true refuses the key (the field has beeped), false lets the
    // field insert it. A key text of several characters passes only when every
    // character would pass, typed one after the other.
    virtual bool KeyDown(const QString& key) = 0;

    // Replaces the whole text as one edit the user can undo (Edit > Undo
    // gives the text before back), where setText would forget the field's
    // undo history: for the menu commands that edit the field for the user.
    void ReplaceText(const QString& text);

    // Whether the clipboard's text may be pasted over the current selection.
    virtual bool ClipboardOK() const;

    // Menu enabling: disables the Edit menu's Paste item when the clipboard's
    // text may not be pasted here; never enables it.
    void EnableMenuItems(QAction* editPaste) const;

    // Colours the background as for an error. The mark stays on the text it
    // was given for: a validation of that same text (new limits, an owner
    // assigning it again) keeps it while the text is still not valid, so a
    // field at fault stays marked until its text is mended.
    virtual void SignalError();

    // Runs the validation and raises TextChange, as a change of the text does;
    // for owners that set a text the field may already hold.
    void revalidate();

    // The characters of the editing and navigation keys.
    virtual QString EnterKey() const;
    virtual QString DeleteKey() const;
    virtual QString TabKey() const;
    virtual QString ReturnKey() const;
    virtual QString ZeroToNine() const;
    virtual QString Arrows() const;
    virtual QString BackSpaceKey() const;
    virtual QString HelpKey() const;

    QColor backgroundColor() const;
    void setBackgroundColor(QColor color);
    QColor textColor() const;
    void setTextColor(QColor color);

signals:
    // Raised after every validation, whatever its outcome.
    void TextChange();

protected:
    // Recomputes the field's state and colours from its text.
    virtual void ValidateText() = 0;

    // Whether text may be put into the field: over the selection when
    // replacesSelection is true (a paste), at an insertion point otherwise
    // (a drop or a middle-click paste).
    virtual bool PasteTextOK(const QString& text, bool replacesSelection) const = 0;

    // The accepted editing and navigation keys, which every field lets through.
    QString EditingKeys() const;

    // Where typing would insert: the selection, or the insertion point.
    int InsertionStart() const;
    int InsertionLength() const;

    bool event(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void inputMethodEvent(QInputMethodEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    bool DropAllowed(const QMimeData* data) const;

    // The text an error was signalled for, while the mark holds.
    std::optional<QString> signalledText_;
};
