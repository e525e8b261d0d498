// A value between a minimum and a maximum, shown by a fill rectangle stretched to the value and a handle placed
// at it. Pressing an interactable slider sets the value under the pointer and dragging follows it: the track is
// the handle's parent rectangle, else the fill's, else the slider's own.
#pragma once

#include "engine/Core/Event.h"
#include "engine/Input/PointerHandlers.h"
#include "engine/UI/RectTransform.h"
#include "engine/UI/Selectable.h"

namespace Engine {

class Slider : public Selectable, public IPointerDownHandler, public IDragHandler {
public:
    enum class Direction { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

    // Raised with the new value, only when the value changes.
    Event<float> onValueChanged;

    float MinValue() const { return minValue_; }
    void SetMinValue(float v);
    float MaxValue() const { return maxValue_; }
    void SetMaxValue(float v);
    bool WholeNumbers() const { return wholeNumbers_; }
    void SetWholeNumbers(bool v);
    float Value() const { return value_; }
    // Clamped to the range (and rounded with whole numbers).
    void SetValue(float v) { Set(v, true); }
    void SetValueWithoutNotify(float v) { Set(v, false); }
    // The value as 0..1 of the range.
    float NormalizedValue() const;
    void SetNormalizedValue(float v);

    Direction GetDirection() const { return direction_; }
    void SetDirection(Direction d);
    // The rectangle whose anchors follow the value (its far edge sits at the normalized value).
    RectTransform* FillRect() const { return fillRect_.Get(); }
    void SetFillRect(RectTransform* rect);
    // The rectangle whose anchors sit at the value along the slider's axis.
    RectTransform* HandleRect() const { return handleRect_.Get(); }
    void SetHandleRect(RectTransform* rect);

    void OnPointerDown(const PointerEventData& data) override;
    void OnDrag(const PointerEventData& data) override;

private:
    void Set(float v, bool notify);
    float Clamped(float v) const;
    void UpdateVisuals();
    RectTransform* Track() const;
    void SetFromScreen(Vector2 screen);

    float minValue_ = 0;
    float maxValue_ = 1;
    bool wholeNumbers_ = false;
    float value_ = 0;
    Direction direction_ = Direction::LeftToRight;
    Ref<RectTransform> fillRect_;
    Ref<RectTransform> handleRect_;
};

}  // namespace Engine
