// The rate-the-game pop-up.
#include "Game/UI/Windows/Rate/RateGameWindow.h"

#include "Game/Core/GameInfo.h"
#include "Game/Purchasing/Bonuses/TemporaryMoneyBonus.h"
#include "Kelbo/ScientificNotation/ScientificNotationExtension.h"
#include "engine/Core/Application.h"
#include "engine/System/Log.h"

namespace Game::UI::Windows {

// Offers a rating button and pays for its press. Init finds the gems and the money bonus, fills in
// the two reward texts and connects the button to RateGame, which hands out both rewards and
// closes the window. OnDestroy undoes the connection.
void RateGameWindow::Init() {
    if (!_sources.Gems) {
        Game::Core::GameInfo* gameInfo = Game::Core::GameInfo::Instance();
        if (!gameInfo || !gameInfo->IsLoaded()) {
            Engine::Log::Error("[RateGameWindow] the game state is not loaded");
            return;
        }
        _sources.Gems = &gameInfo->World()->Currency().Gems();
        _sources.MoneyBonus = &gameInfo->Purchases()->AdsBonuses().TemporaryMoneyBonus();
    }
    if (auto* text = _gemsDisplay.Get()) text->SetText(std::to_string(_gemsCount));
    // Whole minutes.
    if (auto* text = _bonusMoneyDisplay.Get())
        text->SetValue(Kelbo::ScientificNotation::ScientificNotationExtension::ToScnString(
            static_cast<double>(_bonusMoneySecondsCount / 60), 0));
    // _boundButton remembers the connected button, so a second Init does not add the handler again
    // and pay twice for one click.
    if (auto* button = _rateGameButton.Get(); button && !_boundButton) {
        _boundButton = button;
        button->onClick.Add(this, &RateGameWindow::RateGame);
    }
}

void RateGameWindow::OnDestroy() {
    // Taken off the button that got the handler, even if SetRateGameButton has named another
    // since.
    if (auto* button = _boundButton.Get()) button->onClick.Remove(this, &RateGameWindow::RateGame);
    _boundButton = nullptr;
    Window::OnDestroy();
}

void RateGameWindow::RateGame() {
    Rated.Raise();
    if (!_url.empty()) Engine::Application::OpenURL(_url);
    if (_sources.Gems && _gemsCount > 0) _sources.Gems->Add(_gemsCount);
    // Gets the exact seconds, while the text shows them rounded down: 150 seconds reads as 2
    // minutes.
    if (_sources.MoneyBonus && _bonusMoneySecondsCount > 0) _sources.MoneyBonus->Activate(_bonusMoneySecondsCount);
    Close();
}

}  // namespace Game::UI::Windows
