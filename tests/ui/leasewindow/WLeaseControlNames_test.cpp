// Every control of the lease window's design found in the shown window by
// the name the code uses, a set's members by the set's name and their index.
#include "LeaseWindowTestSupport.h"

#include "ui/controls/EditNumberField.h"
#include "ui/controls/TBBevelButtonResult.h"
#include "ui/leasewindow/LeaseWindowDesign.h"

#include <QLabel>

namespace {

TEST(LeaseWindowControlNames, EveryControlOfTheDesignIsFoundByItsName)
{
    WLease window;
    ASSERT_TRUE(window.isVisible());
    for (const LeaseWindowDesign::Control& design : LeaseWindowDesign::Controls()) {
        const QString name =
            ControlRegistry::ObjectName(QString::fromLatin1(design.name), design.index);
        SCOPED_TRACE(name.toStdString());
        const QList<QObject*> found = window.findChildren<QObject*>(name);
        ASSERT_EQ(found.size(), 1) << "one control of that name";
        EXPECT_EQ(found.front(),
                  window.Registry().Find(QString::fromLatin1(design.name), design.index));
    }
    EXPECT_EQ(window.Registry().Count(), LeaseWindowDesign::Controls().size());

    // The names as a style sheet or an accessibility tool spells them.
    EXPECT_EQ(window.findChild<EditNumberField*>("EditLeaseRate"), window.EditLeaseRate());
    const auto* payment = window.findChild<TBBevelButtonResult*>("BevelButtonResult0");
    ASSERT_NE(payment, nullptr);
    EXPECT_EQ(payment, window.BevelButtonResult(0));
    EXPECT_EQ(window.findChild<QLabel*>("LabelLease13"), window.LabelLease(13));
    EXPECT_EQ(window.findChild<QObject*>("BevelButtonResult"), nullptr);
}

} // namespace
