// The legacy binary lease document, built byte by byte in the tests:
// versions 100, 150 and 190 read into the record, with the values the reader
// sets itself; damaged files are refused whole.
#include "LeaseDocumentTestSupport.h"
#include "LegacyFileBuilder.h"

#include "lease/documents/LeaseBinaryDocument.h"
#include "lease/documents/MExtendFolderitem.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <set>
#include <string>

namespace {

using LeaseDocTest::Kept;
using LeaseDocTest::TestDefaults;

// The slot table of the lease below: every slot a file holds, meaningful
// or not.
LegacyFile& LeaseSlots(LegacyFile& f, std::int32_t lastSlot = 30)
{
    f.Header(lastSlot);
    for (std::int32_t slot = 0; slot <= lastSlot; ++slot) {
        switch (slot) {
        case 0:
            f.Slot(true, 2, 8.75);
            break;
        case 1:
            f.Slot(true, 2, 45000);
            break;
        case 2:
            f.Slot(true, 0, 60);
            break;
        case 3:
            f.Slot(true, 1, 0.5);
            break;
        case 8:
            f.Slot(false, 0, 0);
            break;
        case 10:
            f.Slot(true, 0, Day(2005, 6, 1));
            break;
        case 11:
            f.Slot(false, 0, 1);
            break;
        case 13:
            f.Slot(false, 0, 12);
            break;
        case 14:
            f.Slot(false, 0, 4);
            break;
        case 15:
            f.Slot(false, 0, 5);
            break;
        case 16:
            f.Slot(false, 0, 2);
            break;
        case 17:
            f.Slot(true, 0, 7);
            break; // the US rule, switched off by the reader
        case 19:
            f.Slot(false, 0, 2);
            break;
        case 20:
            f.Slot(false, 0, 4);
            break;
        case 21:
            f.Slot(true, 0, Day(2005, 7, 1));
            break;
        case 23:
            f.Slot(true, 0, Day(2005, 5, 20));
            break;
        case 24:
            f.Slot(true, 0, 4);
            break; // compute method, set to 0 by the reader
        case 25:
            f.Slot(true, 0, 360);
            break; // year length, set to 365
        default:
            f.Slot(true, 3, slot + 0.25);
            break; // slots that carry no meaning
        }
    }
    return f;
}

std::vector<LegacyFile::Step> StepUpElements()
{
    std::vector<LegacyFile::Step> e(13);
    e[0].values.type = 1;
    e[1] = {{0, false, 0, 0, true, 0, 50}, 3};
    e[2] = {{1, true, 2, 250.5, false, 0, 0}, 6};
    e[3].values.type = 2;
    e[12] = {{1, true, 2, 99, false, 0, 0}, 12};
    return e;
}

std::vector<LegacyFile::Month> SeasonalElements()
{
    std::vector<LegacyFile::Month> m(13);
    m[0].pct = 10;
    m[3] = {true, 25, true, 0, 0, false, 0, 0};
    m[7] = {true, 0, false, 0, 1200, true, 2, 1};
    return m;
}

std::vector<LegacyFile::Step> StepDownElements()
{
    std::vector<LegacyFile::Step> e(13);
    e[1] = {{2, false, 0, 0, false, 0, 0}, 4};
    return e;
}

// A whole document of the version: a lease of 45,000 over 60 payments with
// an advance of 12.5 %, two steps up, two seasonal months, one step down, a
// residual of 10 % one period after the last payment and print items.
LegacyFile CompleteLease(std::int32_t version)
{
    LegacyFile f(version);
    LeaseSlots(f);
    f.Advance(99, true, 1, 12.5);
    f.Steps(2, StepUpElements());
    f.Seasonal(SeasonalElements());
    f.Steps(1, StepDownElements());
    f.ResidualBlock({{0, false, 0, 0, true, 0, 10}, 1, 1});
    if (f.longForm()) {
        std::vector<LegacyFile::PrintItem> items(11);
        items[0] = {true, "Lease offer"};
        items[1] = {false, "Caf\x8E Fl\x9Ar \xDB"};
        items[4] = {true, "Line 1\rLine 2"};
        items[9] = {true, "never shown"};
        f.PrintItems(items);
    }
    return f;
}

bool Read(const LegacyFile& file, CFLeaseRecord& lease, std::int32_t& version)
{
    return LeaseBinaryDocument::ReadBinaryBytes(file.bytes(), lease, version);
}

TEST(LeaseBinaryDocument, Version150ReadsEveryGroupIntoTheRecord)
{
    CFLeaseRecord lease;
    std::int32_t version = 0;
    ASSERT_TRUE(Read(CompleteLease(150), lease, version));
    EXPECT_EQ(version, 150);

    EXPECT_EQ(lease.value[LeaseSlot::kRate], 8.75);
    EXPECT_EQ(lease.precision[LeaseSlot::kRate], 2);
    EXPECT_EQ(lease.value[LeaseSlot::kAmount], 45000);
    EXPECT_EQ(lease.value[LeaseSlot::kPayments], 60);
    EXPECT_EQ(lease.value[LeaseSlot::kLeaseDate], Day(2005, 6, 1));
    EXPECT_EQ(lease.value[LeaseSlot::kFirstPaymentDate], Day(2005, 7, 1));
    EXPECT_EQ(lease.value[LeaseSlot::kPrintDate], Day(2005, 5, 20));
    EXPECT_EQ(lease.value[LeaseSlot::kDeferment], 1);
    EXPECT_EQ(lease.value[LeaseSlot::kAdjustDates], 0);
    EXPECT_EQ(lease.value[LeaseSlot::kDaycount], MDaycount::kDaycount30EPlus_360);
    EXPECT_EQ(lease.value[LeaseSlot::kCompounding], 4);
    EXPECT_EQ(lease.value[LeaseSlot::kPercentageDecimals], 4);
    // Slots that carry no meaning are stored as the file holds them.
    EXPECT_TRUE(lease.valid[4]);
    EXPECT_EQ(lease.value[30], 30.25);
    EXPECT_EQ(lease.precision[30], 3);
    // Set by the reader whatever the file held.
    EXPECT_EQ(lease.value[LeaseSlot::kComputeMethod], ComputeMethod::kCompound);
    EXPECT_FALSE(lease.valid[LeaseSlot::kUSRule]);
    EXPECT_EQ(lease.value[LeaseSlot::kYearLength], 365);

    const CFAdvance& a = lease.options.advance;
    EXPECT_EQ(a.paymenttype, 99);
    EXPECT_TRUE(a.pctvalid);
    EXPECT_EQ(a.pct, 12.5);
    EXPECT_EQ(a.pctprecision, 1);

    const CFStep& up = lease.options.stepup;
    EXPECT_EQ(up.steps, 2);
    EXPECT_EQ(up.type[1], 0);
    EXPECT_EQ(up.substeps[1], 3);
    EXPECT_EQ(up.pct[1], 50);
    EXPECT_EQ(up.type[2], 1);
    EXPECT_EQ(up.substeps[2], 6);
    EXPECT_EQ(up.amt[2], 250.5);
    EXPECT_EQ(up.amtprecision[2], 2);
    // Every element of the file is stored; only steps says which are used.
    EXPECT_EQ(up.type[3], 2);
    EXPECT_EQ(up.amt[12], 99);
    EXPECT_EQ(up.substeps[12], 12);
    EXPECT_EQ(lease.options.stepdown.steps, 1);
    EXPECT_EQ(lease.options.stepdown.type[1], 2);
    EXPECT_EQ(lease.options.stepdown.substeps[1], 4);

    const CFSeasonal& s = lease.options.seasonal;
    for (std::size_t m = 1; m <= 12; ++m)
        EXPECT_EQ(s.month[m], m == 3 || m == 7) << "month " << m;
    EXPECT_EQ(s.monthpct[3], 25);
    EXPECT_TRUE(s.monthpctvalid[3]);
    EXPECT_EQ(s.monthtype[7], 1);
    EXPECT_EQ(s.monthamt[7], 1200);
    EXPECT_EQ(s.monthamtprecision[7], 2);

    const CFResidual& r = lease.options.residual;
    EXPECT_TRUE(r.used());
    EXPECT_EQ(r.type, 0);
    EXPECT_EQ(r.pct, 10);
    EXPECT_EQ(r.occurs, 1);

    EXPECT_TRUE(lease.printit[0]);
    EXPECT_EQ(lease.printingstring[0], "Lease offer");
    EXPECT_EQ(lease.printingstring[1], "Café Flör €");
    EXPECT_EQ(lease.printingstring[4], "Line 1\rLine 2");
    EXPECT_TRUE(lease.printit[9]);
    EXPECT_EQ(lease.printingstring[9], "never shown");
}

TEST(LeaseBinaryDocument, Versions150And190DifferOnlyInTheirVersion)
{
    CFLeaseRecord a;
    CFLeaseRecord b;
    std::int32_t va = 0;
    std::int32_t vb = 0;
    ASSERT_TRUE(Read(CompleteLease(150), a, va));
    ASSERT_TRUE(Read(CompleteLease(190), b, vb));
    EXPECT_EQ(Kept(a), Kept(b));
    EXPECT_EQ(a.value, b.value);
    EXPECT_EQ(a.precision, b.precision);
    EXPECT_EQ(a.printingstring, b.printingstring);
    EXPECT_EQ(va, 150);
    EXPECT_EQ(vb, 190);
}

TEST(LeaseBinaryDocument, Version100TakesTheOldDefaultsAndElementZero)
{
    LegacyFile f(100);
    LeaseSlots(f);
    f.Advance(2, false, 0, 0);
    std::vector<LegacyFile::Step> up(3);
    up[0].values.type = 1;
    up[1].values.type = 0;
    up[2].values.type = 2;
    f.Steps(2, up);
    f.Seasonal(SeasonalElements());
    f.Steps(0, {});
    f.ResidualBlock({{1, true, 2, 3000, false, 0, 0}, 1, 0});

    CFLeaseRecord lease;
    lease.printit[0] = true;
    lease.printingstring[0] = "kept";
    std::int32_t version = 0;
    ASSERT_TRUE(Read(f, lease, version));
    EXPECT_EQ(version, 100);
    EXPECT_EQ(lease.value[LeaseSlot::kAdjustDates], 1);
    EXPECT_EQ(lease.value[LeaseSlot::kDaycount], MDaycount::kDaycount30_360);
    EXPECT_EQ(lease.value[LeaseSlot::kComputeMethod], ComputeMethod::kCompound);
    EXPECT_EQ(lease.value[LeaseSlot::kYearLength], 365);
    EXPECT_FALSE(lease.valid[LeaseSlot::kUSRule]);

    for (std::size_t i = 0; i <= 2; ++i) {
        EXPECT_EQ(lease.options.stepup.type[i], 1) << i;
        EXPECT_EQ(lease.options.stepup.substeps[i], 1) << i;
    }
    const CFSeasonal& s = lease.options.seasonal;
    for (std::size_t m = 1; m <= 12; ++m) {
        EXPECT_EQ(s.month[m], m == 3 || m == 7) << "month " << m;
        EXPECT_EQ(s.monthtype[m], CFStep::kPercentage);
        EXPECT_EQ(s.monthpct[m], 10);
        EXPECT_TRUE(s.monthpctvalid[m]);
        EXPECT_EQ(s.monthpctprecision[m], 0);
        EXPECT_EQ(s.monthamt[m], 0);
        EXPECT_FALSE(s.monthamtvalid[m]);
    }
    EXPECT_EQ(lease.options.residual.type, 1);
    EXPECT_EQ(lease.options.residual.amt, 3000);
    EXPECT_EQ(lease.options.residual.occurs, CFResidual::kOnNormalEndDate);
    // A version-100 file holds no print items.
    EXPECT_TRUE(lease.printit[0]);
    EXPECT_EQ(lease.printingstring[0], "kept");
}

TEST(LeaseBinaryDocument, OtherVersionsAreRefusedAndChangeNothing)
{
    for (const std::int32_t v : {200, 101, 0, -1, 0x64000000}) {
        LegacyFile f(v);
        f.Header(-1);
        CFLeaseRecord lease;
        FillRegularLease(lease);
        const std::string before = Kept(lease);
        std::int32_t version = 7;
        EXPECT_FALSE(Read(f, lease, version)) << v;
        EXPECT_EQ(version, v);
        EXPECT_EQ(Kept(lease), before);
    }
}

// A count holds the last index stored; a count beyond what the record can
// hold refuses the file.
TEST(LeaseBinaryDocument, CountsBeyondTheRecordRefuseTheFile)
{
    const auto withSlots = [](std::int32_t lastSlot) {
        LegacyFile f(150);
        LeaseSlots(f, lastSlot);
        f.Advance(0, false, 0, 0).Steps(0, {}).Seasonal({}).Steps(0, {});
        f.ResidualBlock({}).PrintItems({});
        return f;
    };
    CFLeaseRecord lease;
    std::int32_t version = 0;
    EXPECT_TRUE(Read(withSlots(30), lease, version));
    EXPECT_EQ(lease.value[30], 30.25);
    EXPECT_FALSE(Read(withSlots(31), lease, version));

    // No slots at all: the advance block follows the header at once.
    CFLeaseRecord none;
    none.value[LeaseSlot::kRate] = 6;
    none.valid[LeaseSlot::kRate] = true;
    ASSERT_TRUE(Read(withSlots(-1), none, version));
    EXPECT_EQ(none.value[LeaseSlot::kRate], 6);
    EXPECT_EQ(none.value[LeaseSlot::kYearLength], 365);

    const auto refused = [](LegacyFile f) {
        CFLeaseRecord l;
        FillRegularLease(l);
        const std::string before = Kept(l);
        std::int32_t v = 0;
        if (Read(f, l, v))
            return false;
        EXPECT_EQ(Kept(l), before);
        return true;
    };
    const auto lease150 = [](std::int16_t steps, const std::vector<LegacyFile::Step>& up,
                             const std::vector<LegacyFile::Month>& months,
                             std::vector<LegacyFile::PrintItem> items) {
        LegacyFile f(150);
        LeaseSlots(f).Advance(0, false, 0, 0).Steps(steps, up).Seasonal(months).Steps(0, {});
        f.ResidualBlock({}).PrintItems(items);
        return f;
    };
    const std::vector<LegacyFile::Step> thirteen(13);
    EXPECT_FALSE(refused(lease150(2, thirteen, {}, {})));
    EXPECT_TRUE(refused(lease150(0, std::vector<LegacyFile::Step>(14), {}, {})));
    EXPECT_TRUE(refused(lease150(0, {}, std::vector<LegacyFile::Month>(14), {})));
    EXPECT_TRUE(refused(lease150(0, {}, {}, std::vector<LegacyFile::PrintItem>(12))));
}

// The steps in use and each step's payments are values, not the layout: they
// are kept as read, out of range too (their users hold the count of steps
// within the record's 12 rows), and steps the file holds no element for take
// the new record's defaults.
TEST(LeaseBinaryDocument, StepCountsAndPaymentsAreKeptAsReadNotRefused)
{
    const auto read150 = [](std::int16_t steps, const std::vector<LegacyFile::Step>& up) {
        LegacyFile f(150);
        LeaseSlots(f).Advance(0, false, 0, 0).Steps(steps, up).Seasonal({}).Steps(0, {});
        f.ResidualBlock({}).PrintItems({});
        CFLeaseRecord lease;
        std::int32_t v = 0;
        EXPECT_TRUE(Read(f, lease, v)) << steps;
        return lease.options.stepup;
    };
    const std::vector<LegacyFile::Step> thirteen(13);
    EXPECT_EQ(read150(300, thirteen).steps, 300);
    EXPECT_EQ(read150(300, thirteen).StepCount(), 12);
    EXPECT_EQ(read150(-1, thirteen).steps, -1);
    EXPECT_FALSE(read150(-1, thirteen).used());

    // Five steps in use, elements 0 to 2 stored: steps 3 to 5 are a new
    // record's (a percentage of one payment, no value).
    std::vector<LegacyFile::Step> three(3);
    three[1].values = {1, true, 2, 400, false, 0, 0};
    three[1].payments = 3;
    three[2].payments = 2;
    const CFStep five = read150(5, three);
    EXPECT_EQ(five.steps, 5);
    EXPECT_EQ(five.type[1], CFStep::kFixedAmount);
    EXPECT_EQ(five.amt[1], 400);
    for (std::size_t i = 3; i <= 5; ++i) {
        EXPECT_EQ(five.type[i], CFStep::kPercentage) << i;
        EXPECT_EQ(five.substeps[i], 1) << i;
        EXPECT_FALSE(five.pctvalid[i]) << i;
    }
    EXPECT_EQ(five.stepstotal(), 3 + 2 + 3);

    // A step of no payments takes none; one of 13 takes 13.
    std::vector<LegacyFile::Step> payments(13);
    payments[1].payments = 13;
    payments[2].payments = 0;
    payments[5].payments = -4; // above the steps in use, kept all the same
    const CFStep kept = read150(2, payments);
    EXPECT_EQ(kept.substeps[1], 13);
    EXPECT_EQ(kept.substeps[2], 0);
    EXPECT_EQ(kept.substeps[5], -4);
    EXPECT_EQ(kept.stepstotal(), 13);
}

// The size of every group, counted from the layout of the format: a 10-byte
// header, 11 bytes a slot, 13 for the advance block, a step element of 24
// bytes (26 with its payments), a month of 9 bytes (25 in the long form), a
// residual block of 26 bytes (28 with its timing), and print items of a flag
// and a counted text. With the test below (the reader needs every byte of
// the file) this pins how much the reader takes.
TEST(LeaseBinaryDocument, EveryGroupHasTheSizeOfTheLayout)
{
    const std::size_t slots = 10 + 31 * 11;
    const std::size_t advance = 13;
    const std::size_t shortForm =
        slots + advance + (2 + 4 + 13 * 24) + (4 + 13 * 9) + (2 + 4 + 13 * 24) + 26;
    EXPECT_EQ(CompleteLease(100).bytes().size(), shortForm);

    std::size_t printItems = 4;
    for (const std::size_t text : {11, 11, 0, 0, 13, 0, 0, 0, 0, 11, 0})
        printItems += 1 + 1 + text;
    const std::size_t longForm =
        slots + advance + (2 + 4 + 13 * 26) + (4 + 13 * 25) + (2 + 4 + 13 * 26) + 28 + printItems;
    EXPECT_EQ(CompleteLease(150).bytes().size(), longForm);
    EXPECT_EQ(CompleteLease(190).bytes().size(), longForm);
}

TEST(LeaseBinaryDocument, AFileThatEndsEarlyIsRefusedWhereverItEnds)
{
    for (const std::int32_t version : {100, 150}) {
        const std::string whole = CompleteLease(version).bytes();
        for (std::size_t length = 0; length < whole.size(); ++length) {
            CFLeaseRecord lease;
            FillRegularLease(lease);
            const std::string before = Kept(lease);
            std::int32_t v = 0;
            ASSERT_FALSE(LeaseBinaryDocument::ReadBinaryBytes(
                std::string_view(whole).substr(0, length), lease, v))
                << version << " cut at " << length;
            ASSERT_EQ(Kept(lease), before) << version << " cut at " << length;
        }
        // Bytes after the last group are not read.
        CFLeaseRecord lease;
        std::int32_t v = 0;
        EXPECT_TRUE(LeaseBinaryDocument::ReadBinaryBytes(whole + "trailing", lease, v));
    }
}

TEST(LeaseBinaryDocument, AnyNonZeroBooleanByteIsTrue)
{
    LegacyFile f(150);
    f.Header(0).Bool(2).I16(0).F64(5);
    f.Advance(0, false, 0, 0).Steps(0, {}).Seasonal({}).Steps(0, {});
    f.ResidualBlock({}).PrintItems({{}});
    std::string bytes = f.bytes();
    bytes[bytes.size() - 2] = static_cast<char>(0xFF); // the print flag
    CFLeaseRecord lease;
    std::int32_t v = 0;
    ASSERT_TRUE(LeaseBinaryDocument::ReadBinaryBytes(bytes, lease, v));
    EXPECT_TRUE(lease.valid[LeaseSlot::kRate]);
    EXPECT_TRUE(lease.printit[0]);
}

// The slots of a binary file are kept as read, as those of an XML one: only
// a value that is no finite number is 0 and not valid.
TEST(LeaseBinaryDocument, CodesDecimalsAndDaysOfTheSlotsAreKeptAsRead)
{
    LegacyFile f(150);
    f.Header(21);
    for (std::int32_t slot = 0; slot <= 21; ++slot) {
        switch (slot) {
        case 0:
            f.Slot(true, -4, std::numeric_limits<double>::quiet_NaN());
            break;
        case 10:
            f.Slot(true, 0, 50);
            break;
        case 11:
            f.Slot(false, 0, 9);
            break;
        case 13:
            f.Slot(false, 0, 7);
            break;
        case 19:
            f.Slot(false, 0, 15);
            break;
        case 20:
            f.Slot(false, 0, -2);
            break;
        case 21:
            f.Slot(true, 40, Day(2020, 2, 29));
            break;
        default:
            f.Slot(false, 0, 0);
            break;
        }
    }
    f.Advance(7, false, 20, std::numeric_limits<double>::infinity());
    f.Steps(0, {}).Seasonal({}).Steps(0, {}).ResidualBlock({}).PrintItems({});
    CFLeaseRecord lease;
    std::int32_t v = 0;
    ASSERT_TRUE(Read(f, lease, v));
    EXPECT_FALSE(lease.valid[LeaseSlot::kRate]);
    EXPECT_EQ(lease.value[LeaseSlot::kRate], 0);
    EXPECT_EQ(lease.precision[LeaseSlot::kRate], -4);
    EXPECT_TRUE(lease.valid[LeaseSlot::kLeaseDate]);
    EXPECT_EQ(lease.value[LeaseSlot::kLeaseDate], 50);
    EXPECT_EQ(lease.value[LeaseSlot::kDeferment], 9);
    EXPECT_EQ(lease.value[LeaseSlot::kPaymentsPerYear], 7);
    EXPECT_EQ(lease.value[LeaseSlot::kAmountDecimals], 15);
    EXPECT_EQ(lease.value[LeaseSlot::kPercentageDecimals], -2);
    EXPECT_TRUE(lease.valid[LeaseSlot::kFirstPaymentDate]);
    EXPECT_EQ(lease.precision[LeaseSlot::kFirstPaymentDate], 40);
    EXPECT_EQ(lease.options.advance.paymenttype, 7);
    EXPECT_EQ(lease.options.advance.pct, 0);
    EXPECT_FALSE(lease.options.advance.pctvalid);
    EXPECT_EQ(lease.options.advance.pctprecision, 20);
}

TEST(LeaseBinaryDocument, AFileReadsLikeItsBytesAndIsToldByItsContent)
{
    PlistTest::TempFolder dir;
    const auto write = [&dir](const std::string& name, const std::string& bytes) {
        PlistTest::WriteFile(dir / name, bytes);
        return dir / name;
    };
    for (const std::int32_t version : {100, 150, 190}) {
        const auto file = write("lease" + std::to_string(version), CompleteLease(version).bytes());
        EXPECT_TRUE(MExtendFolderitem::IsDocumentBinary(file)) << version;
        CFLeaseRecord fromFile;
        CFLeaseRecord fromBytes;
        std::int32_t v1 = 0;
        std::int32_t v2 = 0;
        ASSERT_TRUE(LeaseBinaryDocument::ReadBinary(file, fromFile, v1));
        ASSERT_TRUE(Read(CompleteLease(version), fromBytes, v2));
        EXPECT_EQ(Kept(fromFile), Kept(fromBytes));
    }
    LegacyFile other(200);
    other.Header(-1);
    EXPECT_FALSE(MExtendFolderitem::IsDocumentBinary(write("v200", other.bytes())));
    EXPECT_FALSE(MExtendFolderitem::IsDocumentBinary(write("le", std::string("d\0\0\0\0\0", 6))));
    EXPECT_FALSE(MExtendFolderitem::IsDocumentBinary(write("short", std::string("\0\0d", 3))));
    EXPECT_FALSE(MExtendFolderitem::IsDocumentBinary(write("empty", "")));
    EXPECT_FALSE(
        MExtendFolderitem::IsDocumentBinary(LeaseDocTest::Fixture("no-lease-payments.qwkv")));
    EXPECT_FALSE(MExtendFolderitem::IsDocumentBinary(write("bplist", "bplist00\0\0\0d")));
    EXPECT_FALSE(MExtendFolderitem::IsDocumentBinary(dir / "missing"));
    EXPECT_FALSE(MExtendFolderitem::IsDocumentBinary(dir.path()));

    CFLeaseRecord lease;
    std::int32_t v = 0;
    EXPECT_FALSE(LeaseBinaryDocument::ReadBinary(dir / "missing", lease, v));
    EXPECT_FALSE(LeaseBinaryDocument::ReadBinary(dir.path(), lease, v));
}

// Each way a file is refused comes with its own reason, and a file read
// leaves none.
TEST(LeaseBinaryDocument, ARefusedFileSaysWhy)
{
    LegacyFile otherVersion(200);
    otherVersion.Header(-1);
    LegacyFile tooManySlots(150);
    LeaseSlots(tooManySlots, 31);
    const std::string refused[] = {std::string("\0\0", 2), otherVersion.bytes(),
                                   tooManySlots.bytes()};
    std::set<std::string> reasons;
    for (const std::string& bytes : refused) {
        CFLeaseRecord lease;
        std::int32_t v = 0;
        std::string reason;
        EXPECT_FALSE(LeaseBinaryDocument::ReadBinaryBytes(bytes, lease, v, &reason));
        EXPECT_NE(reason, "");
        reasons.insert(reason);
    }
    EXPECT_EQ(reasons.size(), std::size(refused));

    LegacyFile whole(150);
    LeaseSlots(whole, 30);
    whole.Advance(0, false, 0, 0).Steps(0, {}).Seasonal({}).Steps(0, {});
    whole.ResidualBlock({}).PrintItems({});
    CFLeaseRecord lease;
    std::int32_t v = 0;
    std::string reason = "left from before";
    EXPECT_TRUE(LeaseBinaryDocument::ReadBinaryBytes(whole.bytes(), lease, v, &reason));
    EXPECT_EQ(reason, "");
}

// A legacy lease is saved as an XML lease document: what was read reaches
// the new file.
TEST(LeaseBinaryDocument, AReadLeaseIsSavedAsAnXmlDocument)
{
    PlistTest::TempFolder dir;
    CFLeaseRecord lease;
    std::int32_t v = 0;
    ASSERT_TRUE(Read(CompleteLease(190), lease, v));
    LeaseDocTest::SaveLease(lease, dir / "converted.qwkv");
    CFLeaseRecord reopened;
    ASSERT_TRUE(LeaseDocTest::OpenLease(dir / "converted.qwkv", reopened));
    EXPECT_EQ(reopened.options.stepup.amt[2], 250.5);
    EXPECT_EQ(reopened.options.seasonal.monthamt[7], 1200);
    EXPECT_EQ(reopened.printingstring[1], "Café Flör €");
    EXPECT_EQ(reopened.value[LeaseSlot::kRate], 8.75);
}

} // namespace
