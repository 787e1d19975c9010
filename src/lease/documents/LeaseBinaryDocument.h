#pragma once
// The legacy binary lease document, versions 100, 150 and 190: read, never
// written. All numbers are big-endian. After a 10-byte header (the version,
// an Int16 that is skipped, the last slot number) come the slot entries of
// the lease record, the advance block, the step-up schedule, the seasonal
// months, the step-down schedule and the residual block, and in versions
// 150 and 190 the print items. A count field holds the last index stored,
// so a count of N is followed by N + 1 elements.
//
// The reader sets some entries itself whatever the file holds: compound
// interest, the US rule off and a 365-day year in every version, and in
// version 100 end-of-month dates, the 30/360 day count, each step's type
// from its element 0 with one payment, every month's percentage from
// element 0, and the residual on the normal end date.
//
// Reading is all or nothing: a file that ends early or whose counts go
// beyond what the record holds is refused and the record is left as it was.
// Every value read is kept as the file holds it (a step schedule's count and
// payments included; their users hold them within the record's rows), but
// for what LeaseReadBounds names. Print texts are Mac Roman.
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

class CFLeaseRecord;
struct FileStamp;

namespace LeaseBinaryDocument {

bool IsSupportedVersion(std::int32_t version);

// Reads the file into the record. False when it cannot be read or is
// refused, with the reason in `errorString` when one is given;
// `bindocversion` holds the version field whenever the file had one, also
// one that is refused. `stamp`, when given, gets the stamp of the file read
// (RegularFile::ReadStart).
bool ReadBinary(const std::filesystem::path& file, CFLeaseRecord& lease,
                std::int32_t& bindocversion, std::string* errorString = nullptr,
                FileStamp* stamp = nullptr);

// The same from the bytes of a file.
bool ReadBinaryBytes(std::string_view bytes, CFLeaseRecord& lease, std::int32_t& bindocversion,
                     std::string* errorString = nullptr);

} // namespace LeaseBinaryDocument
