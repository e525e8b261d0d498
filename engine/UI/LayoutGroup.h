// Base of the layout groups, which place (and may size) the children of their rectangle.
// A rebuild runs per axis, width first: every group measures its preferred size from its children (deepest
// first), then size fitters and groups set sizes and places from the root down.
#pragma once

#include <vector>

#include "engine/Core/Component.h"
#include "engine/UI/RectTransform.h"
#include "engine/UI/TextAnchor.h"

namespace Engine {

struct RectOffset {
    float left = 0, right = 0, top = 0, bottom = 0;
    float Horizontal() const { return left + right; }
    float Vertical() const { return top + bottom; }
    bool operator==(const RectOffset&) const = default;
};

class LayoutGroup : public Component {
public:
    RectOffset Padding() const { return padding_; }
    void SetPadding(RectOffset p) { SetLayoutSetting(*this, padding_, p); }
    TextAnchor ChildAlignment() const { return childAlignment_; }
    void SetChildAlignment(TextAnchor a) { SetLayoutSetting(*this, childAlignment_, a); }

    // As measured by the last rebuild (axis 0 width, 1 height), padding included.
    float MinSize(int axis) const { return min_[axis]; }
    float PreferredSize(int axis) const { return preferred_[axis]; }
    float FlexibleSize(int axis) const { return flexible_[axis]; }

    virtual void CalculateLayoutInput(int axis) = 0;
    virtual void SetLayout(int axis) = 0;

    RectTransform* rectTransform() const { return RectOf(&gameObject()); }
    // The children taking part: active, with a rectangle, not ignoring layout; in sibling order.
    std::vector<RectTransform*> RectChildren() const;
    // What a child asks for along an axis: its preferred size when it states one or fits its own content,
    // else its current size.
    static float ChildSize(const RectTransform& child, int axis);

    struct Sizes {
        float min = 0, preferred = 0, flexible = 0;
    };
    // A child's minimum, preferred and flexible sizes along an axis, from its layout element (what it sets
    // wins), else from its own layout group. Its preferred size is as ChildSize says and never below its
    // minimum. A child that states nothing (no layout element, no group) is rigid: its minimum is its
    // preferred size. Flexible is 0 unless stated.
    static Sizes ChildSizes(const RectTransform& child, int axis);

protected:
    // Places the child at pos from the left (axis 0) or top (axis 1) edge of this rectangle, size long.
    static void SetChildAlongAxis(RectTransform& child, int axis, float pos, float size);
    // Padding before the content plus the alignment's share of the free space.
    float StartOffset(int axis, float requiredWithoutPadding) const;
    float PaddingStart(int axis) const { return axis == 0 ? padding_.left : padding_.top; }
    float PaddingTotal(int axis) const { return axis == 0 ? padding_.Horizontal() : padding_.Vertical(); }

    float min_[2] = {0, 0};
    float preferred_[2] = {0, 0};
    float flexible_[2] = {0, 0};

private:
    RectOffset padding_;
    TextAnchor childAlignment_ = TextAnchor::UpperLeft;
};

}  // namespace Engine
