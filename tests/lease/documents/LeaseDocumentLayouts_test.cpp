// Lease documents as other writers lay them out: every numeric slot of a
// lease (rate, amount, points, count, codes, dates) and the option values
// with white space around their text, with every spelling of a number that
// is not finite, a title holding tag-like text, and a section held twice.
// Each is read to the figure the document holds, saved, and read back.
#include "LeaseDocumentTestSupport.h"

#include "core/plist/PlistText.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <vector>

namespace {

using LeaseDocTest::Kept;
using LeaseDocTest::TestDefaults;

// A lease whose document holds a value of every kind: the regular lease with
// an advance percentage, a step-up amount and a residual amount.
CFLeaseRecord EveryKind()
{
    CFLeaseRecord l;
    FillRegularLease(l);
    l.value[LeaseSlot::kRate] = 7.25;
    l.value[LeaseSlot::kAmount] = 25000.5;
    l.value[LeaseSlot::kPoints] = 1.375;
    l.value[LeaseSlot::kPayments] = 37;
    l.value[LeaseSlot::kCompounding] = 4;
    l.value[LeaseSlot::kDaycount] = MDaycount::kDaycountActAct;
    l.value[LeaseSlot::kYearLength] = 360;
    l.valid[LeaseSlot::kUSRule] = true;
    l.options.advance.paymenttype = CFAdvance::kPercentOfCost;
    l.options.advance.pct = 3.5;
    l.options.advance.pctvalid = true;
    CFStep& up = l.options.stepup;
    up.steps = 1;
    up.type[1] = CFStep::kFixedAmount;
    up.substeps[1] = 3;
    up.amt[1] = 111.25;
    up.amtvalid[1] = true;
    CFResidual& r = l.options.residual;
    r.payments = 1;
    r.type = CFResidual::kFixedAmount;
    r.amt = 5555.5;
    r.amtvalid = true;
    r.occurs = CFResidual::kOnNormalEndDate;
    return l;
}

std::string Written(CFLeaseRecord lease)
{
    plist doc;
    LeaseDocument(lease, doc.root()).SetLeaseValues();
    return doc.XmlText();
}

// Opens the text as a lease document file; false when it is refused.
bool Open(const std::string& text, CFLeaseRecord& lease)
{
    const PlistTest::TempFolder folder;
    PlistTest::WriteFile(folder / "lease.qwkv", text);
    plist doc(folder / "lease.qwkv");
    return !doc.error && LeaseDocument(lease, doc.root()).GetLeaseValues(TestDefaults());
}

// One value of the document: found after each of its keys in turn (the
// section's, then its own), the text between the element's tags.
struct Slot
{
    const char* name;
    std::vector<const char*> keys;
};

// Where the text of the element after the last of `keys` stands: its first
// character and its length. The writer writes each element whole on a line.
std::pair<std::size_t, std::size_t> TextOf(const std::string& text, const Slot& slot)
{
    std::size_t at = 0;
    for (const char* key : slot.keys) {
        at = text.find(std::string("<key>") + key + "</key>", at);
        if (at == std::string::npos)
            return {std::string::npos, 0};
        ++at;
    }
    const std::size_t open = text.find('<', text.find('\n', at));
    const std::size_t start = text.find('>', open) + 1;
    return {start, text.find('<', start) - start};
}

const Slot kNumbers[] = {
    {"rate", {"LeaseData", "Rate"}},
    {"amount", {"LeaseData", "LeaseAmount"}},
    {"points", {"LeaseData", "Points"}},
    {"count", {"LeaseData", "NumPmts"}},
    {"advance percentage", {"AdvancePmts", "Value"}},
    {"step-up amount", {"StepUpPmts", "Value"}},
    {"residual amount", {"Residual", "Value"}},
};

const Slot kCodes[] = {
    {"compounding", {"LeaseData", "CPY"}},
    {"payments per year", {"LeaseData", "PPY"}},
    {"compute method", {"ComputeOptions", "ComputeMethod"}},
    {"day count", {"ComputeOptions", "DayCountConvention"}},
    {"year length", {"ComputeOptions", "YearLength"}},
    {"adjust dates", {"ComputeOptions", "AdjustDates"}},
    {"rounding", {"Rounding", "Type"}},
    {"amount decimals", {"Rounding", "Amounts"}},
    {"advance type", {"AdvancePmts", "AdvanceType"}},
    {"step count", {"StepUpPmts", "Steps"}},
    {"step payments", {"StepUpPmts", "SubSteps"}},
    {"residual type", {"Residual", "ResidualType"}},
    {"residual count", {"Residual", "Count"}},
};

const Slot kDates[] = {
    {"lease date", {"LeaseData", "LeaseDate"}},
    {"first payment date", {"LeaseData", "FirstPaymentDate"}},
};

struct Layout
{
    const char* name;
    const char* before;
    const char* after;
};

const Layout kLayouts[] = {
    {"a pretty-printer's lines and tabs", "\n\t\t\t\t", "\n\t\t\t"},
    {"CR LF and a tab around", "\r\n\t", "\r\n\t"},
    {"blanks around", " ", " "},
    {"tabs around", "\t\t", "\t"},
    {"CR around", "\r", "\r"},
    {"every kind mixed", " \r\n\t", "\n \t\r"},
};

// The text with the slot's value laid out: white space around it.
std::string LaidOut(const std::string& text, const Slot& slot, const Layout& layout)
{
    const auto [start, length] = TextOf(text, slot);
    EXPECT_NE(start, std::string::npos) << slot.name;
    std::string out = text;
    out.insert(start + length, layout.after);
    out.insert(start, layout.before);
    return out;
}

} // namespace

