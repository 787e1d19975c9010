// A text field whose text is saved holds only what a document keeps: whatever
// way text arrives, the characters a save would leave out are left out as they
// arrive, and what a user puts in arrives as one line, a line end or a tab as
// the space the field draws for it.
#include "ui/controls/EditTextField.h"

#include "support/DropToMove.h"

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
#include <vector>

namespace {

// "A\x01B\x0bC\uFFFED\u2028E", and what the field keeps of it: from a user, as
// one line; from code, as the document keeps it.
const QString kPasted = QString::fromUtf8("A\x01"
                                          "B\x0b"
                                          "C\xEF\xBF\xBE"
                                          "D\xE2\x80\xA8"
                                          "E");
const QString kKept = QStringLiteral("ABCD E");
const QString kKeptFromCode = QString::fromUtf8("ABCD\xE2\x80\xA8"
                                                "E");

// Every way text reaches the field. Each but code's is a user's edit, which
// Undo takes back: what arrives is mended before the line edit takes it, not
// after, which would lose its undo steps.
struct Way
{
    const char* way;
    std::function<void(EditTextField&, const QString&)> put;
    bool undoable = true;
};

std::vector<Way> Ways()
{
    return {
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
}

} // namespace

TEST(EditTextField, EveryWayInLeavesOutWhatADocumentDoesNotKeep)
{
    const QString lines =
        QStringLiteral("one\r\ntwo\tthree\rfour\nfive") + QChar(QChar::ParagraphSeparator) + "six";
    const QString kept = QString::fromUtf8("Zo\xC3\xAB \xF0\x9F\x98\x80");
    const struct
    {
        QString in, held, heldFromCode;
    } texts[] = {
        {kPasted, kKept, kKeptFromCode},
        {lines, QStringLiteral("one two three four five six"), lines},
        {QStringLiteral("half") + QChar(0xD83D) + QStringLiteral(" pair"), // a surrogate alone
         QStringLiteral("half pair"), QStringLiteral("half pair")},
        {kept, kept, kept},
    };
    for (const Way& way : Ways()) {
        for (const auto& text : texts) {
            SCOPED_TRACE(way.way);
            EditTextField field;
            field.show();
            field.setFocus();
            way.put(field, text.in);
            const QString held = way.undoable ? text.held : text.heldFromCode;
            EXPECT_EQ(field.text(), held) << text.in.toStdString();
            EXPECT_EQ(field.isUndoAvailable(), way.undoable);
            field.undo();
            EXPECT_EQ(field.text(), way.undoable ? QString() : held);
        }
    }
}

TEST(EditTextField, HoldsItsLimitInCharactersAsTheUserSeesThem)
{
    // Each is one character on screen and two UTF-16 units: the line edit's
    // own maximum length would hold 30 of them, and cut one in two.
    const QString face = QString::fromUtf8("\xF0\x9F\x98\x80");
    const QString accented = QString::fromUtf8("e\xCC\x81"); // e and a combining accent
    for (const QString& character : {face, accented}) {
        SCOPED_TRACE(character.toStdString());
        const QString sixty = character.repeated(60);
        // 61 at once, whatever way they arrive: 60 are held, as one edit.
        for (const Way& way : Ways()) {
            SCOPED_TRACE(way.way);
            EditTextField field;
            field.SetLimitText(60);
            field.show();
            field.setFocus();
            way.put(field, character.repeated(61));
            EXPECT_EQ(field.text(), sixty);
            field.undo();
            EXPECT_EQ(field.text(), way.undoable ? QString() : sixty);
        }

        // Typed one at a time: the 61st is refused.
        EditTextField field;
        field.SetLimitText(60);
        field.show();
        field.setFocus();
        for (int k = 0; k < 61; ++k)
            QTest::sendKeyEvent(QTest::Press, &field, Qt::Key_unknown, character, Qt::NoModifier);
        EXPECT_EQ(field.text(), sixty);
        EXPECT_TRUE(field.isUndoAvailable());

        // A paste longer than the room left is cut between two characters.
        const QString x59(59, QLatin1Char('x'));
        field.setText(x59);
        QGuiApplication::clipboard()->setText(character.repeated(2));
        QTest::keyClick(&field, Qt::Key_V, Qt::ControlModifier);
        EXPECT_EQ(field.text(), x59 + character);

        // A text longer than a new limit is cut to it.
        field.SetLimitText(10);
        EXPECT_EQ(field.text(), x59.left(10));
    }
}

TEST(EditTextField, ACharacterThatJoinsTheLastOneGoesInWhenTheFieldIsFull)
{
    // The field is full; what is added joins its last character, so that
    // the text still holds 60 characters as the user sees them.
    const QString thumb = QString::fromUtf8("\xF0\x9F\x91\x8D");
    const struct
    {
        const char* what;
        QString last, added;
    } joins[] = {
        {"a combining acute accent", QStringLiteral("e"), QString(QChar(0x0301))},
        {"a skin tone", thumb, QString::fromUtf8("\xF0\x9F\x8F\xBD")},
        {"a zero-width joiner", thumb, QString(QChar(0x200D))},
    };
    const std::vector<Way> ways = Ways();
    for (const auto& join : joins) {
        for (const Way& way : ways) {
            const std::string name = way.way;
            if (name == "a drop" || name == "code")
                continue; // a drop goes in where it falls; code is cut at the end
            SCOPED_TRACE(std::string(join.what) + " by " + name);
            const QString full = QString(59, QLatin1Char('x')) + join.last;
            EditTextField field;
            field.SetLimitText(60);
            field.setText(full);
            field.show();
            field.setFocus();
            field.end(false);
            way.put(field, join.added);
            EXPECT_EQ(field.text(), full + join.added);
            // A character of its own is still refused.
            way.put(field, QStringLiteral("a"));
            EXPECT_EQ(field.text(), full + join.added);
        }
    }
}

TEST(EditTextField, ADropThatDoesNotGoInWholeIsACopy)
{
    // "Hello World" dragged from another field to be moved: what goes in cut
    // or without a character is no move, and the source keeps its text.
    const struct
    {
        const char* what;
        int room;
        QString dropped, added;
        Qt::DropAction answer;
    } drops[] = {
        {"room for all of it", 20, QStringLiteral("Hello World"), QStringLiteral("Hello World"),
         Qt::MoveAction},
        {"room for five", 5, QStringLiteral("Hello World"), QStringLiteral("Hello"),
         Qt::CopyAction},
        {"a character left out", 20, QString::fromUtf8("Hello\x01World"),
         QStringLiteral("HelloWorld"), Qt::CopyAction},
        {"no room", 0, QStringLiteral("Hello World"), QString(), Qt::IgnoreAction},
    };
    for (const auto& drop : drops) {
        SCOPED_TRACE(drop.what);
        EditTextField field;
        field.SetLimitText(55);
        field.setText(QString(55 - drop.room, QLatin1Char('-')));
        field.show();
        EXPECT_EQ(DropToMove::Drop(field, drop.dropped), drop.answer);
        EXPECT_EQ(QString(field.text()).remove(QLatin1Char('-')), drop.added);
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
