#pragma once
// The resources of a Mac resource fork, found by four-character type and
// number: the header names the data area and the resource map; the map holds
// a list of types, each with a list of references to its resources; each
// resource in the data area is a 4-byte length and that many bytes. All
// numbers are big-endian.
//
// Nothing in the bytes is trusted: every offset and length is checked
// against the block before it is followed, so a damaged fork answers
// "damaged" or "missing" and never reads outside its bytes.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

class ResourceFork
{
public:
    enum class Lookup { Found, Missing, Damaged };

    struct Resource
    {
        Lookup lookup = Lookup::Missing;
        std::string_view bytes; // the resource's data when found
    };

    // The fork in `bytes`, which must outlive it; nothing when the header,
    // the map or the type list lies outside the bytes.
    static std::optional<ResourceFork> Parse(std::string_view bytes);
    explicit ResourceFork(std::string&&) = delete;

    // The resource of the type (four bytes, as "STR#") and number: missing
    // when the map lists none; damaged when its reference or its data runs
    // outside the fork.
    Resource Find(std::string_view type, std::int16_t number) const;

private:
    ResourceFork() = default;

    std::string_view data_;      // the data area
    std::string_view map_;       // the resource map
    std::uint32_t typeList_ = 0; // offset of the type list in the map
    std::int32_t types_ = 0;
};
