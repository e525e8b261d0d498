// Button click sound.
#include "Kelbo/UI/TapOnButton.h"

#include "engine/Core/GameObject.h"
#include "engine/Input/Input.h"
#include "engine/UI/Button.h"
#include "engine/UI/Toggle.h"

namespace Kelbo::UI {

// Plays the clip when a press begins over an interface object while the event system's selected
// object carries a Button or a Toggle. Awake fetches the audio and event system once, and Update
// does nothing while either is missing.
void TapOnButton::Awake() {
    _audio = Kelbo::AudioSource::Audio::Instance();
    _eventSystem = Engine::EventSystem::Current();
}

void TapOnButton::Update() {
    Engine::EventSystem* events = _eventSystem.Get();
    Kelbo::AudioSource::Audio* audio = _audio.Get();
    if (!events || !audio) return;
    if (!Engine::Input::PointerDown() || !events->IsPointerOverGameObject()) return;
    // The test looks at the selected object, which may be none even when the pointer is over the
    // interface.
    Engine::GameObject* selected = events->CurrentSelectedGameObject();
    if (!selected) return;
    if (selected->GetComponent<Engine::Button>() || selected->GetComponent<Engine::Toggle>()) audio->PlaySound(_clip);
}

}  // namespace Kelbo::UI
