// A standard way whose legs are walked along paths computed once, so a leg change costs no path search.
#pragma once

#include <vector>

#include "Game/Ways/StandartWay.h"

namespace Game::Ways {

class CachedStandartWay : public StandartWay {
public:
    // Path i leads from point i to point i + 1. Computed at the first frame (once the scene's navigation is
    // built), or earlier when a visitor needs one first.
    const std::vector<Engine::NavMeshPath>& CashedPaths();

    void Start() override;

protected:
    void VisitorMoveToPointGroupOnVisitorLeft(Game::Visitors::Common::Visitor* visitor, int pointIndex) override;

private:
    std::vector<Engine::NavMeshPath> _cashedPaths;
    bool _isCached = false;
};

}  // namespace Game::Ways
