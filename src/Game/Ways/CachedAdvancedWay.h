// An advanced way whose legs, and the walk to its next way, are paths computed once.
#pragma once

#include <optional>
#include <vector>

#include "Game/Ways/AdvancedWay.h"

namespace Game::Ways {

class CachedAdvancedWay : public AdvancedWay {
public:
    // As CachedStandartWay's; computed at the first frame or when first needed.
    const std::vector<Engine::NavMeshPath>& CashedPaths();
    // From the last point to the next way's joining point; none without both.
    const std::optional<Engine::NavMeshPath>& ExitPath();

    void Start() override;

protected:
    void VisitorMoveToPointGroupOnVisitorLeft(Game::Visitors::Common::Visitor* visitor, int pointIndex) override;
    void OnVisitorFreed(Game::Visitors::Common::Visitor* visitor) override;

private:
    void Cache();

    std::vector<Engine::NavMeshPath> _cashedPaths;
    std::optional<Engine::NavMeshPath> _exitPath;
    bool _isCached = false;
};

}  // namespace Game::Ways
