// The companion product's binary cash-flow document: its exact layout, a
// lease written and read back, documents of older versions, and damaged
// documents, which are refused whole.
#include "CompanionDocumentTestSupport.h"

#include "core/cashflow/BigEndianBytes.h"
#include "core/cashflow/CashFlow.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

using namespace CompanionTest;

namespace {

// Turns stored bytes into lower-case text, two digits a byte, so that a failed layout check prints
// both sides readably. A byte 0xC8 gives "c8", high half first.
std::string Hex(const std::string& bytes)
{
    static const char digits[] = "0123456789abcdef";
    std::string text;
    for (const char c : bytes) {
        // Where plain char is signed, a byte of 0x80 or more would be negative and b >> 4 would
        // index in front of the digits.
        const auto b = static_cast<unsigned char>(c);
        text += digits[b >> 4];
        text += digits[b & 15];
    }
    return text;
}

// Strings together copies of a hex text. The count is in copies, not characters: Repeat("00", 26)
// stands for 26 zero bytes and is 52 characters long.
std::string Repeat(const std::string& hex, int times)
{
    std::string text;
    for (int i = 0; i < times; ++i)
        text += hex;
    return text;
}

// A document made by hand. Its blocks hold the values given and zeros up
// to their counts; the records are written as they are given.
struct Document
{
    // The defaults alone make a document with no records: full blocks of 30 zeros and a last event
    // number of -1.
    std::int32_t version = 200;
    std::int16_t theme = 2;
    // Each block's count sets both the number stored and the values written. A negative count is
    // stored as it is and followed by no values, because the loop in Bytes() never starts.
    std::int32_t flagCount = 30;
    std::vector<bool> flags = {false, false, false, false};
    std::int32_t integerCount = 30;
    std::vector<std::int32_t> integers = {};
    std::int32_t realCount = 30;
    // The real count stored, when it differs from the reals written.
    std::optional<std::int32_t> claimedRealCount;
    std::vector<double> reals = {};
    // Stored as given and not worked out from the records, so a test that adds records must set it
    // too. It is the number of the last record, not how many there are: with numbering from 0, a
    // value of 2 goes with three records.
    std::int32_t lastEvent = -1;
    BigEndianWriter records;
    // Bytes cut off the end of the document.
    std::size_t dropLast = 0;

    // The order of the writes is the document layout. Values beyond a vector's end become false or
    // zero, and values beyond the block's count are left out.
    std::string Bytes() const
    {
        BigEndianWriter out;
        out.Int32(version);
        out.Int16(theme);
        out.Int32(flagCount);
        for (std::int32_t i = 0; i < flagCount; ++i)
            out.Boolean(i < static_cast<std::int32_t>(flags.size()) && flags[i]);
        out.Int32(integerCount);
        for (std::int32_t i = 0; i < integerCount; ++i)
            out.Int32(i < static_cast<std::int32_t>(integers.size()) ? integers[i] : 0);
        // A claimed count replaces just the stored number. The loop below still writes realCount
        // values, so the two can disagree on purpose.
        out.Int32(claimedRealCount.value_or(realCount));
        for (std::int32_t i = 0; i < realCount; ++i)
            out.Float64(i < static_cast<std::int32_t>(reals.size()) ? reals[i] : 0.0);
        out.Int32(lastEvent);
        const std::string bytes = out.bytes() + records.bytes();
        return bytes.substr(0, bytes.size() - dropLast);
    }

    // Appends one record of 17 bytes plus the comment: type (4), a length byte and the comment,
    // day (4) and amount (8). It leaves lastEvent alone.
    void Single(std::int32_t type, const std::string& comment, std::int32_t day, double amount)
    {
        records.Int32(type);
        records.ShortText(comment);
        records.Int32(day);
        records.Float64(amount);
    }

