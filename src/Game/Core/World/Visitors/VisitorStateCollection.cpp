// Every visitor kind by id.
#include "Game/Core/World/Visitors/VisitorStateCollection.h"

#include <algorithm>
#include <iterator>

#include "Game/Core/Data/UnknownRecords.h"
#include "Game/Core/World/Visitors/Data/VisitorConfigLoader.h"
#include "engine/System/Random.h"

namespace Game::Core::World::Visitors {

VisitorStateCollection::VisitorStateCollection(const Data::VisitorStateCollectionData& stateData)
    : VisitorStateCollection(stateData, Data::VisitorConfigLoader::Load()) {}

VisitorStateCollection::VisitorStateCollection(const Data::VisitorStateCollectionData& stateData,
                                               std::vector<Data::VisitorConfig> configs) {
    // Fixes the order in which kinds are added, and with it the order of saving and drawing; equal
    // ids keep their incoming order.
    std::stable_sort(configs.begin(), configs.end(),
                     [](const Data::VisitorConfig& a, const Data::VisitorConfig& b) { return a.Id < b.Id; });
    std::vector<int> known;
    for (const Data::VisitorConfig& config : configs) known.push_back(config.Id);
    // Set aside by comparing with the configured ids, so that GetStateData can write these records
    // back.
    _unknownRecords = ::Game::Core::Data::UnknownRecords(stateData.Content, known);
    for (const Data::VisitorConfig& config : configs) {
        auto saved = std::find_if(stateData.Content.begin(), stateData.Content.end(),
                                  [&](const Data::VisitorStateData& record) { return record.Id == config.Id; });
        // A kind new to the save starts from a default record: trust level 0 and default card
        // data.
        const Data::VisitorStateData record = saved != stateData.Content.end() ? *saved : Data::VisitorStateData{};
        AddItem(config.Id, std::make_unique<VisitorState>(record, config));
    }
    // Built last, because the table reads each kind's remaining need and subscribes to its card
    // stock while it is constructed.
    _blueprints = std::make_unique<VisitorsBlueprintCollection>(*this);
}

// The table follows the kinds' stock, so it goes first.
VisitorStateCollection::~VisitorStateCollection() { _blueprints.reset(); }

// Ignores how many cards a kind needs, unlike the weighted draw of Blueprints(). The offset must
// stay below Count(): with 3 kinds, 0 to 2 are valid and 3 would dereference end().
VisitorState* VisitorStateCollection::GetRandom() const {
    if (Count() == 0) return nullptr;
    auto at = begin();
    std::advance(at, Engine::Random::Range(0, Count()));
    return &*at;
}

Data::VisitorStateCollectionData VisitorStateCollection::GetStateData() const {
    Data::VisitorStateCollectionData data;
    for (const VisitorState& visitor : *this) data.Content.push_back(visitor.GetStateData());
    // Appended after the configured kinds, so the saved list as a whole need not be sorted;
    // loading searches by id and does not depend on it.
    data.Content.insert(data.Content.end(), _unknownRecords.begin(), _unknownRecords.end());
    return data;
}

}  // namespace Game::Core::World::Visitors
