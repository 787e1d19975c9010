// Every entry field of the lease window at its limit and one past it, typed
// with keys and left with Tab: a value at the limit is taken; one past it is
// never replaced, is marked, holds the lease back as a rate past its limit
// does, and stays marked whatever other field changes until it is mended.
#include "OptionSheetScripts.h"

#include "lease/model/LeaseModel.h"
#include "ui/controls/ListBox.h"
#include "ui/controls/TBBevelButtonResult.h"
#include "ui/controls/TabPanel.h"

#include <QAbstractItemModel>

namespace {

using LeaseInputTest::FireTimer;
using LeaseInputTest::TypeInto;

struct EntryCase
{
    // The field, by its control name.
    const char* field;
    const char* atLimit;
    // How the value at the limit shows once the field is left.
    const char* atLimitShown;
    const char* pastLimit;
    // A field whose edit re-judges this one where any does.
    const char* other;
    const char* otherText;
};

constexpr const char* Rate = "EditLeaseRate";
constexpr const char* Amount = "EditLeaseAmount";
constexpr const char* Points = "EditLeasePoints";
constexpr const char* Payments = "EditLeasePmts";
constexpr const char* LeaseDate = "EditLeaseDate";
constexpr const char* FirstDate = "EditLeaseFirstPmtDate";

// clang-format off
const EntryCase kCases[] = {
    // field      at the limit        shown as            one past it        another field's edit
    {Rate,      "100",              "100",              "100.01",          FirstDate, "15/03/2010"},
    {Rate,      "100",              "100",              "101",             Amount,    "30000"},
    {Amount,    "1000",             "1,000.00",         "999.99",          FirstDate, "15/03/2010"},
    {Amount,    "100000000",        "100,000,000.00",   "100000000.01",    Rate,      "7"},
    {Points,    "25",               "25",               "25.01",           FirstDate, "15/03/2010"},
    {Points,    "25",               "25",               "30",              Amount,    "30000"},
    {Payments,  "1",                "1",                "0",               FirstDate, "15/03/2010"},
    {Payments,  "720",              "720",              "721",             Rate,      "7"},
    // The lease date may not lie before 1 January 1905, nor after the
    // first payment date; the first payment date not after 31 December 2200.
    {LeaseDate, "01/01/1905",       "01/01/1905",       "31/12/1904",      FirstDate, "15/03/2010"},
    {LeaseDate, "15/02/2010",       "15/02/2010",       "16/02/2010",      Amount,    "30000"},
    {LeaseDate, "15/02/2010",       "15/02/2010",       "01/01/27",        FirstDate, "15/03/2010"},
    {FirstDate, "31/12/2200",       "31/12/2200",       "01/01/2201",      LeaseDate, "15/01/2011"},
    {FirstDate, "15/01/2010",       "15/01/2010",       "14/01/2010",      Rate,      "7"},
};
// clang-format on

class EntryMarks : public ::testing::Test
{
protected:
    void SetUp() override
    {
        MNumberFormatting::gPercentageRounding = 2;
        MNumberFormatting::gAmountsRounding = 2;
        window = OptionSheetScripts::TypedLeaseWindow();
        TypeInto(window->EditLeaseDate(), QStringLiteral("15/01/2010"));
        TypeInto(window->EditLeaseFirstPmtDate(), QStringLiteral("15/02/2010"));
        Tab();
        Calculate();
        ASSERT_TRUE(Calculated());
    }

    // Leaves the field with the focus as the user does.
    void Tab()
    {
        QWidget* focused = QApplication::focusWidget();
        ASSERT_NE(focused, nullptr);
        QTest::keyClick(focused, Qt::Key_Tab);
    }

    void Calculate()
    {
        QCoreApplication::processEvents();
        FireTimer(*window);
    }

    // Whether a calculation ran since the results were last cleared,
    // whatever it found.
    bool Calculated() const
    {
        return window->windowDocument().model().paymentResult() !=
            LeaseModel::PaymentResult::NotCalculated;
    }

    std::string InfoCell(int row, int column) const
    {
        const QAbstractItemModel* list = window->ListInfo()->model();
        return list->data(list->index(row, column)).toString().toStdString();
    }

