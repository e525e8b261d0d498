// A desk point that holds one visitor at one interaction point for the desk's interaction time. It never runs the
// service timer, so its visits pay nothing and show no money.
#pragma once

#include "Game/GameWorld/Service/ServicePoint.h"
#include "Game/Interaction/Common/InteractionPoint.h"
#include "engine/Core/Event.h"
#include "engine/Core/Ref.h"

namespace Game::GameWorld::Service {

class SingleServicePoint : public ServicePoint {
public:
    using InteractionPoint = Game::Interaction::Common::InteractionPoint;

    SingleServicePoint() = default;
    SingleServicePoint(int id, InteractionPoint* interactionPoint);

    Engine::Sink<Visitor*>& VisitorLeft() override { return _visitorLeft; }

    // Also inits the interaction point with the desk's interaction time, which opens it.
    void Init(PointState& state) override;
    // 1 while the point state is open and the interaction point is free, else 0.
    int GetFreePlacesCount() const override;
    bool TryAddVisitor(Visitor* visitor) override;
    bool TryLoadVisitor(Visitor* visitor) override;

    // Scene data.
    void SetInteractionPoint(InteractionPoint* interactionPoint) { _interactionPoint = interactionPoint; }
    InteractionPoint* GetInteractionPoint() const { return _interactionPoint.Get(); }

    void OnDestroy() override;

private:
    bool CanTake() const;
    void Took();
    void OnInteractionPointVisitorLeft(Visitor* visitor);

    Engine::Ref<InteractionPoint> _interactionPoint;
    Engine::Event<Visitor*> _visitorLeft;
    Engine::ScopedConnection<Visitor*> _interactionVisitorLeft;
};

}  // namespace Game::GameWorld::Service
