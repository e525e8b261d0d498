// Pays what the station earned while the game was away: taken once on closing, doubled by an ad, tripled for
// gems.
#pragma once

#include "Kelbo/Ads/AdsWatching.h"
#include "Kelbo/Common/Currency/ICurrency.h"
#include "Kelbo/Initialization/IThreadInitiation.h"
#include "Kelbo/Localization/Localized/FormattedLocalizedTmp.h"
#include "Kelbo/Progress/ProgressBar.h"
#include "Kelbo/Purchased/IntBuyButton.h"
#include "Kelbo/UI/Windows/Window.h"
#include "engine/Core/Event.h"
#include "engine/Core/Ref.h"
#include "engine/UI/Text.h"

namespace Game::Core {
class OfflineEarnings;
}

namespace Game::UI::Windows {

class OfflineEarningsWindow : public Kelbo::UI::Windows::Window, public Kelbo::Initialization::IThreadInitiation {
public:
    struct OfflineReward {
        double Money = 0.0;
    };
    // What the window pays into and reads; Init takes them from the game root when none were given.
    struct Sources {
        Game::Core::OfflineEarnings* OfflineEarnings = nullptr;
        Kelbo::Common::Currency::ICurrency<int>* Gems = nullptr;
        Kelbo::Common::Currency::ICurrency<double>* Money = nullptr;
    };

    // Raised with the multiplier paid; nothing listens yet.
    Engine::Event<int> GotReward;

    // Scene data.
    void SetMoneyDisplay(Engine::Text* text) { _moneyDisplay = text; }
    void SetCurrentTime(Engine::Text* text) { _currentTime = text; }
    void SetMaximumTime(Kelbo::Localization::Localized::FormattedLocalizedTmp* text) { _maximumTime = text; }
    void SetProgressBar(Kelbo::Progress::ProgressBar* bar) { _progressBar = bar; }
    void SetAdsWatching(Kelbo::Ads::AdsWatching* ads) { _adsWatching = ads; }
    void SetBuyButton(Kelbo::Purchased::IntBuyButton* button) { _buyButton = button; }
    void SetPrice(int price) { _price = price; }

    void Bind(const Sources& sources) { _sources = sources; }
    void Init() override;
    // Shows the minutes paid for and the money they earned, then opens.
    void Open(double rewardMinutes, double money);
    double RewardMoney() const { return _offlineReward.Money; }
    void AccrueReward(int multiplier);

    void OnEnable() override;
    void OnDisable() override;

private:
    void OnWatched(bool isFree);
    void OnPurchased();
    void OnClosing(Kelbo::UI::Windows::Window*);

    Engine::Ref<Engine::Text> _moneyDisplay;
    Engine::Ref<Engine::Text> _currentTime;
    Engine::Ref<Kelbo::Localization::Localized::FormattedLocalizedTmp> _maximumTime;
    Engine::Ref<Kelbo::Progress::ProgressBar> _progressBar;
    Engine::Ref<Kelbo::Ads::AdsWatching> _adsWatching;
    Engine::Ref<Kelbo::Purchased::IntBuyButton> _buyButton;
    int _price = 0;
    Sources _sources;
    OfflineReward _offlineReward;
    int _multiplier = 1;
    Engine::ScopedConnection<bool> _watched;
    Engine::ScopedConnection<> _purchased;
    Engine::ScopedConnection<Kelbo::UI::Windows::Window*> _closing;
};

}  // namespace Game::UI::Windows
