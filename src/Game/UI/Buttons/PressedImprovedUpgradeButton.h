// The upgrade button held down: a tap buys one level on release; a hold buys the first level 0.4 s after the
// press and then one every 0.2 s while the button stays on.
#pragma once

#include "Game/UI/Buttons/ImprovedUpgradeButton.h"
#include "engine/Core/Routine.h"
#include "engine/Input/PointerHandlers.h"

namespace Game::UI::Buttons {

class PressedImprovedUpgradeButton : public ImprovedUpgradeButton,
                                     public Engine::IPointerDownHandler,
                                     public Engine::IPointerUpHandler {
public:
    static constexpr float FirstRepeatDelay = 0.4f;

    // Binds no click: pressing and releasing drive the purchases.
    void Init(Kelbo::Common::Currency::ICurrency<double>* currency, Kelbo::Common::ICondition* condition) override;

    void OnPointerDown(const Engine::PointerEventData& data) override;
    void OnPointerUp(const Engine::PointerEventData& data) override;

protected:
    void Disable() override { StopRepeat(); }

private:
    Engine::Routine Repeat();
    void StopRepeat();

    const float _clickInterval = 0.2f;
    bool _isButtonDown = false;
    bool _isUpgraded = false;
    // Set when this press has bought a level or its repeat stopped by itself because the button turned off.
    // Unlike _isUpgraded it outlives that stop, so money that arrives while the finger stays down does not
    // make the release buy one more level.
    bool _isPressSpent = false;
    Engine::RoutineHandle _repeat;
};

}  // namespace Game::UI::Buttons
