#pragma once
// What the edit widgets take in, rewritten before they see it: a key press or
// an input method's commit with another text, a drop taken as a copy of
// another text, and the Paste item of a line
// edit's standard context menu, for the fields that take text in their own
// way.
#include <QDropEvent>
#include <QInputMethodEvent>
#include <QKeyEvent>

#include <functional>
#include <memory>

class QAction;
class QMenu;

namespace EditInput {

// Whether a line edit takes the key's text in as typed: its first character
// is printable, a format character such as a joiner, one for private use or
// one beyond the first 65,536 (an emoji), and the key is no Control chord.
bool TypesText(const QKeyEvent& key);

// The key press with `text` in place of its own.
QKeyEvent WithText(const QKeyEvent& key, const QString& text);

// The input method's event with `commit` in place of its commit string; the
// composition goes on as it was.
std::unique_ptr<QInputMethodEvent> WithCommit(const QInputMethodEvent& input,
                                              const QString& commit);

// A drop that does not go in as it was dragged (cut to what fits, or
// characters left out) taken as a copy of `text` instead: `take` gets a drop
// that offers only a copy, and the drop answers it was copied, so that the
// source of a move keeps all it gave. A drop that offers no copy, or leaves
// nothing to take, is refused whole.
void DropAsCopy(QDropEvent& drop, const QString& text,
                const std::function<void(QDropEvent&)>& take);

// The Paste item of a menu that QLineEdit::createStandardContextMenu made, or
// none.
QAction* PasteItem(const QMenu& menu);

} // namespace EditInput
