/*
 * Supplies fields that filter their own input with the test, the rewritten events and the menu
 * lookup they need. The rewritten key and input method events are new objects for the caller to
 * pass on, while DropAsCopy also writes the outcome back into the drop it was given.
 */
#include "ui/controls/EditInput.h"

#include <QAction>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>

namespace EditInput {

bool TypesText(const QKeyEvent& key)
{
    const QString text = key.text();
    if (text.isEmpty())
        return false;
    const QChar first = text.at(0);
    // Tested before the modifiers, so a joiner counts as typed even while Control is held.
    if (first.category() == QChar::Other_Format)
        return true;
    // Shift is masked out, so Ctrl+Shift is refused like Ctrl alone; Ctrl+Alt, which AltGr may
    // report, still differs from ControlModifier and goes on to the printable test.
    const Qt::KeyboardModifiers chord = key.modifiers() & ~Qt::ShiftModifier;
    if (chord == Qt::ControlModifier)
        return false;
    return first.isPrint() || first.category() == QChar::Other_PrivateUse ||
        (first.isHighSurrogate() && text.size() > 1 && text.at(1).isLowSurrogate());
}

QKeyEvent WithText(const QKeyEvent& key, const QString& text)
{
    return QKeyEvent(key.type(), key.key(), key.modifiers(), text, key.isAutoRepeat(),
                     static_cast<quint16>(key.count()));
}

std::unique_ptr<QInputMethodEvent> WithCommit(const QInputMethodEvent& input, const QString& commit)
{
    auto rewritten = std::make_unique<QInputMethodEvent>(input.preeditString(), input.attributes());
    rewritten->setCommitString(commit, input.replacementStart(), input.replacementLength());
    return rewritten;
}

void DropAsCopy(QDropEvent& drop, const QString& text,
                const std::function<void(QDropEvent&)>& take)
{
    if (text.isEmpty() || !drop.possibleActions().testFlag(Qt::CopyAction)) {
        drop.setDropAction(Qt::IgnoreAction);
        drop.ignore();
        return;
    }
    QMimeData copied;
    copied.setText(text);
    QDropEvent copy(drop.position(), Qt::CopyAction, &copied, drop.buttons(), drop.modifiers(),
                    drop.type());
    take(copy);
    // Answering a move with a copy keeps the source from deleting text that arrived only in part.
    drop.setDropAction(copy.isAccepted() ? Qt::CopyAction : Qt::IgnoreAction);
    drop.setAccepted(copy.isAccepted());
}

QAction* PasteItem(const QMenu& menu)
{
    // The line edit names its items only by their texts.
    const QString paste = QLineEdit::tr("&Paste");
    for (QAction* item : menu.actions()) {
        if (item->text().section(QLatin1Char('\t'), 0, 0) == paste)
            return item;
    }
    return nullptr;
}

} // namespace EditInput
