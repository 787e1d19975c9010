// A long sweep of cases run as several tests that the test runner runs side
// by side: shard s of n takes every nth case from the sth on. A count the
// whole sweep must reach is asked of every shard in its share, rounded up,
// so that the shards together still reach it; where a kind of case is too
// rare to fall evenly, each shard has a floor of its own, and the floors
// together reach the whole sweep's.
#pragma once

#include <cstddef>
#include <cstdint>

namespace Shards {

// Whether case `index` (counted from zero) falls to `shard` of `shards`.
constexpr bool Holds(std::uint64_t index, int shard, int shards)
{
    return index % static_cast<std::uint64_t>(shards) == static_cast<std::uint64_t>(shard);
}

// The share of `total` each of `shards` must reach for the shards together
// to reach it.
constexpr std::int64_t ShareOf(std::int64_t total, int shards)
{
    return (total + shards - 1) / shards;
}

// Whether per-shard floors add up to `whole`.
template <std::size_t N>
constexpr bool Reach(const std::int32_t (&floors)[N], std::int32_t whole)
{
    std::int32_t sum = 0;
    for (const std::int32_t floor : floors)
        sum += floor;
    return sum >= whole;
}

} // namespace Shards
