#pragma once
// Which lease window holds a file: the one place that answers it, for Save,
// the Save of the close and quit questions, Save As, Save As Pallard,
// Export, Open and Open Recent. A file is judged by the
// file itself (device, inode, size and modification time), never by the path
// a window remembers: every window first looks for its own document, which
// the user may have renamed or replaced while the window was behind, and a
// window holds the file its document is in now.
#include "core/platform/FileStamp.h"

#include <filesystem>

class WLease;

namespace HeldFiles {

// Every lease window looks for its own document and follows it.
void FollowDocuments();

// The lease window that holds `file`, once every lease window has looked for
// its own document (and follows it); null when none does or nothing is at
// `file`. When several hold it, the one furthest back; `lookedAtLast` only
// when no other window holds it.
WLease* WindowHolding(const std::filesystem::path& file, WLease* lookedAtLast = nullptr);

// Whether `window` holds `file`, as it left its document when it last
// looked for it.
bool Holds(const WLease& window, const std::filesystem::path& file);

// Whether a file with `stamp` is the document of a lease window other than
// `self`, exactly as that window last read or wrote it.
bool IsAnotherWindowsDocument(const WLease& self, const FileStamp& stamp);

} // namespace HeldFiles
