// Lease documents as other writers lay them out, opened in the window: a
// title holding tag-like text (its brackets written as entities) shows whole
// in the title field and is saved whole; numbers, codes and dates wrapped in white space give the figures of
// the lease they hold; a number spelled as one that is not finite gives no
// figure. A title in CDATA or around a comment shows its text and an
// untouched save keeps it as read; a rate held twice takes its later value.
#include "MenuWindowTestSupport.h"
#include "OptionSheetScripts.h"

#include "core/plist/PlistText.h"
#include "core/plist/plist.h"
#include "ui/controls/EditTextField.h"

#include <map>
#include <string>

namespace {

namespace fs = std::filesystem;
using LeaseInputTest::FireTimer;

// A complete lease of 10,000 over 36 monthly payments at 10 %: each element
// of LeaseData as its text stands, the title as given.
struct Document
{
    std::map<std::string, std::string> data = {
        {"Rate", "<real>10</real>"},
        {"CPY", "<integer>12</integer>"},
        {"LeaseAmount", "<real>10000</real>"},
        {"Points", "<real>0</real>"},
        {"LeaseDate", "<string>2024/01/15</string>"},
        {"PPY", "<integer>12</integer>"},
        {"FirstPaymentDate", "<string>2024/02/15</string>"},
        {"NumPmts", "<integer>36</integer>"},
    };
    std::string title = "<string>Acme lease</string>";

    std::string Text() const
    {
        std::string leaseData;
        for (const auto& [key, element] : data)
            leaseData += "\t\t<key>" + key + "</key>\n\t\t" + element + "\n";
        return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\">\n<dict>\n"
               "\t<key>ComputeOptions</key>\n\t<dict>\n"
               "\t\t<key>ComputeMethod</key>\n\t\t<integer>0</integer>\n"
               "\t\t<key>DayCountConvention</key>\n\t\t<integer>3</integer>\n"
               "\t\t<key>YearLength</key>\n\t\t<integer>365</integer>\n"
               "\t\t<key>AdjustDates</key>\n\t\t<integer>0</integer>\n"
               "\t\t<key>USRule</key>\n\t\t<false/>\n"
               "\t\t<key>Rounding</key>\n\t\t<dict>\n"
               "\t\t\t<key>Type</key>\n\t\t\t<integer>1</integer>\n"
               "\t\t\t<key>Percentages</key>\n\t\t\t<integer>3</integer>\n"
               "\t\t\t<key>Amounts</key>\n\t\t\t<integer>2</integer>\n\t\t</dict>\n\t</dict>\n"
               "\t<key>LeaseData</key>\n\t<dict>\n" +
            leaseData +
            "\t</dict>\n"
            "\t<key>Printing</key>\n\t<dict>\n\t\t<key>Title</key>\n\t\t<dict>\n"
            "\t\t\t<key>Print</key>\n\t\t\t<true/>\n\t\t\t<key>Value</key>\n\t\t\t" +
            title + "\n\t\t</dict>\n\t</dict>\n</dict>\n</plist>\n";
    }
};

class LeaseWindowDocumentLayouts : public ::testing::Test, protected DocumentCommandSeams
{
protected:
    std::unique_ptr<WLease> Open(const fs::path& file)
    {
        return OptionSheetScripts::OpenedDocumentWindow(file);
    }

    std::unique_ptr<WLease> Open(const Document& document, const std::string& name = "lease")
    {
        const fs::path file = folder / (name + ".qwkv");
        TestFiles::WriteFile(file, document.Text());
        return Open(file);
    }

    static const CFLeaseRecord& Lease(const WLease& w) { return w.windowDocument().model().lease; }
};

} // namespace

