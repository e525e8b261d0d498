// Every vending machine or every rubbish bin by id, sharing one configuration asset; states are made on demand.
#pragma once

#include <memory>
#include <string>

#include "Game/Core/World/Fillable/Data/FillableConfig.h"
#include "Game/Core/World/Fillable/Data/FillableStateCollectionData.h"
#include "Game/Core/World/Fillable/FillableState.h"
#include "Kelbo/Boosters/Groups/MixedBoosterGroup.h"
#include "Kelbo/ItemCollection.h"

namespace Game::Core::World::Fillable {

class FillableStateCollection : public Kelbo::ItemCollection<FillableState> {
public:
    // Loads and checks the configuration at the resource path (Engine::ResourceError naming the file), then restores
    // one state per saved record; a record whose id came earlier in the list is ignored.
    FillableStateCollection(const Data::FillableStateCollectionData& stateData, const std::string& resourcePath);
    // Over a configuration already loaded.
    FillableStateCollection(const Data::FillableStateCollectionData& stateData, const Data::FillableConfig& config);

    // Empty; nothing reads it.
    Kelbo::Boosters::Groups::MixedBoosterGroup& BoosterGroup() { return *_boosterGroup; }
    const Data::FillableConfig& Config() const { return _config; }

    // Plain lookup (null for an unknown id), also through the base.
    using Kelbo::ItemCollection<FillableState>::GetItem;
    // The state with that id; an unknown id gets a new empty state, stored and returned. Never null.
    FillableState* GetItem(int id);

    Data::FillableStateCollectionData GetStateData() const;

private:
    Data::FillableConfig _config;
    std::unique_ptr<Kelbo::Boosters::Groups::MixedBoosterGroup> _boosterGroup;
};

}  // namespace Game::Core::World::Fillable
