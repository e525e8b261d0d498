// Every vending machine or every rubbish bin.
#include "Game/Core/World/Fillable/FillableStateCollection.h"

#include "Game/Core/World/Fillable/Data/FillableConfigLoader.h"

namespace Game::Core::World::Fillable {

// Keeps one fill level per id over a single shared configuration. Saved levels are restored first;
// an id not among them gets an empty state when it is first asked for, and is saved from then on.
FillableStateCollection::FillableStateCollection(const Data::FillableStateCollectionData& stateData,
                                                 const std::string& resourcePath)
    : FillableStateCollection(stateData, Data::FillableConfigLoader::Load(resourcePath)) {}

FillableStateCollection::FillableStateCollection(const Data::FillableStateCollectionData& stateData,
                                                 const Data::FillableConfig& config)
    : _config(config), _boosterGroup(std::make_unique<Kelbo::Boosters::Groups::MixedBoosterGroup>()) {
    for (const Data::FillableStateData& saved : stateData.Content) {
        // A damaged save may list an id twice: the first record wins, as everywhere records are matched by id.
        if (Kelbo::ItemCollection<FillableState>::GetItem(saved.Id)) continue;
        // The state keeps a pointer to the configuration, so it is given the member and not the
        // parameter, which is a temporary when the other constructor calls this one.
        AddItem(saved.Id, std::make_unique<FillableState>(saved.Id, saved.Progress, _config));
    }
}

FillableState* FillableStateCollection::GetItem(int id) {
    // The base is named because a plain GetItem(id) would call this same method again without end.
    if (FillableState* state = Kelbo::ItemCollection<FillableState>::GetItem(id)) return state;
    return &AddItem(id, std::make_unique<FillableState>(id, 0, _config));
}

Data::FillableStateCollectionData FillableStateCollection::GetStateData() const {
    Data::FillableStateCollectionData data;
    for (const FillableState& state : *this) data.Content.push_back(state.GetStateData());
    return data;
}

}  // namespace Game::Core::World::Fillable
