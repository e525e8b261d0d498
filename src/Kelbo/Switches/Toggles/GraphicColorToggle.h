// Mirrors a state onto the colour of the picture or text on its object.
#pragma once

#include "Kelbo/Switches/Common/KelboToggle.h"
#include "engine/Core/GameObject.h"
#include "engine/Core/Ref.h"
#include "engine/Math/Math.h"
#include "engine/UI/Graphic.h"

namespace Kelbo::Switches::Toggles {

class GraphicColorToggle : public Common::KelboToggle {
public:
    GraphicColorToggle(Common::State* state, Engine::Color colorOn, Engine::Color colorOff, bool isReverse = false)
        : KelboToggle(state, isReverse), _colorOn(colorOn), _colorOff(colorOff) {}

    void Awake() override { Target(); }
    // Stores the colour without repainting; the graphic takes it the next time Change runs with a
    // true value.
    void SetColorOn(Engine::Color color) { _colorOn = color; }
    void SetColorOff(Engine::Color color) { _colorOff = color; }

protected:
    // Picks by the mirrored value, not the raw state: with isReverse set, an on state paints
    // _colorOff. An object without a graphic is left alone.
    void Change(bool isOn) override {
        if (Engine::Graphic* graphic = Target()) graphic->SetColor(isOn ? _colorOn : _colorOff);
    }

private:
    Engine::Graphic* Target() {
        // Awake normally fills this in; the check repeats the search for as long as nothing has
        // been found.
        if (!_graphic) _graphic = GetComponent<Engine::Graphic>();
        return _graphic.Get();
    }

    Engine::Color _colorOn;
    Engine::Color _colorOff;
    Engine::Ref<Engine::Graphic> _graphic;
};

}  // namespace Kelbo::Switches::Toggles
