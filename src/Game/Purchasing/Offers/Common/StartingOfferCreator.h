// Builds the start-up offer queue once the game scene has initialised; the list's order is the order of showing.
// Must sit on an object that is active before the initializer finishes.
#pragma once

#include <memory>
#include <vector>

#include "Game/Purchasing/Offers/Common/OfferMaker.h"
#include "Game/Purchasing/Offers/Common/OfferQueue.h"
#include "engine/Core/Component.h"
#include "engine/Core/Event.h"
#include "engine/Core/Ref.h"

namespace Game::Purchasing::Offers::Common {

class StartingOfferCreator : public Engine::Component {
public:
    // Scene data.
    void SetQueueOffers(const std::vector<OfferMaker*>& offers);

    // Null until the scene has initialised.
    OfferQueue* Queue() const { return _offerQueue.get(); }

    void Awake() override;
    void OnDestroy() override;

private:
    void OnInitialized();

    std::vector<Engine::Ref<OfferMaker>> _queueOffers;
    std::unique_ptr<OfferQueue> _offerQueue;
    Engine::ScopedConnection<> _initialized;
};

}  // namespace Game::Purchasing::Offers::Common
