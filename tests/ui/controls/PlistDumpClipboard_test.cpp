// The dump of a property-list file on the clipboard.
#include "ui/controls/PlistDumpClipboard.h"

#include "core/plist/PlistDump.h"

#include <QClipboard>
#include <QGuiApplication>

#include <gtest/gtest.h>

namespace {

TEST(PlistDumpClipboard, ReplacesThenAppends)
{
    plist doc;
    doc.root().SetString("Name", "Office");
    // Gives the first dump something to replace; the comparison below fails if any of it is left.
    QGuiApplication::clipboard()->setText("earlier text");

    PlistDumpClipboard::Dump(doc);
    const QString file = QString::fromStdString(PlistDump::Dump(doc));
    EXPECT_EQ(QGuiApplication::clipboard()->text(), file);

    // This overload, for a dictionary, appends: the clipboard must hold the whole first dump
    // followed by the entry's three lines.
    PlistDumpClipboard::Dump(doc.root(), 0);
    EXPECT_EQ(QGuiApplication::clipboard()->text(),
              file + "<key>Name</key>\r<search/>\r<string>Office</string>\r");
}

} // namespace
