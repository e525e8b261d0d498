// Easing curves of tweens: progress 0..1 in, eased progress 0..1 out.
#pragma once

namespace Engine {

enum class Ease { Linear, InQuad, OutQuad, InOutQuad };

// The easing used when a tween names none.
constexpr Ease DefaultEase = Ease::OutQuad;

float ApplyEase(Ease ease, float t);

}  // namespace Engine
