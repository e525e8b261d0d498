// The root of the tutorial tree. After the scene is initialised it either starts its first step (a new player)
// or finishes at once (tutorial done, or its object switched off in the scene). Finishing starts the world clock,
// saves the completed flag, raises Ended, gives the switches the reverse of their listed states and removes the
// tutorial's objects.
#pragma once

#include <vector>

#include "Game/Tutorial/SequenceTutorial.h"
#include "Game/Tutorial/SwitchActiveData.h"
#include "Kelbo/Initialization/IThreadInitiation.h"
#include "engine/Core/Event.h"

namespace Game::Tutorial {

class TutorialBeginner : public SequenceTutorial, public Kelbo::Initialization::IThreadInitiation {
public:
    Engine::Event<> Ended;

    // Scene data.
    void SetSwitches(const std::vector<SwitchActiveData>& switches) { _switches = switches; }
    const std::vector<SwitchActiveData>& Switches() const { return _switches; }

    // Takes the game root and waits for the scene's initialisation.
    void Init() override;
    using SequenceTutorial::Init;
    void StartTutorial() override;
    void FinishTutorial() override;
    bool IsCompleted() override;

    void OnDestroy() override;

private:
    void OnInitialized();
    void SetSwitchStates(bool listed);

    std::vector<SwitchActiveData> _switches;
    Engine::ScopedConnection<> _initialized;
    bool _isFinished = false;
};

}  // namespace Game::Tutorial
