#include "ui/controls/TextArea.h"

#include "ui/controls/SpellChecker.h"
#include "ui/controls/SpellHighlighter.h"

#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMimeData>
#include <QPalette>
#include <QScopedValueRollback>
#include <QTextCursor>
#include <QTextDocument>

#include <climits>

namespace {

// The first `count` characters of a text, without half a surrogate pair.
QString Leading(const QString& text, int count)
{
    if (count <= 0)
        return QString();
    if (count < text.length() && text.at(count).isLowSurrogate())
        --count;
    return text.left(count);
}

} // namespace

TextArea::TextArea(QWidget* parent) : QTextEdit(parent)
{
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

int TextArea::Room() const
{
    if (limit_ == 0)
        return INT_MAX;
    const QTextCursor cursor = textCursor();
    const int selected = cursor.selectionEnd() - cursor.selectionStart();
    return limit_ - (toPlainText().length() - selected);
}

void TextArea::keyPressEvent(QKeyEvent* event)
{
    const bool command = event->modifiers() & (Qt::ControlModifier | Qt::MetaModifier);
    const bool newline = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    const QString typed = newline ? QStringLiteral("\n") : event->text();
    const bool inserts = !command && !typed.isEmpty() && (newline || typed.at(0).isPrint());
    if (inserts && typed.length() > Room()) {
        event->accept(); // refused: the area is full
        return;
    }
    QTextEdit::keyPressEvent(event);
}

void TextArea::inputMethodEvent(QInputMethodEvent* event)
{
    const int room = Room();
    if (event->commitString().length() > room) {
        QInputMethodEvent fitting(event->preeditString(), event->attributes());
        fitting.setCommitString(Leading(event->commitString(), room), event->replacementStart(),
                                event->replacementLength());
        QTextEdit::inputMethodEvent(&fitting);
        event->accept();
        return;
    }
    QTextEdit::inputMethodEvent(event);
}

void TextArea::insertFromMimeData(const QMimeData* source)
{
    if (limit_ == 0 || !source || !source->hasText()) {
        QTextEdit::insertFromMimeData(source);
        return;
    }
    QMimeData fitting;
    fitting.setText(Leading(source->text(), Room()));
    QTextEdit::insertFromMimeData(&fitting);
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
    const int length = text.length();
    if (limit_ > 0 && length > limit_) {
        int excess = length - limit_;
        // Cut from the end of what was just inserted, or else from the end.
        const int end =
            lastInsertEnd_ >= excess && lastInsertEnd_ <= length ? lastInsertEnd_ : length;
        // Never leave half a surrogate pair.
        if (text.at(end - excess).isLowSurrogate())
            ++excess;
        {
            const QScopedValueRollback cutting(cutting_, true);
            QTextCursor cursor(document());
            cursor.setPosition(end - excess);
            cursor.setPosition(end, QTextCursor::KeepAnchor);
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
