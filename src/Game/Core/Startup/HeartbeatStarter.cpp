// Switches the heartbeat on once the game scene is initialised.
#include "Game/Core/Startup/HeartbeatStarter.h"

#include "Kelbo/Initialization/Initializer.h"
#include "Kelbo/Time/Timer/TimerTicker.h"
#include "engine/System/Log.h"

namespace Game::Core::Startup {

using Kelbo::Initialization::Initializer;

// Waits for a single Initialized event, then activates the TimerTicker. The event is static and
// can outlive this component, so the subscription must be gone before the component is. _isWaiting
// mirrors that subscription, and OnDestroy uses it to remove only what is still registered.
void HeartbeatStarter::Awake() {
    Initializer::Initialized.Add(this, &HeartbeatStarter::OnInitialized);
    _isWaiting = true;
}

void HeartbeatStarter::OnDestroy() {
    if (!_isWaiting) return;
    _isWaiting = false;
    Initializer::Initialized.Remove(this, &HeartbeatStarter::OnInitialized);
}

void HeartbeatStarter::OnInitialized() {
    // Unsubscribed first, so a later Initialized does not activate the ticker again.
    Initializer::Initialized.Remove(this, &HeartbeatStarter::OnInitialized);
    _isWaiting = false;
    if (auto* ticker = Kelbo::Time::Timer::TimerTicker::Instance()) {
        ticker->SetActive(true);
    } else {
        Engine::Log::Warning("HeartbeatStarter: there is no TimerTicker; timers and the world clock stay still");
    }
}

}  // namespace Game::Core::Startup
