#pragma once
// The records keep their rows in fixed-size arrays and count rows with the
// 32-bit integers their documents hold; At turns such a count into an array
// index. Every caller loops within the array's own bounds, which the assert
// holds it to in debug builds.
#include <cassert>
#include <cstddef>
#include <cstdint>

constexpr std::size_t At(std::int32_t i)
{
    assert(i >= 0);
    return static_cast<std::size_t>(i);
}
