// The heads-up counters over the station: each binds one value of the game state to a text.
#pragma once

#include "Game/Core/World/Prestige.h"
#include "Game/Core/World/Utilities/BuildingEnergy.h"
#include "Game/Core/World/WorldTime.h"
#include "Kelbo/Initialization/IInitiation.h"
#include "Kelbo/Initialization/IThreadInitiation.h"
#include "Kelbo/UI/Display/DoubleValueDisplay.h"
#include "Kelbo/UI/Display/IntValueDisplay.h"
#include "engine/Core/Component.h"
#include "engine/Core/Event.h"
#include "engine/Core/Ref.h"
#include "engine/UI/Text.h"

namespace Game::UI::Display {

// Money in short number form and gems with grouped digits.
class GameCurrencyDisplay : public Engine::Component, public Kelbo::Initialization::IInitiation {
public:
    void SetMoneyDisplay(Kelbo::UI::Display::DoubleValueDisplay* d) { _moneyDisplay = d; }
    void SetGemsDisplay(Kelbo::UI::Display::IntValueDisplay* d) { _gemsDisplay = d; }
    // Binds the world's money and gems (the game state must be built).
    void Init() override;

private:
    Engine::Ref<Kelbo::UI::Display::DoubleValueDisplay> _moneyDisplay;
    Engine::Ref<Kelbo::UI::Display::IntValueDisplay> _gemsDisplay;
};

class ReputationCurrencyDisplay : public Engine::Component, public Kelbo::Initialization::IInitiation {
public:
    void SetDoubleValueDisplay(Kelbo::UI::Display::DoubleValueDisplay* d) { _doubleValueDisplay = d; }
    void Init() override;

private:
    Engine::Ref<Kelbo::UI::Display::DoubleValueDisplay> _doubleValueDisplay;
};

// The free chest keys of the store's chest offers.
class FreeChestKeysDisplay : public Engine::Component, public Kelbo::Initialization::IInitiation {
public:
    void SetKeysDisplay(Kelbo::UI::Display::IntValueDisplay* d) { _keysDisplay = d; }
    void Init() override;

private:
    Engine::Ref<Kelbo::UI::Display::IntValueDisplay> _keysDisplay;
};

// The business's prestige in plain digits, followed while enabled.
class PrestigeDisplay : public Engine::Component, public Kelbo::Initialization::IInitiation {
public:
    void SetPrestigeTextDisplay(Engine::Text* t) { _prestigeTextDisplay = t; }
    void Init() override;
    // Binds a prestige directly (the game binds the business's in Init).
    void Bind(Game::Core::World::Prestige* prestige);
    void OnEnable() override;
    void OnDisable() override;

private:
    void Attach();
    void Render(int value);

    Engine::Ref<Engine::Text> _prestigeTextDisplay;
    Game::Core::World::Prestige* _prestige = nullptr;
    Engine::ScopedConnection<int> _valueChanged;
};

// The building's energy as "use/generation", the generation without decimals.
class BuildingEnergyDisplay : public Engine::Component, public Kelbo::Initialization::IInitiation {
public:
    static constexpr const char* Pattern = "{0}/{1:F0}";

    void SetEnergyDisplay(Engine::Text* t) { _energyDisplay = t; }
    void Init() override;
    void Bind(Game::Core::World::Utilities::BuildingEnergy* energy);
    void OnEnable() override;
    void OnDisable() override;

    static std::string Format(int costs, double generation);

private:
    void Attach();
    void Render(int costs, double generation);

    Engine::Ref<Engine::Text> _energyDisplay;
    Game::Core::World::Utilities::BuildingEnergy* _energy = nullptr;
    Engine::ScopedConnection<int, double> _changed;
};

// The world clock's hours and minutes, changed once per world minute for the whole run.
class WorldTimeDisplay : public Engine::Component, public Kelbo::Initialization::IThreadInitiation {
public:
    void SetTimeDisplay(Engine::Text* t) { _timeDisplay = t; }
    // Binds the clock instance and shows its time at once.
    void Init() override;
    // The clock outlives the scene, so the display lets go of it when it goes.
    void OnDestroy() override;

private:
    void OnMinuteChanged(int minute);

    Engine::Ref<Engine::Text> _timeDisplay;
    Game::Core::World::WorldTime* _worldTime = nullptr;
    Engine::ScopedConnection<int> _minuteChanged;
};

}  // namespace Game::UI::Display
