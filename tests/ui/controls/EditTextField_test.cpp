// A text field whose text is saved holds only what a document keeps, and one
// line: whatever way text arrives, the characters a save would leave out are
// left out as they arrive, and a line end or a tab becomes the space the field
// draws for it.
#include "ui/controls/EditTextField.h"

#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QDropEvent>
#include <QInputMethodEvent>
#include <QMenu>
#include <QMimeData>
#include <QTest>
#include <gtest/gtest.h>

#include <functional>

namespace {

// "A\x01B\x0bC\uFFFED\u2028E", and what the field keeps of it.
const QString kPasted = QString::fromUtf8("A\x01"
                                          "B\x0b"
                                          "C\xEF\xBF\xBE"
                                          "D\xE2\x80\xA8"
                                          "E");
const QString kKept = QStringLiteral("ABCD E");

} // namespace

TEST(EditTextField, EveryWayInLeavesOutWhatADocumentDoesNotKeep)
{
    // Each way but code's is an edit Undo takes back: what arrives is mended
    // before the line edit takes it, not after, which would lose its undo steps.
    const struct
    {
        const char* way;
        std::function<void(EditTextField&, const QString&)> put;
        bool undoable = true;
    } ways[] = {
        {"Ctrl+V",
         [](EditTextField& field, const QString& text) {
             QGuiApplication::clipboard()->setText(text);
             QTest::keyClick(&field, Qt::Key_V, Qt::ControlModifier);
         }},
        {"the context menu",
         [](EditTextField& field, const QString& text) {
             QGuiApplication::clipboard()->setText(text);
             QContextMenuEvent click(QContextMenuEvent::Mouse, QPoint(1, 1),
                                     field.mapToGlobal(QPoint(1, 1)));
             QApplication::sendEvent(&field, &click);
             auto* menu = field.findChild<QMenu*>();
             ASSERT_NE(menu, nullptr);
             for (QAction* item : menu->actions()) {
                 if (item->text().startsWith(QLineEdit::tr("&Paste")))
                     item->trigger();
             }
             menu->close();
         }},
        {"a key's text",
         [](EditTextField& field, const QString& text) {
             QTest::sendKeyEvent(QTest::Press, &field, Qt::Key_A, text, Qt::NoModifier);
         }},
        {"an input method",
         [](EditTextField& field, const QString& text) {
             QInputMethodEvent input;
             input.setCommitString(text);
             QApplication::sendEvent(&field, &input);
         }},
        {"a drop",
         [](EditTextField& field, const QString& text) {
             QMimeData dropped;
             dropped.setText(text);
             QDragEnterEvent enter(QPoint(1, 1), Qt::CopyAction, &dropped, Qt::LeftButton,
                                   Qt::NoModifier);
             QApplication::sendEvent(&field, &enter);
             QDropEvent drop(QPointF(1, 1), Qt::CopyAction, &dropped, Qt::LeftButton,
                             Qt::NoModifier);
             QApplication::sendEvent(&field, &drop);
         }},
        {"code", [](EditTextField& field, const QString& text) { field.setText(text); }, false},
    };
    const struct
    {
        QString in, held;
    } texts[] = {
        {kPasted, kKept},
        {QStringLiteral("one\r\ntwo\tthree\rfour\nfive") + QChar(QChar::ParagraphSeparator) + "six",
         QStringLiteral("one two three four five six")},
        {QStringLiteral("half") + QChar(0xD83D) + QStringLiteral(" pair"), // a surrogate alone
         QStringLiteral("half pair")},
        {QString::fromUtf8("Zo\xC3\xAB \xF0\x9F\x98\x80"), // kept as it stands
         QString::fromUtf8("Zo\xC3\xAB \xF0\x9F\x98\x80")},
    };
    for (const auto& way : ways) {
        for (const auto& text : texts) {
            SCOPED_TRACE(way.way);
            EditTextField field;
            field.show();
            field.setFocus();
            way.put(field, text.in);
            EXPECT_EQ(field.text(), text.held) << text.in.toStdString();
            EXPECT_EQ(field.isUndoAvailable(), way.undoable);
            field.undo();
            EXPECT_EQ(field.text(), way.undoable ? QString() : text.held);
        }
    }
}

TEST(EditTextField, APasteLeftOutInPartIsOneUndoStep)
{
    EditTextField field;
    field.show();
    field.setFocus();
    QTest::keyClicks(&field, "ab");
    QGuiApplication::clipboard()->setText(QString::fromUtf8("c\x01"
                                                            "d"));
    QTest::keyClick(&field, Qt::Key_V, Qt::ControlModifier);
    QTest::keyClicks(&field, "e");
    EXPECT_EQ(field.text(), QStringLiteral("abcde"));
    field.undo();
    EXPECT_EQ(field.text(), QStringLiteral("abcd"));
    field.undo();
    EXPECT_EQ(field.text(), QStringLiteral("ab"));
    field.redo();
    EXPECT_EQ(field.text(), QStringLiteral("abcd"));

    // A paste over a selection is undone to the selection's text.
    field.selectAll();
    field.Paste();
    EXPECT_EQ(field.text(), QStringLiteral("cd"));
    field.undo();
    EXPECT_EQ(field.text(), QStringLiteral("abcd"));
}
