// Fitting a rectangle to its content.
#include "engine/UI/ContentSizeFitter.h"

#include "engine/Core/GameObject.h"
#include "engine/UI/LayoutElement.h"
#include "engine/UI/LayoutGroup.h"

namespace Engine {

float ContentSizeFitter::PreferredSize(int axis) const {
    const bool min = (axis == 0 ? horizontal_ : vertical_) == FitMode::MinSize;
    // What the element states wins over what the group measures.
    if (auto* e = gameObject().GetComponent<LayoutElement>(); e && e->Enabled()) {
        const float stated = min ? e->Min(axis) : e->Preferred(axis);
        if (stated >= 0) return stated;
    }
    for (LayoutGroup* g : gameObject().GetComponents<LayoutGroup>())
        if (g->Enabled()) return min ? g->MinSize(axis) : g->PreferredSize(axis);
    return -1;
}

void ContentSizeFitter::SetLayout(int axis) {
    if (!Fits(axis)) return;
    RectTransform* rect = RectOf(&gameObject());
    float size = PreferredSize(axis);
    if (!rect || size < 0) return;
    rect->SetSizeWithCurrentAnchors(axis == 0 ? RectTransform::Axis::Horizontal : RectTransform::Axis::Vertical, size);
}

}  // namespace Engine
