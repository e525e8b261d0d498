// A pair of street ways at the building: at the end of the in-way a share of the visitors is drawn in, the others
// walk on along the out-way.
#pragma once

#include "engine/Core/Component.h"
#include "engine/Core/Event.h"

namespace Game::Visitors::Common {
class Visitor;
}
namespace Game::Ways {
class Way;
}

namespace Game::GameWorld {

class InterceptWayGroup : public Engine::Component {
public:
    using Visitor = Game::Visitors::Common::Visitor;

    static constexpr double DefaultInterceptChance = 20.0;

    // A visitor drawn in.
    Engine::Event<InterceptWayGroup*, Visitor*> VisitorLeft;

    // Scene data. The chance is in percent.
    void SetInWay(Game::Ways::Way* way) { _inWay = way; }
    void SetOutWay(Game::Ways::Way* way) { _outWay = way; }
    void SetInterceptChance(double chance) { _interceptChance = chance; }
    double InterceptChance() const { return _interceptChance; }
    Game::Ways::Way* OutWay() const { return _outWay; }

    // Sends the visitor on along the out-way, from its first point.
    void AddVisitor(Visitor* visitor);

    void Awake() override;
    void OnDestroy() override;

private:
    void OnInWayVisitorLeft(Visitor* visitor);

    Game::Ways::Way* _inWay = nullptr;
    Game::Ways::Way* _outWay = nullptr;
    double _interceptChance = DefaultInterceptChance;
    Engine::ScopedConnection<Visitor*> _inWayLeft;
};

}  // namespace Game::GameWorld
