// Mirrors a state onto the top inset of its rectangle.
#pragma once

#include "Kelbo/Switches/Common/KelboToggle.h"
#include "engine/Core/GameObject.h"
#include "engine/Core/Ref.h"
#include "engine/UI/RectTransform.h"

namespace Kelbo::Switches::Toggles {

class RectTopToggle : public Common::KelboToggle {
public:
    RectTopToggle(Common::State* state, float onTop, float offTop, bool isReverse = false)
        : KelboToggle(state, isReverse), _onTop(onTop), _offTop(offTop) {}

    // Called for its side effect of filling _rect early, so that later changes need no component
    // search.
    void Awake() override { Target(); }

protected:
    void Change(bool isOn) override;

private:
    // May return null when the object has no rectangle, so callers check the result; the next call
    // then searches again.
    Engine::RectTransform* Target() {
        if (!_rect) _rect = GetComponent<Engine::RectTransform>();
        return _rect.Get();
    }

    float _onTop;
    float _offTop;
    Engine::Ref<Engine::RectTransform> _rect;
};

}  // namespace Kelbo::Switches::Toggles
