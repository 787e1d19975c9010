// The companion product's XML cash-flow document: what the writer puts in
// the tree and the file, a lease written and read back, partial documents
// of other writers, and files the reader refuses whole.
#include "CompanionDocumentTestSupport.h"

#include "core/cashflow/CashFlow.h"
#include "core/cashflow/CashFlowDocumentTemplate.h"
#include "core/dates/MDatesDocument.h"
#include "core/plist/plist.h"
#include "support/RefusedSteps.h"

#include <gtest/gtest.h>
#include <plist/plist.h>

#include <cerrno>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

using namespace CompanionTest;

namespace {

const fs::path kResourcesTemplate =
    fs::path(KESTRANE_RESOURCES_DIR) / CashFlowDocumentTemplate::kFileName;
const fs::path kExtrasTemplate =
    fs::path(KESTRANE_FIXTURES_DIR) / "cashflow" / "template-with-extras.qwpd";

// A file parsed by libplist, freed with it.
class LibplistDocument
{
public:
    explicit LibplistDocument(const std::string& xml)
    {
        plist_from_xml(xml.data(), static_cast<std::uint32_t>(xml.size()), &root_);
    }
    ~LibplistDocument() { plist_free(root_); }
    LibplistDocument(const LibplistDocument&) = delete;
    LibplistDocument& operator=(const LibplistDocument&) = delete;

    bool IsDictionary() const { return root_ && plist_get_node_type(root_) == PLIST_DICT; }
    plist_t Item(const char* key) const
    {
        return root_ ? plist_dict_get_item(root_, key) : nullptr;
    }
    std::string String(const char* key) const
    {
        const plist_t item = Item(key);
        if (!item || plist_get_node_type(item) != PLIST_STRING)
            return "(no string)";
        char* text = nullptr;
        plist_get_string_val(item, &text);
        std::string result = text ? text : "";
        std::free(text);
        return result;
    }
    std::uint32_t ArraySize(const char* key) const
    {
        const plist_t item = Item(key);
        return item && plist_get_node_type(item) == PLIST_ARRAY ? plist_array_get_size(item) : 0;
    }

private:
    plist_t root_ = nullptr;
};

// An XML document of another writer, with the root's entries given.
std::string XmlDocument(const std::string& entries)
{
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
           "<!DOCTYPE plist PUBLIC \"-//Apple Computer//DTD PLIST 1.0//EN\" "
           "\"http://www.apple.com/DTDs/PropertyList-1.0.dtd\">\n"
           "<plist version=\"1.0\">\n<dict>\n" +
        entries + "</dict>\n</plist>\n";
}

std::string Element(const std::string& entries)
{
    return "<dict>\n" + entries + "</dict>\n";
}

std::string Integer(const std::string& key, long long value)
{
    return "<key>" + key + "</key><integer>" + std::to_string(value) + "</integer>\n";
}

std::string String(const std::string& key, const std::string& value)
{
    return "<key>" + key + "</key><string>" + value + "</string>\n";
}

std::string Events(const std::string& elements)
{
    return "<key>Events</key>\n<array>\n" + elements + "</array>\n";
}

std::string Series(std::int32_t ppy, std::int32_t periods, const std::string& date = "2024/01/31")
{
    return Element(Integer("Type", kPeriodicUnknown) + String("DateYMD", date) +
                   Integer("PeriodsPerYear", ppy) + Integer("Periods", periods));
}

bool ReadDocument(CashFlow& cf, const TempFolder& folder, const std::string& text)
{
    const fs::path file = folder / "read.qwpd";
    WriteFile(file, text);
    return cf.ReadPlist(file);
}

// The number of keys of element n of the tree's "Events".
std::int32_t EventKeys(CashFlow& cf, std::int32_t n)
{
    return cf.docplist->root().child("Events").index(n).count();
}

} // namespace

