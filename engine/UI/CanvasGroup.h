// Group transparency over a subtree: alpha, whether its widgets take input and whether it stops hit tests.
#pragma once

#include "engine/Core/Component.h"
#include "engine/Math/Math.h"

namespace Engine {

class GameObject;

class CanvasGroup : public Component {
public:
    float Alpha() const { return alpha_; }
    void SetAlpha(float a) { alpha_ = Engine::Clamp01(a); }
    bool Interactable() const { return interactable_; }
    void SetInteractable(bool v) { interactable_ = v; }
    bool BlocksRaycasts() const { return blocksRaycasts_; }
    void SetBlocksRaycasts(bool v) { blocksRaycasts_ = v; }
    // When set, the groups above this one are not taken into account.
    bool IgnoreParentGroups() const { return ignoreParentGroups_; }
    void SetIgnoreParentGroups(bool v) { ignoreParentGroups_ = v; }

    // Product of the alphas of the enabled groups on the object and its ancestors.
    static float EffectiveAlpha(const GameObject& object);
    // False when an enabled group on the object or above it is not interactable.
    static bool GroupsAllowInteraction(const GameObject& object);
    // False when an enabled group on the object or above it does not block raycasts.
    static bool GroupsAllowRaycasts(const GameObject& object);

private:
    float alpha_ = 1;
    bool interactable_ = true;
    bool blocksRaycasts_ = true;
    bool ignoreParentGroups_ = false;
};

}  // namespace Engine
