// Controls found again by name, and set members by name and index.
#include "ui/controls/ControlRegistry.h"

#include <QLabel>
#include <gtest/gtest.h>

#include <stdexcept>

TEST(ControlRegistry, FindsByNameAndByNameAndIndex)
{
    QObject single, member0, member3;
    ControlRegistry registry;
    registry.Add(&single, "EditLeaseRate");
    // Index 3 goes in before index 0, so the order of registration differs from the order of the
    // indexes. The last argument is the page, read back below through EntryOf.
    registry.Add(&member3, "LabelLease", 3, 0);
    registry.Add(&member0, "LabelLease", 0, 2);

    EXPECT_EQ(registry.Find("EditLeaseRate"), &single);
    EXPECT_EQ(registry.Find("LabelLease", 3), &member3);
    EXPECT_EQ(registry.Find("LabelLease", 0), &member0);
    EXPECT_EQ(registry.Find("LabelLease"), nullptr); // a set needs its index
    EXPECT_EQ(registry.Find("LabelLease", 1), nullptr);
    // Having no index is not the same as index 0, so a control added without one is not found
    // under 0.
    EXPECT_EQ(registry.Find("EditLeaseRate", 0), nullptr);
    EXPECT_EQ(registry.IndexOf(&member3), 3);
    EXPECT_EQ(registry.IndexOf(&single), ControlRegistry::kNoIndex);
    EXPECT_EQ(registry.EntryOf(&member0)->page, 2);
    EXPECT_EQ(registry.Find<QLabel>("EditLeaseRate"), nullptr); // not a label
    // The order of registration.
    ASSERT_EQ(registry.Count(), 3u);
    EXPECT_EQ(registry.Entries()[1].control, &member3);
}

TEST(ControlRegistry, ANameAndIndexIsRegisteredOnce)
{
    QObject first, second;
    ControlRegistry registry;
    registry.Add(&first, "BevelButtonResult", 1);
    // Name and index together are the key, so a different control under the same pair throws. The
    // refused control stays unregistered and can still be added with index 2.
    EXPECT_THROW(registry.Add(&second, "BevelButtonResult", 1), std::logic_error);
    EXPECT_NO_THROW(registry.Add(&second, "BevelButtonResult", 2));
}

TEST(ControlRegistry, NamesEachControlAfterItsNameAndIndex)
{
    QObject window; // made first, so it ends after its children leave it
    QObject single, member0, member12;
    for (QObject* control : {&single, &member0, &member12})
        control->setParent(&window);
    ControlRegistry registry;
    registry.Add(&single, "EditLeaseRate");
    registry.Add(&member0, "BevelButtonResult", 0);
    registry.Add(&member12, "LabelLease", 12);

    EXPECT_EQ(single.objectName(), "EditLeaseRate");
    // Index 0 is appended like any other; only a control registered without an index keeps the
    // bare name.
    EXPECT_EQ(member0.objectName(), "BevelButtonResult0");
    EXPECT_EQ(member12.objectName(), "LabelLease12");
    // findChild matches on objectName, so it finds registered controls without the registry.
    EXPECT_EQ(window.findChild<QObject*>("BevelButtonResult0"), &member0);
}
