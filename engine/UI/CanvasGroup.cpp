// Walks of the group chain above an interface object.
#include "engine/UI/CanvasGroup.h"

#include "engine/Core/GameObject.h"

namespace Engine {

namespace {
// Visits the enabled groups from the object upwards until one ignores its parents; f returns false to stop.
template <class F>
void ForEachGroup(const GameObject& object, F f) {
    for (const GameObject* o = &object; o; o = o->Parent()) {
        bool stop = false;
        for (CanvasGroup* g : o->GetComponents<CanvasGroup>()) {
            if (!g->Enabled()) continue;
            if (!f(*g)) return;
            if (g->IgnoreParentGroups()) stop = true;
        }
        if (stop) return;
    }
}
}  // namespace

float CanvasGroup::EffectiveAlpha(const GameObject& object) {
    float alpha = 1;
    ForEachGroup(object, [&](const CanvasGroup& g) {
        alpha *= g.Alpha();
        return true;
    });
    return alpha;
}

bool CanvasGroup::GroupsAllowInteraction(const GameObject& object) {
    bool allowed = true;
    ForEachGroup(object, [&](const CanvasGroup& g) {
        if (!g.Interactable()) allowed = false;
        return allowed;
    });
    return allowed;
}

bool CanvasGroup::GroupsAllowRaycasts(const GameObject& object) {
    bool allowed = true;
    ForEachGroup(object, [&](const CanvasGroup& g) {
        if (!g.BlocksRaycasts()) allowed = false;
        return allowed;
    });
    return allowed;
}

}  // namespace Engine
