// Every manager, bought or not, in display order, with the sums of the bought managers' profit and offline bonuses.
#pragma once

#include <memory>
#include <vector>

#include "Game/Purchasing/Configs/ManagerOfferConfig.h"
#include "Game/Purchasing/Data/ManagerOfferSetStateData.h"
#include "Game/Purchasing/Offers/Managers/ManagerOffer.h"
#include "Kelbo/Boosters/Common/Booster.h"
#include "Kelbo/Boosters/Groups/FoldingBoosterGroup.h"
#include "Kelbo/Common/Currency/IntCurrency.h"
#include "Kelbo/ItemCollection.h"

namespace Game::Purchasing::Offers::Managers {

class ManagerOfferSet : public Kelbo::ItemCollection<ManagerOffer> {
public:
    // Managers ordered by OrderId (smallest first), matched to their saved records by id; a bought one applies its
    // bonuses now, the others when they are bought. Two configs with one id throw std::invalid_argument.
    ManagerOfferSet(const Data::ManagerOfferSetStateData& stateData, std::vector<Configs::ManagerOfferConfig> configs);
    ~ManagerOfferSet() override;

    // 1 + the profit bonuses of the bought managers.
    Kelbo::Boosters::Common::IBooster<>& ProfitBonus() { return _profitBonus; }
    const Kelbo::Boosters::Common::IBooster<>& ProfitBonus() const { return _profitBonus; }
    // Offline seconds of the bought managers.
    Kelbo::Common::Values::IValue<int>& OfflineEarningsBonus() { return _offlineEarningsBonus; }
    const Kelbo::Common::Values::IValue<int>& OfflineEarningsBonus() const { return _offlineEarningsBonus; }

    // The first manager in display order with this special effect, or null.
    ManagerOffer* FindSpecial(Data::RewardType specialRewardType) const;

    Data::ManagerOfferSetStateData GetStateData() const;

private:
    void OnOfferPurchased(ManagerOffer* offer);
    void ApplyBonuses(const ManagerOffer& offer);

    // Declared before the group, so the group that reads them goes first.
    std::vector<std::unique_ptr<Kelbo::Boosters::Common::Booster>> _profitBoosters;
    Kelbo::Boosters::Groups::FoldingBoosterGroup _profitBonus{true};
    Kelbo::Common::Currency::IntCurrency _offlineEarningsBonus{0};
    // Saved records whose id the content no longer has: written back unchanged.
    std::vector<Data::ManagerOfferStateData> _unknownRecords;
};

}  // namespace Game::Purchasing::Offers::Managers
