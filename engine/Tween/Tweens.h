// The tween facility: creates tweens on the current runtime's TweenSystem, which plays them in the Tweens phase
// of every frame by the frame's game time (Time::DeltaTime), in the order they were created (so where several drive one property, the newest writes
// last), and kills them by handle or by target. Killing never runs a completion unless asked to complete.
// A tween starts from the property's value at its first update (after its delay); a zero-length tween sets
// its end value and completes at its first update. A tween whose target was destroyed stops without a word.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <utility>

#include "engine/Math/Math.h"
#include "engine/Tween/Sequence.h"
#include "engine/Tween/Tween.h"
#include "engine/Tween/TweenCore.h"

namespace Engine {

class Transform;
class RectTransform;
class CanvasGroup;
class Graphic;
class Image;
class Slider;
class RectMask;
class SpriteRenderer;

// How each tweened type moves between two values.
template <class T>
struct TweenLerp {
    static T Apply(const T& a, const T& b, float t) { return a + (b - a) * t; }
};
template <>
struct TweenLerp<Vector4> {
    static Vector4 Apply(const Vector4& a, const Vector4& b, float t) { return Vector4::Lerp(a, b, t); }
};
template <>
struct TweenLerp<Color> {
    static Color Apply(const Color& a, const Color& b, float t) { return Color::Lerp(a, b, t); }
};
template <>
struct TweenLerp<Quaternion> {
    static Quaternion Apply(const Quaternion& a, const Quaternion& b, float t) { return Quaternion::Slerp(a, b, t); }
};

class Tweens {
public:
    // A tween of any value through a getter (read once, at start) and a setter (written every update).
    template <class T>
    static Tween To(std::function<T()> getter, std::function<void(T)> setter, T end, float duration,
                    TweenTarget target = {}) {
        auto core = std::make_shared<Tweener<T>>(std::move(getter), std::move(setter), std::move(end), &TweenLerp<T>::Apply);
        core->duration = duration < 0 ? 0 : duration;
        core->target = std::move(target);
        Register(core);
        return Tween(core);
    }

    // Kills every tween on the target, and every sequence holding one; returns how many were killed.
    static int Kill(const TweenTarget& target, bool complete = false);
    static void KillAll(bool complete = false);
    static bool IsTweening(const TweenTarget& target);
    static int ActiveCount();
    // Plays every tween dt seconds further (the Tweens phase does this each frame).
    static void Update(float dt);
    static void Register(std::shared_ptr<TweenCore> core);

    // Shortcuts; each targets what it animates (a rectangle and its transform count as one target). A null
    // pointer gives an empty handle.
    static Tween AnchorPos(RectTransform* rect, Vector2 end, float duration);
    static Tween AnchorPosX(RectTransform* rect, float end, float duration);
    static Tween AnchorPosY(RectTransform* rect, float end, float duration);
    static Tween LocalMoveX(RectTransform* rect, float end, float duration);
    static Tween LocalMoveX(Transform& transform, float end, float duration);
    static Tween LocalMove(Transform& transform, Vector3 end, float duration);
    static Tween Move(Transform& transform, Vector3 end, float duration);  // world position
    static Tween MoveY(Transform& transform, float end, float duration);   // world Y
    static Tween Scale(Transform& transform, float end, float duration);   // all three axes
    static Tween Scale(Transform& transform, Vector3 end, float duration);
    static Tween Rotate(Transform& transform, Quaternion end, float duration);  // world rotation
    static Tween Fade(CanvasGroup* group, float end, float duration);
    static Tween Fade(Graphic* graphic, float end, float duration);
    static Tween Fade(SpriteRenderer* renderer, float end, float duration);
    static Tween ColorTo(Graphic* graphic, Color end, float duration);
    static Tween FillAmount(Image* image, float end, float duration);
    static Tween Value(Slider* slider, float end, float duration);
    static Tween Padding(RectMask* mask, Vector4 end, float duration);
    static Tween MaterialFloat(SpriteRenderer* renderer, const std::string& property, float end, float duration);
};

}  // namespace Engine