TEST(CashFlowXmlDocument, WrittenFileIsAPropertyListThatKeepsTheTemplatesOtherKeys)
{
    TempFolder folder;
    CashFlow cf;
    cf.docplist = CashFlowDocumentTemplate::NewDocumentFrom(kExtrasTemplate);
    BuildLease(cf);
    ASSERT_EQ(cf.SetDocFile(folder / "lease.qwpd"), 1);
    ASSERT_TRUE(cf.WritePlist());

    const LibplistDocument document(ReadFile(folder / "lease.qwpd"));
    ASSERT_TRUE(document.IsDictionary());
    EXPECT_EQ(document.String("PallardDocVersion"), "2.1.0");
    EXPECT_EQ(document.String("Platform"), "MacOS X");
    EXPECT_EQ(document.String("WindowTitle"), "Cash flow & notes");
    EXPECT_EQ(document.ArraySize("Columns"), 2u);
    EXPECT_NE(plist_dict_get_item(document.Item("Panes"), "Split"), nullptr);
    EXPECT_EQ(document.ArraySize("Events"), static_cast<std::uint32_t>(cf.GetEventCount() + 1));
}

TEST(CashFlowXmlDocument, EveryWrittenFileIsAcceptedByLibplist)
{
    TempFolder folder;
    CashFlow fromResources;
    fromResources.docplist = CashFlowDocumentTemplate::NewDocumentFrom(kResourcesTemplate);
    ASSERT_FALSE(fromResources.docplist->error) << fromResources.docplist->errorMessage;
    CashFlow withoutTemplate;
    withoutTemplate.docplist = std::make_unique<plist>();
    CashFlow oddTexts;
    oddTexts.AddEvent(1, kSingleOutflow, "a < b & c > d", "\"quoted\" 'text'", 0, -0.0);
    ASSERT_TRUE(oddTexts.AddEvent(2, MCashFlow::kPeriodicInterestOnly, "", "", -1000, 1e300, 52, 3,
                                  1, -2.5, 7));

    std::int32_t n = 0;
    for (CashFlow* cf : {&fromResources, &withoutTemplate, &oddTexts}) {
        SCOPED_TRACE("cash flow " + std::to_string(n));
        const fs::path file = folder / ("document" + std::to_string(n++) + ".qwpd");
        cf->SetDocFile(file);
        ASSERT_TRUE(cf->WritePlist());
        const LibplistDocument document(ReadFile(file));
        ASSERT_TRUE(document.IsDictionary());
        EXPECT_EQ(document.String("PallardDocVersion"), "2.1.0");
    }
}

TEST(CashFlowXmlDocument, LeaseRoundTripKeepsSettingsEventsAndRows)
{
    TempFolder folder;
    CashFlow written;
    BuildLease(written);
    written.pane = 2;
    ASSERT_EQ(written.SetDocFile(folder / "lease.qwpd"), 1);
    {
        // The user's separators never reach the document.
        NumberSeparatorsGuard separators(",", ".");
        ASSERT_TRUE(written.WritePlist());
    }
    const std::string text = ReadFile(folder / "lease.qwpd");
    EXPECT_NE(text.find("<real>7.25</real>"), std::string::npos);
    EXPECT_NE(text.find("<real>12345.67</real>"), std::string::npos);
    EXPECT_NE(text.find("<string>321.45</string>"), std::string::npos);

    OpenCashFlow read;
    read.setSortOrder(9);
    ASSERT_TRUE(read.ReadPlist(folder / "lease.qwpd"));
    EXPECT_EQ(read.rate(), 7.25);
    EXPECT_EQ(read.GetEvent(0)->amount, 12345.67);
    EXPECT_EQ(read.variable(), 321.45);
    EXPECT_EQ(read.theme(), 1);
    EXPECT_EQ(read.pane, 2);
    EXPECT_EQ(read.computeMethod(), written.computeMethod());
    EXPECT_EQ(read.yearLength(), written.yearLength());
    EXPECT_EQ(read.cpy(), written.cpy());
    EXPECT_EQ(read.daycount(), written.daycount());
    EXPECT_EQ(read.USRule(), written.USRule());
    EXPECT_EQ(read.roundingType(), written.roundingType());
    EXPECT_EQ(read.roundingPct(), written.roundingPct());
    EXPECT_EQ(read.roundingAmt(), written.roundingAmt());
    EXPECT_EQ(read.rateValid(), written.rateValid());
    EXPECT_EQ(read.ratePrecision(), written.ratePrecision());
    EXPECT_EQ(read.variableValid(), written.variableValid());
    EXPECT_EQ(read.variableAutoUpdate(), written.variableAutoUpdate());
    EXPECT_EQ(read.variablePrecision(), written.variablePrecision());
    EXPECT_EQ(read.sortOrder(), 9); // not carried by this format
    ExpectSameEventsAndRows(read, written);
    // The settings are read before the events: the rows of the payments
    // carry the document's variable.
    for (const double variable : UnknownRowVariables(read))
        EXPECT_EQ(variable, 321.45);
    EXPECT_EQ(read.GetDocFile(), folder / "lease.qwpd");
}

