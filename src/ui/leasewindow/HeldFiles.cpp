#include "ui/leasewindow/HeldFiles.h"

#include "ui/leasewindow/LeaseWindowDocument.h"
#include "ui/leasewindow/WLease.h"
#include "ui/shell/WindowOrder.h"

#include <algorithm>
#include <optional>
#include <vector>

namespace HeldFiles {
namespace {

// The lease windows, front to back as the user sees them: a window closed
// but not yet deleted holds nothing.
std::vector<WLease*> LeaseWindows()
{
    std::vector<WLease*> windows;
    for (QWidget* window : WindowOrder::Windows()) {
        if (auto* lease = qobject_cast<WLease*>(window))
            windows.push_back(lease);
    }
    return windows;
}

} // namespace

void FollowDocuments()
{
    for (WLease* window : LeaseWindows())
        window->FollowDocumentFile();
}

WLease* WindowHolding(const std::filesystem::path& file, WLease* lookedAtLast)
{
    FollowDocuments();
    const std::vector<WLease*> windows = LeaseWindows();
    const std::optional<FileStamp> wanted = FileStamp::Of(file);
    if (!wanted)
        return nullptr;
    const auto holds = [&wanted](const WLease& window) {
        const std::optional<std::filesystem::path> held = window.windowDocument().HeldFile();
        return held && FileStamp::Of(*held) == wanted;
    };
    WLease* holder = nullptr;
    bool lastHolds = false;
    for (WLease* window : windows) {
        if (window == lookedAtLast)
            lastHolds = holds(*window);
        else if (holds(*window))
            holder = window;
    }
    if (holder == nullptr && lastHolds)
        holder = lookedAtLast;
    return holder;
}

bool IsAnotherWindowsDocument(const WLease& self, const FileStamp& stamp)
{
    const std::vector<WLease*> windows = LeaseWindows();
    return std::any_of(windows.begin(), windows.end(), [&](const WLease* window) {
        return window != &self && window->windowDocument().IsAsLastReadOrWritten(stamp);
    });
}

} // namespace HeldFiles
