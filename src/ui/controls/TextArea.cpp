#include "ui/controls/TextArea.h"

#include "ui/controls/EditInput.h"
#include "ui/controls/KeptText.h"
#include "ui/controls/SpellChecker.h"
#include "ui/controls/SpellHighlighter.h"
#include "ui/controls/UserCharacters.h"

#include <QDropEvent>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMimeData>
#include <QPalette>
#include <QScopedValueRollback>
#include <QTextCursor>
#include <QTextDocument>

TextArea::TextArea(QWidget* parent) : QTextEdit(parent)
{
    setAcceptRichText(false);
    connect(document(), &QTextDocument::contentsChange, this, &TextArea::NoteChange);
    connect(this, &QTextEdit::textChanged, this, &TextArea::KeepLimit);
}

void TextArea::SetSpellChecking(bool on)
{
    if (on == SpellChecking())
        return;
    if (on) { // the highlighter is owned by the document
        spelling_ = new SpellHighlighter(document(), SpellChecker::ForUser());
    } else {
        // Taking the marks away reports a change of the whole text.
        const QScopedValueRollback restyling(restyling_, true);
        delete spelling_.data();
    }
}

void TextArea::SetHideSelection(bool hide)
{
    hideSelection_ = hide;
    ShowSelectionAsTheWindowIs();
}

bool TextArea::event(QEvent* event)
{
    const bool handled = QTextEdit::event(event);
    // Every widget of a window hears of its activation and deactivation.
    switch (event->type()) {
    case QEvent::WindowActivate:
    case QEvent::WindowDeactivate:
    case QEvent::ActivationChange:
        ShowSelectionAsTheWindowIs();
        break;
    default:
        break;
    }
    return handled;
}

void TextArea::ShowSelectionAsTheWindowIs()
{
    const bool hide = hideSelection_ && !isActiveWindow();
    if (hide == selectionHidden_)
        return;
    selectionHidden_ = hide;
    // An inactive window takes the focus from the area, which then draws its
    // selection in the inactive colours: those are made invisible, and given
    // back when the window is active again.
    QPalette colours = palette();
    if (hide) {
        shownHighlight_ = colours.brush(QPalette::Inactive, QPalette::Highlight);
        shownHighlightedText_ = colours.brush(QPalette::Inactive, QPalette::HighlightedText);
        colours.setBrush(QPalette::Inactive, QPalette::Highlight, QBrush(Qt::transparent));
        colours.setBrush(QPalette::Inactive, QPalette::HighlightedText,
                         colours.brush(QPalette::Inactive, QPalette::Text));
    } else {
        colours.setBrush(QPalette::Inactive, QPalette::Highlight, shownHighlight_);
        colours.setBrush(QPalette::Inactive, QPalette::HighlightedText, shownHighlightedText_);
    }
    setPalette(colours);
}

void TextArea::SetLimitText(int characters)
{
    limit_ = characters < 0 ? 0 : characters;
    lastInsertEnd_ = -1;
    KeepLimit();
}

qsizetype TextArea::Length() const
{
    return UserCharacters::Count(toPlainText());
}

void TextArea::SetText(const QString& text)
{
    setPlainText(KeptText::Kept(text));
}

QString TextArea::Fitting(const QString& text) const
{
    const QString kept = KeptText::Kept(text);
    if (limit_ == 0)
        return kept;
    const QTextCursor cursor = textCursor();
    return UserCharacters::Fitting(toPlainText(), cursor.selectionStart(), cursor.selectionEnd(),
                                   kept, limit_);
}

void TextArea::keyPressEvent(QKeyEvent* event)
{
    const bool command = event->modifiers() & (Qt::ControlModifier | Qt::MetaModifier);
    const bool newline = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    const QString typed = newline ? QStringLiteral("\n") : event->text();
    // The area inserts a key's text only when its first character is
    // printable (never the control character of Ctrl+A); what follows it in
    // the text is taken in as a paste is, without what a document would not
    // keep.
    const bool inserts = !command && !typed.isEmpty() && (newline || typed.at(0).isPrint());
    const QString kept = KeptText::Kept(typed);
    if (inserts && Fitting(typed) != kept) {
        event->accept(); // refused: the area is full
        return;
    }
    if (inserts && kept != typed) {
        QKeyEvent keptKey = EditInput::WithText(*event, kept);
        QTextEdit::keyPressEvent(&keptKey);
        event->setAccepted(keptKey.isAccepted());
        return;
    }
    QTextEdit::keyPressEvent(event);
}

