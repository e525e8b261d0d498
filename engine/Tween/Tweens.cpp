// The tween shorthands over the current runtime's TweenSystem.
#include "engine/Tween/Tweens.h"

#include <vector>

#include "engine/Core/Runtime.h"
#include "engine/Tween/TweenSystem.h"

namespace Engine {

namespace {

TweenSystem* System() {
    Runtime* r = Runtime::Current();
    return r ? &r->GetTweens() : nullptr;
}

std::vector<std::shared_ptr<TweenCore>> Playing() {
    TweenSystem* system = System();
    return system ? system->Playing() : std::vector<std::shared_ptr<TweenCore>>{};
}

}  // namespace

void Tweens::Register(std::shared_ptr<TweenCore> core) {
    if (!core) return;
    TweenSystem* system = System();
    // Without a runtime there is no frame to play it in: it is over before it starts, and never completes.
    if (!system) {
        core->MarkKilled();
        return;
    }
    system->Register(std::move(core));
}

void Tweens::Update(float dt) {
    if (TweenSystem* system = System()) system->Update(dt);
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
