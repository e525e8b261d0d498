// The offline earnings pop-up.
#include "Game/UI/Windows/Offline/OfflineEarningsWindow.h"

#include "Game/Core/GameInfo.h"
#include "Kelbo/ScientificNotation/ScientificNotationExtension.h"
#include "Kelbo/Time/TimeConvertor.h"
#include "engine/System/Log.h"

namespace Game::UI::Windows {

// Shows how long the player was away and what that earned, then pays the sum when the window
// closes. Open stores the money, an ad or a gem purchase multiplies it through AccrueReward, and
// OnClosing hands it to the money currency. Init has to find the sources first, because without a
// money source nothing is credited. The event handlers stay connected only between OnEnable and
// OnDisable.
void OfflineEarningsWindow::Init() {
    if (!_sources.OfflineEarnings) {
        Game::Core::GameInfo* gameInfo = Game::Core::GameInfo::Instance();
        if (!gameInfo || !gameInfo->IsLoaded()) {
            Engine::Log::Error("[OfflineEarningsWindow] the game state is not loaded");
            return;
        }
        _sources.OfflineEarnings = gameInfo->OfflineEarnings();
        _sources.Gems = &gameInfo->World()->Currency().Gems();
        _sources.Money = &gameInfo->World()->Currency().Money();
    }
    if (auto* button = _buyButton.Get()) {
        button->SetCurrency(_sources.Gems);
        button->SetPrice(_price);
    }
}

void OfflineEarningsWindow::Open(double rewardMinutes, double money) {
    _offlineReward.Money = money;
    // A missing source gives a limit of zero, which the bar below shows as empty instead of
    // dividing by it.
    const double maximumSeconds = _sources.OfflineEarnings ? _sources.OfflineEarnings->Time() : 0.0;
    if (auto* text = _currentTime.Get()) text->SetText(Kelbo::Time::TimeConvertor::GetStringTime(rewardMinutes * 60.0));
    if (auto* text = _maximumTime.Get()) text->SetValue(Kelbo::Time::TimeConvertor::GetStringTime(maximumSeconds));
    // The limit is in seconds and the reward in minutes: 30 minutes against 7200 seconds is 30 /
    // 120, a bar at 0.25.
    if (auto* bar = _progressBar.Get())
        bar->SetValue(maximumSeconds > 0.0 ? static_cast<float>(rewardMinutes / (maximumSeconds / 60.0)) : 0.0f);
    if (auto* text = _moneyDisplay.Get())
        text->SetText(Kelbo::ScientificNotation::ScientificNotationExtension::ToScnString(money, 0));
    Window::Open();
}

void OfflineEarningsWindow::AccrueReward(int multiplier) {
    _multiplier = multiplier;
    _offlineReward.Money *= multiplier;
}

void OfflineEarningsWindow::OnEnable() {
    _multiplier = 1;
    if (auto* ads = _adsWatching.Get())
        _watched = Engine::ScopedConnection<bool>(ads->Watched(), this, &OfflineEarningsWindow::OnWatched);
    if (auto* button = _buyButton.Get())
        _purchased = Engine::ScopedConnection<>(button->Purchased(), this, &OfflineEarningsWindow::OnPurchased);
    _closing = Engine::ScopedConnection<Window*>(Closing, this, &OfflineEarningsWindow::OnClosing);
}

void OfflineEarningsWindow::OnDisable() {
    _watched.Reset();
    _purchased.Reset();
    _closing.Reset();
}

void OfflineEarningsWindow::OnWatched(bool) {
    // The multiplication comes before Close, since OnClosing pays whatever is stored: 100 becomes
    // 200 here.
    AccrueReward(2);
    Close();
}

void OfflineEarningsWindow::OnPurchased() {
    AccrueReward(3);
    Close();
}

void OfflineEarningsWindow::OnClosing(Window*) {
    // Paid once a showing, however many times the window is asked to close.
    const double money = _offlineReward.Money;
    _offlineReward.Money = 0.0;
    // The silent add: money from an absence does not count towards profit missions.
    if (_sources.Money && money > 0.0) _sources.Money->AddSilent(money);
    // Raised even when no money was paid; the value is 1 unless AccrueReward ran since OnEnable.
    GotReward.Raise(_multiplier);
}

}  // namespace Game::UI::Windows
