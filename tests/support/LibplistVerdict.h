#pragma once
// Whether libplist, a reader other than ours, takes a text as a property list
// whose top is a dictionary: the tests and the fuzz targets hold every file
// the writer writes to it.
#include <plist/plist.h>

#include <cstdint>
#include <string>

inline bool LibplistAccepts(const std::string& xml)
{
    plist_t parsed = nullptr;
    plist_from_xml(xml.data(), static_cast<uint32_t>(xml.size()), &parsed);
    const bool ok = parsed != nullptr && plist_get_node_type(parsed) == PLIST_DICT;
    if (parsed)
        plist_free(parsed);
    return ok;
}
