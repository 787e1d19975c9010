// The companion document save: the lease's cash flow in the companion
// product's binary document, read back by the cash flow's own reader.
#include "ExportTestSupport.h"

#include "core/cashflow/SaveAsInitialDirectory.h"
#include "core/platform/MacFileCodes.h"
#include "output/CompanionSave.h"
#include "support/PlistTestSupport.h"
#include "support/RefusedSteps.h"
#include "support/TestFiles.h"

#include <cerrno>
#include <gtest/gtest.h>

namespace {

namespace fs = std::filesystem;

class CompanionSaveTest : public ::testing::Test, public ExportFixture
{
protected:
    CompanionSaveTest()
    {
        MacFileCodes::SetObserver(
            [this](std::string_view what, const fs::path&, std::string_view code) {
                codes.push_back(std::string(what) + " " + std::string(code));
            });
    }
    ~CompanionSaveTest() override
    {
        MacFileCodes::SetObserver(nullptr);
        MGlobalsAndConstants::gSaveAsInitialDirectory.reset();
    }

    TestFiles::TempFolder folder;
    std::vector<std::string> codes;
};

TEST_F(CompanionSaveTest, ALeaseNotCalculatedIsTheEmptyDocumentLayout)
{
    const fs::path file = folder / "Lease";
    ASSERT_TRUE(CompanionSave::SavePallardBinary(model, file));
    EXPECT_EQ(fs::file_size(file), 412u);
    EXPECT_EQ(MGlobalsAndConstants::gSaveAsInitialDirectory, folder.path());
    EXPECT_EQ(model.cf.GetDocFile(), file);
    EXPECT_EQ(codes, (std::vector<std::string> {"creator KvSf", "type PDdc"}));
}

TEST_F(CompanionSaveTest, ACalculatedLeaseReadsBackWithItsRowsRateAndPayment)
{
    model.lease.value[LeaseSlot::kPoints] = 2;
    model.CalculateLease();
    ASSERT_TRUE(model.PaymentValid());
    ASSERT_TRUE(model.AprValid());
    const fs::path file = folder / "Lease";
    ASSERT_TRUE(CompanionSave::SavePallardBinary(model, file));

    CashFlow read;
    ASSERT_TRUE(read.ReadBinary(file)) << read.errorString();
    EXPECT_EQ(read.rate(), model.cf.rate());
    EXPECT_EQ(read.variable(), model.cf.variable());
    EXPECT_TRUE(read.rateValid());
    EXPECT_TRUE(read.variableValid());
    // The events come back in order (numbered by their place), and the
    // reader dates the same rows from them.
    std::vector<EventValues> written = EventsOf(model.cf);
    std::vector<EventValues> events = EventsOf(read);
    ASSERT_EQ(events.size(), written.size());
    for (std::size_t k = 0; k < events.size(); ++k) {
        written[k].id = events[k].id;
        EXPECT_EQ(events[k], written[k]) << k;
    }
    ASSERT_EQ(read.data.Ubound(), model.cf.data.Ubound());
    for (std::int32_t row = 0; row <= read.data.Ubound(); ++row) {
        EXPECT_EQ(read.data.Get(row).daynumber, model.cf.data.Get(row).daynumber) << row;
        EXPECT_EQ(read.data.Get(row).type, model.cf.data.Get(row).type) << row;
    }
}

// 100,000,000 at 100 %, two yearly payments from ten years on: the window
// shows the payment as "?", and the document does not give the solver's
// reserved answer as a payment.
TEST_F(CompanionSaveTest, ALeaseWithoutValidResultsKeepsItsTypedRateValidAndItsPaymentNot)
{
    Unsettled();
    model.CalculateLease();
    ASSERT_FALSE(model.PaymentValid());
    ASSERT_FALSE(model.AprValid());
    const fs::path file = folder / "Lease";
    ASSERT_TRUE(CompanionSave::SavePallardBinary(model, file));
    CashFlow read;
    ASSERT_TRUE(read.ReadBinary(file));
    // The rate is the one typed; the document marks it valid, as every
    // companion document marks its rate.
    EXPECT_DOUBLE_EQ(read.rate(), 100);
    EXPECT_TRUE(read.rateValid());
    // The payment the solver could not settle is marked not valid.
    EXPECT_FALSE(read.variableValid());
    EXPECT_EQ(read.variable(), CashFlowData::kUnknownOutOfReach);
    EXPECT_TRUE(read.variableAutoUpdate());

    // Calculated again to a payment, the same model saves it as valid.
    model.lease.value[LeaseSlot::kRate] = 10;
    model.CalculateLease();
    ASSERT_TRUE(model.PaymentValid());
    ASSERT_TRUE(CompanionSave::SavePallardBinary(model, file));
    ASSERT_TRUE(read.ReadBinary(file));
    EXPECT_TRUE(read.variableValid());
    EXPECT_EQ(read.variable(), model.cf.variable());
}

TEST_F(CompanionSaveTest, AFailedWriteStillMovesTheFolderAndLeavesTheFileAlone)
{
    fs::create_directory(folder / "sub");
    const fs::path blocked = folder / "sub" / "Lease";
    fs::create_directory(blocked); // a folder where the document would go
    const SafeFileWriter::Result written = CompanionSave::SavePallardBinary(model, blocked);
    EXPECT_FALSE(written);
    EXPECT_EQ(written.message, "Could not open file for saving: " + blocked.string() + " is a folder");
    EXPECT_EQ(MGlobalsAndConstants::gSaveAsInitialDirectory, folder / "sub");
    EXPECT_TRUE(fs::is_directory(blocked));
    EXPECT_TRUE(codes.empty());
}

// Refused as a full disk, a read-only file system or a lost quota refuses a
// step: the message ends in the system's reason, naming the folder where it
// is the cause, the old document stays and gets no codes.
TEST_F(CompanionSaveTest, AFailedWriteSaysWhyInTheSystemsWords)
{
    using WriteCalls::Step;
    const fs::path file = folder / "Lease";
    const TestFiles::RefusedStep cases[] = {
        {Step::Create, EACCES,
         "Could not open file for saving: the folder \"" + folder.path().string() +
             "\" may not be written (Permission denied)"},
        {Step::Create, EROFS,
         "Could not open file for saving: the folder \"" + folder.path().string() +
             "\" may not be written (Read-only file system)"},
        {Step::Write, ENOSPC, "Could not write " + file.string() + ": No space left on device"},
        {Step::Sync, EDQUOT, "Could not write " + file.string() + ": Disk quota exceeded"},
    };
    for (const TestFiles::RefusedStep& c : cases) {
        SCOPED_TRACE(c.says);
        TestFiles::WriteFile(file, "kept");
        const WriteCalls::ScopedRefusal refused(c.step, c.errorNumber);
        const SafeFileWriter::Result written = CompanionSave::SavePallardBinary(model, file);
        EXPECT_FALSE(written);
        EXPECT_EQ(written.message, c.says);
        EXPECT_EQ(TestFiles::ReadFile(file), "kept");
        EXPECT_EQ(folder.Names(), std::vector<std::string> {"Lease"});
    }
    EXPECT_TRUE(codes.empty());
}

TEST_F(CompanionSaveTest, AReadOnlyFolderIsNamedAsTheSystemSays)
{
    const fs::path locked = folder / "locked";
    fs::create_directory(locked);
    fs::permissions(locked, fs::perms::owner_read | fs::perms::owner_exec |
                                fs::perms::others_read | fs::perms::others_exec);
    // The superuser may write any folder: the save runs as "nobody".
    EXPECT_TRUE(PlistTest::InChild(
        [&] {
            const SafeFileWriter::Result written =
                CompanionSave::SavePallardBinary(model, locked / "Lease");
            return !written &&
                written.message ==
                "Could not open file for saving: the folder \"" + locked.string() +
                    "\" may not be written (Permission denied)";
        },
        true));
    EXPECT_TRUE(fs::is_empty(locked));
}

TEST_F(CompanionSaveTest, TheLeaseRecordIsNotTouched)
{
    model.CalculateLease();
    const CFLeaseRecord before = model.lease;
    ASSERT_TRUE(CompanionSave::SavePallardBinary(model, folder / "Lease"));
    EXPECT_EQ(model.lease.value, before.value);
    EXPECT_EQ(model.lease.valid, before.valid);
    EXPECT_EQ(model.lease.printit, before.printit);
}

} // namespace
