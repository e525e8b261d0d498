// Scroll view: a content rectangle moved inside a viewport by dragging, kept within the viewport's bounds.
#pragma once

#include "engine/Core/Event.h"
#include "engine/Input/PointerHandlers.h"
#include "engine/UI/RectTransform.h"

namespace Engine {

class ScrollRect : public Component, public IBeginDragHandler, public IDragHandler, public IEndDragHandler {
public:
    // Raised with the normalized position after the content moved.
    Event<Vector2> onValueChanged;

    RectTransform* Content() const { return content_.Get(); }
    void SetContent(RectTransform* c) { content_ = c; }
    // The visible area; the scroll view's own rectangle when none is set.
    RectTransform* Viewport() const;
    void SetViewport(RectTransform* v) { viewport_ = v; }
    bool Horizontal() const { return horizontal_; }
    void SetHorizontal(bool v) { horizontal_ = v; }
    bool Vertical() const { return vertical_; }
    void SetVertical(bool v) { vertical_ = v; }

    // 0 at the left or bottom end of the content, 1 at the right or top end.
    Vector2 NormalizedPosition() const { return {HorizontalNormalizedPosition(), VerticalNormalizedPosition()}; }
    void SetNormalizedPosition(Vector2 p);
    float HorizontalNormalizedPosition() const { return Normalized(0); }
    void SetHorizontalNormalizedPosition(float v) { SetNormalized(0, v); }
    float VerticalNormalizedPosition() const { return Normalized(1); }
    void SetVerticalNormalizedPosition(float v) { SetNormalized(1, v); }

    void OnBeginDrag(const PointerEventData& data) override;
    void OnDrag(const PointerEventData& data) override;
    void OnEndDrag(const PointerEventData& data) override;
    bool Dragging() const { return dragging_; }

private:
    struct Bounds {
        Vector2 min, max;
    };
    // Content and viewport bounds in the viewport's own space.
    bool GetBounds(Bounds& view, Bounds& content) const;
    float Normalized(int axis) const;
    void SetNormalized(int axis, float value);
    // Moves the content by delta in the viewport's space.
    void MoveContent(Vector2 delta);

    Ref<RectTransform> content_;
    Ref<RectTransform> viewport_;
    bool horizontal_ = true;
    bool vertical_ = true;
    bool dragging_ = false;
};

}  // namespace Engine
