// Mirrors a state onto the alpha of the picture or text on its object.
#pragma once

#include "Kelbo/Switches/Common/KelboToggle.h"
#include "engine/Core/Ref.h"
#include "engine/UI/Graphic.h"

namespace Kelbo::Switches::Toggles {

class AlphaToggle : public Common::KelboToggle {
public:
    explicit AlphaToggle(Common::State* state, float alphaOn = 1, float alphaOff = 0.5f, bool isReverse = false)
        : KelboToggle(state, isReverse), _alphaOn(alphaOn), _alphaOff(alphaOff) {}

    void Awake() override;

protected:
    void Change(bool isOn) override;

private:
    Engine::Graphic* Target();

    float _alphaOn;
    float _alphaOff;
    Engine::Ref<Engine::Graphic> _graphic;
};

}  // namespace Kelbo::Switches::Toggles
