// Row and column layout.
#include "engine/UI/HorizontalOrVerticalLayoutGroup.h"

#include <algorithm>

#include "engine/UI/ContentSizeFitter.h"

namespace Engine {

float HorizontalOrVerticalLayoutGroup::SizeOf(const RectTransform& child, int axis) const {
    // Children whose size the group does not control count with the size they have, or are about to take
    // from their own size fitter.
    if (Controls(axis)) return ChildSize(child, axis);
    if (auto* f = child.gameObject().GetComponent<ContentSizeFitter>(); f && f->Enabled() && f->Fits(axis)) {
        float p = f->PreferredSize(axis);
        if (p >= 0) return p;
    }
    Vector2 s = child.Size();
    return axis == 0 ? s.x : s.y;
}

void HorizontalOrVerticalLayoutGroup::CalculateLayoutInput(int axis) {
    auto children = RectChildren();
    float total = 0;
    if (IsMainAxis(axis)) {
        for (RectTransform* c : children) total += SizeOf(*c, axis);
        if (!children.empty()) total += spacing_ * static_cast<float>(children.size() - 1);
    } else {
        for (RectTransform* c : children) total = std::max(total, SizeOf(*c, axis));
    }
    preferred_[axis] = total + PaddingTotal(axis);
}

void HorizontalOrVerticalLayoutGroup::SetLayout(int axis) {
    RectTransform* rect = rectTransform();
    if (!rect) return;
    auto children = RectChildren();
    if (children.empty()) return;
    const float inner = (axis == 0 ? rect->Width() : rect->Height()) - PaddingTotal(axis);
    const float align = AlignmentFraction(ChildAlignment(), axis);


    if (!IsMainAxis(axis)) {
        for (RectTransform* c : children) {
            float size = SizeOf(*c, axis);
            if (Controls(axis)) size = Expands(axis) ? inner : std::min(size, inner);
            SetChildAlongAxis(*c, axis, PaddingStart(axis) + (inner - size) * align, std::max(size, 0.0f));
        }
        return;
    }

    std::vector<float> sizes;
    float total = spacing_ * static_cast<float>(children.size() - 1);
    for (RectTransform* c : children) {
        sizes.push_back(SizeOf(*c, axis));
        total += sizes.back();
    }
    const float extra = inner - total;
    const float share = (Expands(axis) && extra > 0) ? extra / static_cast<float>(children.size()) : 0;
    float cursor = share > 0 ? PaddingStart(axis) : StartOffset(axis, total);
    for (std::size_t i = 0; i < children.size(); ++i) {
        float size = sizes[i];
        float pos = cursor;
        if (share > 0) {
            if (Controls(axis))
                size += share;  // stretched to its slot
            else
                pos += share * align;  // placed inside its slot
        }
        SetChildAlongAxis(*children[i], axis, pos, size);
        cursor += sizes[i] + share + spacing_;
    }
}

}  // namespace Engine
