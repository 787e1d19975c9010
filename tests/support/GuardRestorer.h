#pragma once
// A gtest listener that holds a guard around every test of its program: the
// guard is made as a test starts and destroyed as it ends, so whatever it
// guards is put back before the next test. A restorer source installs one:
//
//     const bool kInstalled = InstallGuardRestorer<SettingsGuard>();
#include <gtest/gtest.h>

#include <memory>

template <typename Guard> class GuardRestorer : public testing::EmptyTestEventListener
{
    void OnTestStart(const testing::TestInfo&) override { guard_ = std::make_unique<Guard>(); }
    void OnTestEnd(const testing::TestInfo&) override { guard_.reset(); }

    std::unique_ptr<Guard> guard_;
};

template <typename Guard> bool InstallGuardRestorer()
{
    // gtest owns the listener once it is appended.
    testing::UnitTest::GetInstance()->listeners().Append(new GuardRestorer<Guard>);
    return true;
}
