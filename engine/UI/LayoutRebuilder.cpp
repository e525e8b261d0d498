// Layout passes over a subtree.
#include "engine/UI/LayoutRebuilder.h"

#include "engine/Core/GameObject.h"
#include "engine/UI/ContentSizeFitter.h"
#include "engine/UI/LayoutGroup.h"
#include "engine/UI/RectTransform.h"

namespace Engine {

namespace {

// Runs both layout axes over a subtree, then writes the results into the transforms. Measure goes
// children first because a group reads its nested groups' sizes; Arrange goes parents first
// because a child's size can depend on its parent's. Width is finished before height is measured,
// so heights can rely on final widths.
void Measure(GameObject& o, int axis) {
    for (GameObject* child : o.Children())
        if (child->IsAlive() && child->ActiveSelf()) Measure(*child, axis);
    for (LayoutGroup* g : o.GetComponents<LayoutGroup>())
        if (g->Enabled()) g->CalculateLayoutInput(axis);
}

void Arrange(GameObject& o, int axis) {
    // Fitters go before groups, so a group on the same object divides the already fitted size.
    for (ContentSizeFitter* f : o.GetComponents<ContentSizeFitter>())
        if (f->Enabled()) f->SetLayout(axis);
    for (LayoutGroup* g : o.GetComponents<LayoutGroup>())
        if (g->Enabled()) g->SetLayout(axis);
    for (GameObject* child : o.Children())
        if (child->IsAlive() && child->ActiveSelf()) Arrange(*child, axis);
}

void Place(GameObject& o) {
    if (RectTransform* r = RectOf(&o)) r->SyncTransform();
    for (GameObject* child : o.Children())
        if (child->IsAlive()) Place(*child);
}

}  // namespace

void LayoutRebuilder::ForceRebuildLayoutImmediate(RectTransform* root) {
    if (!root || !root->IsAlive()) return;
    GameObject& o = root->gameObject();
    root->SyncChain();
    if (o.ActiveInHierarchy()) {
        for (int axis = 0; axis < 2; ++axis) {
            Measure(o, axis);
            Arrange(o, axis);
        }
    }
    // Runs for an inactive root too, and Place also visits inactive children.
    Place(o);
}

}  // namespace Engine