// "Variable" / "Value" carries the variable's own decimals ("Precision"),
// whatever the amounts are rounded to, so that the document reads back the
// value it was written with.
TEST(CashFlowXmlDocument, TheVariableIsWrittenWithItsOwnDecimals)
{
    struct Case
    {
        double variable;
        std::int32_t precision;
        std::int32_t amountDecimals;
        const char* text;
    };
    const Case cases[] = {
        {879.16, 2, 0, "879.16"},
        {1234.5, 3, 2, "1234.500"},
        {1234.5, 0, 3, "1235"},
    };
    for (const Case& c : cases) {
        TempFolder folder;
        OpenCashFlow cf;
        cf.setVariable(c.variable);
        cf.setVariablePrecision(c.precision);
        cf.setRoundingAmt(c.amountDecimals);
        cf.setVariableValid(true);
        cf.SetDocFile(folder / "payment.qwpd");
        ASSERT_TRUE(cf.WritePlist());
        EXPECT_EQ(cf.docplist->root().child("Variable").GetString("Value"), c.text) << c.text;

        OpenCashFlow read;
        ASSERT_TRUE(read.ReadPlist(folder / "payment.qwpd"));
        EXPECT_EQ(read.variable(), std::stod(c.text)) << c.text;
        EXPECT_EQ(read.variablePrecision(), c.precision) << c.text;
    }
}

TEST(CashFlowXmlDocument, SeriesCarryTwelveKeysAndSingleEventsSeven)
{
    TempFolder folder;
    CashFlow cf;
    cf.AddEvent(1, kSingleOutflow, "lease", "", 100, 1000);
    ASSERT_TRUE(cf.AddEvent(2, kPeriodicUnknown, "step", "", 130, 1, 12, 3, 0, 0, 0));
    cf.SetDocFile(folder / "keys.qwpd");
    ASSERT_TRUE(cf.WritePlist());
    EXPECT_EQ(EventKeys(cf, 0), 7);
    EXPECT_EQ(EventKeys(cf, 1), 12);
    plistDict& series = cf.docplist->root().child("Events").index(1);
    EXPECT_EQ(series.GetInteger("MainType"), MCashFlow::kMainTypePeriodic);
    EXPECT_EQ(series.GetInteger("Subtype"), MCashFlow::kSubtypeUnknown);
    EXPECT_EQ(series.GetString("DateYMD"), MDates::DaynumberToPlistDate(130));
}

TEST(CashFlowXmlDocument, SecondWriteRebuildsTheEventsAndTakesNewValues)
{
    TempFolder folder;
    CashFlow cf;
    BuildLease(cf);
    cf.SetDocFile(folder / "twice.qwpd");
    ASSERT_TRUE(cf.WritePlist());
    const std::string first = ReadFile(folder / "twice.qwpd");
    ASSERT_TRUE(cf.WritePlist());
    EXPECT_EQ(ReadFile(folder / "twice.qwpd"), first);

    cf.setRate(8.5);
    cf.DeleteAllEvents();
    cf.AddEvent(1, kSingleOutflow, "lease", "", 100, 1000);
    ASSERT_TRUE(cf.WritePlist());
    const LibplistDocument document(ReadFile(folder / "twice.qwpd"));
    EXPECT_EQ(document.ArraySize("Events"), 1u);
    EXPECT_EQ(cf.docplist->root().child("Rate").GetReal("Value"), 8.5);
}

TEST(CashFlowXmlDocument, WriteWithoutADocumentFileFailsAndLeavesTheTree)
{
    MacCodesRecorder codes;
    CashFlow cf;
    BuildLease(cf);
    const std::string tree = cf.docplist->XmlText();
    EXPECT_FALSE(cf.WritePlist());
    EXPECT_FALSE(cf.WritePlist(fs::path("/nowhere/else.qwpd")));
    EXPECT_EQ(cf.docplist->XmlText(), tree);
    EXPECT_TRUE(codes.calls.empty());
}

