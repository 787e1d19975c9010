// An empty field the user never typed in is no error: Tab, or a click in
// another field, leaves it pale yellow in a new window and in a window whose
// document holds no valid rate or lease date, while a field left with a
// text the lease cannot take is still marked. An opened first payment date
// is judged by the document's own lease date, not by the one the window
// showed before.
#include "OptionSheetScripts.h"

#include "core/dates/DateValue.h"
#include "core/dates/MDates.h"
#include "lease/model/DocumentSlots.h"
#include "support/RecordingAlertPresenter.h"
#include "support/SlotDocuments.h"
#include "support/TestFiles.h"
#include "ui/controls/MAlerts.h"

#include <QApplication>

#include <optional>
#include <string>

namespace {

using LeaseInputTest::TypeInto;

constexpr QRgb kEmpty = EntryField::kEmptyBackground;
constexpr QRgb kError = EntryField::kErrorBackground;
constexpr QRgb kValid = EntryField::kValidBackground;

QRgb Background(const EntryField* field)
{
    return field->backgroundColor().rgb() & 0xFFFFFF;
}

// Today is the day given, by a system clock that stands at its noon, while
// the object lives.
class FixedToday
{
public:
    FixedToday(std::int32_t day, std::int32_t month, std::int32_t year)
    {
        const double noon = MDates::SecondsFromDayMonthYear(day, month, year) + 12 * 3600.0;
        DateValue::SetClock([noon] { return noon; });
        MDates::SetupToday();
    }
    ~FixedToday()
    {
        DateValue::SetClock({});
        MDates::SetupToday();
    }
    FixedToday(const FixedToday&) = delete;
    FixedToday& operator=(const FixedToday&) = delete;
};

class LeaseWindowUntouchedFields : public ::testing::Test
{
protected:
    std::vector<EntryField*> Fields(WLease& w)
    {
        return {w.EditLeaseRate(), w.EditLeaseAmount(), w.EditLeasePoints(),
                w.EditLeasePmts(), w.EditLeaseDate(),   w.EditLeaseFirstPmtDate()};
    }

    // Tab pressed from the rate once round the window, back to the rate.
    static void TabRound(WLease& w)
    {
        w.EditLeaseRate()->setFocus(Qt::TabFocusReason);
        for (int k = 0; k < 80; ++k) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            if (QApplication::focusWidget() == w.EditLeaseRate())
                return;
        }
        ADD_FAILURE() << "Tab never came back to the rate";
    }

    // Every empty field of the window is pale yellow.
    void ExpectEmptyFieldsUnmarked(WLease& w)
    {
        for (EntryField* field : Fields(w)) {
            if (field->text().isEmpty()) {
                EXPECT_EQ(Background(field), kEmpty) << field->objectName().toStdString();
            }
        }
    }

    // No field of the window is marked.
    void ExpectNoFieldMarked(WLease& w)
    {
        ExpectEmptyFieldsUnmarked(w);
        for (EntryField* field : Fields(w))
            EXPECT_NE(Background(field), kError) << field->objectName().toStdString();
    }

    ScreenFormats formats;
    RecordingAlertPresenter alerts;
    MAlerts::ScopedPresenter seam {alerts};
    TestFiles::TempFolder folder;
};

} // namespace

TEST_F(LeaseWindowUntouchedFields, ANewWindowLeftByTabOrAClickMarksNoField)
{
    const auto window = LeaseInputTest::NewDocumentWindow();
    // The window opens in the empty rate.
    ASSERT_EQ(QApplication::focusWidget(), window->EditLeaseRate());
    ASSERT_TRUE(window->EditLeaseRate()->text().isEmpty());
    QTest::keyClick(window->EditLeaseRate(), Qt::Key_Tab);
    ExpectNoFieldMarked(*window);

    // A click in the equipment cost leaves the rate as Tab does.
    window->EditLeaseRate()->setFocus(Qt::TabFocusReason);
    QTest::mouseClick(window->EditLeaseAmount(), Qt::LeftButton);
    ASSERT_EQ(QApplication::focusWidget(), window->EditLeaseAmount());
    ExpectNoFieldMarked(*window);

    TabRound(*window);
    ExpectNoFieldMarked(*window);
    EXPECT_TRUE(alerts.alerts.empty());
}

TEST_F(LeaseWindowUntouchedFields, AnOpenedDocumentWithoutAValidRateOrDateMarksNoEmptyField)
{
    CFLeaseRecord lease = SlotDocuments::EverySlot();
    lease.valid[LeaseSlot::kRate] = false;
    lease.valid[LeaseSlot::kLeaseDate] = false;
    const auto file = folder / "no rate.qwkv";
    TestFiles::WriteFile(file, SlotDocuments::Written(lease));
    const auto window = OptionSheetScripts::OpenedDocumentWindow(file);
    ASSERT_TRUE(window->EditLeaseRate()->text().isEmpty());
    ASSERT_TRUE(window->EditLeaseDate()->text().isEmpty());

    TabRound(*window);
    ExpectEmptyFieldsUnmarked(*window);
    EXPECT_EQ(Background(window->EditLeaseRate()), kEmpty);
    EXPECT_EQ(Background(window->EditLeaseDate()), kEmpty);
    EXPECT_FALSE(window->windowDocument().IsModified());
}

