// Every visitor kind by id, smallest id first, with the blueprint drop table over them.
#pragma once

#include <memory>
#include <vector>

#include "Game/Core/World/Visitors/Data/VisitorConfig.h"
#include "Game/Core/World/Visitors/Data/VisitorStateCollectionData.h"
#include "Game/Core/World/Visitors/VisitorState.h"
#include "Game/Core/World/Visitors/VisitorsBlueprintCollection.h"
#include "Kelbo/ItemCollection.h"

namespace Game::Core::World::Visitors {

class VisitorStateCollection : public Kelbo::ItemCollection<VisitorState> {
public:
    // Loads and checks every kind of the visitor kinds folder (Engine::ResourceError on a bad one).
    explicit VisitorStateCollection(const Data::VisitorStateCollectionData& stateData);
    // Over configurations already loaded, ordered here by id. Saved kinds are matched by id (the first match; zeros
    // when none); a saved kind that is not configured is dropped.
    VisitorStateCollection(const Data::VisitorStateCollectionData& stateData, std::vector<Data::VisitorConfig> configs);
    ~VisitorStateCollection() override;

    VisitorsBlueprintCollection& Blueprints() { return *_blueprints; }
    const VisitorsBlueprintCollection& Blueprints() const { return *_blueprints; }

    // A kind at a uniformly drawn position, in collection order; null when there are no kinds.
    VisitorState* GetRandom() const;

    Data::VisitorStateCollectionData GetStateData() const;

private:
    std::unique_ptr<VisitorsBlueprintCollection> _blueprints;
    // Saved records whose id the content no longer has: written back unchanged.
    std::vector<Data::VisitorStateData> _unknownRecords;
};

}  // namespace Game::Core::World::Visitors
