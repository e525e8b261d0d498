// The pointing hand several tutorial steps put on the control the player must tap. It lives under its home
// parent in the interface and is hidden there between steps.
#pragma once

#include "engine/Core/Component.h"
#include "engine/Core/GameObject.h"
#include "engine/Core/Ref.h"
#include "engine/UI/Image.h"
#include "engine/UI/RectTransform.h"

namespace Game::Tutorial {

class Hand : public Engine::Component {
public:
    static constexpr float PulseScale = 1.1f;
    static constexpr float PulseTime = 0.3f;

    // Scene data.
    void SetIcon(Engine::Image* icon) { _icon = icon; }
    void SetParent(Engine::GameObject* parent);
    Engine::GameObject* HomeParent() const { return _parent.Get(); }

    // Under parent, at (0, 0) of it, shown. The placement on screen is kept while re-parenting.
    void PlaceOn(Engine::GameObject* target);
    // Back under the home parent where it stands now: it stays put but no longer moves with its target.
    void StayParent();
    // Home, every tween stopped, hidden and at scale 1.
    void ReturnToParent();
    // The pulse: scale to 1.1 and back over 0.3 s each way, looping.
    void PlayAnimation() { ScaleAnim(); }
    void ScaleAnim();
    void StopTweens();

    Engine::RectTransform* Rect() const { return Engine::RectOf(&gameObject()); }
    bool IsShown() const { return gameObject().ActiveSelf(); }

    void OnDestroy() override { StopTweens(); }

private:
    Engine::Ref<Engine::Image> _icon;
    Engine::Ref<Engine::GameObject> _parent;
};

}  // namespace Game::Tutorial
