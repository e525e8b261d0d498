// The ad bonus screens.
#include "Game/UI/Windows/Bonuses/AdBonusWindows.h"

#include "Game/Core/GameInfo.h"
#include "Game/Core/Saving/SavingGame.h"
#include "Game/Purchasing/Bonuses/MoneyBonus.h"
#include "Game/Purchasing/Bonuses/TemporaryMoneyBonus.h"
#include "Game/Purchasing/Purchases.h"
#include "Game/Purchasing/Reward/RewardAccrual.h"
#include "Kelbo/ScientificNotation/ScientificNotationExtension.h"
#include "engine/System/Log.h"

namespace Game::UI::Windows {
namespace {

// Connects the ad bonus screens to the bonus states and to the ads that trigger them. The Init
// methods keep a bonus given by Bind and otherwise fetch it through this function, which logs an
// error and yields null until the game state is loaded. A watched ad pays the money bonus and
// closes its window, or activates the temporary bonus and saves the game. The offer checker polls
// for the money bonus to become ready, while the temporary bonus's screens follow the events of
// its timer.
Game::Purchasing::Bonuses::AdsBonuses* GameAdsBonuses(const char* who) {
    Game::Core::GameInfo* info = Game::Core::GameInfo::Instance();
    if (!info || !info->IsLoaded() || !info->Purchases()) {
        Engine::Log::Error("[", who, "] the game state is not loaded");
        return nullptr;
    }
    return &info->Purchases()->AdsBonuses();
}

}  // namespace

void MoneyBonusWindow::Init() {
    // The accrual is looked up together with the bonus. After a Bind with a bonus it stays as
    // given, even when null, and OnWatched then skips the payment.
    if (!_moneyBonus) {
        if (auto* bonuses = GameAdsBonuses("MoneyBonusWindow")) _moneyBonus = &bonuses->MoneyBonus();
        _rewardAccrual = Game::Purchasing::Reward::RewardAccrual::Instance();
    }
}

void MoneyBonusWindow::Open() {
    // Drawn once for this opening and kept, so the sum on the screen is the sum OnWatched pays.
    // Without a bonus it is 0.
    _reward = _moneyBonus ? _moneyBonus->GetReward() : 0.0;
    if (auto* text = _moneyBonusDisplay.Get())
        text->SetText(Kelbo::ScientificNotation::ScientificNotationExtension::ToScnString(_reward, 0));
    Window::Open();
}

void MoneyBonusWindow::OnEnable() {
    if (auto* ads = _adsWatching.Get())
        _watched = Engine::ScopedConnection<bool>(ads->Watched(), this, &MoneyBonusWindow::OnWatched);
    _closing = Engine::ScopedConnection<Window*>(Closing, this, &MoneyBonusWindow::OnClosing);
}

void MoneyBonusWindow::OnDisable() {
    _watched.Reset();
    _closing.Reset();
}

void MoneyBonusWindow::OnWatched(bool) {
    if (_rewardAccrual) _rewardAccrual->Accrue(Game::Purchasing::Data::RewardType::SoftCurrency, _reward);
    // Must come before Close: closing raises Closing, and OnClosing would otherwise cancel a bonus
    // that has just been watched.
    if (_moneyBonus) _moneyBonus->OnWatched();
    Close();
}

// After a watch the bonus is no longer ready, so this changes nothing then.
void MoneyBonusWindow::OnClosing(Window*) {
    if (_moneyBonus) _moneyBonus->OnCanceled();
}

void MoneyBonusOfferChecker::Init() {
    if (!_moneyBonus)
        if (auto* bonuses = GameAdsBonuses("MoneyBonusOfferChecker")) _moneyBonus = &bonuses->MoneyBonus();
    if (!_moneyBonus) return;
    // Assigning replaces an earlier connection, so a repeated Init leaves one subscription.
    _watched = Engine::ScopedConnection<>(_moneyBonus->Watched, this, &MoneyBonusOfferChecker::OnWatched);
    const bool ready = _moneyBonus->IsReady();
    // The first state is set at once, without the slide that Poll and OnWatched use.
    if (auto* side = _movableSide.Get()) side->SetActive(ready);
    if (!ready) StartPoll();
    // Add has no connection object to replace, so _clickBound keeps a second Init from adding the
    // handler twice.
    if (auto* button = _openBonusButton.Get(); button && !_clickBound) {
        button->onClick.Add(this, &MoneyBonusOfferChecker::OnOpenClicked);
        _clickBound = true;
    }
}

void MoneyBonusOfferChecker::OnDestroy() {
    _watched.Reset();
    // The handler was added by hand and is removed by hand, if the button still exists.
    if (auto* button = _openBonusButton.Get(); button && _clickBound)
        button->onClick.Remove(this, &MoneyBonusOfferChecker::OnOpenClicked);
}

// One poll at a time: a new one replaces a running one.
void MoneyBonusOfferChecker::StartPoll() {
    if (_isPolling) StopRoutine(_poll);
    _isPolling = true;
    _poll = StartRoutine(Poll());
}

// Waits first and checks afterwards: a bonus that becomes ready 2.4 s after the start is missed at
// 1 s and 2 s and shown at about 3 s. The routine then ends, and the next one starts after a
// watch.
Engine::Routine MoneyBonusOfferChecker::Poll() {
    while (true) {
        co_await Engine::Seconds(1.0);
        if (_moneyBonus && _moneyBonus->IsReady()) break;
    }
    // Cleared as the loop ends, so StartPoll does not try to stop a routine that has finished.
    _isPolling = false;
    if (auto* side = _movableSide.Get()) side->Show(nullptr);
}

void MoneyBonusOfferChecker::OnWatched() {
    if (auto* side = _movableSide.Get()) side->Hide(nullptr);
    StartPoll();
}

void MoneyBonusOfferChecker::OnOpenClicked() {
    // Polling has ended by the time the button shows, so readiness is checked again at the press.
    if (!_moneyBonus || !_moneyBonus->IsReady()) return;
    if (auto* window = _moneyBonusWindow.Get()) window->Open();
}

void TemporaryMoneyBonusWindow::Init() {
    if (!_moneyBonus)
        if (auto* bonuses = GameAdsBonuses("TemporaryMoneyBonusWindow")) _moneyBonus = &bonuses->TemporaryMoneyBonus();
    if (!_moneyBonus) return;
    // Dividing by 60.0 keeps the fraction even if BonusTime is an integer: 90 gives 1.5, not 1.
    // The text is written once, as it does not depend on the timer.
    if (auto* text = _bonusDisplay.Get())
        text->SetText(Kelbo::ScientificNotation::ScientificNotationExtension::ToScnString(
            Game::Purchasing::Bonuses::TemporaryMoneyBonus::BonusTime / 60.0, 0));
    if (auto* display = _timerDisplay.Get()) display->Init(&_moneyBonus->Timer());
}

void TemporaryMoneyBonusWindow::OnEnable() {
    // Init does not call this again, so the bonus has to be in place before the window is enabled;
    // otherwise the subscriptions wait for the next enable.
    if (!_moneyBonus) return;
    _started = Engine::ScopedConnection<>(_moneyBonus->Timer().Started(), this, &TemporaryMoneyBonusWindow::Refresh);
    _stopped = Engine::ScopedConnection<>(_moneyBonus->Timer().Stopped(), this, &TemporaryMoneyBonusWindow::Refresh);
    // The timer may have started or stopped while the window was disabled and heard nothing.
    Refresh();
    if (auto* ads = _adsWatching.Get())
        _watched = Engine::ScopedConnection<bool>(ads->Watched(), this, &TemporaryMoneyBonusWindow::OnWatched);
}

void TemporaryMoneyBonusWindow::OnDisable() {
    _started.Reset();
    _stopped.Reset();
    _watched.Reset();
}

void TemporaryMoneyBonusWindow::Refresh() {
    if (auto* s = _activelySwitch.Get()) s->SetIsOn(_moneyBonus && _moneyBonus->Timer().IsActive());
}

// The window stays open; the save keeps the bonus through an immediate quit.
void TemporaryMoneyBonusWindow::OnWatched(bool) {
    // Activated before saving, so that the save is made with the bonus already running.
    if (_moneyBonus) _moneyBonus->Activate();
    if (auto* saving = Game::Core::Saving::SavingGame::Instance()) saving->Save();
}

void TemporaryMoneyBonusDisplay::Init() {
    if (!_freeBonuses)
        if (auto* bonuses = GameAdsBonuses("TemporaryMoneyBonusDisplay"))
            _freeBonuses = &bonuses->TemporaryMoneyBonus();
    if (!_freeBonuses) return;
    if (auto* display = _timerDisplay.Get()) display->Init(&_freeBonuses->Timer());
    if (auto* button = _openButton.Get(); button && !_clickBound) {
        button->onClick.Add(this, &TemporaryMoneyBonusDisplay::OnOpenClicked);
        _clickBound = true;
    }
    // If the display was enabled before it had a bonus, OnEnable returned early, so it is run now.
    // Should it have subscribed already, the assignments replace those connections.
    if (IsActiveAndEnabled()) OnEnable();
}

void TemporaryMoneyBonusDisplay::OnDestroy() {
    if (auto* button = _openButton.Get(); button && _clickBound)
        button->onClick.Remove(this, &TemporaryMoneyBonusDisplay::OnOpenClicked);
}

void TemporaryMoneyBonusDisplay::OnOpenClicked() {
    // A press counts just when the window is fully closed; in any other state it is ignored.
    if (auto* window = _window.Get(); window && window->State() == Kelbo::UI::Windows::StateWindow::Close)
        window->Open();
}

void TemporaryMoneyBonusDisplay::OnEnable() {
    if (!_freeBonuses) return;
    _started = Engine::ScopedConnection<>(_freeBonuses->Timer().Started(), this, &TemporaryMoneyBonusDisplay::Refresh);
    _stopped = Engine::ScopedConnection<>(_freeBonuses->Timer().Stopped(), this, &TemporaryMoneyBonusDisplay::Refresh);
    Refresh();
}

void TemporaryMoneyBonusDisplay::OnDisable() {
    _started.Reset();
    _stopped.Reset();
}

void TemporaryMoneyBonusDisplay::Refresh() {
    // Reads the timer instead of trusting which event came, so one handler serves both Started and
    // Stopped.
    if (auto* s = _activeSwitch.Get()) s->SetIsOn(_freeBonuses && _freeBonuses->Timer().IsActive());
}

}  // namespace Game::UI::Windows
