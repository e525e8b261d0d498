// The order of one frame. Runtime::Step runs these phases in this order, and nothing else runs in a frame:
//   1. Input        the main-thread dispatcher, then pointer and keys (InputSystem), then platform hooks
//                   (the event system routes pointers to the interface here)
//   2. Start        Start() of every component that is active and enabled and has not started yet
//   3. Update       Update() of every active, enabled, started component, in the order they were enabled;
//                   then world systems that move things (navigation, physics)
//   4. Routines     routines waiting a frame, seconds (game or real time) or a condition (RoutineScheduler)
//   5. Tweens       tweens and other per-frame animation (TweenSystem)
//   6. LateUpdate   LateUpdate() of the same components as Update
//   7. EndOfFrame   routines waiting for the end of the frame (RoutineScheduler)
//   8. Destroy      deferred destroys: OnDisable, OnDestroy, then the memory is freed
//   9. SceneLoad    background scene loads advance; a load allowed to activate replaces the scene here
//  10. Render       drawing (the renderer; nothing is drawn headless)
// Within a phase the runtime does its own work (components, destroys, scene loads) first, then its systems'
// OnPhase in the order they were added (the runtime's own systems first, see Runtime::Runtime), then phase
// hooks in the order they were added.
#pragma once

#include <array>
#include <cstddef>

namespace Engine {

enum class FramePhase { Input, Start, Update, Routines, Tweens, LateUpdate, EndOfFrame, Destroy, SceneLoad, Render };

inline constexpr std::array<FramePhase, 10> FramePhaseOrder{
    FramePhase::Input,      FramePhase::Start,      FramePhase::Update,  FramePhase::Routines,  FramePhase::Tweens,
    FramePhase::LateUpdate, FramePhase::EndOfFrame, FramePhase::Destroy, FramePhase::SceneLoad, FramePhase::Render};
inline constexpr std::size_t FramePhaseCount = FramePhaseOrder.size();

}  // namespace Engine