    // A series record starts with the same four fields as a single one and adds its own after
    // them. Passing nullopt leaves out the two closing bytes altogether, which is the form of the
    // versions before 2; passing 0 stores a change step of zero.
    void Periodic(std::int32_t type, const std::string& comment, std::int32_t day, double amount,
                  std::int32_t ppy, std::int32_t periods, std::optional<std::int16_t> changestep)
    {
        Single(type, comment, day, amount);
        records.Int32(ppy);
        records.Int32(periods);
        records.Int32(0);
        records.Float64(0);
        if (changestep)
            records.Int16(*changestep);
    }
};

// The settings of a document that differ from every default and from the
// values OpenCashFlowWithOtherSettings gives.
Document DocumentWithSettings(std::int32_t version)
{
    // The flags are, in order, variable auto update, rate valid, variable valid and US rule.
    // Numbers such as day count 9, rounding type 3 and method 2 are expected back as
    // kDaycount30_360US, kRoundDown and kSimple.
    Document d;
    d.version = version;
    d.flags = {false, true, false, true};
    //           sort ratePrec varPrec cpy daycount unused type pct amt method year
    d.integers = {5, 3, 4, 4, 9, 77, 3, 6, 3, 2, 364};
    d.reals = {kRate, kPayment};
    return d;
}

// Gives each setting a value unlike the one in DocumentWithSettings, so that a test can tell a
// setting taken from the document from one left as it was. A change to either function has to keep
// them apart, for instance sort order 1 here against 5 there.
void GiveOtherSettings(CashFlow& cf)
{
    cf.setVariableAutoUpdate(true);
    cf.setRateValid(false);
    cf.setVariableValid(true);
    cf.setUSRule(false);
    cf.setSortOrder(1);
    cf.setRatePrecision(1);
    cf.setVariablePrecision(1);
    cf.setCpy(1);
    cf.setDaycount(MDaycount::kDaycountAct360);
    cf.setRoundingType(MNumberFormatting::kRoundToNearest);
    cf.setRoundingPct(1);
    cf.setRoundingAmt(1);
    cf.setComputeMethod(ComputeMethod::kActuarial);
    cf.setYearLength(1);
    cf.setRate(1);
    cf.setVariable(1);
    // The same theme that Document stores by default. The version test expects 0 after reading,
    // which can then come neither from the document nor from the value held before.
    cf.setTheme(2);
}

// Goes through a real file because ReadBinary takes a path. The file name is the same for each
// call, so a loop of reads in one folder does not pile up files.
bool ReadDocument(OpenCashFlow& cf, const TempFolder& folder, const std::string& bytes)
{
    const fs::path file = folder / "document.pdd";
    WriteFile(file, bytes);
    return cf.ReadBinary(file);
}

} // namespace

// The size is 4 + 2 for version and theme, 4 + 30 for the flags, 4 + 120 for the integers, 4 + 240
// for the reals and 4 for the last event number, 412 in all. The other tests build their offsets
// on this sum.
TEST(CashFlowBinaryDocument, EmptyCashFlowIs412BytesInTheDocumentLayout)
{
    TempFolder folder;
    CashFlow cf;
    cf.setTheme(1);
    cf.setVariableAutoUpdate(false); // the writer's context sets the first three flags
    cf.setUSRule(true);
    cf.setSortOrder(-2);
    cf.setRatePrecision(2);
    cf.setVariablePrecision(3);
    cf.setCpy(12);
    cf.setDaycount(MDaycount::kDaycount30_360US);
    cf.setRoundingType(MNumberFormatting::kRoundToNearest);
    cf.setRoundingPct(4);
    cf.setRoundingAmt(5);
    cf.setComputeMethod(ComputeMethod::kActuarial);
    cf.setYearLength(360);
    cf.setRate(kRate);
    cf.setVariable(kPayment);
    ASSERT_EQ(cf.SetDocFile(folder / "empty.pdd"), 1);
    ASSERT_TRUE(cf.WriteBinary());

    // All numbers are stored with the high byte first, and negative ones in two's complement: sort
    // order -2 is fffffffe. The first flag is 01 although auto update was turned off above; the
    // fourth comes from the US rule.
    const std::string expected = "000000c8"
                                 "0001" // version 200, theme 1
                                 "0000001e"
                                 "01010101" +
        Repeat("00", 26) + // 30 flags
        "0000001e"         // 30 integers:
        "fffffffe"
        "00000002"
        "00000003"
        "0000000c"
        "00000009" //   sort .. day count
        "00000000"
        "00000001"
        "00000004"
        "00000005"
        "00000001" //   0, rounding, method
        "00000168" +
        Repeat("00000000", 19) + //   year length 360
        "0000001e"               // 30 reals:
        "401d000000000000"
        "4074173333333333" + //   7.25 and 321.45
        Repeat("0000000000000000", 28) +
        "ffffffff"; // no event
    const std::string bytes = ReadFile(folder / "empty.pdd");
    EXPECT_EQ(bytes.size(), 412u);
    EXPECT_EQ(Hex(bytes), expected);
}

