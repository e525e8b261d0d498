// Base of the interaction places (rest, inspection, empty): bound to an improvable object by id, open once that
// object opens, busy when no point of the place is free.
#pragma once

#include <vector>

#include "Game/Improved/ImprovedStateIncludable.h"
#include "Game/Interaction/Common/IInteractionPlace.h"
#include "engine/Core/Event.h"

namespace Game::Interaction::Common {

class InteractionPlace : public Game::Improved::ImprovedStateIncludable, public virtual IInteractionPlace {
public:
    int Id() const override { return _id; }
    int PlaceCount() const override { return _placeCount; }
    Game::Improved::ImprovedState* ImprovedState() const override = 0;
    void Init(Game::Improved::ImprovedState& state) override = 0;

    Game::Delegates::VisitorSink& VisitorLeft() override { return _visitorLeft; }
    Game::Delegates::VisitorSink& VisitorTakenAway() override { return _visitorTakenAway; }
    bool TryAddVisitor(Game::Visitors::Common::Visitor* visitor) override = 0;
    bool TryLoadVisitor(Game::Visitors::Common::Visitor* visitor) override = 0;
    bool TryGetVisitor(Game::Visitors::Common::Visitor*& visitor) override = 0;

    Engine::Sink<bool>& BusyChanged() override { return _busyChanged; }
    bool IsBusy() const override { return _isBusy; }
    Engine::Sink<bool>& OpenChanged() override { return _openChanged; }
    bool IsOpen() const override { return _isOpen; }

    // Set in the scene.
    void SetId(int id) { _id = id; }
    void SetPlaceCount(int count) { _placeCount = count; }

protected:
    virtual void OnVisitorLeft(Game::Visitors::Common::Visitor* visitor);
    virtual void OnVisitorTakenAway(Game::Visitors::Common::Visitor* visitor);

    // Both raise their event only on a change.
    void SetIsOpen(bool isOpen);
    void SetIsBusy(bool isBusy);

    // Opens now when the state is open, else at the state's first opening; a place never closes again.
    void OpenWith(Game::Improved::ImprovedState& state);

    // Busy when every point is busy (a place without points counts as busy).
    template <class Point>
    void RecomputeBusy(const std::vector<Point*>& points) {
        bool allBusy = true;
        for (const Point* point : points)
            if (!point->IsBusy()) {
                allBusy = false;
                break;
            }
        SetIsBusy(allBusy);
    }

    Game::Delegates::VisitorLeft _visitorLeft;
    Game::Delegates::VisitorTakenAway _visitorTakenAway;

private:
    void OnStateOpenChanged(bool isOpen);

    int _id = 0;
    int _placeCount = 0;
    Engine::Event<bool> _openChanged;
    Engine::Event<bool> _busyChanged;
    bool _isOpen = false;
    bool _isBusy = false;
    Engine::ScopedConnection<bool> _stateOpening;
};

}  // namespace Game::Interaction::Common
