// A junction: a visitor leaving the in-way walks from where it stands onto a random out-way.
#pragma once

#include <utility>
#include <vector>

#include "engine/Core/Component.h"
#include "engine/Core/Event.h"

namespace Game::Visitors::Common {
class Visitor;
}

namespace Game::Ways {

class Way;

class RandomWaySelector : public Engine::Component {
public:
    void SetInWay(Way* way) { _inWay = way; }
    void SetOutWays(std::vector<Way*> ways) { _outWays = std::move(ways); }
    Way* InWay() const { return _inWay; }
    const std::vector<Way*>& OutWays() const { return _outWays; }

    void Awake() override;
    void OnDestroy() override;

protected:
    virtual void OnInWayVisitorLeft(Game::Visitors::Common::Visitor* visitor);

    Way* _inWay = nullptr;
    std::vector<Way*> _outWays;

private:
    Engine::Connection _inWayLeft;
};

}  // namespace Game::Ways
