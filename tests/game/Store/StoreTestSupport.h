// Test helpers for the store: configurations built in code, and the store model over the reward fixture.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "Game/Core/World/Visitors/VisitorStateCollection.h"
#include "Game/Purchasing/Configs/StoreConfigLoader.h"
#include "Game/Purchasing/Purchases.h"
#include "game/Reward/RewardTestSupport.h"

namespace StoreTests {

using Game::Purchasing::Configs::FreeChestConfig;
using Game::Purchasing::Configs::ManagerBonusData;
using Game::Purchasing::Configs::ManagerOfferConfig;
using Game::Purchasing::Configs::SingleOfferConfig;
using Game::Purchasing::Configs::SingleOfferSetConfig;
using Game::Purchasing::Configs::StoreConfigs;
using Game::Purchasing::Data::PaymentType;
using Game::Purchasing::Data::RewardType;

inline SingleOfferConfig Offer(int id, const std::string& productId, RewardType type, int count, int price = 0) {
    SingleOfferConfig c;
    c.Id = id;
    c.ProductId = productId;
    c.Name = "offer." + std::to_string(id);
    c.RewardType = type;
    c.Count = count;
    c.Price = price;
    return c;
}

inline SingleOfferSetConfig Section(int id, PaymentType payment, std::vector<SingleOfferConfig> offers) {
    SingleOfferSetConfig c;
    c.Id = id;
    c.Name = "section." + std::to_string(id);
    c.PaymentType = payment;
    c.Offers = std::move(offers);
    return c;
}

inline ManagerOfferConfig Manager(int id, int orderId, double profit, double offlineSeconds,
                                  RewardType special = RewardType::Null) {
    ManagerOfferConfig c;
    c.Id = id;
    c.OrderId = orderId;
    c.ProductId = "manager." + std::to_string(id);
    c.Name = "manager." + std::to_string(id) + ".name";
    c.SpecialRewardType = special;
    c.Bonuses = {{RewardType::ManagerBonus, profit, "bonus.profit"},
                 {RewardType::OfflineEaringsTime, offlineSeconds, "bonus.offline"},
                 {special, 0.0, "bonus.special"}};
    return c;
}

// Two gem packs, chest packs of 1 and of 3 chests (60 and 100 gems), 5 advertisement chests a day 600 s apart with
// 20 gems of compensation, and three managers.
inline StoreConfigs SmallStore() {
    StoreConfigs c;
    c.Gems = Section(
        1, PaymentType::RealCurrency,
        {Offer(1, "gems.small", RewardType::HardCurrency, 80), Offer(2, "gems.medium", RewardType::HardCurrency, 450)});
    c.Chests = Section(2, PaymentType::HardCurrency,
                       {Offer(1, "", RewardType::Visitor, 1, 60), Offer(2, "", RewardType::Visitor, 3, 100)});
    c.FreeChest = {"free", 5, 600, 1, 20};
    c.Managers = {Manager(2, 2, 0.5, 7200, RewardType::AutoCollect), Manager(1, 1, 0.25, 3600, RewardType::Reputation),
                  Manager(3, 3, 1.0, 1800.7)};
    return c;
}

// The reward fixture with a store built over it; the accrual pays into the fixture's currencies and the store's
// own ad removal and keys.
class StoreFixture : public RewardTests::RewardFixture {
protected:
    void TearDown() override {
        purchases.reset();
        kinds.reset();
        RewardFixture::TearDown();
    }

    // Visitor kinds that can all still take cards, or none that can.
    void MakeKinds(bool needCards) {
        Game::Core::World::Visitors::Data::VisitorStateCollectionData saved;
        if (!needCards)
            for (int id : {1, 2}) saved.Content.push_back({id, 0, {9, 0}});
        kinds = std::make_unique<Game::Core::World::Visitors::VisitorStateCollection>(
            saved, std::vector{RewardTests::Kind(1, 3, 2, 1), RewardTests::Kind(2, 3, 4, 2)});
    }

    void Build(const Game::Purchasing::Data::PurchasesStateData& saved = {},
               const StoreConfigs& configs = SmallStore()) {
        purchases.reset();
        purchases = std::make_unique<Game::Purchasing::Purchases>(saved, configs, accrual);
        auto receivers = OwnReceivers(kinds ? &kinds->Blueprints() : nullptr);
        receivers.DisabledAds = &purchases->DisabledAds();
        receivers.FreeKeys = &purchases->Chests().FreeKeys();
        accrual->Init(receivers, nullptr);
    }

    // The store's save as text, and a store built again from such a text, as a restart does.
    std::string Save() const { return Engine::ToJsonText(purchases->GetStateData()); }
    void Load(const std::string& text) {
        Build(Engine::FromJsonText<Game::Purchasing::Data::PurchasesStateData>(text, "store save"));
    }

    std::unique_ptr<Game::Core::World::Visitors::VisitorStateCollection> kinds;
    std::unique_ptr<Game::Purchasing::Purchases> purchases;
};

}  // namespace StoreTests
