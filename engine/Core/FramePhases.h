// The order of one frame. Runtime::Step runs these phases in this order, and nothing else runs in a frame:
//   1. Input        platform events, the main-thread dispatcher, pointer and keys (phase hooks)
//   2. Start        Start() of every component that is active and enabled and has not started yet
//   3. Update       Update() of every active, enabled, started component, in the order they were enabled
//   4. Routines     routines waiting a frame, seconds (game or real time) or a condition
//   5. Tweens       tweens and other per-frame animation (phase hooks)
//   6. LateUpdate   LateUpdate() of the same components as Update
//   7. EndOfFrame   routines waiting for the end of the frame
//   8. Destroy      deferred destroys: OnDisable, OnDestroy, then the memory is freed
//   9. SceneLoad    background scene loads advance; a load allowed to activate replaces the scene here
//  10. Render       drawing (phase hooks; nothing is drawn headless)
#pragma once

namespace Engine {

enum class FramePhase { Input, Start, Update, Routines, Tweens, LateUpdate, EndOfFrame, Destroy, SceneLoad, Render };

}  // namespace Engine
