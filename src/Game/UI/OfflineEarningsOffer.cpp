// When the offline earnings window is offered, and for how much.
#include "Game/UI/OfflineEarningsOffer.h"

#include <algorithm>
#include <cmath>

#include "Game/Core/GameInfo.h"
#include "Game/Purchasing/Reward/RewardAccrual.h"
#include "Kelbo/PauseGame.h"
#include "engine/System/Log.h"
#include "engine/System/WallClock.h"

namespace Game::UI {

void OfflineEarningsOffer::Init() {
    // The earnings pointer alone decides: if Bind supplied it, none of the other sources is looked
    // up, even those left null.
    if (!_sources.OfflineEarnings) {
        Game::Core::GameInfo* gameInfo = Game::Core::GameInfo::Instance();
        auto* accrual = Game::Purchasing::Reward::RewardAccrual::Instance();
        // Returns with the sources unfilled, so TryMakeOffer answers false and no pause end is
        // followed.
        if (!gameInfo || !gameInfo->IsLoaded()) {
            Engine::Log::Error("[OfflineEarningsOffer] the game state is not loaded");
            return;
        }
        _sources.SystemInfo = gameInfo->SystemInfo();
        _sources.TutorialInfo = gameInfo->TutorialInfo();
        _sources.OfflineEarnings = gameInfo->OfflineEarnings();
        // A null calculator is accepted here; TryOpenWindow then declines to open the window.
        _sources.Calculator = accrual ? accrual->MoneyProfitCalculator() : nullptr;
        _sources.PauseGame = Kelbo::PauseGame::Instance();
    }
    if (_sources.PauseGame)
        _pauseEnded =
            Engine::ScopedConnection<double>(_sources.PauseGame->PauseEnded, this, &OfflineEarningsOffer::OnPauseEnded);
}

// The pause tracker outlives the scene.
void OfflineEarningsOffer::Destroy() {
    _pauseEnded.Reset();
}
void OfflineEarningsOffer::OnDestroy() {
    _pauseEnded.Reset();
    _windowClosed.Reset();
}

bool OfflineEarningsOffer::TryMakeOffer() {
    return _sources.OfflineEarnings && !_sources.OfflineEarnings->IsReceived();
}

void OfflineEarningsOffer::Open() {
    // Marked as received before anything is checked, so the start-up offer is used up even when no
    // window opens.
    if (_sources.OfflineEarnings) _sources.OfflineEarnings->Receive();
    // With no saved date there is no absence to measure. Closed is still raised, since the queue
    // waits for it.
    if (!_sources.SystemInfo || _sources.SystemInfo->DateSaved == 0) {
        _closed.Raise();
        return;
    }
    TryOpenWindow(_sources.SystemInfo->DateSaved, true);
}

double OfflineEarningsOffer::OfflineSeconds(std::int64_t referenceFileTime) const {
    const Engine::Instant now = Engine::WallClock::Now();
    const double away = Engine::WallClock::Seconds(now - Engine::WallClock::FromFileTime(referenceFileTime));
    // The inner max keeps the upper bound from falling below 0, which std::clamp requires. With a
    // maximum of 7200, an absence of 10000 s counts as 7200 and one of -300 s as 0.
    const double maximum = _sources.OfflineEarnings ? _sources.OfflineEarnings->Time() : 0.0;
    // A clock set back reads as no absence.
    return std::clamp(away, 0.0, std::max(maximum, 0.0));
}

void OfflineEarningsOffer::TryOpenWindow(std::int64_t referenceFileTime, bool fromQueue) {
    auto* window = _offlineEarningsWindow.Get();
    if (!window || window->State() != Kelbo::UI::Windows::StateWindow::Close) {
        // The start-up queue waits for this offer's Closed; a pause end has nobody waiting.
        if (fromQueue) _closed.Raise();
        return;
    }
    if (!_sources.TutorialInfo || !_sources.TutorialInfo->IsTutorialCompleted()) {
        _closed.Raise();
        return;
    }
    // Whole seconds are compared: 59.9 becomes 59 and is refused, 60.7 becomes 60 and is paid.
    const double seconds = std::trunc(OfflineSeconds(referenceFileTime));
    if (seconds < _minimumSeconds || !_sources.Calculator) {
        _closed.Raise();
        return;
    }
    // OfflineEarnings cannot be null here: without it OfflineSeconds gives 0 and the minimum has
    // already ended the call. For 90 s and a multiplier of 2 the calculator receives 3.
    const double reward = _sources.Calculator->Calculate(_sources.OfflineEarnings->Multiplier() * seconds / 60.0);
    // Connected before Open, so that no close of this opening is missed.
    _windowClosed = Engine::ScopedConnection<Kelbo::UI::Windows::Window*>(window->Closed, this,
                                                                          &OfflineEarningsOffer::OnWindowClosed);
    window->Open(seconds / 60.0, reward);
}

void OfflineEarningsOffer::OnPauseEnded(double seconds) {
    // Turns the length of the pause back into a starting moment, so a pause goes through the same
    // cap and minimum as a start-up: 600 s ending at 12:00 gives 11:50.
    const Engine::Instant reference =
        Engine::WallClock::AddSaturating(Engine::WallClock::Now(), -Engine::WallClock::FromSeconds(seconds));
    TryOpenWindow(Engine::WallClock::ToFileTime(reference), false);
}

void OfflineEarningsOffer::OnWindowClosed(Kelbo::UI::Windows::Window*) {
    // Reset before the raise: if a Closed handler opened the window again, a later reset would
    // drop the new connection.
    _windowClosed.Reset();
    _closed.Raise();
}

}  // namespace Game::UI
