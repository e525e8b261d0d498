// One bus route of a departure point.
#include "Game/Core/World/Departure/RouteState.h"

#include "Kelbo/Common/Values/Groups/MatchGroup/MultiplicationMatchGroup.h"

namespace Game::Core::World::Departure {

using Kelbo::Boosters::BoosterValue;
using Kelbo::Boosters::Groups::MixedBoosterGroup;
using Kelbo::Common::Values::DoubleValue;
using Kelbo::Common::Values::Groups::DoubleValueGroup;
using Kelbo::Common::Values::Groups::MatchGroup::MultiplicationMatchGroup;

// Derives a route's fare, capacity and profit per departure from its configuration as a chain of
// linked values, and switches capacity and profit with the open flag. Capacity and boosted fare
// feed a product, and that product is read through a booster that is active only while the route
// is open. An open route with capacity 20 and a boosted fare of 5 yields 100 per departure.
RouteState::RouteState(const Data::RouteStateData& stateData, const Data::RouteConfig& config)
    : _id(config.Id),
      _config(config),
      _isOpen(stateData.IsOpen || config.IsOpen),
      _visitorCount(stateData.VisitorCount) {
    _capacityValue = std::make_unique<DoubleValue>(static_cast<double>(config.Capacity));
    _capacity = std::make_unique<BoosterValue>(_capacityValue.get(), _isOpen);
    _ticketPriceValue = std::make_unique<DoubleValue>(config.TicketPrice);
    _ticketPriceBoosters = std::make_unique<MixedBoosterGroup>();
    _ticketPrice = std::make_unique<TicketPriceValue>(_ticketPriceValue.get(), _ticketPriceBoosters.get());
    _profitProduct = std::make_unique<DoubleValueGroup>(std::make_unique<MultiplicationMatchGroup>());
    // Only the second Add recalculates, when both factors are in the product.
    _profitProduct->Add(_capacity.get(), false).Add(_ticketPrice.get(), true);
    _profitPerRoute = std::make_unique<BoosterValue>(_profitProduct.get(), _isOpen);
}

void RouteState::Open() {
    SetIsOpen(true);
    // OpenChanged has already been raised at this point, so its listeners run while both boosters
    // are still off.
    _profitPerRoute->SetActive(_isOpen);
    _capacity->SetActive(_isOpen);
}

Data::RouteStateData RouteState::GetStateData() const {
    Data::RouteStateData data;
    data.Id = _id;
    data.IsOpen = _isOpen;
    data.VisitorCount = _visitorCount;
    return data;
}

void RouteState::SetIsOpen(bool isOpen) {
    if (_isOpen == isOpen) return;
    _isOpen = isOpen;
    OpenChanged.Raise(isOpen);
}

}  // namespace Game::Core::World::Departure
