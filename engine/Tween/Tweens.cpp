// The tween manager: the list of playing tweens and its frame hook.
#include "engine/Tween/Tweens.h"

#include <algorithm>
#include <vector>

#include "engine/Core/Time.h"
#include "engine/Input/RuntimeHook.h"

namespace Engine {

namespace {

std::vector<std::shared_ptr<TweenCore>>& Active() {
    static std::vector<std::shared_ptr<TweenCore>> list;
    return list;
}

RuntimeHook& Hook() {
    // Tweens of a runtime that is gone die with it.
    static RuntimeHook hook(FramePhase::Tweens, [] { Tweens::Update(Time::DeltaTime()); },
                            [] {
                                auto list = std::move(Active());
                                Active().clear();
                                for (auto& c : list) c->MarkKilled();
                            });
    return hook;
}

std::vector<std::shared_ptr<TweenCore>> Playing() {
    std::vector<std::shared_ptr<TweenCore>> list;
    for (auto& c : Active())
        if (!c->nested && !c->Finished()) list.push_back(c);
    return list;
}

}  // namespace

void Tweens::Register(std::shared_ptr<TweenCore> core) {
    Hook().Ensure();
    Active().push_back(std::move(core));
}

void Tweens::Update(float dt) {
    Hook().Ensure();
    // Tweens created while this runs start at the next update.
    for (auto& c : Playing())
        if (!c->nested && !c->Finished()) c->Update(dt);
    auto& list = Active();
    list.erase(std::remove_if(list.begin(), list.end(), [](const auto& c) { return c->nested || c->Finished(); }),
               list.end());
}

int Tweens::Kill(const TweenTarget& target, bool complete) {
    if (!target.key) return 0;
    int killed = 0;
    for (auto& c : Playing()) {
        if (c->Finished() || !c->Targets(target.key)) continue;
        Tween(c).Kill(complete);
        ++killed;
    }
    return killed;
}

void Tweens::KillAll(bool complete) {
    for (auto& c : Playing()) Tween(c).Kill(complete);
}

bool Tweens::IsTweening(const TweenTarget& target) {
    if (!target.key) return false;
    for (auto& c : Playing())
        if (c->Targets(target.key)) return true;
    return false;
}

int Tweens::ActiveCount() { return static_cast<int>(Playing().size()); }

}  // namespace Engine
