// Fitting a rectangle to its content.
#include "engine/UI/ContentSizeFitter.h"

#include "engine/Core/GameObject.h"
#include "engine/UI/LayoutElement.h"
#include "engine/UI/LayoutGroup.h"

namespace Engine {

float ContentSizeFitter::PreferredSize(int axis) const {
    for (LayoutGroup* g : gameObject().GetComponents<LayoutGroup>())
        if (g->Enabled()) return g->PreferredSize(axis);
    if (auto* e = gameObject().GetComponent<LayoutElement>(); e && e->Enabled())
        return axis == 0 ? e->PreferredWidth() : e->PreferredHeight();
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
