// Every control of each shown option sheet found by the name the code uses,
// a set's members by the set's name and their index.
#include "SheetTestSupport.h"

#include "support/LeaseTestSupport.h"
#include "ui/controls/EditNumberField.h"
#include "ui/sheets/WAdvance.h"
#include "ui/sheets/WLeaseOptions.h"
#include "ui/sheets/WResidual.h"
#include "ui/sheets/WSeasonal.h"
#include "ui/sheets/WSteps.h"

#include <QCheckBox>
#include <QPushButton>

using SheetTestSupport::FakeWindow;
using SheetTestSupport::ShowWithScript;

namespace {

// Every registered control found under its name, and only it.
void ExpectEveryControlFoundByName(const OptionSheet& sheet)
{
    ASSERT_TRUE(sheet.isVisible());
    // With an empty registry the loop below would check nothing and still pass.
    EXPECT_GT(sheet.Registry().Count(), 0u);
    for (const ControlRegistry::Entry& entry : sheet.Registry().Entries()) {
        const QString name = ControlRegistry::ObjectName(entry.name, entry.index);
        // The search covers all descendants of any QObject type, so a second object with the same
        // name makes the size 2 and fails, even if it is no registered control.
        const QList<QObject*> found = sheet.findChildren<QObject*>(name);
        ASSERT_EQ(found.size(), 1) << name.toStdString();
        EXPECT_EQ(found.front(), entry.control.data()) << name.toStdString();
    }
}

class SheetControlNames : public ::testing::Test
{
protected:
    void SetUp() override { FillRegularLease(window.lease()); }

    // ShowWithScript opens the sheet through show and runs the script on it. The names are checked
    // first, then whatever more adds for that one sheet. Callers name Sheet explicitly, since it
    // cannot be deduced from a lambda.
    template <class Sheet>
    void Check(std::function<void(Sheet&)> more, std::function<void(Sheet&)> show)
    {
        EXPECT_TRUE(ShowWithScript<Sheet>(
            new Sheet,
            [more](Sheet& s) {
                ExpectEveryControlFoundByName(s);
                more(s);
            },
            show));
    }

    // Declared before window on purpose: members are built in order and destroyed in reverse, so
    // the guard is in place for the whole life of the window and its lease.
    NumberSeparatorsGuard separators {".", ","};
    FakeWindow window;
};

} // namespace

TEST_F(SheetControlNames, EachSheetNamesEveryControl)
{
    Check<WLeaseOptions>(
        [](WLeaseOptions& s) {
            EXPECT_EQ(s.findChild<QPushButton*>("buttonSave"), s.buttonSave());
        },
        [this](WLeaseOptions& s) { s.ShowMe(window); });
    Check<WAdvance>([](WAdvance&) {},
                    [this](WAdvance& s) { s.ShowMe(window, window.lease().options.advance); });
    Check<WResidual>([](WResidual&) {},
                     [this](WResidual& s) { s.ShowMe(window, window.lease().options.residual); });
    // The index goes into the name unchanged: CheckMonth(11) is found as CheckMonth11, with no
    // shift by one.
    Check<WSeasonal>(
        [](WSeasonal& s) { EXPECT_EQ(s.findChild<QCheckBox*>("CheckMonth11"), s.CheckMonth(11)); },
        [this](WSeasonal& s) { s.ShowMe(window, window.lease().options.seasonal); });
    Check<WSteps>(
        [](WSteps& s) { EXPECT_EQ(s.findChild<EditNumberField*>("EditStepup2"), s.EditStepup(2)); },
        [this](WSteps& s) { s.ShowMe(window, window.lease().options.stepup, 0); });
}
