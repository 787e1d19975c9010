// The address of the version file and the addresses that may reach the
// browser.
#include "prefs/UpdateServer.h"

#include "support/ScopedEnvironment.h"

#include <gtest/gtest.h>

namespace {

TEST(UpdateServer, TheEnvironmentReplacesTheBuildsHost)
{
    // The port is part of the variable's text and goes into the address unchanged.
    const ScopedEnvironment host(UpdateServer::kHostVariable, "127.0.0.1:8123");
    EXPECT_EQ(UpdateServer::UpdateAddress(), "http://127.0.0.1:8123/updates/kestrane.plist");
}

TEST(UpdateServer, AnEmptyVariableKeepsTheBuildsHost)
{
    const ScopedEnvironment host(UpdateServer::kHostVariable, "");
    // Both sides of the next comparison contain the host, so it would also hold for an empty one.
    // This check rules that out.
    EXPECT_FALSE(UpdateServer::Host().empty());
    EXPECT_EQ(UpdateServer::UpdateAddress(),
              "http://" + UpdateServer::Host() + "/updates/kestrane.plist");
}

struct Address
{
    const char* text;
    bool web;
};

class IsWebAddress : public testing::TestWithParam<Address>
{
};

TEST_P(IsWebAddress, TakesOnlyHttpAndHttpsWithAHost)
{
    EXPECT_EQ(UpdateServer::IsWebAddress(GetParam().text), GetParam().web) << GetParam().text;
}

INSTANTIATE_TEST_SUITE_P(
    Addresses, IsWebAddress,
    testing::Values(
        Address {"http://kestrane.test/download", true}, Address {"https://kestrane.test", true},
        Address {"HTTPS://kestrane.test/a?b=c#d", true},
        Address {"https://user@kestrane.test:8443/", true}, Address {"", false},
        Address {"http://", false}, Address {"https:///etc", false},
        Address {"file:///etc/passwd", false}, Address {"javascript:alert(1)", false},
        Address {"mailto:a@b.test", false}, Address {"/usr/bin/kestrane", false},
        Address {"ftp://kestrane.test/k", false}, Address {"https://kestrane.test/a b", false},
        Address {"https://kestrane.test/\n", false}, Address {" https://kestrane.test", false},
        Address {"https://@", false}, Address {"http://:80/", false}));

} // namespace
