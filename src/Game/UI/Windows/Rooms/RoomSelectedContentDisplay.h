// The selected object of the room window: its name and description, its bonus with the next level's increase,
// its energy cost and the button that buys its next level.
#pragma once

#include <optional>

#include "Game/Improved/Data/ImprovedMetricConfig.h"
#include "Game/Improved/ImprovedState.h"
#include "Game/UI/Buttons/ImprovedUpgradeButton.h"
#include "Kelbo/Common/Currency/ICurrency.h"
#include "Kelbo/Common/ICondition.h"
#include "Kelbo/Common/Values/IValue.h"
#include "Kelbo/Localization/Localized/Localized.h"
#include "Kelbo/Localization/Localized/LocalizedTmp.h"
#include "Kelbo/Switches/Common/Switch.h"
#include "engine/Core/Component.h"
#include "engine/Core/Event.h"
#include "engine/Core/Ref.h"
#include "engine/UI/Image.h"
#include "engine/UI/Text.h"

namespace Game::UI::Windows::Rooms {

// The energy the selected object uses, with what its next level adds; hidden for objects that add none.
class ImprovedEnergyCostsDisplay : public Engine::Component {
public:
    void SetEnergyCostsDisplay(Kelbo::Localization::Localized::Localized* display) { _energyCostsDisplay = display; }

    void Set(Game::Improved::ImprovedState* state);
    void OnDestroy() override { _costsChanged.Reset(); }

private:
    void Render(int costs);

    Engine::Ref<Kelbo::Localization::Localized::Localized> _energyCostsDisplay;
    Game::Improved::ImprovedState* _improvedState = nullptr;
    Engine::ScopedConnection<int> _costsChanged;
};

// The selected object's bonus, headed and drawn as its bonus type is.
class ImprovementStateDisplay : public Engine::Component {
public:
    void SetEnergyCostsDisplay(ImprovedEnergyCostsDisplay* display) { _energyCostsDisplay = display; }
    void SetHeader(Kelbo::Localization::Localized::LocalizedTmp* header) { _header = header; }
    void SetIcon(Engine::Image* icon) { _icon = icon; }
    void SetBonusDisplay(Engine::Text* text) { _bonusDisplay = text; }
    void SetMetricConfig(Game::Improved::Data::ImprovedMetricConfig config) { _metricConfig = std::move(config); }

    void Set(Game::Improved::ImprovedState* state);
    void OnDestroy() override { _bonusChanged.Reset(); }

    // The text of a bonus value and, below the maximum level, of the next level's increase.
    static std::string BonusText(const Game::Improved::ImprovedState& state, double value, int roundUpTo);

private:
    void OnBonusChanged(double value);

    Engine::Ref<ImprovedEnergyCostsDisplay> _energyCostsDisplay;
    Engine::Ref<Kelbo::Localization::Localized::LocalizedTmp> _header;
    Engine::Ref<Engine::Image> _icon;
    Engine::Ref<Engine::Text> _bonusDisplay;
    Game::Improved::Data::ImprovedMetricConfig _metricConfig;
    Game::Improved::ImprovedState* _improvedState = nullptr;
    Game::Improved::Data::ImprovedMetricData _improvedMetricData;
    Engine::ScopedConnection<double> _bonusChanged;
};

class RoomSelectedContentDisplay : public Engine::Component {
public:
    void SetName(Kelbo::Localization::Localized::Localized* display) { _name = display; }
    void SetDescription(Kelbo::Localization::Localized::Localized* display) { _description = display; }
    void SetStateDisplay(ImprovementStateDisplay* display) { _stateDisplay = display; }
    void SetMaxLevelSwitch(Kelbo::Switches::Common::Switch* s) { _maxLevelSwitch = s; }
    void SetUpgradeButton(Game::UI::Buttons::ImprovedUpgradeButton* button) { _upgradeButton = button; }
    // Optional: the object's level.
    void SetLevelDisplay(Kelbo::Localization::Localized::Localized* display) { _levelDisplay = display; }

    // Once: the upgrade button pays with the money and waits for the condition. Neither is owned.
    void Init(Kelbo::Common::Currency::ICurrency<double>* money, Kelbo::Common::ICondition* upgradeCondition);
    void Set(Game::Improved::ImprovedState* state);
    void Disable();
    Game::Improved::ImprovedState* ImprovedState() const { return _improvedState; }

    void OnDestroy() override { _levelChanged.Reset(); }

private:
    void OnLevelChanged(int level);

    Engine::Ref<Kelbo::Localization::Localized::Localized> _name;
    Engine::Ref<Kelbo::Localization::Localized::Localized> _description;
    Engine::Ref<ImprovementStateDisplay> _stateDisplay;
    Engine::Ref<Kelbo::Switches::Common::Switch> _maxLevelSwitch;
    Engine::Ref<Game::UI::Buttons::ImprovedUpgradeButton> _upgradeButton;
    Engine::Ref<Kelbo::Localization::Localized::Localized> _levelDisplay;
    Game::Improved::ImprovedState* _improvedState = nullptr;
    Engine::ScopedConnection<int> _levelChanged;
};

}  // namespace Game::UI::Windows::Rooms
