// The managers window.
#include "Game/Purchasing/UI/ManagersWindow.h"

#include <cmath>
#include <stdexcept>
#include <string>

#include "Game/Core/GameInfo.h"
#include "Game/Purchasing/Offers/Managers/ManagerOfferSet.h"
#include "Game/Purchasing/Purchases.h"
#include "Game/Purchasing/UI/StoreOfferItems.h"
#include "Kelbo/Localization/NumberText.h"
#include "engine/System/Log.h"
#include "engine/UI/LayoutRebuilder.h"
#include "engine/UI/RectTransform.h"

namespace Game::Purchasing::UI {

// Fills the managers window and keeps it in step with purchases. ManagersWindow::Init takes the
// offer set and passes it to the metrics display and to the list, which makes a ManagerItem for
// each offer, bought or not. A press travels from the button to the offer's Purchase; the offer's
// own event then updates the row, which raises Purchased for the list to redo its layout. The
// metrics display follows the set's two bonus values directly while it is enabled.
void ManagerItem::Init(Offers::Managers::ManagerOffer& offer) {
    _managerOffer = &offer;
    const auto& config = offer.Config();
    ManagerTexts::Show(config, {_nameDisplay.Get(), _icon.Get(), _profitDisplay.Get(), _offlineEarningsDisplay.Get(),
                                _specialBonusDisplay.Get()});
    if (auto* s = _purchasedSwitch.Get()) s->SetIsOn(offer.IsPurchased());
    auto* button = _purchaseButton.Get();
    if (offer.IsPurchased()) {
        if (button) button->SetEnabled(false);
        return;
    }
    if (button) {
        button->SetProductId(config.ProductId);
        _buttonPurchased = Engine::ScopedConnection<>(button->Purchased, this, &ManagerItem::OnButtonPurchased);
    }
    _offerPurchased = Engine::ScopedConnection<Offers::Managers::ManagerOffer*>(offer.Purchased, this,
                                                                                &ManagerItem::OnOfferPurchased);
}

// The offer belongs to the purchases, not to this row, so its link to the row has to be cut here.
void ManagerItem::OnDestroy() {
    _offerPurchased.Reset();
    _buttonPurchased.Reset();
}

void ManagerItem::OnButtonPurchased() {
    // Disabled before the purchase is carried out, so the button cannot start a second one
    // meanwhile.
    if (auto* button = _purchaseButton.Get()) button->SetEnabled(false);
    if (_managerOffer) _managerOffer->Purchase();
}

// Bought here or on the store page: no button sells it again.
void ManagerItem::OnOfferPurchased(Offers::Managers::ManagerOffer*) {
    // The row has nothing more to hear: a manager is bought once.
    _offerPurchased.Reset();
    _buttonPurchased.Reset();
    if (auto* button = _purchaseButton.Get()) button->SetEnabled(false);
    if (auto* s = _purchasedSwitch.Get()) s->SetIsOn(_managerOffer && _managerOffer->IsPurchased());
    // Raised last, so listeners find the switch and button already in their bought state.
    Purchased.Raise(this);
}

// Bought managers keep their rows here, so the numbering follows the whole set without skipping
// any.
void ManagersDisplay::Init(Offers::Managers::ManagerOfferSet& set) {
    int index = 0;
    for (Offers::Managers::ManagerOffer& offer : set) {
        Engine::GameObject* object = _managerItemTemplate.Instantiate(_parentItems.Get());
        auto* row = object ? object->GetComponent<ManagerItem>() : nullptr;
        // The null test covers both a failed instantiation and an object without the component.
        if (!row)
            throw std::logic_error("the manager row template '" + _managerItemTemplate.Name() + "' has no ManagerItem");
        object->SetName(_managerItemTemplate.Name() + std::to_string(index++));
        row->Init(offer);
        _rowPurchased.emplace_back(row->Purchased, this, &ManagersDisplay::OnRowPurchased);
    }
}

void ManagersDisplay::OnDestroy() {
    _rowPurchased.clear();
}

void ManagersDisplay::OnRowPurchased(ManagerItem* row) {
    // The row stays in the list after its purchase, so just the listener is removed, and the
    // layout can be redone at once.
    row->Purchased.Remove(this, &ManagersDisplay::OnRowPurchased);
    // The row changed its look; its height may have changed.
    if (auto* parent = _parentItems.Get()) Engine::LayoutRebuilder::ForceRebuildLayoutImmediate(Engine::RectOf(parent));
}

void ManagersMetricsDisplay::Init(Offers::Managers::ManagerOfferSet& set) {
    _profit = &set.ProfitBonus();
    _offlineEarings = &set.OfflineEarningsBonus();
    // If the component was enabled before its data came, that OnEnable returned early and
    // connected nothing, so it is run again here. If not yet enabled, the engine's own call will
    // do it.
    if (IsActiveAndEnabled()) OnEnable();
}

std::string ManagersMetricsDisplay::ProfitText(double multiplier) {
    // The bonus is the part above 1: a multiplier of 1.25 passes 0.25 on to be shown as a
    // percentage, and 1 passes 0.
    return ManagerTexts::Percentage(multiplier - 1.0);
}

std::string ManagersMetricsDisplay::HoursText(int seconds) {
    // Divided as doubles to keep part hours: 5400 seconds gives 1.5, where whole-number division
    // would give 1.
    return Kelbo::Localization::NumberText::ToText(static_cast<double>(seconds) / 3600.0);
}

void ManagersMetricsDisplay::OnEnable() {
    // Show reads both pointers without a check, so nothing is connected or shown until Init has
    // set them.
    if (!_profit || !_offlineEarings) return;
    _profitChanged = _profit->ValueChanged().Connect([this](double) { Show(); });
    _offlineChanged = _offlineEarings->ValueChanged().Connect([this](int) { Show(); });
    // Values may have changed while the display was disabled and unconnected, so they are read
    // afresh.
    Show();
}

void ManagersMetricsDisplay::OnDisable() {
    // Both handlers captured this component, so they must not outlast its enabled time.
    _profitChanged.Reset();
    _offlineChanged.Reset();
}

void ManagersMetricsDisplay::Show() {
    if (auto* d = _profitDisplay.Get()) d->SetValue(ProfitText(_profit->Value()));
    if (auto* d = _offlineEarningsDisplay.Get()) d->SetValue(HoursText(_offlineEarings->Value()));
}

void ManagersWindow::Init() {
    // A repeat call would list every manager twice.
    if (_isInitialized) return;
    if (!_managers) {
        Game::Core::GameInfo* info = Game::Core::GameInfo::Instance();
        if (!info || !info->IsLoaded() || !info->Purchases()) {
            Engine::Log::Error("[ManagersWindow] the game state is not loaded");
            return;
        }
        _managers = &info->Purchases()->Managers();
    }
    // Set once the managers are known; a call that failed above leaves it false and can be
    // repeated.
    _isInitialized = true;
    if (auto* metrics = _metricsDisplay.Get()) metrics->Init(*_managers);
    if (auto* managers = _managersDisplay.Get()) managers->Init(*_managers);
}

}  // namespace Game::Purchasing::UI
