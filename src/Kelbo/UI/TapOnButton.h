// Plays a click sound whenever a press lands on a button or a toggle of the interface.
#pragma once

#include "Kelbo/AudioSource/Audio.h"
#include "engine/Audio/AudioClip.h"
#include "engine/Core/Component.h"
#include "engine/Core/Ref.h"
#include "engine/Input/EventSystem.h"

namespace Kelbo::UI {

class TapOnButton : public Engine::Component {
public:
    explicit TapOnButton(Engine::AudioClip clip) : _clip(std::move(clip)) {}

    // Takes the audio singleton and the current event system.
    void Awake() override;
    void Update() override;

private:
    Engine::AudioClip _clip;
    Engine::Ref<Kelbo::AudioSource::Audio> _audio;
    Engine::Ref<Engine::EventSystem> _eventSystem;
};

}  // namespace Kelbo::UI
