// Pins the results of every lease of the golden table to the last bit: the
// payment, the APR and every row's amount and schedule columns. The digests
// in tests/fixtures/leasemodel/golden_digests.txt were written by this test
// from the calculation as it stood when they were committed; a change meant
// to leave every result as it is must leave every line as it is.
//
// Rewriting the file (only for a change that is meant to move results, and
// said so in its commit): run the test with KESTRANE_WRITE_GOLDEN_DIGESTS set
// to the path to write.
#include "LeaseDigest.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <map>
#include <set>
#include <string>

namespace {

const char* const kGoldenFile = KESTRANE_FIXTURES_DIR "/leasemodel/golden_digests.txt";

std::map<std::string, std::string> ReadDigests(const std::string& path)
{
    std::map<std::string, std::string> digests;
    std::ifstream in(path);
    std::string line;
    while (std::getline(in, line)) {
        const std::size_t bar = line.find('|');
        if (bar != std::string::npos)
            digests[line.substr(0, bar)] = line;
    }
    return digests;
}

} // namespace

TEST(LeaseGoldenDigest, EveryLeaseCalculatesToTheSameBits)
{
    SettingsGuard globals;
    const std::vector<GoldenLease> leases = GoldenLeases();

    if (const char* out = std::getenv("KESTRANE_WRITE_GOLDEN_DIGESTS")) {
        std::ofstream file(out);
        for (const GoldenLease& lease : leases)
            file << DigestLine(lease) << "\n";
        ASSERT_TRUE(file.good()) << out;
        GTEST_SKIP() << "digests written to " << out;
    }

    const std::map<std::string, std::string> golden = ReadDigests(kGoldenFile);
    ASSERT_EQ(golden.size(), leases.size()) << kGoldenFile;
    std::set<std::string> names;
    for (const GoldenLease& lease : leases) {
        EXPECT_TRUE(names.insert(lease.name).second) << "two leases named " << lease.name;
        const auto it = golden.find(lease.name);
        ASSERT_NE(it, golden.end()) << lease.name;
        EXPECT_EQ(DigestLine(lease), it->second);
    }
}

TEST(LeaseGoldenDigest, TableCoversTheCalculationsPaths)
{
    // The table is only worth its digests while it reaches every result
    // kind: a solved payment, nothing to solve, a held-apart unpaid
    // interest, and the APR's reserved answers next to real rates.
    SettingsGuard globals;
    std::set<LeaseModel::PaymentResult> payments;
    bool negativeAmortization = false;
    bool rate = false;
    bool reservedRate = false;
    std::int32_t longest = 0;
    for (const GoldenLease& golden : GoldenLeases()) {
        LeaseModel model;
        model.lease = golden.lease;
        model.CalculateLease();
        payments.insert(model.paymentResult());
        negativeAmortization = negativeAmortization || model.cf.data.hasNegativeAmortization;
        (model.AprValid() ? rate : reservedRate) = true;
        longest = std::max(longest, model.datacount);
    }
    EXPECT_TRUE(payments.count(LeaseModel::PaymentResult::Solved));
    EXPECT_TRUE(payments.count(LeaseModel::PaymentResult::NothingToSolve));
    EXPECT_TRUE(negativeAmortization);
    EXPECT_TRUE(rate);
    EXPECT_TRUE(reservedRate);
    EXPECT_GE(longest, 720);
}