TEST(CashFlowXmlDocument, FailedSaveReturnsFalseAndSetsNoType)
{
    TempFolder folder;
    fs::create_directory(folder / "folder.qwpd");
    MacCodesRecorder codes;
    CashFlow cf;
    cf.SetDocFile(folder / "folder.qwpd");
    EXPECT_FALSE(cf.WritePlist());
    EXPECT_EQ(cf.errorString(), "Could not open file for saving: " +
                  (folder / "folder.qwpd").string() + " is a folder");
    EXPECT_TRUE(fs::is_directory(folder / "folder.qwpd"));
    EXPECT_TRUE(codes.calls.empty());
}

// Refused as a read-only file system or a full disk refuses a step, the
// failure names the system's reason, and the folder where it is the cause,
// and the old document stays.
TEST(CashFlowXmlDocument, AFailedSaveSaysWhyInTheSystemsWords)
{
    using WriteCalls::Step;
    TempFolder folder;
    const fs::path file = folder / "doc.qwpd";
    const RefusedStep cases[] = {
        {Step::Create, EROFS,
         "Could not open file for saving: the folder \"" + folder.path().string() +
             "\" may not be written (Read-only file system)"},
        {Step::Write, ENOSPC, "Could not write " + file.string() + ": No space left on device"},
    };
    CashFlow cf;
    BuildLease(cf);
    cf.SetDocFile(file);
    for (const RefusedStep& c : cases) {
        WriteFile(file, "kept");
        const WriteCalls::ScopedRefusal refused(c.step, c.errorNumber);
        EXPECT_FALSE(cf.WritePlist());
        EXPECT_EQ(cf.errorString(), c.says);
        EXPECT_EQ(ReadFile(file), "kept");
        EXPECT_EQ(folder.Names(), std::vector<std::string> {"doc.qwpd"});
    }
}

TEST(CashFlowXmlDocument, TypeGoesToTheDocumentFileOrToTheFileGiven)
{
    TempFolder folder;
    MacCodesRecorder codes;
    CashFlow cf;
    cf.SetDocFile(folder / "doc.qwpd");
    ASSERT_TRUE(cf.WritePlist());
    ASSERT_TRUE(cf.WritePlist(folder / "other.qwpd"));
    EXPECT_EQ(codes.calls,
              (std::vector<std::string> {"type ???? doc.qwpd", "type ???? other.qwpd"}));
    EXPECT_EQ(folder.Names(), (std::vector<std::string> {"doc.qwpd"}));
}

TEST(CashFlowXmlDocument, ReadDocumentsKeysAreKeptByTheNextWrite)
{
    TempFolder folder;
    WriteFile(folder / "other.qwpd", XmlDocument(String("Notes", "kept") + Events("")));
    CashFlow cf;
    ASSERT_TRUE(cf.ReadPlist(folder / "other.qwpd"));
    ASSERT_TRUE(cf.WritePlist());
    const LibplistDocument document(ReadFile(folder / "other.qwpd"));
    EXPECT_EQ(document.String("Notes"), "kept");
    EXPECT_EQ(document.String("PallardDocVersion"), "2.1.0");
}

TEST(CashFlowXmlDocument, PartialDocumentTakesTheDefaultsOfTheMissingKeys)
{
    TempFolder folder;
    OpenCashFlow cf;
    BuildLease(cf);
    cf.setUSRule(false);
    const std::int32_t lastEvent = cf.GetEventCount();
    ASSERT_TRUE(ReadDocument(cf, folder,
                             XmlDocument(Integer("CompoundingPerYear", 4) +
                                         "<key>Rate</key><dict><key>Valid</key><false/>"
                                         "<key>Value</key><real>9</real></dict>\n" +
                                         "<key>Variable</key><dict><key>Valid</key><false/>"
                                         "<key>Value</key><string>9</string></dict>\n")));
    EXPECT_EQ(cf.cpy(), 4);
    EXPECT_EQ(cf.theme(), 0);
    EXPECT_EQ(cf.yearLength(), 0);
    EXPECT_TRUE(cf.USRule());
    EXPECT_FALSE(cf.rateValid());
    EXPECT_EQ(cf.rate(), kRate);
    EXPECT_EQ(cf.ratePrecision(), 2);
    EXPECT_FALSE(cf.variableValid());
    EXPECT_EQ(cf.variable(), kPayment);
    EXPECT_FALSE(cf.variableAutoUpdate());
    EXPECT_EQ(cf.GetEventCount(), lastEvent); // no "Events": the lease's stay
}

