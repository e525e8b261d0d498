// Fills a slot of a room content that has no use for visitors: open with its object, always busy, refuses all.
#pragma once

#include "Game/Interaction/Common/InteractionPlace.h"

namespace Game::Interaction::Common {

class EmptyInteractionPlace : public InteractionPlace {
public:
    Game::Improved::ImprovedState* ImprovedState() const override { return _improvedState; }
    void SetImprovedState(Game::Improved::ImprovedState* state) override { _improvedState = state; }
    void Init(Game::Improved::ImprovedState& state) override;
    bool TryAddVisitor(Game::Visitors::Common::Visitor* visitor) override;
    bool TryLoadVisitor(Game::Visitors::Common::Visitor* visitor) override;
    bool TryGetVisitor(Game::Visitors::Common::Visitor*& visitor) override;

private:
    Game::Improved::ImprovedState* _improvedState = nullptr;
};

}  // namespace Game::Interaction::Common
