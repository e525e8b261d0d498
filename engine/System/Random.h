// Seedable, injectable random source: int draws in [a, b), float draws in [a, b].
#pragma once

#include <cstdint>
#include <deque>
#include <memory>
#include <random>

namespace Engine {

class IRandom {
public:
    virtual ~IRandom() = default;
    // An integer in [a, b); a when b <= a.
    virtual int Range(int a, int b) = 0;
    // A float in [a, b], both ends possible.
    virtual float Range(float a, float b) = 0;
};

class SeededRandom : public IRandom {
public:
    explicit SeededRandom(std::uint32_t seed = 1) : generator_(seed) {}
    void Seed(std::uint32_t seed) { generator_.seed(seed); }
    int Range(int a, int b) override;
    float Range(float a, float b) override;

private:
    std::uint32_t Below(std::uint32_t bound);  // uniform in [0, bound)
    std::mt19937 generator_;
};

// Hands out scripted values first (ints and floats queued separately), then falls back to a seeded source.
class ScriptedRandom : public IRandom {
public:
    explicit ScriptedRandom(std::uint32_t seed = 1) : fallback_(seed) {}
    void PushInt(int value) { ints_.push_back(value); }
    void PushFloat(float value) { floats_.push_back(value); }
    int Range(int a, int b) override;
    float Range(float a, float b) override;
    int IntDraws() const { return intDraws_; }
    int FloatDraws() const { return floatDraws_; }

private:
    std::deque<int> ints_;
    std::deque<float> floats_;
    SeededRandom fallback_;
    int intDraws_ = 0;
    int floatDraws_ = 0;
};

// The process-wide source the game draws from.
class Random {
public:
    static IRandom& Current();
    static void SetCurrent(std::shared_ptr<IRandom> source);
    static void Seed(std::uint32_t seed);
    static int Range(int a, int b) { return Current().Range(a, b); }
    static float Range(float a, float b) { return Current().Range(a, b); }
};

}  // namespace Engine
