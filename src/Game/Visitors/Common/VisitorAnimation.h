// Base of a visitor's animation part, switched as a whole by the character-animations setting.
#pragma once

#include "engine/Core/Component.h"

namespace Engine {
class Animator;
}

namespace Game::Visitors::Common {

class VisitorAnimation : public Engine::Component {
public:
    // Off freezes the character and snaps its model back onto the visitor's origin; on while already on does
    // nothing.
    virtual void SetActive(bool isActive) = 0;

protected:
    static void Apply(Engine::Animator* animator, bool isActive);
};

}  // namespace Game::Visitors::Common