TEST(LeaseDocumentLayouts, WhiteSpaceAroundAValueIsNotPartOfIt)
{
    const std::string base = Written(EveryKind());
    CFLeaseRecord asRead;
    ASSERT_TRUE(Open(base, asRead));

    std::vector<Slot> slots(std::begin(kNumbers), std::end(kNumbers));
    slots.insert(slots.end(), std::begin(kCodes), std::end(kCodes));
    slots.insert(slots.end(), std::begin(kDates), std::end(kDates));
    for (const Layout& layout : kLayouts) {
        for (const Slot& slot : slots) {
            const std::string what = std::string(slot.name) + ", " + layout.name;
            const std::string text = LaidOut(base, slot, layout);
            CFLeaseRecord read;
            ASSERT_TRUE(Open(text, read)) << what;
            // The figure the document holds, valid.
            EXPECT_EQ(Kept(read), Kept(asRead)) << what;
            // A save writes it alone, which reads back the same.
            const std::string saved = Written(read);
            EXPECT_EQ(saved, base) << what;
            CFLeaseRecord again;
            ASSERT_TRUE(Open(saved, again)) << what;
            EXPECT_EQ(Kept(again), Kept(asRead)) << what;
        }

        // The US rule, a boolean written open with the layout inside.
        const std::string what = std::string("US rule, ") + layout.name;
        std::string text = base;
        const std::string closed = "<key>USRule</key>\n\t\t<true/>";
        ASSERT_NE(text.find(closed), std::string::npos);
        text.replace(text.find(closed), closed.size(),
                     std::string("<key>USRule</key>\n\t\t<true>") + layout.before + layout.after +
                         "</true>");
        CFLeaseRecord read;
        ASSERT_TRUE(Open(text, read)) << what;
        EXPECT_EQ(Kept(read), Kept(asRead)) << what;
        EXPECT_EQ(Written(read), base) << what;
    }
}

