#pragma once
// The force's value sums (squad, budget, C3) are kept in 32 bits but computed in
// 64: a result beyond the 32-bit range is held at its limit, so no sum of
// values ever wraps round to the other sign.

#include <algorithm>
#include <cstdint>
#include <limits>

inline std::int32_t SaturateToInt32(std::int64_t value)
{
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(value, std::numeric_limits<std::int32_t>::min(),
                                                              std::numeric_limits<std::int32_t>::max()));
}

// a + b, held within the 32-bit range.
inline std::int32_t SaturatingAdd(std::int64_t a, std::int64_t b)
{
    return SaturateToInt32(a + b);
}
