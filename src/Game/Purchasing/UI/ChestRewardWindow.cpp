// Chest rewards and the gem shortage pop-up.
#include "Game/Purchasing/UI/ChestRewardWindow.h"

#include <stdexcept>
#include <string>

#include "Game/Core/GameInfo.h"
#include "Game/Core/World/Visitors/VisitorState.h"
#include "Game/Core/World/WorldState.h"
#include "Game/Purchasing/Offers/SingleOfferSet.h"
#include "Game/Purchasing/Offers/TrainChests/ChestOfferSet.h"
#include "Game/Purchasing/Purchases.h"
#include "Kelbo/ScientificNotation/ScientificNotationExtension.h"
#include "engine/Core/Runtime.h"
#include "engine/System/Log.h"

namespace Game::Purchasing::UI {

// Turns chest results and failed gem spends into pop-ups. ChestRewardWindow listens to the chests'
// Purchased events, builds a row per reward from templates, then opens; its enable and disable
// hooks time the continue control and clear the rows. NotEnoughGemsSelector listens for failed gem
// spends and hands a large enough pack to NotEnoughGemsWindow, which completes that offer once its
// button reports a purchase. Init must run first, with the game state loaded or the sources bound,
// since it makes the event connections. Widget references are checked before use, so a missing one
// skips its part of the display.
void ChestRewardItem::Init(const Data::ChestRewardData& data) {
    if (data.VisitorState) {
        if (auto* icon = _icon.Get()) icon->SetSprite(data.VisitorState->Config().Icon);
        if (auto* name = _nameDisplay.Get()) name->SetValue(data.VisitorState->Config().Name);
    }
    // With a count of 0 the whole panel is hidden, so the "0" written to the text below does not
    // show.
    if (auto* panel = _blueprintsPanel.Get()) panel->SetActive(data.BlueprintsCount != 0);
    if (auto* count = _blueprintsCountDisplay.Get()) count->SetText(std::to_string(data.BlueprintsCount));
}

void ChestRewardItem::SetRareColor(Engine::Color color) {
    if (_nameDisplay)
        if (auto* text = _nameDisplay->GetComponent<Engine::Text>()) text->SetColor(color);
    if (auto* frame = _frame.Get()) frame->SetColor(color);
    if (auto* background = _background.Get()) {
        // The background keeps its own transparency: a colour with alpha 1 put on a background
        // with alpha 0.3 ends at the new colour with alpha 0.3. The name text and the frame take
        // the colour's alpha as given.
        const float alpha = background->Alpha();
        background->SetColor(color);
        background->SetAlpha(alpha);
    }
}

void RewardCompensationItem::Init(int count) {
    if (auto* text = _gemsCountDisplay.Get())
        text->SetText(Kelbo::ScientificNotation::ScientificNotationExtension::ToScnString(count));
}

void ChestRewardWindow::Init() {
    // Purchases given through Bind win; the game root is asked when none were bound. On failure
    // nothing is connected and _purchases stays null, so a later Init can try again.
    if (!_purchases) {
        Game::Core::GameInfo* info = Game::Core::GameInfo::Instance();
        if (!info || !info->IsLoaded() || !info->Purchases()) {
            Engine::Log::Error("[ChestRewardWindow] the game state is not loaded");
            return;
        }
        _purchases = info->Purchases();
    }
    // One handler serves both sources, so a bought chest and the free chest end in the same Open.
    auto open = [this](const Data::ChestsRewardData& reward) { Open(reward); };
    _packOpened = Engine::ScopedConnection<const Data::ChestsRewardData&>(_purchases->Chests().Purchased, open);
    _freeOpened =
        Engine::ScopedConnection<const Data::ChestsRewardData&>(_purchases->Chests().FreeTrainChest().Purchased, open);
}

void ChestRewardWindow::OnDestroy() {
    // The handlers captured this window; left connected, a later chest would call into a destroyed
    // object.
    _packOpened.Reset();
    _freeOpened.Reset();
    Window::OnDestroy();
}

template <class Row>
Row* ChestRewardWindow::AddRow(const Engine::SceneTemplate& rowTemplate) {
    Engine::GameObject* object = rowTemplate.Instantiate(_parentItems.Get());
    auto* row = object ? object->GetComponent<Row>() : nullptr;
    // A wrongly built template stops here with its name, before a null row could reach the Init
    // calls in Open.
    if (!row) throw std::logic_error("the chest row template '" + rowTemplate.Name() + "' lacks its row component");
    // The number is the row count before this one is added, shared by the three templates: two
    // visitor rows end in 0 and 1, and the reputation row after them in 2.
    object->SetName(rowTemplate.Name() + std::to_string(_items.size()));
    _items.emplace_back(object);
    return row;
}

void ChestRewardWindow::Open(const Data::ChestsRewardData& reward) {
    // Hidden before the window shows; ShowContinue brings it back after the delay.
    if (auto* panel = _continuePanel.Get()) panel->SetActive(false);
    for (const Data::ChestRewardData& visitor : reward.VisitorRewards)
        AddRow<ChestRewardItem>(_chestRewardItemTemplate)->Init(visitor);
    // A zero amount gets no row. Reputation comes before gems because rows are added in the order
    // of these calls.
    if (reward.ReputationCount != 0)
        AddRow<RewardCompensationItem>(_reputationItemTemplate)->Init(reward.ReputationCount);
    if (reward.GemsCount != 0) AddRow<RewardCompensationItem>(_compensationItemTemplate)->Init(reward.GemsCount);
    // Opened last, so the rows are in place when the window appears. The qualified name is needed
    // because this class's own Open hides the base one.
    Window::Open();
}

void ChestRewardWindow::OnEnable() {
    _continue = StartRoutine(ShowContinue());
}

// The next opening starts empty; a closed window never shows its continue control late.
void ChestRewardWindow::OnDisable() {
    // Closing within the delay would otherwise let the pending routine show the control on a
    // closed window.
    StopRoutine(_continue);
    for (const Engine::Ref<Engine::GameObject>& item : _items)
        if (Engine::GameObject* object = item.Get()) Engine::Destroy(object);
    // Also restarts the row numbering at 0, as AddRow numbers by the size of this list.
    _items.clear();
}

Engine::Routine ChestRewardWindow::ShowContinue() {
    co_await Engine::Seconds(ContinueDelay);
    if (auto* panel = _continuePanel.Get()) panel->SetActive(true);
}

void NotEnoughGemsWindow::Open(Offers::SingleOffer& pack) {
    // Stored before the window opens, since OnPurchased pays out whatever offer is held here.
    _offer = &pack;
    if (auto* icon = _icon.Get()) icon->SetSprite(pack.Config().Icon);
    if (auto* reward = _rewardDisplay.Get()) reward->SetText(std::to_string(pack.Config().Count));
    if (auto* button = _purchaseButton.Get()) button->SetProductId(pack.Config().ProductId);
    Window::Open();
}

void NotEnoughGemsWindow::OnEnable() {
    if (auto* button = _purchaseButton.Get())
        _purchased = Engine::ScopedConnection<>(button->Purchased, this, &NotEnoughGemsWindow::OnPurchased);
}

void NotEnoughGemsWindow::OnDisable() {
    _purchased.Reset();
}

void NotEnoughGemsWindow::OnPurchased() {
    // The button reports the purchase first; the offer is then carried out and the window closes.
    if (_offer) _offer->Purchase();
    Close();
}

void NotEnoughGemsSelector::Init() {
    if (!_gemsSet) {
        Game::Core::GameInfo* info = Game::Core::GameInfo::Instance();
        if (!info || !info->IsLoaded() || !info->Purchases()) {
            Engine::Log::Error("[NotEnoughGemsSelector] the game state is not loaded");
            return;
        }
        _gemsSet = &info->Purchases()->Gems();
        _gems = &info->World()->Currency().Gems();
    }
    // A set bound without a currency leaves the selector unconnected, so no pop-up is offered.
    if (_gems)
        _failedSpend = Engine::ScopedConnection<int>(_gems->FailedSpend(), this, &NotEnoughGemsSelector::OnFailedSpend);
}

// The gems outlive the scene.
void NotEnoughGemsSelector::Destroy() {
    _failedSpend.Reset();
}
void NotEnoughGemsSelector::OnDestroy() {
    _failedSpend.Reset();
}

void NotEnoughGemsSelector::OnFailedSpend(int shortfall) {
    auto* window = _notEnoughGemsWindow.Get();
    if (!window || !_gemsSet) return;
    // The first match wins, not the smallest: with packs of 500 and 80 in that order, a shortfall
    // of 60 offers the 500. When no pack reaches the shortfall, no window opens.
    for (Offers::SingleOffer* pack : *_gemsSet)
        if (pack->Config().Count >= shortfall) {
            window->Open(*pack);
            return;
        }
}

}  // namespace Game::Purchasing::UI
