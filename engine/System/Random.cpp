// Random sources; the draws avoid library distributions so a seed gives the same game everywhere.
#include "engine/System/Random.h"

#include <limits>

namespace Engine {

// Supplies the game's random numbers from a seeded generator, or from scripted queues that fall
// back to one. Integer and float ranges of the seeded source both come down to this bounded draw,
// so bound must not be zero. The static functions at the end swap the one shared source.
std::uint32_t SeededRandom::Below(std::uint32_t bound) {
    // Rejection keeps the draw unbiased.
    const std::uint32_t limit = std::numeric_limits<std::uint32_t>::max() - std::numeric_limits<std::uint32_t>::max() % bound;
    // For bound 10 the limit is 4294967290; the few values from there up would favour the low
    // remainders, so they are drawn again.
    std::uint32_t r;
    do {
        r = static_cast<std::uint32_t>(generator_());
    } while (r >= limit);
    return r % bound;
}

int SeededRandom::Range(int a, int b) {
    if (b <= a) return a;
    // Subtracting in 64 bits keeps a span wider than int, such as INT_MIN to INT_MAX, from
    // overflowing.
    const auto span = static_cast<std::uint32_t>(static_cast<std::int64_t>(b) - a);
    return static_cast<int>(static_cast<std::int64_t>(a) + Below(span));
}

float SeededRandom::Range(float a, float b) {
    constexpr std::uint32_t steps = 1u << 24;
    const std::uint32_t k = Below(steps + 1);  // 0..steps inclusive, so both ends can come out
    if (k == steps) return b;
    return a + (b - a) * (static_cast<float>(k) / static_cast<float>(steps));
}

int ScriptedRandom::Range(int a, int b) {
    ++intDraws_;
    // Scripted values are returned as queued, without being held to [a, b).
    if (!ints_.empty()) {
        int v = ints_.front();
        ints_.pop_front();
        return v;
    }
    return fallback_.Range(a, b);
}

float ScriptedRandom::Range(float a, float b) {
    ++floatDraws_;
    if (!floats_.empty()) {
        float v = floats_.front();
        floats_.pop_front();
        return v;
    }
    return fallback_.Range(a, b);
}

namespace {
std::shared_ptr<IRandom>& CurrentSource() {
    static std::shared_ptr<IRandom> source = std::make_shared<SeededRandom>(1);
    return source;
}
}  // namespace

IRandom& Random::Current() { return *CurrentSource(); }

void Random::SetCurrent(std::shared_ptr<IRandom> source) {
    CurrentSource() = source ? std::move(source) : std::make_shared<SeededRandom>(1);
}

void Random::Seed(std::uint32_t seed) { CurrentSource() = std::make_shared<SeededRandom>(seed); }

}  // namespace Engine