// The window fills its lease date before the first payment date, and the
// lease date's change does nothing meanwhile: the first payment date must
// not keep the lower limit of the date the new window showed (today).
TEST_F(LeaseWindowUntouchedFields, AnOpenedFirstPaymentDateIsJudgedByTheDocumentsOwnLeaseDate)
{
    const DocumentSlots::Slot& leaseDateSlot = DocumentSlots::At("LeaseData/LeaseDate");
    struct Case
    {
        const char* name;
        std::optional<std::int32_t> leaseDate; // none: the document holds no lease date
        const char* leaseDateElement;          // in place of the written one, when set
        std::int32_t todayYear;
        bool firstPaymentMarked;
    };
    const Case cases[] = {
        {"no lease date, today later", std::nullopt, nullptr, 2030, false},
        {"a lease date that is no date", Day(2024, 1, 15), "<string>abc</string>", 2030, false},
        {"a lease date no field takes", Day(2024, 1, 15), "<string>0000/01/01</string>", 2030,
         false},
        {"a lease date before it", Day(2024, 1, 15), nullptr, 2030, false},
        {"a lease date after it, today later", Day(2024, 3, 15), nullptr, 2030, true},
        {"a lease date after it, today earlier", Day(2024, 3, 15), nullptr, 2020, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const FixedToday today(1, 6, c.todayYear);
        // The first payment on 15 February 2024.
        CFLeaseRecord lease = SlotDocuments::EverySlot();
        lease.value[LeaseSlot::kFirstPaymentDate] = Day(2024, 2, 15);
        lease.valid[LeaseSlot::kLeaseDate] = c.leaseDate.has_value();
        lease.value[LeaseSlot::kLeaseDate] = c.leaseDate.value_or(0);
        std::string text = SlotDocuments::Written(lease);
        if (c.leaseDateElement != nullptr)
            text = SlotDocuments::WithSlot(text, leaseDateSlot, c.leaseDateElement);
        const auto file = folder / "first payment.qwkv";
        TestFiles::WriteFile(file, text);
        const auto window = OptionSheetScripts::OpenedDocumentWindow(file);

        EditDateField* firstPayment = window->EditLeaseFirstPmtDate();
        ASSERT_EQ(firstPayment->text(), LeaseInputTest::ScreenDate(15, 2, 2024));
        EXPECT_EQ(firstPayment->IsValid, !c.firstPaymentMarked);
        EXPECT_EQ(Background(firstPayment), c.firstPaymentMarked ? kError : kValid);
        // The date filled last is the one marked: a lease date the field
        // takes is not marked for lying after the first payment.
        if (c.leaseDate && c.leaseDateElement == nullptr) {
            EXPECT_EQ(Background(window->EditLeaseDate()), kValid);
        }
        EXPECT_FALSE(window->windowDocument().IsModified());
    }
}

TEST_F(LeaseWindowUntouchedFields, AFieldLeftWithAWrongTextIsStillMarked)
{
    const auto window = LeaseInputTest::NewDocumentWindow();
    // Typed in and emptied again: an empty field, not a wrong one.
    TypeInto(window->EditLeaseRate(), QStringLiteral("7"));
    TypeInto(window->EditLeaseRate(), QString());
    QTest::keyClick(window->EditLeaseRate(), Qt::Key_Tab);
    EXPECT_EQ(Background(window->EditLeaseRate()), kEmpty);

    TypeInto(window->EditLeaseRate(), QStringLiteral("101")); // above its limit
    QTest::keyClick(window->EditLeaseRate(), Qt::Key_Tab);
    EXPECT_EQ(Background(window->EditLeaseRate()), kError);
    TypeInto(window->EditLeaseDate(), QStringLiteral("31/02/2027"));
    QTest::keyClick(window->EditLeaseDate(), Qt::Key_Tab);
    EXPECT_EQ(Background(window->EditLeaseDate()), kError);
}

TEST_F(LeaseWindowUntouchedFields, PointsNoFieldShowsStayAsReadWhereTheFocusOnlyPassesThrough)
{
    // Points no double holds: the field shows none, and the lease keeps
    // them as read.
    std::string text = SlotDocuments::Written(SlotDocuments::EverySlot());
    const std::string points = "<real>1.375</real>";
    const std::size_t at = text.find(points);
    ASSERT_NE(at, std::string::npos);
    text.replace(at, points.size(), "<real>1e999</real>");
    const auto file = folder / "unreadable points.qwkv";
    TestFiles::WriteFile(file, text);
    const auto window = OptionSheetScripts::OpenedDocumentWindow(file);
    EditNumberField* field = window->EditLeasePoints();
    ASSERT_TRUE(field->text().isEmpty());
    ASSERT_TRUE(window->lease().unreadable[LeaseSlot::kPoints]);

    TabRound(*window);
    field->setFocus(Qt::TabFocusReason);
    QTest::mouseClick(window->EditLeaseAmount(), Qt::LeftButton);
    EXPECT_TRUE(field->text().isEmpty());
    EXPECT_EQ(Background(field), kEmpty);
    EXPECT_TRUE(window->lease().unreadable[LeaseSlot::kPoints]);
    EXPECT_FALSE(window->windowDocument().IsModified());

    // Emptied by the user, by keys or by Edit > Clear, they are no points.
    for (const bool byClear : {false, true}) {
        SCOPED_TRACE(byClear ? "Edit > Clear" : "typed");
        TypeInto(field, QStringLiteral("2"));
        if (byClear) {
            field->setFocus(Qt::TabFocusReason);
            WLeaseInputProbe::Clear(*window);
        } else {
            TypeInto(field, QString());
        }
        QTest::keyClick(field, Qt::Key_Tab);
        EXPECT_EQ(field->text(), QStringLiteral("0.00000"));
        EXPECT_TRUE(window->lease().valid[LeaseSlot::kPoints]);
        EXPECT_EQ(window->lease().value[LeaseSlot::kPoints], 0);
    }
}