    EntryField* Field(const char* name) const
    {
        return window->findChild<EntryField*>(QString::fromLatin1(name));
    }

    static bool Marked(const EntryField* field)
    {
        return field->backgroundColor().rgb() == QColor::fromRgb(EntryField::kErrorBackground).rgb();
    }

    ScreenFormats formats;
    std::unique_ptr<WLease> window;
};

class LeaseWindowEntryMarks : public EntryMarks, public testing::WithParamInterface<EntryCase>
{
};

} // namespace

TEST_P(LeaseWindowEntryMarks, AtTheLimitTakenPastItKeptAndMarkedUntilMended)
{
    const EntryCase& c = GetParam();
    EntryField* field = Field(c.field);
    EntryField* other = Field(c.other);
    ASSERT_NE(field, nullptr);
    ASSERT_NE(other, nullptr);

    TypeInto(field, QString::fromLatin1(c.atLimit));
    Tab();
    EXPECT_EQ(field->text(), QString::fromLatin1(c.atLimitShown));
    EXPECT_FALSE(Marked(field));
    EXPECT_TRUE(field->IsValid);

    const QString past = QString::fromLatin1(c.pastLimit);
    TypeInto(field, past);
    Tab();
    EXPECT_EQ(field->text(), past) << "nothing replaced";
    EXPECT_TRUE(Marked(field));
    EXPECT_FALSE(field->IsValid);
    Calculate();
    EXPECT_FALSE(Calculated()) << "held back as a rate past its limit is";

    // Another field's edit, which may judge this one again, leaves it as it is.
    TypeInto(other, QString::fromLatin1(c.otherText));
    Tab();
    EXPECT_EQ(field->text(), past);
    EXPECT_TRUE(Marked(field)) << "still not an entry the lease takes";
    Calculate();
    EXPECT_FALSE(Calculated());

    // Mended, it is taken and unmarked, and the lease calculates again.
    TypeInto(field, QString::fromLatin1(c.atLimit));
    Tab();
    EXPECT_FALSE(Marked(field));
    EXPECT_TRUE(field->IsValid);
    Calculate();
    EXPECT_TRUE(Calculated());
}

INSTANTIATE_TEST_SUITE_P(EveryField, LeaseWindowEntryMarks, testing::ValuesIn(kCases));

// Points past their limit are never taken as no points: the lease keeps
// the points it had and gives no figure, and the details show no points
// amount and no APR, as for a rate past its limit.
TEST_F(EntryMarks, PointsPastTheirLimitAreNeverTakenAsNone)
{
    TypeInto(window->EditLeasePoints(), QStringLiteral("2"));
    Tab();
    Calculate();
    ASSERT_TRUE(Calculated());
    window->TabPanelLease()->SetValue(1);
    ASSERT_EQ(InfoCell(6, 3), "500.00");

    TypeInto(window->EditLeasePoints(), QStringLiteral("30"));
    Tab();
    const CFLeaseRecord& lease = window->windowDocument().model().lease;
    EXPECT_EQ(window->EditLeasePoints()->text(), QStringLiteral("30"));
    EXPECT_FALSE(lease.valid[LeaseSlot::kPoints]);
    // The lease keeps the points of the last valid text, the "3" typed on
    // the way to "30", flagged not valid: never none.
    EXPECT_EQ(lease.value[LeaseSlot::kPoints], 3);
    EXPECT_EQ(InfoCell(6, 3), "?");
    EXPECT_EQ(InfoCell(7, 3), "?");
    Calculate();
    EXPECT_FALSE(Calculated());
    for (std::int32_t k = 0; k < 4; ++k)
        EXPECT_TRUE(window->BevelButtonResult(k)->Result().isEmpty()) << k;
    EXPECT_TRUE(window->windowDocument().IsModified());

    // Left empty, the points are none, as before.
    TypeInto(window->EditLeasePoints(), QString());
    Tab();
    EXPECT_EQ(window->EditLeasePoints()->text(), QStringLiteral("0.00"));
    EXPECT_TRUE(lease.valid[LeaseSlot::kPoints]);
    EXPECT_EQ(lease.value[LeaseSlot::kPoints], 0);
}