// Writes the same cash flow twice, with one event and then with two, and checks the bytes added
// behind the 412 of an empty document.
TEST(CashFlowBinaryDocument, SingleAndPeriodicRecordsHaveTheirSizes)
{
    TempFolder folder;
    CashFlow cf;
    cf.AddEvent(7, kSingleOutflow, "lease", "details are not stored", 0xAB36, kLeaseAmount);
    ASSERT_EQ(cf.SetDocFile(folder / "single.pdd"), 1);
    ASSERT_TRUE(cf.WriteBinary());
    std::string bytes = ReadFile(folder / "single.pdd");
    ASSERT_EQ(bytes.size(), 412u + 4 + 1 + 5 + 4 + 8);
    // Offset 408 is the last event number, the final four bytes of the fixed part. One event gives
    // 0 there, since records are numbered from 0. Neither the 7 passed to AddEvent nor the details
    // text turns up in the 22 bytes of the record.
    EXPECT_EQ(Hex(bytes.substr(408)),
              "00000000"
              "00000002"
              "05"
              "6c65617365"
              "0000ab36"
              "40c81cd5c28f5c29");

    // The numbers after the amount 10 are stored in the order they are passed: 12, 3, 2, 10 and
    // the change step 4. All differ from their neighbours, so two swapped fields would show.
    ASSERT_TRUE(
        cf.AddEvent(8, MCashFlow::kPeriodicInflow, "step", "", 0xAB36, 10, 12, 3, 2, 10, 4));
    ASSERT_TRUE(cf.WriteBinary());
    bytes = ReadFile(folder / "single.pdd");
    // Type, length byte, comment, day, amount, three integers, a real and the two-byte change
    // step: 43 bytes. The total below also shows that the second write replaced the first document
    // and did not add to it.
    const std::size_t periodic = 4 + 1 + 4 + 4 + 8 + 4 + 4 + 4 + 8 + 2;
    ASSERT_EQ(bytes.size(), 412u + 22 + periodic);
    EXPECT_EQ(Hex(bytes.substr(408, 4)), "00000001");
    // Counted from the end, so this is the second record whatever stands before it.
    EXPECT_EQ(Hex(bytes.substr(bytes.size() - periodic)),
              "00000022"
              "04"
              "73746570"
              "0000ab36"
              "4024000000000000"
              "0000000c"
              "00000003"
              "00000002"
              "4024000000000000"
              "0004");
}

// Writer and reader are checked against each other here, while the fixed byte strings above pin
// the format itself. A mistake made alike on both sides would pass this test and fail those.
TEST(CashFlowBinaryDocument, LeaseRoundTripKeepsSettingsEventsAndRows)
{
    TempFolder folder;
    CashFlow written;
    BuildLease(written);
    ASSERT_EQ(written.SetDocFile(folder / "lease.pdd"), 1);
    ASSERT_TRUE(written.WriteBinary());

    OpenCashFlow read;
    ASSERT_TRUE(read.ReadBinary(folder / "lease.pdd"));
    EXPECT_EQ(read.docversion, 200);
    EXPECT_EQ(read.theme(), 0);
    // Exact comparison is right even for 321.45, which has no exact binary form: the eight bytes
    // of the double are stored and come back unchanged.
    EXPECT_EQ(read.rate(), 7.25);
    EXPECT_EQ(read.variable(), 321.45);
    EXPECT_EQ(read.GetEvent(0)->amount, 12345.67);
    // WriteBinary set these three in the written cash flow as well.
    EXPECT_TRUE(written.variableAutoUpdate());
    EXPECT_TRUE(read.variableAutoUpdate());
    EXPECT_TRUE(read.rateValid());
    EXPECT_TRUE(read.variableValid());
    EXPECT_EQ(read.USRule(), written.USRule());
    EXPECT_EQ(read.sortOrder(), written.sortOrder());
    EXPECT_EQ(read.ratePrecision(), written.ratePrecision());
    EXPECT_EQ(read.variablePrecision(), written.variablePrecision());
    EXPECT_EQ(read.cpy(), written.cpy());
    EXPECT_EQ(read.daycount(), written.daycount());
    EXPECT_EQ(read.roundingType(), written.roundingType());
    EXPECT_EQ(read.roundingPct(), written.roundingPct());
    EXPECT_EQ(read.roundingAmt(), written.roundingAmt());
    EXPECT_EQ(read.computeMethod(), written.computeMethod());
    EXPECT_EQ(read.yearLength(), written.yearLength());
    ExpectSameEventsAndRows(read, written);
    // A record has no field for the details, so they come back empty whatever the written events
    // held.
    for (const CashFlowEventsRecord& event : EventsOf(read))
        EXPECT_EQ(event.details, "");
    // The rows are built before the settings are taken: those of the
    // payments carry the variable the reading cash flow had (0).
    EXPECT_EQ(UnknownRowVariables(read), UnknownRowVariables(written));
    EXPECT_EQ(read.docplist->root().count(), written.docplist->root().count());
}

// What a reader is expected to take from a document of one version. Where a flag is false, the
// test expects the cash flow to keep the setting it had before, even though the document holds
// another value.
struct VersionCase
{
    std::int32_t version;
    bool daycount;      // daycount and roundingType taken
    bool rounding;      // USRule, roundingPct and roundingAmt taken
    bool computeMethod; // computeMethod and yearLength taken
    bool fromOne;       // records numbered from 1
    bool changestep;    // series records end with a changestep

    // GoogleTest finds this function through the type of its argument and prints the version in
    // place of the raw bytes of the struct.
    friend void PrintTo(const VersionCase& c, std::ostream* out)
    {
        *out << "version " << c.version;
    }
};

class BinaryVersion : public testing::TestWithParam<VersionCase>
{
};

