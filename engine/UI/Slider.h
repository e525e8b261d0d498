// A value between a minimum and a maximum, shown by a fill rectangle stretched to the value.
#pragma once

#include "engine/Core/Event.h"
#include "engine/UI/RectTransform.h"
#include "engine/UI/Selectable.h"

namespace Engine {

class Slider : public Selectable {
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

private:
    void Set(float v, bool notify);
    float Clamped(float v) const;
    void UpdateVisuals();

    float minValue_ = 0;
    float maxValue_ = 1;
    bool wholeNumbers_ = false;
    float value_ = 0;
    Direction direction_ = Direction::LeftToRight;
    Ref<RectTransform> fillRect_;
};

}  // namespace Engine
