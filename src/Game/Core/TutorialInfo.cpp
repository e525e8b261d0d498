// Whether the player has finished the tutorial.
#include "Game/Core/TutorialInfo.h"

namespace Game::Core {

void TutorialInfo::SetComplete() {
    if (_isTutorialCompleted) return;
    _isTutorialCompleted = true;
    Completed.Raise();
}

}  // namespace Game::Core