// One document body serves all versions. It holds a full set of settings each time, and the
// expectations depend on which of them the version makes the reader take.
TEST_P(BinaryVersion, TakesTheSettingsAndRecordsOfItsVersion)
{
    const VersionCase c = GetParam();
    Document d = DocumentWithSettings(c.version);
    d.lastEvent = 2;
    // The last event number is 2 in all cases. Numbering from 1 then means two records and
    // numbering from 0 means three, so the extra one is written for the latter. Either way "step"
    // is event 2. A record too few or too many would shift the records read.
    if (!c.fromOne)
        d.Single(kSingleOutflow, "lease", 100, 1000);
    d.Single(kSingleUnknown, "payment", 130, 1);
    d.Periodic(kPeriodicUnknown, "step", 160, 1, 12, 2,
               c.changestep ? std::optional<std::int16_t>(5) : std::nullopt);

    TempFolder folder;
    OpenCashFlow cf;
    GiveOtherSettings(cf);
    // Taken before the read, as it supplies the expected value for each setting that an older
    // version leaves alone.
    const CashFlowGeneralRecord before = cf.GetGeneral();
    ASSERT_TRUE(ReadDocument(cf, folder, d.Bytes()));

    EXPECT_EQ(cf.docversion, c.version);
    EXPECT_EQ(cf.theme(), 0);
    EXPECT_FALSE(cf.variableAutoUpdate());
    EXPECT_TRUE(cf.rateValid());
    EXPECT_FALSE(cf.variableValid());
    EXPECT_EQ(cf.sortOrder(), 5);
    EXPECT_EQ(cf.ratePrecision(), 3);
    EXPECT_EQ(cf.variablePrecision(), 4);
    EXPECT_EQ(cf.cpy(), 4);
    EXPECT_EQ(cf.rate(), kRate);
    EXPECT_EQ(cf.variable(), kPayment);
    EXPECT_EQ(cf.daycount(), c.daycount ? MDaycount::kDaycount30_360US : before.daycount);
    EXPECT_EQ(cf.roundingType(), c.daycount ? MNumberFormatting::kRoundDown : before.roundingType);
    EXPECT_EQ(cf.USRule(), c.rounding ? true : before.USRule);
    EXPECT_EQ(cf.roundingPct(), c.rounding ? 6 : before.roundingPct);
    EXPECT_EQ(cf.roundingAmt(), c.rounding ? 3 : before.roundingAmt);
    EXPECT_EQ(cf.computeMethod(), c.computeMethod ? ComputeMethod::kSimple : before.computeMethod);
    EXPECT_EQ(cf.yearLength(), c.computeMethod ? 364 : before.yearLength);

    const std::vector<std::int32_t> ids =
        c.fromOne ? std::vector<std::int32_t> {1, 2} : std::vector<std::int32_t> {0, 1, 2};
    EXPECT_EQ(EventIds(cf), ids);
    EXPECT_EQ(cf.GetEvent(2)->comment, "step");
    // Without a stored change step the event gets 1.
    EXPECT_EQ(cf.GetEvent(2)->changestep, c.changestep ? 5 : 1);
    // The upper bound follows the number of events read, 2 or 3, and not the last event number,
    // which is 2 in both cases.
    EXPECT_EQ(cf.data.Ubound(), static_cast<std::int32_t>(ids.size()));
}

// The versions stand on both sides of each change: day count, rounding type and change step come
// in at 2, US rule and the other rounding values at 4, numbering from 0 at 6, compute method and
// year length at 190. Zero and -7 read like version 1, and 250 reads like 200, the version the
// writer stores.
INSTANTIATE_TEST_SUITE_P(Versions, BinaryVersion,
                         testing::Values(VersionCase {-7, false, false, false, true, false},
                                         VersionCase {0, false, false, false, true, false},
                                         VersionCase {1, false, false, false, true, false},
                                         VersionCase {2, true, false, false, true, true},
                                         VersionCase {3, true, false, false, true, true},
                                         VersionCase {4, true, true, false, true, true},
                                         VersionCase {5, true, true, false, true, true},
                                         VersionCase {6, true, true, false, false, true},
                                         VersionCase {189, true, true, false, false, true},
                                         VersionCase {190, true, true, true, false, true},
                                         VersionCase {200, true, true, true, false, true},
                                         VersionCase {250, true, true, true, false, true}));

// The flag that proves the rule is variableValid: it was true before and is not in the document,
// so false shows that a missing flag is cleared and not kept.
TEST(CashFlowBinaryDocument, ShortFlagBlockReadsTheMissingFlagsAsFalse)
{
    Document d = DocumentWithSettings(200);
    d.flagCount = 2;
    d.flags = {true, true};
    TempFolder folder;
    OpenCashFlow cf;
    GiveOtherSettings(cf);
    ASSERT_TRUE(ReadDocument(cf, folder, d.Bytes()));
    EXPECT_TRUE(cf.variableAutoUpdate());
    EXPECT_TRUE(cf.rateValid());
    EXPECT_FALSE(cf.variableValid());
    EXPECT_FALSE(cf.USRule());
    EXPECT_EQ(cf.sortOrder(), 5); // the integer block follows the two flags
}