TEST(LeaseDocumentLayouts, EverySpellingOfANumberThatIsNotFiniteReadsAsZeroAndNotValid)
{
    const std::string base = Written(EveryKind());
    CFLeaseRecord asRead;
    ASSERT_TRUE(Open(base, asRead));
    const char* const spellings[] = {"nan(1)",   "+inf",         "-NaN",
                                     "infinity", "INFINITY",     "Inf",
                                     "nanq",     " nan(0x7ff) ", "\n\t\t-Infinity\n\t",
                                     "+NaN",     "NAN()"};
    struct Field
    {
        const Slot& slot;
        double* (*value)(CFLeaseRecord&);
        bool* (*valid)(CFLeaseRecord&);
    };
    const Field fields[] = {
        {kNumbers[0], [](CFLeaseRecord& l) { return &l.value[LeaseSlot::kRate]; },
         [](CFLeaseRecord& l) { return &l.valid[LeaseSlot::kRate]; }},
        {kNumbers[1], [](CFLeaseRecord& l) { return &l.value[LeaseSlot::kAmount]; },
         [](CFLeaseRecord& l) { return &l.valid[LeaseSlot::kAmount]; }},
        {kNumbers[2], [](CFLeaseRecord& l) { return &l.value[LeaseSlot::kPoints]; },
         [](CFLeaseRecord& l) { return &l.valid[LeaseSlot::kPoints]; }},
        {kNumbers[3], [](CFLeaseRecord& l) { return &l.value[LeaseSlot::kPayments]; },
         [](CFLeaseRecord& l) { return &l.valid[LeaseSlot::kPayments]; }},
        {kNumbers[4], [](CFLeaseRecord& l) { return &l.options.advance.pct; },
         [](CFLeaseRecord& l) { return &l.options.advance.pctvalid; }},
        {kNumbers[5], [](CFLeaseRecord& l) { return &l.options.stepup.amt[1]; },
         [](CFLeaseRecord& l) { return &l.options.stepup.amtvalid[1]; }},
        {kNumbers[6], [](CFLeaseRecord& l) { return &l.options.residual.amt; },
         [](CFLeaseRecord& l) { return &l.options.residual.amtvalid; }},
    };
    for (const Field& field : fields) {
        ASSERT_TRUE(*field.valid(asRead)) << field.slot.name;
        for (const char* spelling : spellings) {
            const std::string what = std::string(field.slot.name) + " \"" + spelling + "\"";
            std::string text = base;
            const auto [start, length] = TextOf(text, field.slot);
            text.replace(start, length, spelling);
            CFLeaseRecord read;
            ASSERT_TRUE(Open(text, read)) << what;
            EXPECT_EQ(*field.value(read), 0) << what;
            EXPECT_FALSE(*field.valid(read)) << what;
            // Every other value as read without it.
            CFLeaseRecord expected = asRead;
            *field.value(expected) = 0;
            *field.valid(expected) = false;
            CFLeaseRecord shown = read;
            // The decimals of a value that is not valid are not compared.
            shown.precision = expected.precision;
            shown.options.advance.pctprecision = expected.options.advance.pctprecision;
            shown.options.stepup.amtprecision = expected.options.stepup.amtprecision;
            shown.options.residual.amtprecision = expected.options.residual.amtprecision;
            EXPECT_EQ(Kept(shown), Kept(expected)) << what;
            // A save writes no such number; a lease value stays not valid.
            // (What an option's writer makes of a value that is not valid
            // is the option records' own rule.)
            const std::string saved = Written(read);
            EXPECT_EQ(saved.find(PlistText::TrimSpace(spelling)), std::string::npos) << what;
            CFLeaseRecord again;
            ASSERT_TRUE(Open(saved, again)) << what;
            if (&field.slot < &kNumbers[4]) {
                EXPECT_FALSE(*field.valid(again)) << what;
            }
        }
    }
}

