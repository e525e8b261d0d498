// Ready-made tweens of interface and transform properties.
#include <string>

#include "engine/Core/GameObject.h"
#include "engine/Tween/Tweens.h"
#include "engine/UI/CanvasGroup.h"
#include "engine/UI/Graphic.h"
#include "engine/UI/Image.h"
#include "engine/UI/RectMask.h"
#include "engine/UI/RectTransform.h"
#include "engine/UI/Slider.h"
#include "engine/UI/SpriteRenderer.h"

namespace Engine {

// The lambdas hold a bare pointer. Passing r as the target as well gives the tween its life token,
// and Tweener::Goto checks that before it calls either lambda, so a destroyed rectangle is not
// touched.
Tween Tweens::AnchorPos(RectTransform* r, Vector2 end, float duration) {
    if (!r) return {};
    return To<Vector2>([r] { return r->AnchoredPosition(); }, [r](Vector2 v) { r->SetAnchoredPosition(v); }, end,
                       duration, r);
}

Tween Tweens::AnchorPosX(RectTransform* r, float end, float duration) {
    if (!r) return {};
    // The setter reads y afresh at every update and writes it back, so AnchorPosX and AnchorPosY
    // can run together on one rectangle without undoing each other.
    return To<float>([r] { return r->AnchoredPosition().x; },
                     [r](float x) { r->SetAnchoredPosition({x, r->AnchoredPosition().y}); }, end, duration, r);
}

Tween Tweens::AnchorPosY(RectTransform* r, float end, float duration) {
    if (!r) return {};
    return To<float>([r] { return r->AnchoredPosition().y; },
                     [r](float y) { r->SetAnchoredPosition({r->AnchoredPosition().x, y}); }, end, duration, r);
}

Tween Tweens::LocalMoveX(RectTransform* r, float end, float duration) {
    if (!r) return {};
    return To<float>([r] { return r->LocalPosition().x; },
                     [r](float x) {
                         // Read at each update and not once at the start, so changes to y and z
                         // during the tween are kept.
                         Vector3 p = r->LocalPosition();
                         r->SetLocalPosition({x, p.y, p.z});
                     },
                     end, duration, r);
}

Tween Tweens::LocalMoveX(Transform& t, float end, float duration) {
    // The lambdas outlive this call, so they capture the address; the transform itself must not be
    // copied.
    Transform* p = &t;
    return To<float>([p] { return p->LocalPosition().x; },
                     [p](float x) {
                         Vector3 v = p->LocalPosition();
                         p->SetLocalPosition({x, v.y, v.z});
                     },
                     end, duration, p);
}

Tween Tweens::LocalMove(Transform& t, Vector3 end, float duration) {
    Transform* p = &t;
    return To<Vector3>([p] { return p->LocalPosition(); }, [p](Vector3 v) { p->SetLocalPosition(v); }, end, duration, p);
}

// Start and end are world positions, unlike LocalMove, and the world position is written anew at
// every update.
Tween Tweens::Move(Transform& t, Vector3 end, float duration) {
    Transform* p = &t;
    return To<Vector3>([p] { return p->Position(); }, [p](Vector3 v) { p->SetPosition(v); }, end, duration, p);
}

Tween Tweens::MoveY(Transform& t, float end, float duration) {
    Transform* p = &t;
    return To<float>([p] { return p->Position().y; },
                     [p](float y) {
                         Vector3 v = p->Position();
                         p->SetPosition({v.x, y, v.z});
                     },
                     end, duration, p);
}

// Each axis runs from its own start value: from (1, 2, 4) to 2, eased progress 0.5 gives (1.5, 2,
// 3).
Tween Tweens::Scale(Transform& t, float end, float duration) { return Scale(t, Vector3{end, end, end}, duration); }

Tween Tweens::Scale(Transform& t, Vector3 end, float duration) {
    Transform* p = &t;
    return To<Vector3>([p] { return p->LocalScale(); }, [p](Vector3 v) { p->SetLocalScale(v); }, end, duration, p);
}

// TweenLerp has a Quaternion form that uses Slerp, so the values between are rotations too, not a
// plain component-wise mix.
Tween Tweens::Rotate(Transform& t, Quaternion end, float duration) {
    Transform* p = &t;
    return To<Quaternion>([p] { return p->Rotation(); }, [p](Quaternion q) { p->SetRotation(q); }, end, duration, p);
}

// The key is the group itself and not its transform, so killing by the transform does not reach
// this fade; kill by the group or the handle.
Tween Tweens::Fade(CanvasGroup* g, float end, float duration) {
    if (!g) return {};
    return To<float>([g] { return g->Alpha(); }, [g](float a) { g->SetAlpha(a); }, end, duration, g);
}

Tween Tweens::Fade(Graphic* g, float end, float duration) {
    if (!g) return {};
    return To<float>([g] { return g->Alpha(); }, [g](float a) { g->SetAlpha(a); }, end, duration, g);
}

Tween Tweens::Fade(SpriteRenderer* s, float end, float duration) {
    if (!s) return {};
    return To<float>([s] { return s->Alpha(); }, [s](float a) { s->SetAlpha(a); }, end, duration, s);
}

Tween Tweens::ColorTo(Graphic* g, Color end, float duration) {
    if (!g) return {};
    return To<Color>([g] { return g->Color(); }, [g](Color c) { g->SetColor(c); }, end, duration, g);
}

// The end value is handed on as given; no range is applied here.
Tween Tweens::FillAmount(Image* i, float end, float duration) {
    if (!i) return {};
    return To<float>([i] { return i->FillAmount(); }, [i](float v) { i->SetFillAmount(v); }, end, duration, i);
}

Tween Tweens::Value(Slider* s, float end, float duration) {
    if (!s) return {};
    return To<float>([s] { return s->Value(); }, [s](float v) { s->SetValue(v); }, end, duration, s);
}

// All four components move together in one tween, so a second Padding tween on the same mask
// overwrites the whole value.
Tween Tweens::Padding(RectMask* m, Vector4 end, float duration) {
    if (!m) return {};
    return To<Vector4>([m] { return m->Padding(); }, [m](Vector4 v) { m->SetPadding(v); }, end, duration, m);
}

// The name is captured by value because the getter first runs at a later update, when the caller's
// string may be gone. Tweens of different properties on one renderer share its key, so killing by
// the renderer ends them all.
Tween Tweens::MaterialFloat(SpriteRenderer* s, const std::string& property, float end, float duration) {
    if (!s) return {};
    return To<float>([s, property] { return s->Material().GetFloat(property); },
                     [s, property](float v) { s->Material().SetFloat(property, v); }, end, duration, s);
}

}  // namespace Engine
