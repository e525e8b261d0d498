// Reads and checks the visitor kinds.
#include "Game/Core/World/Visitors/Data/VisitorConfigLoader.h"

#include <climits>
#include <cmath>
#include <unordered_map>

#include "Game/Improved/Data/LevelUpgradableCheck.h"
#include "engine/Resources/ConfigChecker.h"
#include "engine/Resources/Resources.h"

namespace Game::Core::World::Visitors::Data {

namespace {

// Cards from card level 0 to the maximum, as a double so that a silly configuration cannot overflow the sum.
double CardsForAllLevels(const Trains::Data::BlueprintsConfig& cards) {
    const double levels = cards.MaximumLevel;
    return levels * cards.UpgradePrice + static_cast<double>(cards.IncreaseUpgradePrice) * levels * (levels - 1) / 2;
}

}  // namespace

std::vector<VisitorConfig> VisitorConfigLoader::Load(const std::string& folder) {
    std::vector<Entry> entries;
    for (const Engine::ResourceAsset& asset : Engine::Resources::LoadAll(folder))
        entries.push_back({asset.file, Engine::ConfigChecker::Read<VisitorConfig>(asset, "visitor kind")});
    Validate(entries, folder);
    std::vector<VisitorConfig> configs;
    configs.reserve(entries.size());
    for (Entry& entry : entries) configs.push_back(std::move(entry.config));
    return configs;
}

void VisitorConfigLoader::Validate(const std::vector<Entry>& entries, const std::string& folder) {
    // The boarding place fills a restored bus with random kinds, so there must be at least one.
    if (entries.empty()) Engine::ConfigChecker::FailFolder(folder, "there are no visitor kinds");

    std::unordered_map<int, const std::string*> kinds;
    double allCards = 0.0;
    for (const Entry& entry : entries) {
        const VisitorConfig& kind = entry.config;
        const Engine::ConfigChecker check = Engine::ConfigChecker::Record(entry.file, "visitor kind", kind.Id);
        check.Require(kind.Id > 0, "the kind id must be above 0");
        auto [at, added] = kinds.emplace(kind.Id, &entry.file);
        check.Require(added, "the kind id is also used by " + *at->second);

        const auto& trust = kind.TrustLevel;
        Game::Improved::Data::CheckLevelUpgradable(check, trust, "TrustLevel: ");
        // A negative bonus would make a ticket cost less than nothing. Linear, so the ends of the range decide.
        check.Require(std::isfinite(kind.TrustBonus) && std::isfinite(kind.IncreaseTrustBonus) &&
                          kind.TrustBonus + kind.IncreaseTrustBonus * trust.StartLevel >= 0.0 &&
                          kind.TrustBonus + kind.IncreaseTrustBonus * trust.MaximumLevel >= 0.0,
                      "the trust bonus must be a number of at least 0 at every trust level");

        const auto& cards = kind.Blueprints;
        check.NotNegative(cards.MaximumLevel, "Blueprints: MaximumLevel");
        check.Require(cards.UpgradePrice >= 1, "Blueprints: UpgradePrice must be at least 1 card");
        check.NotNegative(cards.IncreaseUpgradePrice, "Blueprints: IncreaseUpgradePrice");
        check.Require(std::isfinite(cards.Bonus) && std::isfinite(cards.IncreaseBonus) && cards.Bonus >= 0.0 &&
                          cards.Bonus + cards.IncreaseBonus * cards.MaximumLevel >= 0.0,
                      "the card bonus must be a number of at least 0 at every card level");
        // Drop weights are ints: a kind's cards and the whole table, times the weight per card, must fit.
        const double kindCards = CardsForAllLevels(cards);
        check.Require(kindCards * WeightPerCard <= INT_MAX, "Blueprints: too many cards for the drop table");
        allCards += kindCards;
        check.Require(allCards * WeightPerCard <= INT_MAX,
                      "Blueprints: the kinds up to this one need too many cards for the drop table");
    }
}

}  // namespace Game::Core::World::Visitors::Data
