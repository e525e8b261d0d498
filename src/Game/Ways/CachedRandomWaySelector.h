// A junction whose walks from the in-way's end onto each out-way are paths computed once.
#pragma once

#include <vector>

#include "Game/Ways/RandomWaySelector.h"
#include "engine/Navigation/NavMeshPath.h"

namespace Game::Ways {

class CachedRandomWaySelector : public RandomWaySelector {
public:
    // Path k leads from the in-way's last point to out-way k's first point; computed at the first frame or when
    // first needed.
    const std::vector<Engine::NavMeshPath>& Pathes();

    void Start() override;

protected:
    void OnInWayVisitorLeft(Game::Visitors::Common::Visitor* visitor) override;

private:
    std::vector<Engine::NavMeshPath> _pathes;
    bool _isCached = false;
};

}  // namespace Game::Ways
