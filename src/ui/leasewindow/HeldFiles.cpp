/*
 * Finds the lease window a file belongs to by comparing file stamps. WindowHolding first lets the
 * windows follow their documents, and Holds then judges by the state that left; Holds and
 * IsAnotherWindowsDocument start no such search themselves.
 */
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
    if (!FileStamp::Of(file))
        return nullptr;
    WLease* holder = nullptr;
    bool lastHolds = false;
    // Each match overwrites the one before, so the furthest back remains: with windows A, B, C
    // from the front and matches in A and C, the answer is C.
    for (WLease* window : windows) {
        if (window == lookedAtLast)
            lastHolds = Holds(*window, file);
        else if (Holds(*window, file))
            holder = window;
    }
    if (holder == nullptr && lastHolds)
        holder = lookedAtLast;
    return holder;
}

bool Holds(const WLease& window, const std::filesystem::path& file)
{
    const std::optional<FileStamp> wanted = FileStamp::Of(file);
    const std::optional<std::filesystem::path> held = window.windowDocument().HeldFile();
    // The wanted stamp must exist before the comparison: two empty optionals are equal, so two
    // missing files would otherwise count as the same.
    return wanted && held && FileStamp::Of(*held) == wanted;
}

bool IsAnotherWindowsDocument(const WLease& self, const FileStamp& stamp)
{
    const std::vector<WLease*> windows = LeaseWindows();
    return std::any_of(windows.begin(), windows.end(), [&](const WLease* window) {
        return window != &self && window->windowDocument().IsAsLastReadOrWritten(stamp);
    });
}

} // namespace HeldFiles
