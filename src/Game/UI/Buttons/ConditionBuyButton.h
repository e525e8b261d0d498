// A money buy button that is on only while its one condition holds too (the room opening window's buy button).
#pragma once

#include "Kelbo/Common/ICondition.h"
#include "Kelbo/Purchased/DoubleBuyButton.h"
#include "engine/Core/Event.h"

namespace Game::UI::Buttons {

class ConditionBuyButton : public Kelbo::Purchased::DoubleBuyButton {
public:
    ConditionBuyButton() : DoubleBuyButton(nullptr, nullptr) {}

    // The condition is not owned and must outlive the button.
    ConditionBuyButton& SetCondition(Kelbo::Common::ICondition* condition);
    // On when the money covers the price and, only then, the condition holds.
    void SetPurchasePossible() override;

    void OnEnable() override;
    void OnDisable() override;

private:
    void OnCorrectChanged(bool isCorrect);

    Kelbo::Common::ICondition* _condition = nullptr;
    Engine::ScopedConnection<bool> _correctChanged;
};

}  // namespace Game::UI::Buttons
