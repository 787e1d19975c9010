#pragma once
// Builds Mac resource forks, and the AppleDouble and AppleSingle files that
// carry them on other file systems, for the tests of the legacy import. The
// layout is the Resource Manager's: a 16-byte header, the system's 240
// reserved bytes, the data area, then the map with its type list and
// reference lists.
#include <algorithm>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace ResourceForkBuilder {

struct Resource
{
    std::string type; // four characters
    std::int16_t number;
    std::string bytes;
    // A data offset to put in the reference instead of the real one.
    std::optional<std::uint32_t> offset = std::nullopt;
};

class Bytes
{
public:
    Bytes& U8(std::uint32_t v) { return Big(v, 1); }
    Bytes& U16(std::uint32_t v) { return Big(v, 2); }
    Bytes& U32(std::uint32_t v) { return Big(v, 4); }
    Bytes& Text(const std::string& text)
    {
        bytes_ += text;
        return *this;
    }
    // A length byte and the text.
    Bytes& PString(const std::string& text) { return U8(text.size()).Text(text); }

    const std::string& str() const { return bytes_; }
    std::size_t size() const { return bytes_.size(); }

private:
    Bytes& Big(std::uint32_t v, int size)
    {
        for (int shift = 8 * (size - 1); shift >= 0; shift -= 8)
            bytes_ += static_cast<char>((v >> shift) & 0xFF);
        return *this;
    }

    std::string bytes_;
};

// A string list ("STR#"): the count, then each string with its length byte.
inline std::string StringList(const std::vector<std::string>& strings)
{
    Bytes b;
    b.U16(strings.size());
    for (const std::string& s : strings)
        b.PString(s);
    return b.str();
}

// A flag list ("fcbo"): the count, then two bytes per flag, the first of them
// 1 for on.
inline std::string FlagList(const std::vector<bool>& flags)
{
    Bytes b;
    b.U16(flags.size());
    for (const bool flag : flags)
        b.U8(flag ? 1 : 0).U8(0);
    return b.str();
}

// An integer resource ("fcin"): a count of one, then the 32-bit value.
inline std::string Integer(std::int32_t value)
{
    return Bytes().U16(1).U32(static_cast<std::uint32_t>(value)).str();
}

inline std::string Fork(const std::vector<Resource>& resources)
{
    constexpr std::uint32_t kDataOffset = 256;
    Bytes data;
    std::vector<std::uint32_t> offsets;
    for (const Resource& r : resources) {
        offsets.push_back(data.size());
        data.U32(r.bytes.size()).Text(r.bytes);
    }

    // Types in the order they first appear, each with its resources.
    std::vector<std::string> types;
    for (const Resource& r : resources) {
        if (std::find(types.begin(), types.end(), r.type) == types.end())
            types.push_back(r.type);
    }
    Bytes typeList;
    Bytes references;
    const std::uint32_t referencesStart = 2 + 8 * types.size();
    typeList.U16(types.size() - 1);
    for (const std::string& type : types) {
        std::uint32_t count = 0;
        const std::uint32_t at = referencesStart + references.size();
        for (std::size_t i = 0; i < resources.size(); ++i) {
            if (resources[i].type != type)
                continue;
            ++count;
            references.U16(static_cast<std::uint16_t>(resources[i].number))
                .U16(0xFFFF)
                .U32(resources[i].offset.value_or(offsets[i]))
                .U32(0);
        }
        typeList.Text(type).U16(count - 1).U16(at);
    }
    Bytes map;
    map.Text(std::string(16, '\0')).U32(0).U16(0).U16(0).U16(28);
    map.U16(28 + typeList.size() + references.size()); // an empty name list
    map.Text(typeList.str()).Text(references.str());

    Bytes fork;
    fork.U32(kDataOffset).U32(kDataOffset + data.size()).U32(data.size()).U32(map.size());
    fork.Text(std::string(kDataOffset - 16, '\0')).Text(data.str()).Text(map.str());
    return fork.str();
}

// An AppleDouble file (the "._" companion) or an AppleSingle file holding
// `fork` as entry 2, after an entry of Finder information.
inline std::string AppleDoubleFile(const std::string& fork, bool single = false)
{
    constexpr std::uint32_t kHeader = 26 + 2 * 12;
    const std::string finderInfo(32, '\0');
    Bytes b;
    b.U32(single ? 0x00051600 : 0x00051607).U32(0x00020000).Text(std::string(16, '\0')).U16(2);
    b.U32(9).U32(kHeader).U32(finderInfo.size());
    b.U32(2).U32(kHeader + finderInfo.size()).U32(fork.size());
    b.Text(finderInfo).Text(fork);
    return b.str();
}

} // namespace ResourceForkBuilder
