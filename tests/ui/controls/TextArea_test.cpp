// The text area keeps its limit however text arrives, and tells its owner
// of every change once the text keeps it.
#include "ui/controls/TextArea.h"

#include <QApplication>
#include <QClipboard>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

TEST(TextArea, TypedPastedAndSetTextKeepTheLimit)
{
    TextArea area;
    area.SetLimitText(10);
    area.show();
    area.setFocus();
    QTest::keyClicks(&area, "abcdefghijkl");
    EXPECT_EQ(area.Text(), "abcdefghij");

    // A paste in the middle loses the end of what was pasted.
    area.SetText("abcdefgh");
    QTextCursor cursor = area.textCursor();
    cursor.setPosition(4);
    area.setTextCursor(cursor);
    QGuiApplication::clipboard()->setText("XYZW");
    area.paste();
    EXPECT_EQ(area.Text(), "abcdXYefgh");

    area.SetText(QString(30, QLatin1Char('x')));
    EXPECT_EQ(area.Text().length(), 10);
}

TEST(TextArea, APasteThatDoesNotFitIsUndoneWhole)
{
    TextArea area;
    area.SetLimitText(5);
    area.insertPlainText("abc");
    area.moveCursor(QTextCursor::End);
    QGuiApplication::clipboard()->setText("defgh");
    area.paste();
    EXPECT_EQ(area.Text(), "abcde");
    area.undo();
    EXPECT_EQ(area.Text(), "abc");
}

TEST(TextArea, ASurrogatePairIsNeverSplit)
{
    const QString face = QString::fromUtf8("\xF0\x9F\x98\x80"); // beyond the BMP: two units
    TextArea area;
    area.SetLimitText(4);
    area.insertPlainText("abc" + face);
    EXPECT_EQ(area.Text(), "abc");
    area.clear();
    area.insertPlainText("abc");
    area.moveCursor(QTextCursor::End);
    QGuiApplication::clipboard()->setText(face);
    area.paste();
    EXPECT_EQ(area.Text(), "abc");
}

TEST(TextArea, OneChangePerEditAndNoLimitWithZero)
{
    TextArea area;
    QSignalSpy changes(&area, &TextArea::TextChange);
    area.SetText(QString(300, QLatin1Char('y')));
    EXPECT_EQ(area.Text().length(), 300);
    area.SetLimitText(250); // cuts the text held
    EXPECT_EQ(area.Text().length(), 250);
    changes.clear();
    area.insertPlainText("zz");
    EXPECT_EQ(area.Text().length(), 250);
    EXPECT_EQ(changes.count(), 1);
}
