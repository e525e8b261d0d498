// A bonus row: its gate on the room's progress, its purchase and its bought look.
#include "Game/UI/Windows/Rooms/BonusImprovedItem.h"

#include <string>

namespace Game::UI::Windows::Rooms {

// Binds one row to a bonus item and keeps its progress text, price and bought look in step with
// it. Set swaps the item in, Watch connects to the item, the progress and the button while the row
// is enabled, and Unwatch drops all three. A click runs OnBuy, which purchases the item, and the
// item's own event leads to OnBought. Init must precede the first Set, since it creates the
// condition that Set aims at the item's requirement.
void BonusImprovedItem::Init(Kelbo::Common::Currency::ICurrency<double>* money) {
    _prestigeCondition = std::make_unique<Kelbo::Purchased::TargetIntValueCondition>(&_currentPrestige, 0);
    if (auto* button = _buyButton.Get()) {
        button->SetCurrency(money);
        button->AddCondition(_prestigeCondition.get());
    }
}

void BonusImprovedItem::Set(Game::Core::World::Rooms::BonusContent::BonusImprovedState* item,
                            Game::Core::World::Rooms::ImprovedProgress* progress) {
    const bool watching = IsActiveAndEnabled();
    // The old item's connections go before the pointers change; otherwise its events would act on
    // the new item.
    if (watching) Unwatch();
    _improvedState = item;
    _improvedProgress = progress;
    const auto& config = item->Config();
    if (_prestigeCondition) _prestigeCondition->SetTarget(config.RequiredPrestige);
    if (auto* icon = _icon.Get()) icon->SetSprite(config.Icon);
    if (auto* name = _nameDisplay.Get()) name->SetValue(config.Name);
    if (auto* bonus = _bonusDisplay.Get()) bonus->SetValue(config.Bonus * 100);
    if (auto* bought = _purchaseSwitch.Get()) bought->SetState(item->IsPurchased());
    if (auto* button = _buyButton.Get()) button->SetPrice(config.OpenPrice);
    gameObject().SetActive(true);
    // A row that was already enabled gets no OnEnable from SetActive, so it reconnects here; a
    // hidden one does so through OnEnable.
    if (watching) Watch();
}

void BonusImprovedItem::OnEnable() {
    Watch();
}

void BonusImprovedItem::OnDisable() {
    Unwatch();
}

void BonusImprovedItem::Watch() {
    if (!_improvedState || !_improvedProgress || _improvedState->IsPurchased()) return;
    // Called by hand once, because the event reports only later changes; at 3 points of 5 the text
    // starts as 3/5.
    OnProgressChanged(_improvedProgress->Current().Value());
    _itemPurchased = _improvedState->Purchased().Connect(this, &BonusImprovedItem::OnBought);
    _progressChanged = _improvedProgress->Current().ValueChanged().Connect(this, &BonusImprovedItem::OnProgressChanged);
    if (auto* button = _buyButton.Get())
        _buttonPurchased = button->Purchased().Connect(this, &BonusImprovedItem::OnBuy);
}

void BonusImprovedItem::Unwatch() {
    _itemPurchased.Reset();
    _progressChanged.Reset();
    _buttonPurchased.Reset();
}

void BonusImprovedItem::OnProgressChanged(int current) {
    // Stored first, since the condition follows _currentPrestige and is asked below.
    _currentPrestige.Set(current);
    const int required = _improvedState->Config().RequiredPrestige;
    if (auto* text = _prestigeDisplay.Get()) text->SetValue(std::to_string(current) + "/" + std::to_string(required));
    if (auto* look = _prestigeCorrectSwitch.Get())
        look->SetState(_prestigeCondition && _prestigeCondition->IsCorrect());
}

void BonusImprovedItem::OnBuy() {
    // Dropped before the purchase, so another click cannot reach OnBuy until Watch connects the
    // button again.
    _buttonPurchased.Reset();
    _improvedState->Purchase();
}

void BonusImprovedItem::OnBought() {
    // All three go, so a row reused for another room's item never buys twice for one click.
    Unwatch();
    if (auto* bought = _purchaseSwitch.Get()) bought->SetState(true);
}

}  // namespace Game::UI::Windows::Rooms
