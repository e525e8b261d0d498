// Instant window show and hide.
#include "Kelbo/UI/Windows/Animations/InstantWindowAnimation.h"

#include "engine/Core/GameObject.h"

namespace Kelbo::UI::Windows::Animations {

// Switches the window's own object on or off and runs the callback before returning, so a caller
// must be ready for it during the call itself.
void InstantWindowAnimation::Open(std::function<void()> callback) {
    gameObject().SetActive(true);
    if (callback) callback();
}

void InstantWindowAnimation::Close(std::function<void()> callback) {
    gameObject().SetActive(false);
    if (callback) callback();
}

}  // namespace Kelbo::UI::Windows::Animations
