// Starts and stops a list of animations together, in list order.
#pragma once

#include <vector>

#include "Kelbo/Animations/Common/AnimationBehaviour.h"
#include "engine/Core/Ref.h"

namespace Kelbo::Animations {

// Passes each start and stop on to its members in list order and, being an AnimationBehaviour
// itself, can be a member of another group.
class GroupAnimation : public Common::AnimationBehaviour {
public:
    explicit GroupAnimation(const std::vector<Common::AnimationBehaviour*>& collection = {}) {
        // Null pointers are stored as they come; the loops below skip them.
        for (auto* animation : collection) _collection.emplace_back(animation);
    }

    void StartAnimation() override {
        for (auto& animation : _collection)
            if (animation) animation->StartAnimation();
    }
    void StopAnimation() override {
        for (auto& animation : _collection)
            if (animation) animation->StopAnimation();
    }

private:
    std::vector<Engine::Ref<Common::AnimationBehaviour>> _collection;
};

}  // namespace Kelbo::Animations
