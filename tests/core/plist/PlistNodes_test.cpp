// A section or array written anew: it stays where it stood, of its kind,
// and holds only what is written into it afterwards.
#include "core/plist/PlistNodes.h"
#include "core/plist/plistDict.h"

#include <gtest/gtest.h>

namespace {

TEST(PlistNodes, AFreshArrayIsEmptiedInPlaceAndTakesNewElements)
{
    // "Events" is the middle of three entries, so a later check of its index can tell whether it
    // kept its place.
    plistDict root;
    root.SetInteger("Before", 1);
    plistDict& events = PlistNodes::Array(root, "Events");
    for (int i = 0; i < 300; ++i) {
        events.AppendDict();
        events.index(i).SetInteger("Value", i);
    }
    root.SetInteger("After", 2);

    // Refilling keeps the same object, so the reference taken before the call still refers to the
    // live array. Had the entry been removed and appended again, it would stand at index 2, after
    // "After", and not at 1.
    plistDict& fresh = PlistNodes::FreshArray(root, "Events");
    EXPECT_EQ(&fresh, &events);
    EXPECT_TRUE(fresh.isArray());
    EXPECT_EQ(fresh.count(), 0);
    EXPECT_EQ(root.EntryAt(1).key, "Events");
    fresh.AppendDict();
    fresh.index(0).SetInteger("Value", 7);
    EXPECT_EQ(fresh.count(), 1);
    EXPECT_EQ(fresh.index(0).GetInteger("Value"), 7);
}

TEST(PlistNodes, AFreshDictionaryForgetsItsOldKeys)
{
    plistDict root;
    plistDict& section = PlistNodes::Dict(root, "Printing");
    section.SetInteger("Old", 1);
    // A nested section is put in as well, so that emptying has a subtree to drop and not only
    // plain values.
    section.child("Nested").SetInteger("Deep", 2);
    plistDict& fresh = PlistNodes::FreshDict(root, "Printing");
    EXPECT_FALSE(fresh.isArray());
    EXPECT_EQ(fresh.count(), 0);
    EXPECT_FALSE(fresh.Exists("Old"));
    fresh.SetInteger("Old", 3);
    EXPECT_EQ(fresh.GetInteger("Old"), 3);
}

} // namespace
