// One row of the bonus items tab: a one-time purchase for money that unlocks once the room's progress points
// reach the item's requirement.
#pragma once

#include <memory>

#include "Game/Core/World/Rooms/BonusContent/BonusImprovedState.h"
#include "Game/Core/World/Rooms/ImprovedProgress.h"
#include "Kelbo/Common/Currency/ICurrency.h"
#include "Kelbo/Common/Values/IntValue.h"
#include "Kelbo/Localization/Localized/Localized.h"
#include "Kelbo/Purchased/ConditionDoubleBuyButton.h"
#include "Kelbo/Purchased/TargetIntValueCondition.h"
#include "Kelbo/Switches/Common/Switch.h"
#include "engine/Core/Component.h"
#include "engine/Core/Event.h"
#include "engine/Core/Ref.h"
#include "engine/UI/Image.h"

namespace Game::UI::Windows::Rooms {

class BonusImprovedItem : public Engine::Component {
public:
    // Scene data.
    void SetIcon(Engine::Image* icon) { _icon = icon; }
    void SetNameDisplay(Kelbo::Localization::Localized::Localized* display) { _nameDisplay = display; }
    void SetBonusDisplay(Kelbo::Localization::Localized::Localized* display) { _bonusDisplay = display; }
    void SetPrestigeDisplay(Kelbo::Localization::Localized::Localized* display) { _prestigeDisplay = display; }
    void SetPrestigeCorrectSwitch(Kelbo::Switches::Common::Switch* s) { _prestigeCorrectSwitch = s; }
    void SetPurchaseSwitch(Kelbo::Switches::Common::Switch* s) { _purchaseSwitch = s; }
    void SetBuyButton(Kelbo::Purchased::ConditionDoubleBuyButton* button) { _buyButton = button; }

    // Once, when the row is made: the buy button pays with the money and waits for the progress condition.
    void Init(Kelbo::Common::Currency::ICurrency<double>* money);
    // Both must outlive the binding.
    void Set(Game::Core::World::Rooms::BonusContent::BonusImprovedState* item,
             Game::Core::World::Rooms::ImprovedProgress* progress);
    Game::Core::World::Rooms::BonusContent::BonusImprovedState* Item() const { return _improvedState; }

    void OnEnable() override;
    void OnDisable() override;

private:
    void Watch();
    void Unwatch();
    void OnProgressChanged(int current);
    void OnBuy();
    void OnBought();

    Engine::Ref<Engine::Image> _icon;
    Engine::Ref<Kelbo::Localization::Localized::Localized> _nameDisplay;
    Engine::Ref<Kelbo::Localization::Localized::Localized> _bonusDisplay;
    Engine::Ref<Kelbo::Localization::Localized::Localized> _prestigeDisplay;
    Engine::Ref<Kelbo::Switches::Common::Switch> _prestigeCorrectSwitch;
    Engine::Ref<Kelbo::Switches::Common::Switch> _purchaseSwitch;
    Engine::Ref<Kelbo::Purchased::ConditionDoubleBuyButton> _buyButton;
    Game::Core::World::Rooms::BonusContent::BonusImprovedState* _improvedState = nullptr;
    Game::Core::World::Rooms::ImprovedProgress* _improvedProgress = nullptr;
    // The row's own copy of the room's progress points, which the condition follows.
    Kelbo::Common::Values::IntValue _currentPrestige{0};
    std::unique_ptr<Kelbo::Purchased::TargetIntValueCondition> _prestigeCondition;
    Engine::ScopedConnection<> _itemPurchased;
    Engine::ScopedConnection<int> _progressChanged;
    Engine::ScopedConnection<> _buttonPurchased;
};

}  // namespace Game::UI::Windows::Rooms
