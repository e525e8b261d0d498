// Save record of the tutorial: whether it was completed.
#pragma once

#include "engine/Resources/Json.h"

namespace Game::Core::Data {

struct TutorialInfoStateData {
    bool IsTutorialCompleted = false;
};

ENGINE_JSON_RECORD(TutorialInfoStateData, IsTutorialCompleted)

}  // namespace Game::Core::Data