TEST_F(LeaseWindowDocumentLayouts, ATitleHoldingTagLikeTextShowsWholeInTheTitleField)
{
    std::vector<QString> plainResults;
    {
        const auto plain = Open(Document {});
        plainResults = Results(*plain);
        ASSERT_FALSE(plainResults[0].isEmpty());
    }
    for (const char* title : {"Acme <Key Account> lease", "a <dict/> b", "see </dict> here",
                              "x <Array of values> y", "<plist> and <key>k</key>"}) {
        SCOPED_TRACE(title);
        Document document;
        // The brackets as the writer writes them; written bare they are tags,
        // and the document is refused.
        document.title = "<string>" + PlistText::EscapeXml(title) + "</string>";
        const fs::path file = folder / "titled.qwkv";
        TestFiles::WriteFile(file, document.Text());
        auto window = Open(file);
        EXPECT_EQ(window->EditPrintTitle()->text(), QString::fromUtf8(title));
        // Nothing after the title was lost: the lease calculates as before.
        EXPECT_EQ(Results(*window), plainResults);
        EXPECT_FALSE(window->windowDocument().IsModified());

        // Saved untouched, the file keeps the whole title.
        WLeaseInputProbe::SaveChanges(*window, false);
        {
            plist saved(file);
            ASSERT_FALSE(saved.error);
            EXPECT_EQ(saved.root().child("Printing").child("Title").GetString("Value"), title);
        }
        // Typed on in the field, saved and opened again, it is whole too.
        EditTextField* field = window->EditPrintTitle();
        field->setFocus(Qt::TabFocusReason);
        field->end(false);
        QTest::keyClicks(field, QStringLiteral(" 2"));
        LeaseInputTest::LeaveField();
        EXPECT_TRUE(window->windowDocument().IsModified());
        WLeaseInputProbe::SaveChanges(*window, false);
        window.reset();
        window = Open(file);
        EXPECT_EQ(window->EditPrintTitle()->text(),
                  QString::fromUtf8(title) + QStringLiteral(" 2"));
        EXPECT_EQ(Lease(*window).printingstring[LeasePrintItem::kTitle], std::string(title) + " 2");
    }
}

TEST_F(LeaseWindowDocumentLayouts, NumbersCodesAndDatesInWhiteSpaceGiveTheLeasesFigures)
{
    std::vector<QString> plainResults;
    {
        const auto plain = Open(Document {});
        plainResults = Results(*plain);
        // Payment, amount, total paid, interest (the last payment with the
        // leftover of the rounding in it).
        ASSERT_EQ(plainResults,
                  (std::vector<QString> {QStringLiteral("322.67"), QStringLiteral("10,000.00"),
                                         QStringLiteral("11,616.20"), QStringLiteral("1,616.20")}));
    }
    Document document;
    document.data["Rate"] = "<real>\n\t\t\t10\n\t\t</real>";
    document.data["NumPmts"] = "<integer>\r\n\t\t\t36\r\n\t\t</integer>";
    document.data["CPY"] = "<integer> 12 </integer>";
    document.data["LeaseAmount"] = "<real>\t10000\t</real>";
    document.data["LeaseDate"] = "<string>\n\t\t\t2024/01/15\n\t\t</string>";
    document.data["FirstPaymentDate"] = "<string> 2024/02/15 </string>";
    const fs::path file = folder / "laid-out.qwkv";
    TestFiles::WriteFile(file, document.Text());
    auto window = Open(file);
    EXPECT_EQ(Results(*window), plainResults);
    EXPECT_EQ(window->EditLeaseRate()->text(), QStringLiteral("10"));
    EXPECT_FALSE(window->windowDocument().IsModified());

    // A save writes the numbers alone, and the lease opens the same again.
    WLeaseInputProbe::SaveChanges(*window, false);
    {
        plist saved(file);
        plistDict& data = saved.root().child("LeaseData");
        EXPECT_EQ(data.GetValue("Rate"), "10");
        EXPECT_EQ(data.GetValue("NumPmts"), "36");
        EXPECT_EQ(data.GetValue("CPY"), "12");
        // The date is the one read, kept in the form it was read, its
        // lines and tabs included.
        EXPECT_EQ(data.GetValue("LeaseDate"), "\n\t\t\t2024/01/15\n\t\t");
    }
    EXPECT_NE(TestFiles::ReadFile(file).find("<string>\n\t\t\t2024/01/15\n\t\t</string>"),
              std::string::npos);
    window.reset();
    window = Open(file);
    EXPECT_EQ(Results(*window), plainResults);
}

TEST_F(LeaseWindowDocumentLayouts, ARateSpelledAsANumberThatIsNotFiniteGivesNoFigure)
{
    for (const char* spelling : {"nan(1)", "+inf", "-NaN", "Infinity", "\n\tnan\n\t"}) {
        SCOPED_TRACE(spelling);
        Document document;
        document.data["Rate"] = std::string("<real>") + spelling + "</real>";
        auto window = Open(document);
        EXPECT_FALSE(Lease(*window).valid[LeaseSlot::kRate]);
        EXPECT_EQ(Lease(*window).value[LeaseSlot::kRate], 0);
        EXPECT_TRUE(window->EditLeaseRate()->text().isEmpty());
        for (const QString& result : Results(*window))
            EXPECT_TRUE(result.isEmpty() || result == QStringLiteral("?")) << result.toStdString();
    }
}

