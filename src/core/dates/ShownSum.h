#pragma once
// A column's total as the sum of its cells as they show: each value is taken
// as the whole number of units of the last decimal its text carries, and the
// units are added in 128 bits. A sum of doubles drifts once its figures
// carry many decimals (375 cells of 9 decimals summed as doubles ended two
// units of the last decimal off the sum of their texts); a sum of units
// does not.
#include <cstdint>

class ShownSum
{
public:
    // Sums values as they show at `decimals` (held within 0..15; fewer where
    // a value's whole number is long, as MNumberFormatting::ShownValue).
    explicit ShownSum(std::int32_t decimals);

    void Add(double value);

    // The double nearest to the sum. Once a value is not finite, or too large
    // for its units to be counted, the sum of the doubles as they were
    // added.
    double Value() const;

private:
    __extension__ typedef __int128 Units;

    std::int32_t decimals_;
    Units units_ = 0;
    double doubles_ = 0;
    bool counted_ = true;
};
