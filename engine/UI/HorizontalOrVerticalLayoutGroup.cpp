// Row and column layout.
#include "engine/UI/HorizontalOrVerticalLayoutGroup.h"

#include <algorithm>

#include "engine/UI/ContentSizeFitter.h"

namespace Engine {

float HorizontalOrVerticalLayoutGroup::SizeOf(const RectTransform& child, int axis) const {
    // Children whose size the group does not control count with the size they have, or are about to take
    // from their own size fitter.
    if (auto* f = child.gameObject().GetComponent<ContentSizeFitter>(); f && f->Enabled() && f->Fits(axis)) {
        float p = f->PreferredSize(axis);
        if (p >= 0) return p;
    }
    Vector2 s = child.Size();
    return axis == 0 ? s.x : s.y;
}

LayoutGroup::Sizes HorizontalOrVerticalLayoutGroup::SizesOf(const RectTransform& child, int axis) const {
    Sizes s;
    if (Controls(axis)) {
        s = ChildSizes(child, axis);
    } else {
        s.min = s.preferred = SizeOf(child, axis);
    }
    if (Expands(axis)) s.flexible = std::max(s.flexible, 1.0f);
    return s;
}

void HorizontalOrVerticalLayoutGroup::CalculateLayoutInput(int axis) {
    auto children = RectChildren();
    float min = 0, preferred = 0, flexible = 0;
    const bool main = IsMainAxis(axis);
    for (RectTransform* c : children) {
        const Sizes s = SizesOf(*c, axis);
        if (main) {
            min += s.min;
            preferred += s.preferred;
            flexible += s.flexible;
        } else {
            min = std::max(min, s.min);
            preferred = std::max(preferred, s.preferred);
            flexible = std::max(flexible, s.flexible);
        }
    }
    if (main && !children.empty()) {
        const float gaps = spacing_ * static_cast<float>(children.size() - 1);
        min += gaps;
        preferred += gaps;
    }
    min_[axis] = min + PaddingTotal(axis);
    preferred_[axis] = std::max(min, preferred) + PaddingTotal(axis);
    flexible_[axis] = flexible;
}

void HorizontalOrVerticalLayoutGroup::SetLayout(int axis) {
    RectTransform* rect = rectTransform();
    if (!rect) return;
    auto children = RectChildren();
    if (children.empty()) return;
    const float size = axis == 0 ? rect->Width() : rect->Height();
    const float inner = size - PaddingTotal(axis);
    const float align = AlignmentFraction(ChildAlignment(), axis);
    // Measured now, so a change since the measuring pass (a fitter above) counts.
    CalculateLayoutInput(axis);

    if (!IsMainAxis(axis)) {
        for (RectTransform* c : children) {
            const Sizes s = SizesOf(*c, axis);
            // As much of the row as it may take: up to its preferred size, or all of it when flexible.
            const float space = std::max(s.min, std::min(inner, s.flexible > 0 ? size : s.preferred));
            const float start = StartOffset(axis, space);
            if (Controls(axis)) {
                SetChildAlongAxis(*c, axis, start, space);
            } else {
                const float own = SizeOf(*c, axis);
                SetChildAlongAxis(*c, axis, start + (space - own) * align, own);
            }
        }
        return;
    }

    // Everyone gets its minimum; room beyond that goes towards the preferred sizes, all in the same proportion;
    // room beyond the preferred sizes is shared by flexible weight (or, with none, leaves the row aligned).
    const float surplus = size - preferred_[axis];
    float pos = PaddingStart(axis);
    float perFlexible = 0;
    if (surplus > 0) {
        if (flexible_[axis] <= 0)
            pos = StartOffset(axis, preferred_[axis] - PaddingTotal(axis));
        else
            perFlexible = surplus / flexible_[axis];
    }
    float towardsPreferred = 1;
    if (preferred_[axis] != min_[axis])
        towardsPreferred = Clamp01((size - min_[axis]) / (preferred_[axis] - min_[axis]));
    for (RectTransform* c : children) {
        const Sizes s = SizesOf(*c, axis);
        const float slot = Lerp(s.min, s.preferred, towardsPreferred) + s.flexible * perFlexible;
        if (Controls(axis)) {
            SetChildAlongAxis(*c, axis, pos, slot);
        } else {
            const float own = SizeOf(*c, axis);
            SetChildAlongAxis(*c, axis, pos + (slot - own) * align, own);
        }
        pos += slot + spacing_;
    }
}

}  // namespace Engine