// A title holding tag-like text is read whole when its brackets are written
// as entities, as the writer writes them; written bare, they are tags inside
// the title, and the document is refused rather than read with the title cut
// where they stand.
TEST(LeaseDocumentLayouts, ATitleHoldingTagLikeTextIsReadWholeOrRefused)
{
    CFLeaseRecord lease = EveryKind();
    lease.printingstring[LeasePrintItem::kTitle] = "Acme lease";
    const std::string base = Written(lease);
    const char* const titles[] = {"Acme <Key Account> lease", "a <dict/> b", "see </dict> here",
                                  "x <Array of values> y",    "<plist> p",   "k <key>x</key> l"};
    const auto withTitle = [&base](const std::string& written) {
        std::string text = base;
        const std::string element = "<string>Acme lease</string>";
        EXPECT_NE(text.find(element), std::string::npos);
        text.replace(text.find(element), element.size(), "<string>" + written + "</string>");
        return text;
    };
    for (const char* title : titles) {
        CFLeaseRecord refused;
        EXPECT_FALSE(Open(withTitle(title), refused)) << title;

        CFLeaseRecord read;
        ASSERT_TRUE(Open(withTitle(PlistText::EscapeXml(title)), read)) << title;
        EXPECT_EQ(read.printingstring[LeasePrintItem::kTitle], title);
        // Nothing after the title moved or went missing.
        CFLeaseRecord expected = lease;
        expected.printingstring[LeasePrintItem::kTitle] = title;
        CFLeaseRecord asWritten;
        ASSERT_TRUE(Open(Written(expected), asWritten)) << title;
        EXPECT_EQ(Kept(read), Kept(asWritten)) << title;
        // A save keeps the whole title.
        CFLeaseRecord again;
        ASSERT_TRUE(Open(Written(read), again)) << title;
        EXPECT_EQ(again.printingstring[LeasePrintItem::kTitle], title);
    }
}

// The later of a section held twice answers, as every other reader of the
// format takes it (the first once answered here alone).
TEST(LeaseDocumentLayouts, ASectionHeldTwiceIsReadFromItsLaterNode)
{
    CFLeaseRecord first = EveryKind();
    CFLeaseRecord second = EveryKind();
    second.value[LeaseSlot::kRate] = 9.5;
    second.value[LeaseSlot::kAmount] = 999;
    const std::string firstText = Written(first);
    const std::string secondText = Written(second);
    const auto section = [](const std::string& text) {
        const std::size_t start = text.find("\t<key>LeaseData</key>");
        return text.substr(start, text.find("\n\t</dict>\n", start) + 10 - start);
    };
    const std::string leaseData = section(firstText);
    for (const std::string& between :
         {std::string(), std::string("\t<key>LeaseData</key>\n\t<string>x</string>\n"),
          std::string("\t<key>leasedata</key>\n\t<integer>1</integer>\n")}) {
        std::string text = firstText;
        text.insert(text.find(leaseData) + leaseData.size(), between + section(secondText));
        CFLeaseRecord read;
        ASSERT_TRUE(Open(text, read)) << between;
        CFLeaseRecord asRead;
        ASSERT_TRUE(Open(secondText, asRead));
        EXPECT_EQ(Kept(read), Kept(asRead)) << between;
    }
}

// A rate held under "Rate" and "rate": the later answers, and an edit
// writes the new rate under both spellings the document used, so that a
// reader that compares keys with their case finds it under either (an edit
// once left only "rate", which such a reader loses).
TEST(LeaseDocumentLayouts, AnEditKeepsEverySpellingOfAKeyTheDocumentUsed)
{
    std::string text = Written(EveryKind());
    const std::string rate = "\t\t<key>Rate</key>\n\t\t<real>7.25</real>\n";
    const std::size_t at = text.find(rate);
    ASSERT_NE(at, std::string::npos);
    text.insert(at + rate.size(), "\t\t<key>rate</key>\n\t\t<real>9.5</real>\n");
    const PlistTest::TempFolder folder;
    PlistTest::WriteFile(folder / "lease.qwkv", text);
    plist doc(folder / "lease.qwkv");
    CFLeaseRecord lease;
    ASSERT_TRUE(LeaseDocument(lease, doc.root()).GetLeaseValues(TestDefaults()));
    EXPECT_EQ(lease.value[LeaseSlot::kRate], 9.5);

    lease.value[LeaseSlot::kRate] = 8.125;
    LeaseDocument(lease, doc.root()).SetLeaseValues();
    const std::string saved = doc.XmlText();
    EXPECT_NE(saved.find("\t\t<key>Rate</key>\n\t\t<real>8.125</real>\n"
                         "\t\t<key>rate</key>\n\t\t<real>8.125</real>\n"),
              std::string::npos)
        << saved;
}
