// A way that hands its visitors on to a next way instead of to its owner, when it has one.
#pragma once

#include "Game/Ways/NextWayData.h"
#include "Game/Ways/StandartWay.h"
#include "Game/Ways/WayType.h"

namespace Game::Ways {

class AdvancedWay : public StandartWay {
public:
    Game::Ways::WayType WayType() const { return _wayType; }
    const NextWayData& GetNextWayData() const { return _nextWayData; }

    // Set in the scene.
    void SetWayType(Game::Ways::WayType type) { _wayType = type; }
    void SetNextWayData(NextWayData data) { _nextWayData = data; }

protected:
    void OnVisitorFreed(Game::Visitors::Common::Visitor* visitor) override;

    Game::Ways::WayType _wayType = Game::Ways::WayType::Null;
    NextWayData _nextWayData;
};

}  // namespace Game::Ways