// All 45 integers have to be consumed, although the settings end at the eleventh. A reader that
// stopped after 30 would take the next -1 for the count of reals and lose its place, so the
// event's amount shows that the position is right.
TEST(CashFlowBinaryDocument, LongBlocksAreReadWhole)
{
    Document d = DocumentWithSettings(200);
    d.integerCount = 45;
    d.integers.resize(45, -1);
    d.lastEvent = 0;
    d.Single(kSingleOutflow, "lease", 100, 1000);
    TempFolder folder;
    OpenCashFlow cf;
    ASSERT_TRUE(ReadDocument(cf, folder, d.Bytes()));
    EXPECT_EQ(cf.yearLength(), 364);
    EXPECT_EQ(cf.GetEvent(0)->amount, 1000);
}

// Covers both zero and a negative step, each in its own record, and expects the document to be
// accepted with the step raised to 1.
TEST(CashFlowBinaryDocument, StoredChangeStepBelowOneReadsAsOne)
{
    Document d = DocumentWithSettings(200);
    d.lastEvent = 1;
    d.Periodic(kPeriodicUnknown, "zero", 100, 1, 12, 3, 0);
    d.Periodic(kPeriodicUnknown, "negative", 100, 1, 12, 3, -3);
    TempFolder folder;
    OpenCashFlow cf;
    ASSERT_TRUE(ReadDocument(cf, folder, d.Bytes()));
    EXPECT_EQ(cf.GetEvent(0)->changestep, 1);
    EXPECT_EQ(cf.GetEvent(1)->changestep, 1);
}

// The skipped record still uses up its number, so the events left are 0 and 2 and no renumbering
// closes the gap. Had the reader looked for series fields in it, the "residual" record behind it
// would come out wrong.
TEST(CashFlowBinaryDocument, RecordOfAnotherMainTypeIsConsumedAndSkipped)
{
    Document d = DocumentWithSettings(200);
    d.lastEvent = 2;
    d.Single(kSingleOutflow, "lease", 100, 1000);
    d.Single(3, "odd", 110, 5); // main type 3: four fields, no series fields
    d.Single(kSingleInflow, "residual", 120, 50);
    TempFolder folder;
    OpenCashFlow cf;
    ASSERT_TRUE(ReadDocument(cf, folder, d.Bytes()));
    EXPECT_EQ(EventIds(cf), (std::vector<std::int32_t> {0, 2}));
    EXPECT_EQ(cf.GetEvent(2)->comment, "residual");
    EXPECT_EQ(RowIds(cf), (std::vector<std::int32_t> {0, 2}));
}

// The cash flow starts with a whole lease, so an event or row left over from it would show up in
// the lists below.
TEST(CashFlowBinaryDocument, ReadingReplacesTheEventsAndTheirRows)
{
    Document d = DocumentWithSettings(200);
    d.lastEvent = 0;
    d.Single(kSingleInflow, "residual", 500, 50);
    TempFolder folder;
    OpenCashFlow cf;
    BuildLease(cf);
    ASSERT_TRUE(ReadDocument(cf, folder, d.Bytes()));
    EXPECT_EQ(EventIds(cf), (std::vector<std::int32_t> {0}));
    EXPECT_EQ(RowIds(cf), (std::vector<std::int32_t> {0}));
    EXPECT_EQ(RowValues(cf), (std::vector<double> {50}));
}

// The whole document is 412 + 22 + 43 = 477 bytes. Cutting it at each length also covers the cuts
// that fall between fields, such as 412, where the fixed part is complete, and 434, where the
// first record is; the stored last event number of 1 still calls for two records.
TEST(CashFlowBinaryDocument, EveryTruncationFailsAndChangesNothing)
{
    TempFolder folder;
    CashFlow written;
    written.AddEvent(1, kSingleOutflow, "lease", "", 100, kLeaseAmount);
    ASSERT_TRUE(written.AddEvent(2, kPeriodicUnknown, "step", "", 130, 1, 12, 3, 0, 0, 1));
    ASSERT_EQ(written.SetDocFile(folder / "whole.pdd"), 1);
    ASSERT_TRUE(written.WriteBinary());
    const std::string whole = ReadFile(folder / "whole.pdd");

    OpenCashFlow cf;
    BuildLease(cf);
    cf.SetDocFile(folder / "earlier.pdd");
    const Snapshot before(cf);
    for (std::size_t size = 0; size < whole.size(); ++size) {
        SCOPED_TRACE("first " + std::to_string(size) + " bytes");
        EXPECT_FALSE(ReadDocument(cf, folder, whole.substr(0, size)));
        // Checked after each cut, so the trace names the first length that changed something. The
        // state must hold through hundreds of failed reads in a row.
        before.ExpectUnchanged(cf);
    }
    // The same object then takes the whole document, which shows that the refusals came from the
    // missing bytes and left it usable.
    EXPECT_TRUE(ReadDocument(cf, folder, whole));
}

