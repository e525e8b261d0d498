// Scene registration of the taps on the world and what they select.
#include "Game/Scenes/GameComponents.h"
#include "Game/Selectable/TapOnField.h"
#include "Game/Selectable/TapOnFieldAction.h"

namespace Game::Scenes {

void RegisterSelectableComponents(Engine::ComponentRegistry& r) {
    using namespace Game::Selectable;
    r.Register<MobileTapOnFieldAction>("MobileTapOnFieldAction");
    r.Register<TapOnField>("TapOnField")
        .Field("tapOnFieldAction", &TapOnField::SetTapOnFieldAction)
        .Field("camera", &TapOnField::SetCamera);
}

}  // namespace Game::Scenes
