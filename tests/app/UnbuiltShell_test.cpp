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
        for (const char* item :
             {"FileOpen", "EditPreferences", "FilePageSetup", "AppleCheckForUpdates"})
            Item(lease, item)->trigger();
        app->Event_OpenDocument(folder.path() / "a.qwkv");
        app->Event_Deactivate();
        app->Event_Activate();
    });

    std::set<std::string> reached;
    for (std::string_view name : UnbuiltShellOperations::Names()) {
        if (UnbuiltShellOperations::TimesReached(name) > 0)
            reached.insert(std::string(name));
    }
    std::set<std::string> listed(UnbuiltShellOperations::Names().begin(),
                                 UnbuiltShellOperations::Names().end());
    // The stand-in for the window's ShowMe runs only while the window reports
    // it unbuilt; once the window builds it, the stand-in and its entry go.
    EXPECT_EQ(reached.count("WLease.ShowMe(title)") > 0, UnbuiltOperations::IsListed("ShowMe"))
        << "the lease window builds ShowMe now: remove the shell's stand-in";
    listed.erase("WLease.ShowMe(title)");
    reached.erase("WLease.ShowMe(title)");
    EXPECT_EQ(reached, listed);
}

} // namespace