void TextArea::inputMethodEvent(QInputMethodEvent* event)
{
    const QString commit = Fitting(event->commitString());
    if (commit != event->commitString()) {
        QTextEdit::inputMethodEvent(EditInput::WithCommit(*event, commit).get());
        event->accept();
        return;
    }
    QTextEdit::inputMethodEvent(event);
}

QString TextArea::TextOf(const QMimeData* source)
{
    return source != nullptr ? source->text() : QString();
}

bool TextArea::canInsertFromMimeData(const QMimeData* source) const
{
    return !TextOf(source).isEmpty();
}

void TextArea::insertFromMimeData(const QMimeData* source)
{
    // Pasting, dropping and the middle button's paste all come here: the text
    // goes in as one edit that Undo takes back whole. The area holds plain
    // text, so the text is all it takes, read once: the source may be the
    // clipboard's own data, which another program can change or take away
    // while it is read, and it is never handed on. Data without text (a
    // picture, a clipboard emptied meanwhile) inserts nothing.
    const QString text = TextOf(source);
    if (text.isEmpty())
        return;
    QMimeData fitting;
    fitting.setText(Fitting(text));
    QTextEdit::insertFromMimeData(&fitting);
}

void TextArea::dropEvent(QDropEvent* event)
{
    const QString text = TextOf(event->mimeData());
    // Text moved within the area leaves where it was as it arrives.
    if (text.isEmpty() || isReadOnly() ||
        (event->source() == this && event->dropAction() == Qt::MoveAction)) {
        QTextEdit::dropEvent(event);
        return;
    }
    // A drop goes in where it is dropped, replacing nothing. Cut or filtered,
    // it is no longer what was dragged: it is taken as a copy, so that the
    // source keeps all it gave.
    QString taken = KeptText::Kept(text);
    if (limit_ > 0) {
        const int at = cursorForPosition(event->position().toPoint()).position();
        taken = UserCharacters::Fitting(toPlainText(), at, at, taken, limit_);
    }
    if (taken == text) {
        QTextEdit::dropEvent(event);
        return;
    }
    EditInput::DropAsCopy(*event, taken, [this](QDropEvent& copy) { QTextEdit::dropEvent(&copy); });
}

void TextArea::NoteChange(int position, int, int added)
{
    if (restyling_)
        return;
    edited_ = true;
    lastInsertEnd_ = added > 0 ? position + added : -1;
}

void TextArea::KeepLimit()
{
    if (cutting_)
        return;
    const QString text = toPlainText();
    const qsizetype length = UserCharacters::Count(text);
    if (limit_ > 0 && length > limit_) {
        const qsizetype excess = length - limit_;
        // Cut from the end of what was just inserted, or else from the end,
        // whole characters only.
        qsizetype end = text.size();
        qsizetype start = UserCharacters::End(text, limit_);
        if (lastInsertEnd_ >= 0 && lastInsertEnd_ <= text.size()) {
            const qsizetype insertEnd = UserCharacters::BoundaryFrom(text, lastInsertEnd_);
            const qsizetype before = UserCharacters::Count(QStringView(text).left(insertEnd));
            if (before >= excess) {
                end = insertEnd;
                start = UserCharacters::End(text, before - excess);
            }
        }
        {
            const QScopedValueRollback cutting(cutting_, true);
            QTextCursor cursor(document());
            cursor.setPosition(static_cast<int>(start));
            cursor.setPosition(static_cast<int>(end), QTextCursor::KeepAnchor);
            cursor.removeSelectedText();
        }
        lastInsertEnd_ = -1;
    }
    // The document also reports a change when only the spell-check marks
    // were redrawn; its text is the same then, and nothing is raised.
    if (!edited_)
        return;
    edited_ = false;
    emit TextChange();
}
