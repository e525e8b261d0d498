// Asks for a store rating; rating pays gems and a while of doubled profit.
#pragma once

#include <string>

#include "Kelbo/Common/Currency/ICurrency.h"
#include "Kelbo/Initialization/IThreadInitiation.h"
#include "Kelbo/Localization/Localized/FormattedLocalizedTmp.h"
#include "Kelbo/UI/Windows/Window.h"
#include "engine/Core/Event.h"
#include "engine/Core/Ref.h"
#include "engine/UI/Button.h"
#include "engine/UI/Text.h"

namespace Game::Purchasing::Bonuses {
// Declares the rating pop-up, whose setters and optional Bind must run before Init, since Init
// reads them to fill the texts and connect the button, and RateGame later pays from the same
// fields.
class TemporaryMoneyBonus;
}

namespace Game::UI::Windows {

class RateGameWindow : public Kelbo::UI::Windows::Window, public Kelbo::Initialization::IThreadInitiation {
public:
    // Plain pointers the window does not own; both must stay alive for as long as the button can
    // be clicked.
    struct Sources {
        Kelbo::Common::Currency::ICurrency<int>* Gems = nullptr;
        Game::Purchasing::Bonuses::TemporaryMoneyBonus* MoneyBonus = nullptr;
    };

    Engine::Event<> Rated;

    // Scene data.
    void SetRateGameButton(Engine::Button* button) { _rateGameButton = button; }
    void SetGemsDisplay(Engine::Text* text) { _gemsDisplay = text; }
    void SetBonusMoneyDisplay(Kelbo::Localization::Localized::FormattedLocalizedTmp* text) {
        _bonusMoneyDisplay = text;
    }
    void SetGemsCount(int count) { _gemsCount = count; }
    // Init writes the text once, so a later change alters the bonus paid but not the minutes
    // shown.
    void SetBonusMoneySecondsCount(int seconds) { _bonusMoneySecondsCount = seconds; }
    void SetUrl(const std::string& url) { _url = url; }

    // Giving Gems makes Init skip the game state altogether, so MoneyBonus has to come with it or
    // no bonus starts.
    void Bind(const Sources& sources) { _sources = sources; }
    void Init() override;
    void OnDestroy() override;
    // Rated, the store page, the gems, the profit bonus, then the window closes.
    void RateGame();

private:
    Engine::Ref<Engine::Button> _rateGameButton;
    Engine::Ref<Engine::Text> _gemsDisplay;
    Engine::Ref<Kelbo::Localization::Localized::FormattedLocalizedTmp> _bonusMoneyDisplay;
    int _gemsCount = 0;
    int _bonusMoneySecondsCount = 0;
    // While empty, RateGame opens no page but still pays.
    std::string _url;
    Sources _sources;
    Engine::Ref<Engine::Button> _boundButton;
};

}  // namespace Game::UI::Windows
