#pragma once
// Opening an XML lease document from its file: the one road by which a lease
// window reads one, so that what is refused is decided in one place. Refused
// are a path that is no regular file (a pipe or a device would never end), a
// file that is missing, may not be read, is larger than a document can be or
// is no property list, one cut short after its root
// "<dict>" line (it would read as a lease that lacks whatever was cut), and
// one whose step schedules cannot describe a lease. Reading is all or
// nothing: a refused file changes neither the record nor the document.
#include "core/cashflow/SettingsSnapshot.h"

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

class CFLeaseRecord;
class plist;

namespace LeaseDocumentFile {

// Loads `file` and reads the lease in it into `lease`, taking `defaults` for
// what the document lacks. On success `document` holds the file object, whose
// tree the window keeps and whose save path is the file. False when the file
// is refused; `lease` and `document` are then unchanged and `error` says why,
// naming the file.
bool OpenPlist(const std::filesystem::path& file, CFLeaseRecord& lease,
               const SettingsSnapshot& defaults, std::unique_ptr<plist>& document,
               std::string& error);

// Whether the path names a regular file (a link to one counts), so that it may
// be opened without waiting: false for a folder, a pipe, a device or nothing.
bool IsRegularFile(const std::filesystem::path& file);

// Why `file` cannot be opened as a document before any reader sees it, naming
// it: it does not exist, is a folder, is no regular file, or may not be read.
// Nothing when a reader may try it.
std::optional<std::string> Unopenable(const std::filesystem::path& file);

} // namespace LeaseDocumentFile
