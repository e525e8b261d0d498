// Integer arithmetic that wraps around like the game's 32- and 64-bit counters, without signed-overflow UB.
#pragma once

#include <cmath>
#include <cstdint>
#include <limits>

namespace Kelbo::Common {

inline int WrapAdd(int a, int b) {
    return static_cast<int>(static_cast<std::uint32_t>(a) + static_cast<std::uint32_t>(b));
}
inline int WrapSub(int a, int b) {
    return static_cast<int>(static_cast<std::uint32_t>(a) - static_cast<std::uint32_t>(b));
}
inline int WrapMul(int a, int b) {
    return static_cast<int>(static_cast<std::uint32_t>(a) * static_cast<std::uint32_t>(b));
}
inline std::int64_t WrapAdd64(std::int64_t a, std::int64_t b) {
    return static_cast<std::int64_t>(static_cast<std::uint64_t>(a) + static_cast<std::uint64_t>(b));
}
inline std::int64_t WrapSub64(std::int64_t a, std::int64_t b) {
    return static_cast<std::int64_t>(static_cast<std::uint64_t>(a) - static_cast<std::uint64_t>(b));
}

// value x factor^steps in wrapping 32-bit arithmetic (by squaring, so huge step counts stay cheap);
// no steps or a negative count leave the value as it is.
inline int WrapMulPow(int value, int factor, int steps) {
    std::uint32_t result = static_cast<std::uint32_t>(value);
    std::uint32_t base = static_cast<std::uint32_t>(factor);
    for (std::int64_t e = steps; e > 0; e >>= 1) {
        if (e & 1) result *= base;
        base *= base;
    }
    return static_cast<int>(result);
}

// first + (first + step) + ... over count terms, wrapping like a term-by-term 32-bit sum; no terms give 0.
inline int WrapLinearSum(int first, int step, int count) {
    if (count <= 0) return 0;
    const std::uint64_t n = static_cast<std::uint64_t>(count);
    const std::uint32_t pairs = static_cast<std::uint32_t>(n * (n - 1) / 2);
    return static_cast<int>(static_cast<std::uint32_t>(count) * static_cast<std::uint32_t>(first) +
                            static_cast<std::uint32_t>(step) * pairs);
}

// Truncates toward zero; out-of-range readings stop at the int limits and NaN reads as 0.
inline int TruncateToInt(double value) {
    if (std::isnan(value)) return 0;
    if (value >= 2147483647.0) return std::numeric_limits<int>::max();
    if (value <= -2147483648.0) return std::numeric_limits<int>::min();
    return static_cast<int>(value);
}

}  // namespace Kelbo::Common
