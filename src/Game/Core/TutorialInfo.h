// Whether the player has finished the tutorial.
#pragma once

#include "Game/Core/Data/TutorialInfoStateData.h"
#include "engine/Core/Event.h"

namespace Game::Core {

class TutorialInfo {
public:
    explicit TutorialInfo(const Data::TutorialInfoStateData& stateData)
        : _isTutorialCompleted(stateData.IsTutorialCompleted) {}
    TutorialInfo(const TutorialInfo&) = delete;
    TutorialInfo& operator=(const TutorialInfo&) = delete;

    // Raised once, when the tutorial is first marked complete.
    Engine::Event<> Completed;

    bool IsTutorialCompleted() const { return _isTutorialCompleted; }
    void SetComplete();

    Data::TutorialInfoStateData GetStateData() const { return {_isTutorialCompleted}; }

private:
    bool _isTutorialCompleted = false;
};

}  // namespace Game::Core