TEST(CashFlowXmlDocument, ElementsAreNumberedByPositionAndOddOnesSkipped)
{
    TempFolder folder;
    OpenCashFlow cf;
    BuildLease(cf);
    const std::string elements =
        Element(Integer("Type", kSingleOutflow) + String("Comment", "lease") +
                String("Details", "d") + String("DateYMD", "2024/01/31") +
                "<key>Value</key><real>12345.67</real>\n") +
        Element(Integer("Type", 3) + String("DateYMD", "2024/01/31")) +
        Element(Integer("Type", kSingleInflow) + "<key>Value</key><string>50.5</string>\n") +
        Element(Integer("Type", MCashFlow::kPeriodicInflow) + String("DateYMD", "2024/02/29") +
                Integer("PeriodsPerYear", 12) + Integer("Periods", 2) + Integer("ChangeStep", 0) +
                "<key>Value</key><integer>10</integer>\n");
    ASSERT_TRUE(ReadDocument(cf, folder, XmlDocument(Events(elements))));

    EXPECT_EQ(EventIds(cf), (std::vector<std::int32_t> {0, 2, 3}));
    EXPECT_EQ(cf.GetEvent(0)->details, "d");
    EXPECT_EQ(cf.GetEvent(0)->daynumber, Day(2024, 1, 31));
    EXPECT_EQ(cf.GetEvent(0)->amount, 12345.67);
    EXPECT_EQ(cf.GetEvent(2)->daynumber, 0); // no date
    EXPECT_EQ(cf.GetEvent(2)->amount, 50.5);
    EXPECT_EQ(cf.GetEvent(3)->changestep, 1);
    EXPECT_EQ(RowIds(cf), (std::vector<std::int32_t> {2, 0, 3, 3}));
    EXPECT_EQ(RowValues(cf), (std::vector<double> {50.5, -12345.67, 10, 10}));
}

struct RefusedCase
{
    const char* name;
    std::string (*text)();

    friend void PrintTo(const RefusedCase& c, std::ostream* out) { *out << c.name; }
};

class RefusedXmlDocument : public testing::TestWithParam<RefusedCase>
{
};

TEST_P(RefusedXmlDocument, FailsAndChangesNothing)
{
    TempFolder folder;
    OpenCashFlow cf;
    BuildLease(cf);
    cf.pane = 4;
    cf.SetDocFile(folder / "mine.qwpd");
    const Snapshot before(cf);
    EXPECT_FALSE(ReadDocument(cf, folder, GetParam().text()));
    EXPECT_FALSE(cf.errorString().empty()) << "a refused document says why";
    before.ExpectUnchanged(cf);
}

std::string ManyElements(int n)
{
    std::string elements;
    for (int i = 0; i < n; ++i)
        elements += Element(Integer("Type", kSingleOutflow));
    return elements;
}

std::string WrittenLeaseCut()
{
    TempFolder folder;
    CashFlow cf;
    BuildLease(cf);
    cf.SetDocFile(folder / "whole.qwpd");
    EXPECT_TRUE(cf.WritePlist());
    const std::string whole = ReadFile(folder / "whole.qwpd");
    return whole.substr(0, whole.size() / 2);
}

TEST(CashFlowXmlDocument, ASeriesOfNoPeriodsReadsAsItsFirstRowAndKeepsItsCount)
{
    for (const std::int32_t periods : {0, -2}) {
        SCOPED_TRACE(periods);
        TempFolder folder;
        CashFlow cf;
        ASSERT_TRUE(ReadDocument(cf, folder, XmlDocument(Events(Series(12, periods)))))
            << cf.errorString();
        EXPECT_EQ(EventIds(cf).size(), 1u);
        EXPECT_EQ(cf.GetEventIndex(0).periods, periods);
        EXPECT_EQ(RowsOf(cf).size(), 1u);
        ASSERT_TRUE(cf.WritePlist());
        CashFlow again;
        ASSERT_TRUE(again.ReadPlist(folder / "read.qwpd"));
        EXPECT_EQ(again.GetEventIndex(0).periods, periods);
    }
}

