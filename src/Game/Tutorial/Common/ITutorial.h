// What every node of the tutorial tree does: a sequence starts it, asks whether its goal is already reached, and
// listens for its end.
#pragma once

#include "engine/Core/Event.h"

namespace Game::Core {
class GameInfo;
}

namespace Game::Tutorial {
class PartTutorial;
}

namespace Game::Tutorial::Common {

class ITutorial {
public:
    virtual ~ITutorial() = default;
    // Raised once the node is done, with the node itself.
    virtual Engine::Sink<PartTutorial*>& Completed() = 0;
    virtual void Init(Game::Core::GameInfo* gameInfo) = 0;
    virtual void StartTutorial() = 0;
    virtual void FinishTutorial() = 0;
    virtual bool IsCompleted() = 0;
};

}  // namespace Game::Tutorial::Common
