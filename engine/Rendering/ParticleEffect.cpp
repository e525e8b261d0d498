// Particles spread over the upper half sphere. Their directions come from a generator of the effect's own, so
// a burst never draws from the game's random source and the game stays the same with or without effects.
#include "engine/Rendering/ParticleEffect.h"

#include <algorithm>
#include <cmath>
#include <random>

#include "engine/Core/Time.h"
#include "engine/Core/Transform.h"
#include "engine/Rendering/WorldFrame.h"
#include "engine/World/Camera.h"

namespace Engine {
namespace {

constexpr float kGravity = 4.0f;  // world units per second squared, enough for the burst to arc
constexpr float kPixelSize = 5;

}  // namespace

void ParticleEffect::Play() {
    std::minstd_rand generator(0x9E3779B9u ^ ++bursts_);
    std::uniform_real_distribution<float> unit(0, 1);
    directions_.clear();
    directions_.reserve(static_cast<std::size_t>(count_));
    for (int i = 0; i < count_; ++i) {
        const float angle = unit(generator) * 6.2831853f;
        const float up = 0.3f + 0.7f * unit(generator);
        const float side = std::sqrt(std::max(0.0f, 1 - up * up));
        directions_.push_back({std::cos(angle) * side, up, std::sin(angle) * side});
    }
    origin_ = transform().Position();
    age_ = 0;
    playing_ = duration_ > 0 && count_ > 0;
}

void ParticleEffect::Stop() {
    playing_ = false;
    directions_.clear();
}

void ParticleEffect::Update() {
    if (!playing_) return;
    age_ += Time::DeltaTime();
    if (age_ >= duration_) Stop();
}

std::vector<Vector3> ParticleEffect::ParticlePositions() const {
    std::vector<Vector3> out;
    if (!playing_) return out;
    out.reserve(directions_.size());
    const float drop = 0.5f * kGravity * age_ * age_;
    for (Vector3 d : directions_) out.push_back(origin_ + d * (speed_ * age_) - Vector3{0, drop, 0});
    return out;
}

void ParticleEffect::AppendTo(WorldFrame& frame, const Camera&) const {
    if (!playing_ || duration_ <= 0) return;
    const float depth = frame.Project(origin_).z;
    if (!frame.InDepthRange(depth)) return;
    const float life = 1 - std::clamp(age_ / duration_, 0.0f, 1.0f);
    Engine::Color c = color_;
    c.a *= life;
    const float half = kPixelSize * (0.5f + 0.5f * life) / 2;
    frame.BeginItem(depth);
    for (Vector3 p : ParticlePositions()) {
        const Vector3 s = frame.Project(p);
        frame.AddQuad({s.x - half, s.y - half}, {s.x + half, s.y - half}, {s.x + half, s.y + half},
                      {s.x - half, s.y + half}, c);
    }
    frame.EndItem();
}

}  // namespace Engine
