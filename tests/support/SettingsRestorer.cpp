// Puts every settings global back after each test of the program it is built
// into, so the order the tests run in never matters.
#include "support/SettingsGuard.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

class SettingsRestorer : public testing::EmptyTestEventListener
{
    void OnTestStart(const testing::TestInfo&) override
    {
        guard_ = std::make_unique<SettingsGuard>();
    }
    void OnTestEnd(const testing::TestInfo&) override { guard_.reset(); }

    std::unique_ptr<SettingsGuard> guard_;
};

// gtest owns the listener once it is appended.
const bool kInstalled = [] {
    testing::UnitTest::GetInstance()->listeners().Append(new SettingsRestorer);
    return true;
}();

} // namespace
