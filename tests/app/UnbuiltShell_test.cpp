// What the shell calls on that is not built yet: every entry of the list is
// reached from where the shell needs it, and nothing else is.
#include "AppTestSupport.h"

#include <iostream>
#include <set>

namespace {

TEST_F(AppTest, TheListNamesEveryUnbuiltShellOperationAndNoOther)
{
    std::cout << "Shell operations not built yet (" << UnbuiltShellOperations::Names().size()
              << "):\n";
    for (std::string_view name : UnbuiltShellOperations::Names())
        std::cout << "  " << name << "\n";

    MakeApp();
    RunApp([this] {
        WLease* lease = app->LeaseWindows().front();
        for (const char* item : {"EditPreferences", "FilePageSetup", "AppleCheckForUpdates"})
            Item(lease, item)->trigger();
        app->Event_OpenDocument(SaveLease("a.qwkv"));
    });

    std::set<std::string> reached;
    for (std::string_view name : UnbuiltShellOperations::Names()) {
        if (UnbuiltShellOperations::TimesReached(name) > 0)
            reached.insert(std::string(name));
    }
    std::set<std::string> listed(UnbuiltShellOperations::Names().begin(),
                                 UnbuiltShellOperations::Names().end());
    // The stand-ins for the window's ShowMe run only while the window reports
    // it unbuilt; once the window builds it, the stand-ins and their entries
    // go.
    for (const char* standIn : {"WLease.ShowMe(title)", "WLease.ShowMe(file)"}) {
        EXPECT_EQ(reached.count(standIn) > 0, UnbuiltOperations::IsListed("ShowMe"))
            << "the lease window builds ShowMe now: remove the shell's stand-in " << standIn;
        listed.erase(standIn);
        reached.erase(standIn);
    }
    EXPECT_EQ(reached, listed);
}

} // namespace