// One way to spoil a good document. The function gets the document while it is still in fields,
// before Bytes() lays it out.
struct DamageCase
{
    // Also becomes part of the test's name through the last argument of the instantiation, so it
    // has to be unique and made of letters and digits.
    const char* name;
    // A plain function pointer: a lambda given here must capture nothing, or it will not convert.
    void (*damage)(Document&);

    friend void PrintTo(const DamageCase& c, std::ostream* out) { *out << c.name; }
};

class DamagedBinaryDocument : public testing::TestWithParam<DamageCase>
{
};

// The starting document is valid and holds one record, numbered 0. A case that adds one record
// therefore sets lastEvent to 1 and one that adds two sets it to 2; otherwise the added record
// would not be reached and the case would test nothing.
TEST_P(DamagedBinaryDocument, FailsAndChangesNothing)
{
    Document d = DocumentWithSettings(200);
    d.lastEvent = 0;
    d.Single(kSingleOutflow, "lease", 100, 1000);
    GetParam().damage(d);

    TempFolder folder;
    OpenCashFlow cf;
    BuildLease(cf);
    const Snapshot before(cf);
    EXPECT_FALSE(ReadDocument(cf, folder, d.Bytes()));
    EXPECT_NE(cf.errorString(), "") << "a refused document says why";
    before.ExpectUnchanged(cf);
}

// Each case aims at a single reason for refusal and keeps the rest of the document sound, so that
// no other check can hide the one meant.
INSTANTIATE_TEST_SUITE_P(
    Damage, DamagedBinaryDocument,
    testing::Values(
        DamageCase {"NegativeFlagCount", [](Document& d) { d.flagCount = -1; }},
        DamageCase {"NegativeRealCount", [](Document& d) { d.realCount = -30; }},
        DamageCase {"CountAboveTheLimit",
                    [](Document& d) {
                        d.integerCount = 10001;
                        // The 10001 integers are really written, so the document is not short of
                        // bytes and the size of the count is what is wrong with it.
                        d.integers.assign(10001, 1);
                    }},
        DamageCase {"CountBeyondTheBytesLeft",
                    [](Document& d) {
                        // Two reals are written and 5000 claimed. That stays below the 10001
                        // refused above, but needs 40000 bytes where 42 are left: 16 of reals, 4
                        // of the last event number and 22 of the record.
                        d.realCount = 2;
                        d.claimedRealCount = 5000; // far more than the file holds
                    }},
        DamageCase {"LastEventNumberBelowNone", [](Document& d) { d.lastEvent = -2; }},
        DamageCase {"MoreRecordsThanTheBytesHold", [](Document& d) { d.lastEvent = 5000; }},
        DamageCase {"MoreRecordsThanTheLimit",
                    [](Document& d) {
                        // With the lease already there this makes 10001 records, numbered 0 to
                        // 10000, all of them present in the file.
                        d.lastEvent = 10000;
                        for (int i = 0; i < 10000; ++i)
                            d.Single(kSingleOutflow, "", 100, 1);
                    }},
        DamageCase {"SeriesLongerThanTheLimit",
                    [](Document& d) {
                        d.lastEvent = 1;
                        d.Periodic(kPeriodicUnknown, "step", 100, 1, 52, 10001, 1);
                    }},
        DamageCase {"MoreRowsThanTheLimit",
                    [](Document& d) {
                        // Each series is shorter than the 10001 periods of the case before.
                        // Together with the lease's one row they come to 1 + 6000 + 4000 = 10001
                        // rows, so the sum has to be checked as well.
                        d.lastEvent = 2;
                        d.Periodic(kPeriodicUnknown, "step", 100, 1, 52, 6000, 1);
                        d.Periodic(kPeriodicUnknown, "step", 100, 1, 52, 4000, 1);
                    }},
        // Dating such series would run past the range of a day number.
        DamageCase {"WeeklySeriesAtTheLastDayNumber",
                    [](Document& d) {
                        d.lastEvent = 1;
                        d.Periodic(kPeriodicUnknown, "step",
                                   std::numeric_limits<std::int32_t>::max(), 1, 52, 3, 1);
                    }},
        DamageCase {"DailySeriesRunningPastTheLastDayNumber",
                    [](Document& d) {
                        // The first date still fits. At one day a step the eleventh date is the
                        // last day number and the twelfth of the 100 would run past it, so
                        // checking the start alone is not enough.
                        d.lastEvent = 1;
                        d.Periodic(kPeriodicUnknown, "step",
                                   std::numeric_limits<std::int32_t>::max() - 10, 1, 365, 100, 1);
                    }},
        DamageCase {"SingleEventBeforeTheFirstYear",
                    [](Document& d) {
                        // A single event has no dates to step through; here the stored day itself
                        // is out of range, at the low end.
                        d.lastEvent = 1;
                        d.Single(kSingleInflow, "x", std::numeric_limits<std::int32_t>::min(), 1);
                    }},
        DamageCase {"SeriesOfAnUnknownFrequency",
                    [](Document& d) {
                        // The other series in these tests use 12, 52 or 365 periods a year. With
                        // 13 the record is complete and the frequency is the one thing wrong.
                        d.lastEvent = 1;
                        d.Periodic(kPeriodicUnknown, "step", 100, 1, 13, 2, 1);
                    }},
        DamageCase {"RateThatIsNoNumber",
                    [](Document& d) { d.reals = {std::numeric_limits<double>::quiet_NaN()}; }},
        DamageCase {"EndlessAmount",
                    [](Document& d) {
                        d.lastEvent = 1;
                        d.Single(kSingleInflow, "x", 100, std::numeric_limits<double>::infinity());
                    }},
        DamageCase {"CommentRunningPastTheEnd",
                    [](Document& d) {
                        // The length byte still says 200. The cut takes the amount (8), the day
                        // (4) and the last 100 characters of the comment.
                        d.lastEvent = 1;
                        d.Single(kSingleInflow, std::string(200, 'c'), 100, 1);
                        d.dropLast = 100 + 4 + 8; // half the comment is left
                    }}),
    [](const testing::TestParamInfo<DamageCase>& info) { return info.param.name; });

