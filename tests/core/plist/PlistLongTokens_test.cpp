// Tokens far longer than a piece of the text the parser is fed at a time (a
// comment, a processing instruction, a value of an element of a long name):
// each is read whole, and what follows it keeps its text, its own bytes and
// its place in a refusal, the earlier writer's bare "&" changed on the way.
#include "PlistTreeText.h"

#include "core/plist/plist.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using PlistTest::ReadTree;

const std::string kLong(300u << 10, 'a');
// An element name longer than the parser keeps in its first room for one.
const std::string kLongName = "colour-of-the-lease-as-its-other-writer-names-it";

std::string Around(const std::string& body)
{
    return "<key>a</key><string>x &amp; y</string>\n"
           "<!--" +
        kLong +
        "-->\n"
        "<key>b</key><string>Smith & Sons\x01</string>\n"
        "<key>c</key><string>&#65;</string>\n"
        "<?note " +
        kLong +
        "?>\n"
        "<key>d</key><" +
        kLongName + ">" + kLong + "</" + kLongName + ">\n" + body;
}

} // namespace

TEST(PlistLongTokens, WhatFollowsALongTokenIsReadInItsPlace)
{
    plist doc;
    ASSERT_TRUE(ReadTree(doc, Around("<key>e</key><string>&#66;</string>\n</dict>\n")))
        << doc.errorMessage;
    const std::string written = PlistTest::Written(doc.root());
    // A value kept as its own bytes is cut from the file at its right place.
    EXPECT_NE(written.find("\t<string>x &amp; y</string>\n"), std::string::npos);
    EXPECT_NE(written.find("\t<string>&#65;</string>\n"), std::string::npos);
    EXPECT_NE(written.find("\t<string>&#66;</string>\n"), std::string::npos);
    EXPECT_EQ(doc.root().GetString("a"), "x & y");
    EXPECT_EQ(doc.root().GetString("b"), "Smith & Sons");
    EXPECT_EQ(doc.root().GetString("c"), "A");
    EXPECT_EQ(doc.root().GetString("e"), "B");
    // The type name of an element of another name outlives the pieces fed
    // while its value is read.
    EXPECT_EQ(doc.root().GetType("d"), kLongName);
    EXPECT_EQ(doc.root().GetString("d"), kLong);
}

TEST(PlistLongTokens, ARefusalAfterALongTokenNamesItsLineAndTag)
{
    plist doc;
    EXPECT_FALSE(ReadTree(doc, Around("<key>e</key>\n<string>x</strong>\n</dict>\n")));
    EXPECT_EQ(doc.errorMessage,
              "the closing tag </strong> on line 8 does not close the <string> opened on line 8");
}
