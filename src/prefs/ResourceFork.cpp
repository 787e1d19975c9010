#include "prefs/ResourceFork.h"

#include "prefs/ResourceBytes.h"

namespace {

using namespace ResourceBytes;

// The map begins with a copy of the header, a handle, a file number and
// attributes, then the offsets of the type list and the name list.
constexpr std::uint64_t kMapTypeListOffset = 24;
constexpr std::uint64_t kMapFixedSize = 28;
constexpr std::uint64_t kTypeEntrySize = 8;
constexpr std::uint64_t kReferenceSize = 12;

} // namespace

std::optional<ResourceFork> ResourceFork::Parse(std::string_view bytes)
{
    const auto dataOffset = UnsignedAt(bytes, 0, 4);
    const auto mapOffset = UnsignedAt(bytes, 4, 4);
    const auto dataLength = UnsignedAt(bytes, 8, 4);
    const auto mapLength = UnsignedAt(bytes, 12, 4);
    if (!dataOffset || !mapOffset || !dataLength || !mapLength)
        return std::nullopt;
    const auto data = SpanAt(bytes, *dataOffset, *dataLength);
    const auto map = SpanAt(bytes, *mapOffset, *mapLength);
    if (!data || !map || map->size() < kMapFixedSize)
        return std::nullopt;

    ResourceFork fork;
    fork.data_ = *data;
    fork.map_ = *map;
    fork.typeList_ = *UnsignedAt(*map, kMapTypeListOffset, 2);
    // The list begins with the number of types less one; 0xFFFF stands for none.
    const auto lastType = Int16At(*map, fork.typeList_);
    if (!lastType)
        return std::nullopt;
    fork.types_ = *lastType + 1;
    if (!SpanAt(*map, fork.typeList_ + 2, static_cast<std::uint64_t>(fork.types_) * kTypeEntrySize))
        return std::nullopt;
    return fork;
}

ResourceFork::Resource ResourceFork::Find(std::string_view type, std::int16_t number) const
{
    Resource resource;
    for (std::int32_t t = 0; t < types_; ++t) {
        const std::uint64_t entry = typeList_ + 2 + static_cast<std::uint64_t>(t) * kTypeEntrySize;
        if (*SpanAt(map_, entry, 4) != type)
            continue;
        const std::uint32_t count = *UnsignedAt(map_, entry + 4, 2) + 1;
        const std::uint64_t references = typeList_ + *UnsignedAt(map_, entry + 6, 2);
        if (!SpanAt(map_, references, count * kReferenceSize)) {
            resource.lookup = Lookup::Damaged;
            return resource;
        }
        for (std::uint32_t r = 0; r < count; ++r) {
            const std::uint64_t reference = references + r * kReferenceSize;
            if (*Int16At(map_, reference) != number)
                continue;
            // The data offset is the low three bytes of the attributes word.
            const std::uint32_t offset = *UnsignedAt(map_, reference + 4, 4) & 0xFFFFFF;
            const auto length = UnsignedAt(data_, offset, 4);
            const auto content =
                length ? SpanAt(data_, std::uint64_t {offset} + 4, *length) : std::nullopt;
            resource.lookup = content ? Lookup::Found : Lookup::Damaged;
            if (content)
                resource.bytes = *content;
            return resource;
        }
    }
    return resource;
}
