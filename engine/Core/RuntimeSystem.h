// A system owned by a Runtime and stepped by it in the frame phases it was added for.
//
//   class NavigationSystem : public Engine::RuntimeSystem {
//   public:
//       explicit NavigationSystem(Engine::Runtime& runtime);
//       void OnPhase(Engine::FramePhase phase, float dt) override;  // moves the agents dt seconds
//   };
//   auto& navigation = runtime.AddSystem<NavigationSystem>({Engine::FramePhase::Update}, runtime);
//   ...  runtime.FindSystem<NavigationSystem>()  (null when none was added)
//
// A system lives as long as its runtime: systems are destroyed after every scene object, in the reverse order
// they were added, so a component's OnDestroy may still use any of them. dt is the frame's game delta
// (Time::DeltaTime: capped, 0 while paused). FramePhases.h says where in a frame each phase comes.
#pragma once

#include "engine/Core/FramePhases.h"

namespace Engine {

class RuntimeSystem {
public:
    virtual ~RuntimeSystem() = default;
    virtual void OnPhase(FramePhase /*phase*/, float /*dt*/) {}
};

}  // namespace Engine