// Read as a binary document, "<?xm" would be the version, "l " the theme and "vers" the flag
// count, 1986359923. The empty file has not even a version.
TEST(CashFlowBinaryDocument, TextFileAndEmptyFileAreRefused)
{
    TempFolder folder;
    OpenCashFlow cf;
    BuildLease(cf);
    const Snapshot before(cf);
    EXPECT_FALSE(ReadDocument(cf, folder, "<?xml version=\"1.0\"?>\n<plist><dict/></plist>\n"));
    EXPECT_FALSE(ReadDocument(cf, folder, ""));
    before.ExpectUnchanged(cf);
}

// The length is stored in one byte, so 255 bytes is the most a comment can have.
TEST(CashFlowBinaryDocument, LongCommentIsCutAtACharacterBoundary)
{
    const std::string ascii(300, 'a');
    // A cut at 255 would keep the first byte of the two-byte character and leave broken UTF-8. The
    // whole character goes instead, so 254 bytes are stored.
    const std::string accented = std::string(254, 'a') + "\xC3\xA9" + "tail"; // é at 254..255
    TempFolder folder;
    CashFlow cf;
    cf.AddEvent(1, kSingleOutflow, ascii, "", 100, 1);
    cf.AddEvent(2, kSingleOutflow, accented, "", 100, 1);
    ASSERT_EQ(cf.SetDocFile(folder / "comments.pdd"), 1);
    ASSERT_TRUE(cf.WriteBinary());

    OpenCashFlow read;
    ASSERT_TRUE(read.ReadBinary(folder / "comments.pdd"));
    EXPECT_EQ(read.GetEvent(0)->comment, ascii.substr(0, 255));
    EXPECT_EQ(read.GetEvent(1)->comment, std::string(254, 'a'));
}

// Clearing the flags before the write has no effect on the document: they are stored as set,
// beside the rate and the variable as they stand.
TEST(CashFlowBinaryDocument, TheWriterAlwaysWritesTheThreeFlagsSet)
{
    TempFolder folder;
    CashFlow written;
    BuildLease(written);
    written.setVariableAutoUpdate(false);
    written.setRateValid(false);
    written.setVariableValid(false);
    // SetDocFile gives 1 for a path where nothing exists, 0 for one that exists and -1 for no
    // path, so this accepts both kinds of path.
    ASSERT_GE(written.SetDocFile(folder / "lease.pdd"), 0);
    ASSERT_TRUE(written.WriteBinary());
    OpenCashFlow read;
    ASSERT_TRUE(read.ReadBinary(folder / "lease.pdd"));
    EXPECT_TRUE(read.variableAutoUpdate());
    EXPECT_TRUE(read.rateValid());
    EXPECT_TRUE(read.variableValid());
    EXPECT_EQ(read.rate(), written.rate());
    EXPECT_EQ(read.variable(), written.variable());
}

