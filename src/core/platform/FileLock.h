#pragma once
// Whether a document's file is locked: whether saving over it would be
// refused, whoever runs the program. A file is locked when it carries the
// immutable or the append-only attribute (chattr +i or +a: the superuser
// may not replace or rewrite it either), when it lies on a file system
// mounted read-only, or when this user may not write it.
#include <filesystem>

namespace FileLock {

// False for a path where nothing exists.
bool IsLocked(const std::filesystem::path& file);

} // namespace FileLock
