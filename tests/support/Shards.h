// A long sweep of cases run as several tests that the test runner runs side
// by side: shard s of n takes every nth case from the sth on. A count the
// whole sweep must reach is asked of every shard in its share, rounded up,
// so that the shards together still reach it.
#pragma once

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

} // namespace Shards