// A failed write is not free of effects: the three flags are set before the missing document file
// is noticed. Auto update was turned off first so that the change can be seen.
TEST(CashFlowBinaryDocument, WriteWithoutADocumentFileFailsAfterSettingTheContextFlags)
{
    // Made before the writes, so that it would catch codes set by any of them.
    MacCodesRecorder codes;
    CashFlow cf;
    cf.setVariableAutoUpdate(false);
    EXPECT_FALSE(cf.WriteBinary());
    EXPECT_TRUE(cf.variableAutoUpdate());
    EXPECT_TRUE(cf.rateValid());
    EXPECT_TRUE(cf.variableValid());
    EXPECT_EQ(cf.SetDocFile(std::nullopt), -1);
    EXPECT_FALSE(cf.WriteBinary());
    EXPECT_TRUE(codes.calls.empty());
}

TEST(CashFlowBinaryDocument, FailedWriteSetsNoCodesAndLeavesNoFile)
{
    TempFolder folder;
    // A folder under the document's name makes the write fail. It counts as an existing path,
    // hence the 0 from SetDocFile below.
    fs::create_directory(folder / "folder.pdd");
    MacCodesRecorder codes;
    CashFlow cf;
    ASSERT_EQ(cf.SetDocFile(folder / "folder.pdd"), 0);
    EXPECT_FALSE(cf.WriteBinary());
    EXPECT_NE(cf.errorString(), "") << "a failed write says why";
    EXPECT_TRUE(fs::is_directory(folder / "folder.pdd"));
    // Another name in this list would be a file the failed write had left behind.
    EXPECT_EQ(folder.Names(), (std::vector<std::string> {"folder.pdd"}));
    EXPECT_TRUE(codes.calls.empty());
}

TEST(CashFlowBinaryDocument, RewriteReplacesTheFileThenSetsCreatorAndType)
{
    TempFolder folder;
    // Longer than the new document, so a write that just went over the old bytes would leave a
    // tail and a size of 1000.
    WriteFile(folder / "old.pdd", std::string(1000, 'x'));
    MacCodesRecorder codes;
    CashFlow cf;
    ASSERT_EQ(cf.SetDocFile(folder / "old.pdd"), 0);
    ASSERT_TRUE(cf.WriteBinary());
    EXPECT_EQ(ReadFile(folder / "old.pdd").size(), 412u);
    EXPECT_EQ(folder.Names(), (std::vector<std::string> {"old.pdd"}));
    // The order matters to the test: creator first, then type, both on the final file name.
    EXPECT_EQ(codes.calls,
              (std::vector<std::string> {"creator KvSf old.pdd", "type PDdc old.pdd"}));
}

// Passing no path returns -1 and leaves the held path alone, whether none was held yet or one was.
// A new path takes the place of the old one whether or not its file exists.
TEST(CashFlowBinaryDocument, DocumentFileIsHeldFromTheFirstSetDocFile)
{
    TempFolder folder;
    WriteFile(folder / "exists.pdd", "x");
    CashFlow cf;
    EXPECT_EQ(cf.GetDocFile(), std::nullopt);
    EXPECT_EQ(cf.SetDocFile(std::nullopt), -1);
    EXPECT_EQ(cf.GetDocFile(), std::nullopt);
    EXPECT_EQ(cf.SetDocFile(folder / "new.pdd"), 1);
    EXPECT_EQ(cf.SetDocFile(std::nullopt), -1);
    EXPECT_EQ(cf.GetDocFile(), folder / "new.pdd");
    EXPECT_EQ(cf.SetDocFile(folder / "exists.pdd"), 0);
    EXPECT_EQ(cf.GetDocFile(), folder / "exists.pdd");
}

// ReadBinary without a path uses the document file, so the first call fails for want of one and
// the later ones depend on the path the failed read left behind.
TEST(CashFlowBinaryDocument, ReadingAMissingFileFailsButMakesItTheDocumentFile)
{
    TempFolder folder;
    OpenCashFlow cf;
    EXPECT_FALSE(cf.ReadBinary());
    EXPECT_FALSE(cf.ReadBinary(std::nullopt));
    EXPECT_FALSE(cf.ReadBinary(folder / "missing.pdd"));
    EXPECT_EQ(cf.GetDocFile(), folder / "missing.pdd");
    EXPECT_FALSE(cf.ReadBinary());
    // The write goes to missing.pdd, the path taken over from the failed read, and creates the
    // file that the last read then finds.
    ASSERT_TRUE(cf.WriteBinary());
    EXPECT_TRUE(cf.ReadBinary());
}

// The counterpart of the missing file: here the file exists but its content is refused, and the
// path held before stays. A later write would then go to mine.pdd and not over the refused file.
TEST(CashFlowBinaryDocument, FailedReadKeepsTheDocumentFile)
{
    TempFolder folder;
    WriteFile(folder / "garbage.pdd", "garbage");
    OpenCashFlow cf;
    cf.SetDocFile(folder / "mine.pdd");
    EXPECT_FALSE(cf.ReadBinary(folder / "garbage.pdd"));
    EXPECT_EQ(cf.GetDocFile(), folder / "mine.pdd");
}
