#pragma once
// Opening an XML lease document from its file. This is the one road by which
// a lease document is read, so that what is refused is decided in one place:
// a file that is missing or no regular file, one that is not a property list,
// one cut short (without its closing tag, it would read as a lease that lacks
// whatever was cut), and one whose step schedules cannot describe a lease.
// Reading is all or nothing: a refused file changes nothing.
#include "core/cashflow/SettingsSnapshot.h"

#include <filesystem>
#include <memory>
#include <string>

class CFLeaseRecord;
class plist;

namespace LeaseDocumentFile {

// Loads `file` and reads the lease in it into `lease`. On success `document`
// holds the file object, whose tree the window keeps and whose save path is
// the file. False when the file is refused; `lease` and `document` are then
// unchanged and `error` says why.
bool OpenPlist(const std::filesystem::path& file, CFLeaseRecord& lease,
               const SettingsSnapshot& defaults, std::unique_ptr<plist>& document,
               std::string& error);

} // namespace LeaseDocumentFile
