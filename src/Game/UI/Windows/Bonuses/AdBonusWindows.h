// The screens of the two ad bonuses: the money bonus (a side button when it is ready, and its window paying a
// sum for an ad) and the doubled income for a while (its window, each ad adding time, and its small display).
#pragma once

#include "Kelbo/Ads/AdsWatching.h"
#include "Kelbo/Initialization/IInitiation.h"
#include "Kelbo/Initialization/IThreadInitiation.h"
#include "Kelbo/Switches/Common/Switch.h"
#include "Kelbo/Time/Timer/UI/TimerDisplay.h"
#include "Kelbo/UI/Movable/MovableSideUIAxisX.h"
#include "Kelbo/UI/Windows/Window.h"
#include "engine/Core/Component.h"
#include "engine/Core/Event.h"
#include "engine/Core/Ref.h"
#include "engine/Core/Routine.h"
#include "engine/UI/Button.h"
#include "engine/UI/Text.h"

namespace Game::Purchasing::Bonuses {
// Declares the windows and side displays for two bonuses earned by watching ads. The scene's
// setters supply the widgets, Bind may supply the bonus, and Init looks up what Bind left out and
// wires the fixed parts. Event connections tied to visibility are made in OnEnable and dropped in
// OnDisable. The screens hold plain pointers to the bonuses and do not own them, so the bonuses
// must outlive them.
class MoneyBonus;
class TemporaryMoneyBonus;
}  // namespace Game::Purchasing::Bonuses
namespace Game::Purchasing::Reward {
class RewardAccrual;
}

namespace Game::UI::Windows {

// Offers one sum per opening. Watching the ad pays it and closes the window; closing without a
// watch reports a cancel to the bonus.
class MoneyBonusWindow : public Kelbo::UI::Windows::Window, public Kelbo::Initialization::IThreadInitiation {
public:
    void SetMoneyBonusDisplay(Engine::Text* d) { _moneyBonusDisplay = d; }
    void SetAdsWatching(Kelbo::Ads::AdsWatching* ads) { _adsWatching = ads; }

    // Call before Init to use these objects instead of the game's own. With a null bonus, Init
    // looks up both and overwrites the accrual too.
    void Bind(Game::Purchasing::Bonuses::MoneyBonus* bonus, Game::Purchasing::Reward::RewardAccrual* accrual) {
        _moneyBonus = bonus;
        _rewardAccrual = accrual;
    }
    void Init() override;
    // Draws the sum afresh and opens.
    void Open() override;
    // The sum drawn by the latest Open; 0 before the first one.
    double Reward() const { return _reward; }
    void OnEnable() override;
    void OnDisable() override;

private:
    // Pays the same sum whether isFree is true or false.
    void OnWatched(bool isFree);
    // Runs on any close, after a watched ad too; the bonus tells the two cases apart.
    void OnClosing(Kelbo::UI::Windows::Window*);

    Engine::Ref<Engine::Text> _moneyBonusDisplay;
    Engine::Ref<Kelbo::Ads::AdsWatching> _adsWatching;
    Game::Purchasing::Reward::RewardAccrual* _rewardAccrual = nullptr;
    Game::Purchasing::Bonuses::MoneyBonus* _moneyBonus = nullptr;
    // Links Open and OnWatched: it holds the sum shown until it is paid.
    double _reward = 0.0;
    Engine::ScopedConnection<bool> _watched;
    // A connection to the window's own Closing event, held while the window is enabled.
    Engine::ScopedConnection<Kelbo::UI::Windows::Window*> _closing;
};

// Slides the side button in while the money bonus is ready.
class MoneyBonusOfferChecker : public Engine::Component, public Kelbo::Initialization::IThreadInitiation {
public:
    void SetMoneyBonusWindow(MoneyBonusWindow* window) { _moneyBonusWindow = window; }
    void SetMovableSide(Kelbo::UI::Movable::MovableSideUIAxisX* side) { _movableSide = side; }
    void SetOpenBonusButton(Engine::Button* button) { _openBonusButton = button; }

    // Call before Init, which subscribes to the bonus and reads its state.
    void Bind(Game::Purchasing::Bonuses::MoneyBonus* bonus) { _moneyBonus = bonus; }
    void Init() override;
    void OnDestroy() override;

private:
    // Starts the wait for the bonus to become ready: from Init when it is not, and after each
    // watch.
    void StartPoll();
    Engine::Routine Poll();
    // Hides the side button after a watch and begins waiting for the next bonus.
    void OnWatched();
    // Opens the window if the bonus is still ready; a press at another time does nothing.
    void OnOpenClicked();

