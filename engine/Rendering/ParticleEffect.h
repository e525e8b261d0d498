// A short burst of particles from its object's position: Play() throws `count` particles out at `speed`; they
// fade and are gone after `duration` seconds of game time.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/Math/Math.h"
#include "engine/Rendering/WorldDrawable.h"

namespace Engine {

class ParticleEffect : public WorldDrawable {
public:
    Engine::Color Color() const { return color_; }
    void SetColor(Engine::Color c) { color_ = c; }
    int Count() const { return count_; }
    void SetCount(int count) { count_ = count < 0 ? 0 : count; }
    float Duration() const { return duration_; }
    void SetDuration(float seconds) { duration_ = seconds; }
    float Speed() const { return speed_; }
    void SetSpeed(float speed) { speed_ = speed; }

    // Starts a new burst (a burst still playing is replaced).
    void Play();
    void Stop();
    bool IsPlaying() const { return playing_; }
    // Seconds since the burst started.
    float Age() const { return age_; }

    // Where each live particle is now, in world space.
    std::vector<Vector3> ParticlePositions() const;

    void Update() override;
    void AppendTo(WorldFrame& frame, const Camera& camera) const override;

private:
    Engine::Color color_{1, 0.85f, 0.3f, 1};
    int count_ = 12;
    float duration_ = 0.8f;
    float speed_ = 2;
    bool playing_ = false;
    float age_ = 0;
    Vector3 origin_;
    std::vector<Vector3> directions_;
    std::uint32_t bursts_ = 0;
};

}  // namespace Engine
