// Heads-up counters.
#include "Game/UI/Display/CounterDisplays.h"

#include <stdexcept>
#include <string>

#include "Game/Core/World/BusinessState.h"
#include "Game/Core/World/GameCurrency.h"
#include "Game/Core/World/WorldState.h"
#include "Game/Purchasing/Offers/TrainChests/ChestOfferSet.h"
#include "Game/Purchasing/Purchases.h"
#include "Kelbo/Localization/StringFormat.h"
#include "Kelbo/Time/TimeConvertor.h"
#include "engine/System/Log.h"

namespace Game::UI::Display {
namespace {

// Null, with a warning, before the game state is built: the counter then shows nothing.
Game::Core::World::WorldState* World(const char* who) {
    if (auto* world = Game::Core::World::WorldState::Instance()) return world;
    Engine::Log::Warning(who, ": no game state to show");
    return nullptr;
}

}  // namespace

void GameCurrencyDisplay::Init() {
    auto* world = World("the money and gems counter");
    if (!world) return;
    auto& currency = world->Currency();
    // The two displays are independent: if one is not set in the scene, the other is still bound.
    // This class holds no subscription itself and only hands each display the address of its
    // value.
    if (auto* money = _moneyDisplay.Get()) money->Init(&currency.Money());
    if (auto* gems = _gemsDisplay.Get()) gems->Init(&currency.Gems());
}

void ReputationCurrencyDisplay::Init() {
    auto* world = World("the reputation counter");
    if (!world) return;
    auto& currency = world->Currency();
    if (auto* display = _doubleValueDisplay.Get()) display->Init(&currency.Reputation());
}

void FreeChestKeysDisplay::Init() {
    Game::Purchasing::Purchases* purchases = Game::Purchasing::Purchases::Instance();
    // The store state is separate from the world state, so this counter makes its own check and
    // leaves its display unbound when there is none.
    if (!purchases) {
        Engine::Log::Warning("the chest keys counter: no store state to show");
        return;
    }
    if (auto* display = _keysDisplay.Get()) display->Init(&purchases->Chests().FreeKeys());
}

void PrestigeDisplay::Init() {
    if (auto* world = World("the prestige counter")) Bind(&world->Business().Prestige());
}

void PrestigeDisplay::Bind(Game::Core::World::Prestige* prestige) {
    // Attach does nothing while a connection exists, so without this reset the display would keep
    // following the previous prestige.
    _valueChanged.Reset();
    _prestige = prestige;
    // When disabled, the pointer is only stored and OnEnable attaches it. Binding null stops the
    // updates and leaves the last text standing.
    if (IsActiveAndEnabled()) Attach();
}

void PrestigeDisplay::OnEnable() {
    Attach();
}

void PrestigeDisplay::OnDisable() {
    _valueChanged.Reset();
}

// Reached from both Bind and OnEnable; the Connected check keeps the second caller from drawing
// and connecting again.
void PrestigeDisplay::Attach() {
    if (!_prestige || _valueChanged.Connected()) return;
    // Drawn before connecting because the event reports only later changes, and those made while
    // disabled were not followed.
    Render(_prestige->Value());
    _valueChanged = _prestige->ValueChanged().Connect(this, &PrestigeDisplay::Render);
}

void PrestigeDisplay::Render(int value) {
    if (auto* text = _prestigeTextDisplay.Get()) text->SetText(std::to_string(value));
}

void BuildingEnergyDisplay::Init() {
    if (auto* world = World("the energy counter")) Bind(&world->Business().Energy());
}

void BuildingEnergyDisplay::Bind(Game::Core::World::Utilities::BuildingEnergy* energy) {
    // Reset for the same reason as in PrestigeDisplay: Attach would otherwise stay with the old
    // energy.
    _changed.Reset();
    _energy = energy;
    if (IsActiveAndEnabled()) Attach();
}

void BuildingEnergyDisplay::OnEnable() {
    Attach();
}

void BuildingEnergyDisplay::OnDisable() {
    _changed.Reset();
}

void BuildingEnergyDisplay::Attach() {
    if (!_energy || _changed.Connected()) return;
    Render(_energy->Costs().Value(), _energy->Generation().Value());
    // The event carries both numbers, so one connection keeps both halves of the text current.
    _changed = _energy->Changed.Connect(this, &BuildingEnergyDisplay::Render);
}

std::string BuildingEnergyDisplay::Format(int costs, double generation) {
    // Costs of 12 and a generation of 40.0 give "12/40".
    return Kelbo::Localization::StringFormat::Format(Pattern, {costs, generation});
}

void BuildingEnergyDisplay::Render(int costs, double generation) {
    if (auto* text = _energyDisplay.Get()) text->SetText(Format(costs, generation));
}

void WorldTimeDisplay::Init() {
    _worldTime = Game::Core::World::WorldTime::Instance();
    if (!_worldTime) {
        Engine::Log::Warning("the clock display: no world clock to show");
        return;
    }
    // Connected here and not in OnEnable, so the text keeps up with the clock even while the
    // display is disabled; OnDestroy ends it.
    _minuteChanged = _worldTime->MinuteChanged.Connect(this, &WorldTimeDisplay::OnMinuteChanged);
    // Without this call the text would wait for the next minute change.
    OnMinuteChanged(_worldTime->Minute());
}

void WorldTimeDisplay::OnDestroy() {
    _minuteChanged.Reset();
}

// The minute passed in is ignored; hour and minute are both read from the clock, so a change of
// hour shows as well.
void WorldTimeDisplay::OnMinuteChanged(int) {
    if (!_worldTime) return;
    // At 14:05 this is 50400 + 300 = 50700 seconds, which the convertor turns back into hours and
    // minutes.
    const double secondsOfDay = _worldTime->Hour() * 3600.0 + _worldTime->Minute() * 60.0;
    if (auto* text = _timeDisplay.Get())
        text->SetText(Kelbo::Time::TimeConvertor::ToString(secondsOfDay, Kelbo::Time::TimeFormat::OnlyHoursMinutes));
}

}  // namespace Game::UI::Display
