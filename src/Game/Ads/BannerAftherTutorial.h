// Shows the bottom banner once the tutorial has ended; on every start once it is complete. It must sit outside
// the tutorial's tree, which is removed when the tutorial ends.
#pragma once

#include "Game/Tutorial/TutorialBeginner.h"
#include "engine/Core/Component.h"
#include "engine/Core/Event.h"
#include "engine/Core/Ref.h"

namespace Game::Ads {

class BannerAftherTutorial : public Engine::Component {
public:
    void SetTutorialBeginner(Game::Tutorial::TutorialBeginner* beginner) { _tutorialBeginner = beginner; }
    Game::Tutorial::TutorialBeginner* TutorialBeginner() const { return _tutorialBeginner.Get(); }
    // Whether the banner was asked for.
    bool IsAsked() const { return _isAsked; }

    void Awake() override;
    void OnDestroy() override { _ended.Reset(); }

private:
    void OnEnded();

    Engine::Ref<Game::Tutorial::TutorialBeginner> _tutorialBeginner;
    Engine::ScopedConnection<> _ended;
    bool _isAsked = false;
};

}  // namespace Game::Ads