    Engine::Ref<MoneyBonusWindow> _moneyBonusWindow;
    Engine::Ref<Kelbo::UI::Movable::MovableSideUIAxisX> _movableSide;
    Engine::Ref<Engine::Button> _openBonusButton;
    Game::Purchasing::Bonuses::MoneyBonus* _moneyBonus = nullptr;
    Engine::ScopedConnection<> _watched;
    Engine::RoutineHandle _poll;
    // True from StartPoll until Poll finds the bonus ready; tells whether _poll may be stopped.
    bool _isPolling = false;
    // Set once the click handler is added; OnDestroy removes the handler just in that case.
    bool _clickBound = false;
};

// Shows the length of the bonus, its running timer and whether it is active. An ad can be watched
// again while the bonus runs, since the window does not close after one.
class TemporaryMoneyBonusWindow : public Kelbo::UI::Windows::Window, public Kelbo::Initialization::IThreadInitiation {
public:
    void SetBonusDisplay(Engine::Text* d) { _bonusDisplay = d; }
    void SetTimerDisplay(Kelbo::Time::Timer::UI::TimerDisplay* d) { _timerDisplay = d; }
    void SetActivelySwitch(Kelbo::Switches::Common::Switch* s) { _activelySwitch = s; }
    void SetAdsWatching(Kelbo::Ads::AdsWatching* ads) { _adsWatching = ads; }

    // Call before Init, which hands the bonus's timer to the timer display.
    void Bind(Game::Purchasing::Bonuses::TemporaryMoneyBonus* bonus) { _moneyBonus = bonus; }
    void Init() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    // Sets the switch from the timer; without a bonus the switch is off.
    void Refresh();
    // Activates the bonus and saves, whatever isFree says.
    void OnWatched(bool isFree);

    Engine::Ref<Engine::Text> _bonusDisplay;
    Engine::Ref<Kelbo::Time::Timer::UI::TimerDisplay> _timerDisplay;
    Engine::Ref<Kelbo::Switches::Common::Switch> _activelySwitch;
    Engine::Ref<Kelbo::Ads::AdsWatching> _adsWatching;
    Game::Purchasing::Bonuses::TemporaryMoneyBonus* _moneyBonus = nullptr;
    // _started and _stopped follow the bonus's timer while the window is enabled, so the switch
    // turns without polling.
    Engine::ScopedConnection<> _started;
    Engine::ScopedConnection<> _stopped;
    Engine::ScopedConnection<bool> _watched;
};

// Whether the doubled income runs, and for how long still; a press opens its window. Initialised with the
// interface file's other screens.
class TemporaryMoneyBonusDisplay : public Engine::Component, public Kelbo::Initialization::IThreadInitiation {
public:
    void SetActiveSwitch(Kelbo::Switches::Common::Switch* s) { _activeSwitch = s; }
    void SetTimerDisplay(Kelbo::Time::Timer::UI::TimerDisplay* d) { _timerDisplay = d; }
    void SetOpenButton(Engine::Button* button) { _openButton = button; }
    // Taken as the base Window, since the display needs just its state and Open.
    void SetWindow(Kelbo::UI::Windows::Window* window) { _window = window; }

    void Bind(Game::Purchasing::Bonuses::TemporaryMoneyBonus* bonus) { _freeBonuses = bonus; }
    void Init() override;
    // Does nothing before a bonus is known; Init calls it again for a display that is already
    // active.
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void Refresh();
    void OnOpenClicked();

    Engine::Ref<Engine::Button> _openButton;
    Engine::Ref<Kelbo::UI::Windows::Window> _window;
    // Lets Init run more than once with a single click handler, and tells OnDestroy whether there
    // is one to remove.
    bool _clickBound = false;
    Engine::Ref<Kelbo::Switches::Common::Switch> _activeSwitch;
    Engine::Ref<Kelbo::Time::Timer::UI::TimerDisplay> _timerDisplay;
    // Not owned; null until Bind or a successful Init.
    Game::Purchasing::Bonuses::TemporaryMoneyBonus* _freeBonuses = nullptr;
    Engine::ScopedConnection<> _started;
    Engine::ScopedConnection<> _stopped;
};

}  // namespace Game::UI::Windows
