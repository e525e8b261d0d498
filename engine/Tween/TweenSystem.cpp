// The list of playing tweens of one runtime.
#include "engine/Tween/TweenSystem.h"

#include <algorithm>

namespace Engine {

TweenSystem::~TweenSystem() {
    auto list = std::move(active_);
    active_.clear();
    for (auto& c : list) c->MarkKilled();
}

void TweenSystem::OnPhase(FramePhase phase, float dt) {
    if (phase == FramePhase::Tweens) Update(dt);
}

std::vector<std::shared_ptr<TweenCore>> TweenSystem::Playing() const {
    std::vector<std::shared_ptr<TweenCore>> list;
    for (auto& c : active_)
        if (!c->nested && !c->Finished()) list.push_back(c);
    return list;
}

void TweenSystem::Update(float dt) {
    // Playing() returns a copy, so callbacks can register tweens during the loop. The second check
    // is needed because an earlier callback may have killed a later tween or put it in a sequence.
    for (auto& c : Playing())
        if (!c->nested && !c->Finished()) c->Update(dt);
    active_.erase(
        std::remove_if(active_.begin(), active_.end(), [](const auto& c) { return c->nested || c->Finished(); }),
        active_.end());
}

}  // namespace Engine
