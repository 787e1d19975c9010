#pragma once
// Two running copies of Kestrane share one preference file, and each writes
// the whole tree it holds: the copy that wrote last would wipe what another
// wrote since it read the file (the recent list of a document it opened, a
// setting changed in its Preferences window). So before a write the file is
// read again, and the tree takes from it what another copy changed, under
// every key this copy did not change since it last read or wrote the file.
#include "core/plist/plistDict.h"

namespace PreferenceMerge {

// Takes into `mine` (the tree about to be written) the entry `theirs` (the
// file as it stands now) holds under every key whose entry in `mine` is as
// it is in `base` (the file as this copy last read or wrote it), an entry
// this copy left alone. A dictionary that all three hold under a key is
// taken key by key, so that two copies that changed two settings of one
// section keep both; any other entry (a value, an array such as the recent
// list) is taken whole. A key `theirs` does not hold stays as `mine` holds
// it: no copy's writer removes a key. Answers whether anything was taken.
bool TakeTheirChanges(plistDict& mine, const plistDict& base, const plistDict& theirs);

} // namespace PreferenceMerge