TEST(CashFlowXmlDocument, ASeriesOfOneRowReadsWhateverItsFrequencyAndKeepsIt)
{
    for (const std::int32_t ppy : {13, 0, -1}) {
        for (const std::int32_t periods : {1, 0}) {
            SCOPED_TRACE("ppy " + std::to_string(ppy) + " periods " + std::to_string(periods));
            TempFolder folder;
            CashFlow cf;
            ASSERT_TRUE(ReadDocument(cf, folder, XmlDocument(Events(Series(ppy, periods)))))
                << cf.errorString();
            EXPECT_EQ(RowsOf(cf).size(), 1u);
            ASSERT_TRUE(cf.WritePlist());
            CashFlow again;
            ASSERT_TRUE(again.ReadPlist(folder / "read.qwpd")) << again.errorString();
            EXPECT_EQ(again.GetEventIndex(0).ppy, ppy);
            EXPECT_EQ(again.GetEventIndex(0).periods, periods);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(
    Refused, RefusedXmlDocument,
    testing::Values(
        RefusedCase {"PlainText", [] { return std::string("Just some notes.\nNothing else.\n"); }},
        RefusedCase {"EmptyFile", [] { return std::string(); }},
        RefusedCase {"BinaryGarbage", [] { return std::string("bplist00\x01\x02\x03", 11); }},
        RefusedCase {"CutInTheMiddle", WrittenLeaseCut},
        RefusedCase {"MoreEventsThanTheLimit",
                     [] { return XmlDocument(Events(ManyElements(10001))); }},
        RefusedCase {"SeriesLongerThanTheLimit",
                     [] { return XmlDocument(Events(Series(12, 10001))); }},
        RefusedCase {"MoreRowsThanTheLimit",
                     [] { return XmlDocument(Events(Series(52, 5000) + Series(52, 5001))); }},
        RefusedCase {"SeriesOfAnUnknownFrequency",
                     [] { return XmlDocument(Events(Series(13, 2))); }},
        // The year reads as the last day number, past which no series can be dated.
        RefusedCase {"DailySeriesOfAYearBeyondTheCalendar",
                     [] { return XmlDocument(Events(Series(365, 3, "99999999/12/31"))); }},
        RefusedCase {"SingleEventOfAYearBeyondTheCalendar",
                     [] {
                         return XmlDocument(Events(Element(Integer("Type", kSingleOutflow) +
                                                           String("DateYMD", "10000/01/01"))));
                     }}),
    [](const testing::TestParamInfo<RefusedCase>& info) { return info.param.name; });

TEST(CashFlowXmlDocument, ReadingAMissingFileFailsButMakesItTheDocumentFile)
{
    TempFolder folder;
    CashFlow cf;
    EXPECT_FALSE(cf.ReadPlist(std::nullopt));
    EXPECT_EQ(cf.GetDocFile(), std::nullopt);
    EXPECT_FALSE(cf.ReadPlist(folder / "missing.qwpd"));
    EXPECT_EQ(cf.errorString(), (folder / "missing.qwpd").string() + " does not exist");
    EXPECT_EQ(cf.GetDocFile(), folder / "missing.qwpd");
    ASSERT_TRUE(cf.WritePlist());
    EXPECT_EQ(cf.errorString(), "");
    EXPECT_TRUE(fs::exists(folder / "missing.qwpd"));
}

TEST(CashFlowXmlDocument, ComputeMethodDescriptions)
{
    const std::vector<std::pair<std::int32_t, std::string>> cases = {
        {ComputeMethod::kCompound, "compound interest"},
        {ComputeMethod::kActuarial, "actuarial interest"},
        {ComputeMethod::kSimple, "simple interest"},
        {ComputeMethod::kCanadian, ""},
        {-1, ""}};
    for (const auto& [method, text] : cases) {
        CashFlow cf;
        cf.setComputeMethod(method);
        EXPECT_EQ(cf.GetComputeMethodDescription(), text) << "method " << method;
    }
}

// Documents of other writers read as they save: the text a save writes
// reads back to the same text, whatever kind of element a key held.
TEST(CashFlowXmlDocument, WhatIsReadIsWhatASaveWritesBack)
{
    struct Case
    {
        const char* what;
        std::string entries;
    };
    const Case cases[] = {
        {"a value with more decimals than its precision",
         "<key>Variable</key><dict><key>Valid</key><true/>"
         "<key>Value</key><string>321.45</string><key>Precision</key><integer>0</integer></"
         "dict>\n"},
        {"settings dictionaries that are arrays",
         "<key>Panes</key><array><integer>2</integer></array>\n"
         "<key>Rate</key><array><true/></array>\n"
         "<key>Rounding</key><array/>\n"},
        {"settings that are plain values",
         String("CompoundInterest", "x") + String("Variable", "y")},
        {"values that are dictionaries",
         "<key>Theme</key><dict/><key>Rounding</key><dict><key>Type</key><array/></dict>\n"},
        {"events that are a dictionary", "<key>Events</key><dict><key>0</key><dict/></dict>\n"},
    };
    for (const Case& c : cases) {
        TempFolder folder;
        OpenCashFlow read;
        ASSERT_TRUE(ReadDocument(read, folder, XmlDocument(c.entries))) << c.what;
        read.SetDocFile(folder / "first.qwpd");
        ASSERT_TRUE(read.WritePlist()) << c.what;
        const std::string first = ReadFile(folder / "first.qwpd");
        OpenCashFlow again;
        ASSERT_TRUE(again.ReadPlist(folder / "first.qwpd")) << c.what;
        EXPECT_EQ(again.variable(), read.variable()) << c.what;
        again.SetDocFile(folder / "second.qwpd");
        ASSERT_TRUE(again.WritePlist()) << c.what;
        EXPECT_EQ(ReadFile(folder / "second.qwpd"), first) << c.what;
    }

    TempFolder folder;
    OpenCashFlow cf;
    ASSERT_TRUE(ReadDocument(cf, folder, XmlDocument(cases[0].entries)));
    EXPECT_EQ(cf.variable(), 321.45);
    EXPECT_EQ(cf.variablePrecision(), 2);
}

// A section read twice, a plain value before its dictionary: the dictionary
// is read, and the next write keeps both, the section with the new values.
TEST(CashFlowXmlDocument, APlainValueBeforeASectionLeavesTheSectionRead)
{
    TempFolder folder;
    const std::string sections =
        String("Rate", "oops") + "<key>Rate</key>\n" +
        Element("<key>Valid</key><true/>\n<key>Value</key><real>7.5</real>\n" +
                Integer("Precision", 2)) +
        String("Variable", "oops") + "<key>Variable</key>\n" +
        Element("<key>Valid</key><true/>\n<key>Value</key><string>321.5</string>\n" +
                Integer("Precision", 2)) +
        String("Rounding", "oops") + "<key>Rounding</key>\n" + Element(Integer("Amounts", 3)) +
        Events("");
    WriteFile(folder / "twice.qwpd", XmlDocument(sections));
    CashFlow cf;
    ASSERT_TRUE(cf.ReadPlist(folder / "twice.qwpd")) << cf.errorString();
    EXPECT_TRUE(cf.rateValid());
    EXPECT_EQ(cf.rate(), 7.5);
    EXPECT_TRUE(cf.variableValid());
    EXPECT_EQ(cf.variable(), 321.5);
    EXPECT_EQ(cf.roundingAmt(), 3);
    cf.setRate(8.25);
    ASSERT_TRUE(cf.WritePlist());
    const std::string written = ReadFile(folder / "twice.qwpd");
    for (const char* key : {"Rate", "Variable", "Rounding"}) {
        const std::string plain = std::string("<key>") + key + "</key>\n\t<string>oops</string>";
        EXPECT_NE(written.find(plain), std::string::npos) << key;
    }
    CashFlow again;
    ASSERT_TRUE(again.ReadPlist(folder / "twice.qwpd")) << again.errorString();
    EXPECT_EQ(again.rate(), 8.25);
    EXPECT_EQ(again.roundingAmt(), 3);
}
