// The colon-separated path of a node.
#include "core/plist/PlistPath.h"

#include "PlistTreeText.h"

#include <gtest/gtest.h>

namespace {

TEST(PlistPath, NamesTheAncestorsUpToTheRoot)
{
    plist doc;
    plistDict& root = doc.root();
    plistDict& a = root.child("A");
    a.AddArray("L");
    a.child("L").AppendDict();
    a.child("Root").child("X");

    struct Case
    {
        const plistDict* node;
        const char* path;
    };
    const Case cases[] = {
        {&root, ":root"},
        {&a, ":root:A"},
        {&a.child("L"), ":root:A:L"},
        {&a.child("L").index(0), ":root:A:L:0"},
        // The walk stops at the first ancestor named root, in any case.
        {&a.child("Root").child("X"), ":root:X"},
        {&a.child("Root"), ":root:A:Root"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(PlistPath::AbsolutePath(*c.node), c.path) << c.path;

    // A node of no tree has its own name alone.
    plistDict loose;
    EXPECT_EQ(PlistPath::AbsolutePath(loose), ":");
}

} // namespace
