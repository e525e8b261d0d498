// The countdown panel standing where an interstitial ad would be: shows "2", then "1", then reports Ready.
#pragma once

#include "engine/Core/Component.h"
#include "engine/Core/Event.h"
#include "engine/Core/Ref.h"
#include "engine/Core/Routine.h"
#include "engine/UI/Text.h"

namespace Kelbo::Ads::UI {

class InterstitialAdTime : public Engine::Component {
public:
    explicit InterstitialAdTime(Engine::Text* timerDisplay) : _timerDisplay(timerDisplay) {}

    // The countdown has run out.
    Engine::Event<> Ready;

    // Shows the panel and starts the countdown again from "2".
    void Open();
    // Hides the panel and stops its countdown.
    void Close();

private:
    Engine::Routine Countdown();
    void SetText(const char* text);

    Engine::Ref<Engine::Text> _timerDisplay;
    Engine::RoutineHandle _countdown;
};

}  // namespace Kelbo::Ads::UI
