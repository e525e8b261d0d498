// Shared layout arithmetic: which children take part, their sizes and placing one along an axis.
#include "engine/UI/LayoutGroup.h"

#include <algorithm>

#include "engine/UI/ContentSizeFitter.h"
#include "engine/UI/LayoutElement.h"

namespace Engine {

// Turns what children ask for into sizes, and computed positions into anchors and offsets.
// RectChildren picks who takes part, ChildSizes settles a child's sizes on top of ChildSize, and
// SetChildAlongAxis and StartOffset do the placing for derived groups. A nested group's sizes are
// those of its last measurement, so children must be measured before the group that holds them.
std::vector<RectTransform*> LayoutGroup::RectChildren() const {
    std::vector<RectTransform*> list;
    for (GameObject* child : gameObject().Children()) {
        if (!child->IsAlive() || !child->ActiveSelf()) continue;
        RectTransform* rect = RectOf(child);
        if (!rect) continue;
        if (auto* e = child->GetComponent<LayoutElement>(); e && e->Enabled() && e->IgnoreLayout()) continue;
        list.push_back(rect);
    }
    return list;
}

float LayoutGroup::ChildSize(const RectTransform& child, int axis) {
    const GameObject& o = child.gameObject();
    if (auto* e = o.GetComponent<LayoutElement>(); e && e->Enabled()) {
        float p = axis == 0 ? e->PreferredWidth() : e->PreferredHeight();
        // A negative preferred size falls through to the fitter, then to the current size; 0 is a
        // real request.
        if (p >= 0) return p;
    }
    if (auto* f = o.GetComponent<ContentSizeFitter>(); f && f->Enabled() && f->Fits(axis)) {
        float p = f->PreferredSize(axis);
        if (p >= 0) return p;
    }
    Vector2 size = child.Size();
    return axis == 0 ? size.x : size.y;
}

namespace {

bool FitsOwnContent(const GameObject& o, int axis) {
    auto* f = o.GetComponent<ContentSizeFitter>();
    return f && f->Enabled() && f->Fits(axis) && f->PreferredSize(axis) >= 0;
}

}  // namespace

LayoutGroup::Sizes LayoutGroup::ChildSizes(const RectTransform& child, int axis) {
    const GameObject& o = child.gameObject();
    const LayoutElement* e = o.GetComponent<LayoutElement>();
    if (e && !e->Enabled()) e = nullptr;
    const LayoutGroup* group = nullptr;
    // The first enabled group speaks for the child; others on the same object are not asked.
    for (LayoutGroup* g : o.GetComponents<LayoutGroup>())
        if (g->Enabled()) {
            group = g;
            break;
        }
    Sizes s;
    s.preferred = ChildSize(child, axis);
    // A nested group that nothing else sizes asks for what its own children need.
    const bool stated = (e && e->Preferred(axis) >= 0) || FitsOwnContent(o, axis);
    if (!stated && group) s.preferred = group->PreferredSize(axis);
    // An element without a minimum, on a child with no group, leaves the minimum at 0, so the
    // child may shrink below its preferred size.
    if (e && e->Min(axis) >= 0)
        s.min = e->Min(axis);
    else if (group)
        s.min = group->MinSize(axis);
    else if (!e)
        s.min = s.preferred;
    if (e && e->Flexible(axis) >= 0)
        s.flexible = e->Flexible(axis);
    else if (group)
        s.flexible = group->FlexibleSize(axis);
    s.preferred = std::max(s.preferred, s.min);
    return s;
}

void LayoutGroup::SetChildAlongAxis(RectTransform& child, int axis, float pos, float size) {
    Vector2 min = child.AnchorMin(), max = child.AnchorMax(), delta = child.SizeDelta();
    Vector2 anchored = child.AnchoredPosition(), pivot = child.Pivot();
    if (axis == 0) {
        // With both anchors on one edge the parent's size drops out of Size(), so the size delta
        // is the size itself.
        min.x = max.x = 0;
        delta.x = size;
        anchored.x = pos + size * pivot.x;
    } else {
        min.y = max.y = 1;
        delta.y = size;
        // Y points up while pos counts down from the top: pos 10, size 40 and pivot 0.5 put the
        // pivot at -30.
        anchored.y = -pos - size * (1 - pivot.y);
    }
    child.SetAnchors(min, max);
    child.SetSizeDelta(delta);
    child.SetAnchoredPosition(anchored);
}

float LayoutGroup::StartOffset(int axis, float requiredWithoutPadding) const {
    RectTransform* rect = rectTransform();
    float available = rect ? (axis == 0 ? rect->Width() : rect->Height()) : 0;
    // Width 200, content 100 and padding 10 + 10 leave 80; a fraction of 0.5 starts the content at
    // 10 + 40 = 50. Content that is too long makes the surplus negative.
    float surplus = available - (requiredWithoutPadding + PaddingTotal(axis));
    return PaddingStart(axis) + surplus * AlignmentFraction(childAlignment_, axis);
}

}  // namespace Engine
