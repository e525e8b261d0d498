// One spot of a wait place: the visitor walks there, turns to the spot and stays until it is taken out.
#pragma once

#include "Game/Interaction/Common/InteractionPoint.h"

namespace Game::Interaction::Wait {

class WaitPoint : public Game::Interaction::Common::InteractionPoint {
public:
    ~WaitPoint() override;

    // Opens the point; the time is kept, a wait point has no timed visit.
    void Init(Kelbo::Common::Values::IValue<double>& interactTime) override;
    bool TryAddVisitor(Game::Visitors::Common::Visitor* visitor) override;
    // Placed on the spot at once, then turns there.
    bool TryLoadVisitor(Game::Visitors::Common::Visitor* visitor) override;
    // Stops the visitor (a turn is cut short) and frees the spot; no VisitorLeft.
    bool TryGetVisitor(Game::Visitors::Common::Visitor*& visitor) override;

private:
    void OnVisitorStopped(Game::Visitors::Common::Visitor* visitor);
    void Unsubscribe();

    Kelbo::Common::Values::IValue<double>* _interactTime = nullptr;
    // The visitor whose Stopped is heard, followed weakly for the end of a run.
    Engine::Ref<Game::Visitors::Common::Visitor> _walking;
};

}  // namespace Game::Interaction::Wait
