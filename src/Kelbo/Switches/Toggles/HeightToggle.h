// Mirrors a state onto the height of its rectangle (the pivot stays in place).
#pragma once

#include "Kelbo/Switches/Common/KelboToggle.h"
#include "engine/Core/GameObject.h"
#include "engine/Core/Ref.h"
#include "engine/UI/RectTransform.h"

namespace Kelbo::Switches::Toggles {

class HeightToggle : public Common::KelboToggle {
public:
    HeightToggle(Common::State* state, float onHeight, float offHeight, bool isReverse = false)
        : KelboToggle(state, isReverse), _onHeight(onHeight), _offHeight(offHeight) {}

    void Awake() override { Target(); }

protected:
    void Change(bool isOn) override;

private:
    Engine::RectTransform* Target() {
        if (!_rect) _rect = GetComponent<Engine::RectTransform>();
        return _rect.Get();
    }

    float _onHeight;
    float _offHeight;
    Engine::Ref<Engine::RectTransform> _rect;
};

}  // namespace Kelbo::Switches::Toggles
