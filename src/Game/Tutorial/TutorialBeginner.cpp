/*
 * Takes the tutorial from scene initialisation to its single end. Init hooks the initializer's
 * event, and the handler asks IsCompleted which way to go: StartTutorial puts the switches in
 * their listed states and hands over to the base sequence, while FinishTutorial closes everything
 * down. A tutorial already completed goes straight to FinishTutorial, so the clock start and the
 * reversed switches do not depend on the steps having been played.
 */
#include "Game/Tutorial/TutorialBeginner.h"

#include "Game/Core/GameInfo.h"
#include "Game/Core/World/WorldTime.h"
#include "Kelbo/Initialization/Initializer.h"
#include "engine/Core/GameObject.h"
#include "engine/Core/Runtime.h"
#include "engine/System/Log.h"

namespace Game::Tutorial {

void TutorialBeginner::Init() {
    Init(Game::Core::GameInfo::Instance());
    _initialized = Kelbo::Initialization::Initializer::Initialized.Connect(this, &TutorialBeginner::OnInitialized);
}

void TutorialBeginner::OnInitialized() {
    // Dropped first, so a later raise of the event cannot start or finish the tutorial again.
    _initialized.Reset();
    if (IsCompleted())
        FinishTutorial();
    else
        StartTutorial();
}

bool TutorialBeginner::IsCompleted() {
    // An inactive object counts as completed whatever the saved flag says.
    if (!gameObject().ActiveSelf()) return true;
    const Game::Core::TutorialInfo* info = _gameInfo ? _gameInfo->TutorialInfo() : nullptr;
    return info && info->IsTutorialCompleted();
}

void TutorialBeginner::StartTutorial() {
    SetSwitchStates(true);
    SequenceTutorial::StartTutorial();
}

void TutorialBeginner::FinishTutorial() {
    // The last step and a destroy of the tree could both come here; the tree ends once.
    if (_isFinished) return;
    // Set before the calls below, so an Ended handler that leads back here returns at the guard.
    _isFinished = true;
    if (auto* time = Game::Core::World::WorldTime::Instance()) time->Start();
    if (Game::Core::TutorialInfo* info = _gameInfo ? _gameInfo->TutorialInfo() : nullptr)
        info->SetComplete();
    else
        Engine::Log::Warning("the tutorial ended before the game state existed: its end is not saved");
    Ended.Raise();
    SetSwitchStates(false);
    Engine::Destroy(&gameObject());
}

void TutorialBeginner::SetSwitchStates(bool listed) {
    // An entry listed as on gets true at the start and false at the finish; an entry without a
    // switch is skipped.
    for (const SwitchActiveData& entry : _switches)
        if (auto* s = entry.Switch.Get()) s->SetState(listed ? entry.IsOn : !entry.IsOn);
}

void TutorialBeginner::OnDestroy() {
    _initialized.Reset();
    SequenceTutorial::OnDestroy();
}

}  // namespace Game::Tutorial
