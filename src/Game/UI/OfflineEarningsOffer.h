// The offline earnings as a start-up offer, and again after every return from a pause of a minute or more.
#pragma once

#include <cstdint>

#include "Game/Purchasing/Offers/Common/OfferMaker.h"
#include "Game/UI/Windows/Offline/OfflineEarningsWindow.h"
#include "Kelbo/Initialization/IDestroyable.h"
#include "Kelbo/Initialization/IThreadInitiation.h"
#include "engine/Core/Event.h"
#include "engine/Core/Ref.h"

namespace Game::Core {
class OfflineEarnings;
class SystemInfo;
class TutorialInfo;
}  // namespace Game::Core
namespace Game::Purchasing {
class IProfitCalculator;
}
namespace Kelbo {
class PauseGame;
}

namespace Game::UI {

class OfflineEarningsOffer : public Game::Purchasing::Offers::Common::OfferMaker,
                             public Kelbo::Initialization::IThreadInitiation,
                             public Kelbo::Initialization::IDestroyable {
public:
    // What the offer reads; Init takes them from the game root, the reward accrual and the pause tracker when
    // none were given.
    struct Sources {
        Game::Core::SystemInfo* SystemInfo = nullptr;
        Game::Core::TutorialInfo* TutorialInfo = nullptr;
        Game::Core::OfflineEarnings* OfflineEarnings = nullptr;
        const Game::Purchasing::IProfitCalculator* Calculator = nullptr;
        Kelbo::PauseGame* PauseGame = nullptr;
    };

    // Scene data.
    void SetOfflineEarningsWindow(Game::UI::Windows::OfflineEarningsWindow* window) { _offlineEarningsWindow = window; }

    void Bind(const Sources& sources) { _sources = sources; }
    void Init() override;
    void Destroy() override;
    void OnDestroy() override;

    Engine::Sink<>& Closed() override { return _closed; }
    // Once a run: until the earnings were received.
    bool TryMakeOffer() override;
    void Open() override;

    // The seconds of absence paid for since a file time: never negative, at most the offline time.
    double OfflineSeconds(std::int64_t referenceFileTime) const;

private:
    void TryOpenWindow(std::int64_t referenceFileTime, bool fromQueue);
    void OnPauseEnded(double seconds);
    void OnWindowClosed(Kelbo::UI::Windows::Window*);

    static constexpr int _minimumSeconds = 60;

    Engine::Ref<Game::UI::Windows::OfflineEarningsWindow> _offlineEarningsWindow;
    Engine::Event<> _closed;
    Sources _sources;
    Engine::ScopedConnection<double> _pauseEnded;
    Engine::ScopedConnection<Kelbo::UI::Windows::Window*> _windowClosed;
};

}  // namespace Game::UI
