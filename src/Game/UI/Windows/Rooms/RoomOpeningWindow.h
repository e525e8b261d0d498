// The window of a closed room: what it needs, its price and, once building, the time left with an ad and a
// gems purchase to shorten it. It closes itself when the room opens.
#pragma once

#include <memory>

#include "Game/Conditions/OpenRoomCondition.h"
#include "Game/Conditions/RoomOpenEnergyCostsCondition.h"
#include "Game/Core/World/Rooms/RoomState.h"
#include "Game/Core/World/WorldState.h"
#include "Game/Selectable/RoomScreens.h"
#include "Game/UI/Buttons/ConditionBuyButton.h"
#include "Game/UI/Windows/Rooms/RequiredDisplays.h"
#include "Kelbo/Ads/UI/AdsButtonsState.h"
#include "Kelbo/Common/Conditions/GroupConditions.h"
#include "Kelbo/Initialization/IThreadInitiation.h"
#include "Kelbo/Localization/Localized/Localized.h"
#include "Kelbo/Purchased/ReduceTimeButton.h"
#include "Kelbo/Purchased/TargetIntValueCondition.h"
#include "Kelbo/Switches/Common/Switch.h"
#include "Kelbo/Time/Timer/UI/TimerDisplay.h"
#include "Kelbo/Time/Timer/UI/TimerTimeDisplay.h"
#include "Kelbo/UI/Windows/Window.h"
#include "engine/Core/Event.h"
#include "engine/Core/Ref.h"

namespace Game::UI::Windows::Rooms {

// Holds while the room is not building, so its price is never paid twice.
class RoomNotBuildingCondition : public virtual Kelbo::Common::ICondition {
public:
    Engine::Sink<bool>& CorrectChanged() override { return _correctChanged; }
    bool IsCorrect() const override { return _isCorrect; }
    void SetActive(bool) override {}

    // The room must outlive the binding; null unbinds.
    void Set(Game::Core::World::Rooms::RoomState* room);

private:
    void Evaluate();

    Engine::Event<bool> _correctChanged;
    bool _isCorrect = true;
    Game::Core::World::Rooms::RoomState* _room = nullptr;
    Engine::ScopedConnection<> _started;
    Engine::ScopedConnection<> _stopped;
};

class RoomOpeningWindow : public Kelbo::UI::Windows::Window,
                          public Kelbo::Initialization::IThreadInitiation,
                          public Game::Selectable::IRoomScreen {
public:
    static constexpr int DefaultReduceMinutes = 30;

    // Scene data.
    void SetHead(Kelbo::Localization::Localized::Localized* d) { _head = d; }
    void SetDescriptionDisplay(Kelbo::Localization::Localized::Localized* d) { _descriptionDisplay = d; }
    void SetRoomRequiredDisplay(BuildRoomRequiredDisplay* d) { _roomRequiredDisplay = d; }
    void SetTimerDisplay(Kelbo::Time::Timer::UI::TimerDisplay* d) { _timerDisplay = d; }
    void SetTimerTimeDisplay(Kelbo::Time::Timer::UI::TimerTimeDisplay* d) { _timerTimeDisplay = d; }
    // The full building time, shown before building starts.
    void SetOpenTimeDisplay(Kelbo::Localization::Localized::Localized* d) { _openTimeDisplay = d; }
    void SetBuildAvailableSwitch(Kelbo::Switches::Common::Switch* s) { _buildAvailableSwitch = s; }
    // On while the room is building: the timer, the ad and the gems buttons show only then.
    void SetBuildingSwitch(Kelbo::Switches::Common::Switch* s) { _buildingSwitch = s; }
    void SetBuyButton(Game::UI::Buttons::ConditionBuyButton* b) { _buyButton = b; }
    void SetAdsButtonsState(Kelbo::Ads::UI::AdsButtonsState* a) { _adsButtonsState = a; }
    void SetReduceTimeButton(Kelbo::Purchased::ReduceTimeButton* b) { _reduceTimeButton = b; }
    void SetReduceTimeMinutsAds(int minutes) { _reduceTimeMinutsAds = minutes; }

    // Binds the game state; with a warning and nothing more before it exists.
    void Init() override;
    // Only the first call counts. The world must outlive the window.
    void Init(Game::Core::World::WorldState& world);
    bool IsInitialized() const { return _isInitialized; }
    using Kelbo::UI::Windows::Window::Open;
    void Open(Game::Core::World::Rooms::RoomState& room) override;
    Game::Core::World::Rooms::RoomState* Room() const { return _roomState; }
    // What the buy button waits for besides the money.
    const Kelbo::Common::ICondition* BuyConditions() const { return _groupConditions.get(); }

    void OnEnable() override;
    void OnDisable() override;

private:
    void Subscribe();
    void Unsubscribe();
    void OnBought();
    void OnRoomOpenChanged(bool isOpen);
    void OnAdWatched(bool isFree);
    void OnGemsPaid();
    void ShowBuilding();

    Engine::Ref<Kelbo::Localization::Localized::Localized> _head;
    Engine::Ref<Kelbo::Localization::Localized::Localized> _descriptionDisplay;
    Engine::Ref<BuildRoomRequiredDisplay> _roomRequiredDisplay;
    Engine::Ref<Kelbo::Time::Timer::UI::TimerDisplay> _timerDisplay;
    Engine::Ref<Kelbo::Time::Timer::UI::TimerTimeDisplay> _timerTimeDisplay;
    Engine::Ref<Kelbo::Localization::Localized::Localized> _openTimeDisplay;
    Engine::Ref<Kelbo::Switches::Common::Switch> _buildAvailableSwitch;
    Engine::Ref<Kelbo::Switches::Common::Switch> _buildingSwitch;
    Engine::Ref<Game::UI::Buttons::ConditionBuyButton> _buyButton;
    Engine::Ref<Kelbo::Ads::UI::AdsButtonsState> _adsButtonsState;
    Engine::Ref<Kelbo::Purchased::ReduceTimeButton> _reduceTimeButton;
    int _reduceTimeMinutsAds = DefaultReduceMinutes;

    std::unique_ptr<Game::Conditions::RoomOpenEnergyCostsCondition> _energyCostsCondition;
    std::unique_ptr<Game::Conditions::OpenRoomCondition> _openRoomCondition;
    std::unique_ptr<Kelbo::Purchased::TargetIntValueCondition> _prestigeCondition;
    RoomNotBuildingCondition _notBuildingCondition;
    std::unique_ptr<Kelbo::Common::Conditions::GroupConditions> _groupConditions;
    Game::Core::World::Rooms::RoomState* _roomState = nullptr;
    bool _isInitialized = false;

    Engine::ScopedConnection<bool> _buildAvailableChanged;
    Engine::ScopedConnection<> _purchased;
    Engine::ScopedConnection<bool> _openChanged;
    Engine::ScopedConnection<bool> _adWatched;
    Engine::ScopedConnection<> _gemsPaid;
    Engine::ScopedConnection<bool> _buildingChanged;
};

}  // namespace Game::UI::Windows::Rooms
