// Slider value rules and the fill rectangle.
#include "engine/UI/Slider.h"

#include <cmath>

namespace Engine {

// Keeps one number inside a range and mirrors it in the anchors of the fill and handle rectangles.
// A press or drag becomes a 0..1 share of the track, then a value, and goes through Set just as
// values from code do. Set clamps, ignores an unchanged value, moves the visuals and only then
// raises the event, so a handler finds the anchors already in place.
float Slider::Clamped(float v) const {
    float lo = minValue_ < maxValue_ ? minValue_ : maxValue_;
    float hi = minValue_ < maxValue_ ? maxValue_ : minValue_;
    // NaN fails both comparisons below and would pass through the clamp, so it becomes the lower
    // limit first.
    if (std::isnan(v)) v = lo;
    v = v < lo ? lo : (v > hi ? hi : v);
    return wholeNumbers_ ? std::round(v) : v;
}

void Slider::Set(float v, bool notify) {
    float next = Clamped(v);
    if (next == value_) return;
    value_ = next;
    UpdateVisuals();
    if (notify) onValueChanged.Raise(value_);
}

void Slider::SetMinValue(float v) {
    minValue_ = v;
    Set(value_, true);
    UpdateVisuals();
}

void Slider::SetMaxValue(float v) {
    maxValue_ = v;
    Set(value_, true);
    // Set returns early when the value is unchanged, yet its place in the range has moved: 5 in
    // 0..10 sits at 0.5, and in 0..20 at 0.25.
    UpdateVisuals();
}

void Slider::SetWholeNumbers(bool v) {
    wholeNumbers_ = v;
    Set(value_, true);
    UpdateVisuals();
}

float Slider::NormalizedValue() const {
    // An empty range would divide by zero below.
    if (maxValue_ == minValue_) return 0;
    return Clamp01((value_ - minValue_) / (maxValue_ - minValue_));
}

void Slider::SetNormalizedValue(float v) { SetValue(Lerp(minValue_, maxValue_, Clamp01(v))); }

void Slider::SetDirection(Direction d) {
    direction_ = d;
    UpdateVisuals();
}

void Slider::SetFillRect(RectTransform* rect) {
    fillRect_ = rect;
    UpdateVisuals();
}

void Slider::SetHandleRect(RectTransform* rect) {
    handleRect_ = rect;
    UpdateVisuals();
}

RectTransform* Slider::Track() const {
    if (RectTransform* h = handleRect_.Get())
        if (RectTransform* parent = h->ParentRect()) return parent;
    if (RectTransform* f = fillRect_.Get())
        if (RectTransform* parent = f->ParentRect()) return parent;
    return RectOf(&gameObject());
}

void Slider::SetFromScreen(Vector2 screen) {
    RectTransform* track = Track();
    if (!track) return;
    track->SyncChain();
    const Vector2 local = track->ScreenToLocal(screen);
    const Engine::Rect r = track->Rect();
    const bool horizontal = direction_ == Direction::LeftToRight || direction_ == Direction::RightToLeft;
    const float length = horizontal ? r.width : r.height;
    // A track without length has no position to read, so the value stays as it is.
    if (length <= 0) return;
    float n = Clamp01(horizontal ? (local.x - r.x) / length : (local.y - r.y) / length);
    // The share was measured from the left or bottom. Right to left, a press at 25 of 100 gives
    // 0.25, then 0.75.
    if (direction_ == Direction::RightToLeft || direction_ == Direction::TopToBottom) n = 1 - n;
    SetNormalizedValue(n);
}

void Slider::OnPointerDown(const PointerEventData& data) {
    if (!IsActiveAndEnabled() || !IsInteractable()) return;
    SetFromScreen(data.position);
}

void Slider::OnDrag(const PointerEventData& data) {
    if (!IsActiveAndEnabled() || !IsInteractable()) return;
    SetFromScreen(data.position);
}

void Slider::UpdateVisuals() {
    const float n = NormalizedValue();
    if (RectTransform* handle = handleRect_.Get()) {
        // Both anchors share one point along the axis and span the track across it. With n = 0.25
        // right to left, the handle sits at x = 0.75 and the fill covers 0.75 to 1.
        switch (direction_) {
            case Direction::LeftToRight: handle->SetAnchors({n, 0}, {n, 1}); break;
            case Direction::RightToLeft: handle->SetAnchors({1 - n, 0}, {1 - n, 1}); break;
            case Direction::BottomToTop: handle->SetAnchors({0, n}, {1, n}); break;
            case Direction::TopToBottom: handle->SetAnchors({0, 1 - n}, {1, 1 - n}); break;
        }
    }
    RectTransform* fill = fillRect_.Get();
    if (!fill) return;
    switch (direction_) {
        case Direction::LeftToRight: fill->SetAnchors({0, 0}, {n, 1}); break;
        case Direction::RightToLeft: fill->SetAnchors({1 - n, 0}, {1, 1}); break;
        case Direction::BottomToTop: fill->SetAnchors({0, 0}, {1, n}); break;
        case Direction::TopToBottom: fill->SetAnchors({0, 1 - n}, {1, 1}); break;
    }
}

}  // namespace Engine