// An untouched title is saved as the bytes it was read from; once edited, in
// the writer's own form.
TEST_F(LeaseWindowDocumentLayouts, ATitleInCdataOrAroundACommentShowsItsTextAndSavesItAsRead)
{
    struct Case
    {
        const char* element;
        const char* shown;
        const char* written;
    };
    const Case cases[] = {
        {"<string><![CDATA[Smith & Co <press>]]></string>", "Smith & Co <press>",
         "<string><![CDATA[Smith & Co <press>]]></string>"},
        {"<string>Smith<!-- the client --> &amp; Co</string>", "Smith & Co",
         "<string>Smith<!-- the client --> &amp; Co</string>"},
        {"<string><![CDATA[a &amp; b]]></string>", "a &amp; b",
         "<string><![CDATA[a &amp; b]]></string>"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.element);
        Document document;
        document.title = c.element;
        const fs::path file = folder / "cdata.qwkv";
        TestFiles::WriteFile(file, document.Text());
        auto window = Open(file);
        EXPECT_EQ(window->EditPrintTitle()->text(), QString::fromUtf8(c.shown));
        EXPECT_FALSE(window->windowDocument().IsModified());

        // Saved untouched, every reader sees the title that was shown.
        WLeaseInputProbe::SaveChanges(*window, false);
        const std::string saved = TestFiles::ReadFile(file);
        EXPECT_NE(saved.find(c.written), std::string::npos) << saved;
        window.reset();
        window = Open(file);
        EXPECT_EQ(window->EditPrintTitle()->text(), QString::fromUtf8(c.shown));
    }
}

TEST_F(LeaseWindowDocumentLayouts, ARateHeldTwiceTakesItsLaterValueAndAnUntouchedSaveKeepsBoth)
{
    // 322.67 is the payment at 10 %, 299.71 the one at 5 %.
    const std::pair<const char*, const char*> orders[] = {{"5", "10"}, {"10", "5"}};
    const char* payments[] = {"322.67", "299.71"};
    for (std::size_t i = 0; i < std::size(orders); ++i) {
        const auto [first, later] = orders[i];
        SCOPED_TRACE(std::string(first) + " then " + later);
        Document document;
        document.data["Rate"] = std::string("<real>") + first +
            "</real>\n\t\t<key>Rate</key>\n\t\t<real>" + later + "</real>";
        const fs::path file = folder / "twice.qwkv";
        TestFiles::WriteFile(file, document.Text());
        auto window = Open(file);
        EXPECT_EQ(window->EditLeaseRate()->text(), QString::fromLatin1(later));
        EXPECT_EQ(Results(*window).at(0), QString::fromLatin1(payments[i]));
        EXPECT_FALSE(window->windowDocument().IsModified());

        // Saved untouched, both entries are written back as read.
        WLeaseInputProbe::SaveChanges(*window, false);
        const std::string saved = TestFiles::ReadFile(file);
        const std::string both = std::string("<key>Rate</key>\n\t\t<real>") + first +
            "</real>\n\t\t<key>Rate</key>\n\t\t<real>" + later + "</real>";
        EXPECT_NE(saved.find(both), std::string::npos) << saved;

        // A rate the user types is the key's one value.
        LeaseInputTest::TypeInto(window->EditLeaseRate(), QStringLiteral("7"));
        LeaseInputTest::LeaveField();
        FireTimer(*window);
        WLeaseInputProbe::SaveChanges(*window, false);
        {
            plist saved7(file);
            ASSERT_FALSE(saved7.error);
            plistDict& data = saved7.root().child("LeaseData");
            EXPECT_EQ(data.GetValue("Rate"), "7");
            int rates = 0;
            for (std::int32_t at = 0; at < data.count(); ++at)
                rates += data.EntryAt(at).key == "Rate" ? 1 : 0;
            EXPECT_EQ(rates, 1);
        }
        window.reset();
        window = Open(file);
        EXPECT_EQ(window->EditLeaseRate()->text(), QStringLiteral("7"));
    }
}
