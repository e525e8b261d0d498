// The managers and the sums of their bonuses.
#include "Game/Purchasing/Offers/Managers/ManagerOfferSet.h"

#include <algorithm>

#include "Game/Core/Data/UnknownRecords.h"
#include "Game/Purchasing/Reward/RewardAmount.h"

namespace Game::Purchasing::Offers::Managers {

using Data::RewardType;

ManagerOfferSet::ManagerOfferSet(const Data::ManagerOfferSetStateData& stateData,
                                 std::vector<Configs::ManagerOfferConfig> configs) {
    // Sorted before the items are added, so they are added by ascending OrderId whatever order the
    // files were read in.
    std::stable_sort(configs.begin(), configs.end(),
                     [](const Configs::ManagerOfferConfig& a, const Configs::ManagerOfferConfig& b) {
                         return a.OrderId < b.OrderId;
                     });
    std::vector<int> known;
    for (const Configs::ManagerOfferConfig& config : configs) known.push_back(config.Id);
    // Set aside so that GetStateData can write them back and a save does not lose them.
    _unknownRecords = ::Game::Core::Data::UnknownRecords(stateData.Managers, known);
    for (Configs::ManagerOfferConfig& config : configs) {
        auto saved = std::find_if(stateData.Managers.begin(), stateData.Managers.end(),
                                  [&config](const Data::ManagerOfferStateData& s) { return s.Id == config.Id; });
        // A manager without a saved record starts as not bought.
        const bool isPurchased = saved != stateData.Managers.end() && saved->IsPurchased;
        const int id = config.Id;
        ManagerOffer& offer = AddItem(id, std::make_unique<ManagerOffer>(config, isPurchased));
        // A manager restored as bought will not raise Purchased again, so its bonuses are applied
        // here; the others wait for the event.
        if (offer.IsPurchased())
            ApplyBonuses(offer);
        else
            offer.Purchased.Add(this, &ManagerOfferSet::OnOfferPurchased);
    }
}

ManagerOfferSet::~ManagerOfferSet() {
    for (ManagerOffer& offer : *this) offer.Purchased.Remove(this, &ManagerOfferSet::OnOfferPurchased);
}

// Returns the first match whether or not it was bought, so the caller must check IsPurchased. Null
// when no manager has that effect.
ManagerOffer* ManagerOfferSet::FindSpecial(RewardType specialRewardType) const {
    for (ManagerOffer& offer : *this)
        if (offer.Config().SpecialRewardType == specialRewardType) return &offer;
    return nullptr;
}

Data::ManagerOfferSetStateData ManagerOfferSet::GetStateData() const {
    Data::ManagerOfferSetStateData data;
    for (const ManagerOffer& offer : *this) data.Managers.push_back({offer.Id(), offer.IsPurchased()});
    data.Managers.insert(data.Managers.end(), _unknownRecords.begin(), _unknownRecords.end());
    return data;
}

void ManagerOfferSet::OnOfferPurchased(ManagerOffer* offer) {
    // Bought once: later raises (there should be none) cannot apply the bonuses again.
    offer->Purchased.Remove(this, &ManagerOfferSet::OnOfferPurchased);
    ApplyBonuses(*offer);
}

// Only adds and has no guard of its own, so it must run once per bought manager: from the
// constructor for restored ones, from OnOfferPurchased for new ones.
void ManagerOfferSet::ApplyBonuses(const ManagerOffer& offer) {
    for (const Configs::ManagerBonusData& bonus : offer.Config().Bonuses) {
        switch (bonus.RewardType) {
            case RewardType::ManagerBonus:
                // Each booster is allocated separately, so the pointer handed to _profitBonus
                // stays valid when the vector grows.
                _profitBoosters.push_back(std::make_unique<Kelbo::Boosters::Common::Booster>(bonus.BonusValue, true));
                _profitBonus.Add(_profitBoosters.back().get());
                break;
            case RewardType::OfflineEaringsTime:
                _offlineEarningsBonus.Add(Reward::WholePart(bonus.BonusValue));
                break;
            // Other types, such as AutoCollect, add nothing to the sums; special effects are
            // looked up through FindSpecial.
            default:
                break;
        }
    }
}

}  // namespace Game::Purchasing::Offers::Managers
