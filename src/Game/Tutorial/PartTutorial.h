// A node of the tutorial tree placed in the scene: a step or a sequence of them.
#pragma once

#include "Game/Tutorial/Common/ITutorial.h"
#include "engine/Core/Component.h"

namespace Game::Tutorial {

class PartTutorial : public Engine::Component, public Common::ITutorial {
public:
    Engine::Sink<PartTutorial*>& Completed() override = 0;
    void Init(Game::Core::GameInfo* gameInfo) override = 0;
    void StartTutorial() override = 0;
    void FinishTutorial() override = 0;
    bool IsCompleted() override = 0;
};

// The common shape of a step: its own Completed event, raised by FinishTutorial; Init and IsCompleted do
// nothing unless the step says otherwise.
class TutorialStep : public PartTutorial {
public:
    Engine::Sink<PartTutorial*>& Completed() override { return _completed; }
    void Init(Game::Core::GameInfo* gameInfo) override { _gameInfo = gameInfo; }
    void FinishTutorial() override { _completed.Raise(this); }
    bool IsCompleted() override { return false; }

protected:
    Game::Core::GameInfo* _gameInfo = nullptr;

private:
    Engine::Event<PartTutorial*> _completed;
};

}  // namespace Game::Tutorial
