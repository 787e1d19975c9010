#pragma once
// Builds binary property lists object by object, shared objects and all, for
// the tests and the benchmarks of the binary reader.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace BinaryPlistBuilder {

// Big-endian bytes of `value`, `size` bytes long.
inline std::string BigEndian(std::uint64_t value, int size)
{
    std::string out(static_cast<std::size_t>(size), '\0');
    for (int i = size - 1; i >= 0; --i, value >>= 8)
        out[static_cast<std::size_t>(i)] = static_cast<char>(value & 0xFF);
    return out;
}

// A binary property list of the given objects (object 0 at the top), with
// references and offsets of four bytes.
inline std::string BinaryFile(const std::vector<std::string>& objects)
{
    std::string bytes = "bplist00";
    std::string table;
    for (const std::string& object : objects) {
        table += BigEndian(bytes.size(), 4);
        bytes += object;
    }
    const std::uint64_t tableOffset = bytes.size();
    bytes += table;
    bytes += std::string(6, '\0') + '\x04' + '\x04';
    bytes += BigEndian(objects.size(), 8) + BigEndian(0, 8) + BigEndian(tableOffset, 8);
    return bytes;
}

inline std::string Ref(std::uint64_t object)
{
    return BigEndian(object, 4);
}

// A marker of the kind `high` (0x5 an ASCII text, 0xA an array, ...) for
// `count` elements, the count following as an integer when it is 15 or more.
inline std::string Marker(unsigned high, std::uint64_t count)
{
    if (count < 15)
        return std::string(1, static_cast<char>(high << 4 | count));
    return std::string(1, static_cast<char>(high << 4 | 0x0F)) + '\x13' + BigEndian(count, 8);
}

// Object 0 is a dictionary with the key "k" (object 1) whose value is
// object 2; `chain(i)` makes object i for i from 2 on, `count` of them.
inline std::vector<std::string> UnderKey(std::size_t count,
                                         const std::function<std::string(std::size_t)>& chain)
{
    std::vector<std::string> objects = {"\xD1" + Ref(1) + Ref(2), "\x51k"};
    for (std::size_t i = 2; i < 2 + count; ++i)
        objects.push_back(chain(i));
    return objects;
}

// `levels` arrays under the key, each holding the next, the last one empty:
// the top dictionary is level 1, the last array level `levels` + 1.
inline std::string NestedArrays(std::size_t levels)
{
    return BinaryFile(UnderKey(levels, [levels](std::size_t i) {
        return i + 1 < 2 + levels ? "\xA1" + Ref(i + 1) : std::string("\xA0");
    }));
}

// Each array holds the next one twice: `levels` levels spell out 2^(levels+1)
// objects in a file of a few hundred bytes.
inline std::string Doubling(std::size_t levels)
{
    return BinaryFile(UnderKey(levels + 1, [levels](std::size_t i) {
        return i < 2 + levels ? "\xA2" + Ref(i + 1) + Ref(i + 1) : std::string("\x51x");
    }));
}

} // namespace BinaryPlistBuilder
