// A walking visitor: a pooled scene object with its kind, its movement and its per-walk state.
#pragma once

#include "Game/Visitors/Common/VisitorState.h"
#include "Kelbo/Common/GenderType.h"
#include "engine/Core/Component.h"

namespace Game::Visitors::Common {

class VisitorMovement;

class Visitor : public Engine::Component {
public:
    // The visitor kind id (the id of the kind's state in the game state).
    int Id() const { return _id; }
    Kelbo::Common::GenderType GenderType() const { return _genderType; }
    VisitorMovement* Movement() const { return _movement; }

    // Stops walking, forgets the rooms visited and goes back to its object pool at once (an object that came from
    // no pool is destroyed). The place counter is kept.
    void Destroy();

    // Set on the template.
    void SetId(int id) { _id = id; }
    void SetGenderType(Kelbo::Common::GenderType type) { _genderType = type; }
    void SetMovement(VisitorMovement* movement) { _movement = movement; }

    // Lives as long as the pooled object.
    VisitorState State;

    void Awake() override;

private:
    int _id = 0;
    Kelbo::Common::GenderType _genderType = Kelbo::Common::GenderType::Null;
    VisitorMovement* _movement = nullptr;
};

}  // namespace Game::Visitors::Common
