// Mirrors a state onto the local Y position of its rectangle.
#pragma once

#include "Kelbo/Switches/Common/KelboToggle.h"
#include "engine/Core/GameObject.h"
#include "engine/Core/Ref.h"
#include "engine/UI/RectTransform.h"

namespace Kelbo::Switches::Toggles {

class RectLocalPosYToggle : public Common::KelboToggle {
public:
    RectLocalPosYToggle(Common::State* state, float onPosY, float offPosY, bool isReverse = false)
        : KelboToggle(state, isReverse), _onPosY(onPosY), _offPosY(offPosY) {}

    void Awake() override { Target(); }

protected:
    // Reads the whole position and replaces only y, so x and z keep whatever values they have at
    // that moment. With _onPosY 10 and _offPosY 0, a rectangle at (5, 0, 2) goes to (5, 10, 2)
    // when switched on.
    void Change(bool isOn) override {
        Engine::RectTransform* rect = Target();
        if (!rect) return;
        Engine::Vector3 position = rect->LocalPosition();
        position.y = isOn ? _onPosY : _offPosY;
        rect->SetLocalPosition(position);
    }

private:
    Engine::RectTransform* Target() {
        // Searches the object only until a rectangle is found.
        if (!_rect) _rect = GetComponent<Engine::RectTransform>();
        return _rect.Get();
    }

    float _onPosY;
    float _offPosY;
    Engine::Ref<Engine::RectTransform> _rect;
};

}  // namespace Kelbo::Switches::Toggles
