// The start-up offers, queued when the scene is ready.
#include "Game/Purchasing/Offers/Common/StartingOfferCreator.h"

#include "Kelbo/Initialization/Initializer.h"

namespace Game::Purchasing::Offers::Common {

void StartingOfferCreator::SetQueueOffers(const std::vector<OfferMaker*>& offers) {
    _queueOffers.clear();
    // Held as references that are looked up again in OnInitialized, not as raw pointers.
    for (OfferMaker* offer : offers) _queueOffers.emplace_back(offer);
}

void StartingOfferCreator::Awake() {
    _initialized = Engine::ScopedConnection<>(Kelbo::Initialization::Initializer::Initialized, this,
                                              &StartingOfferCreator::OnInitialized);
}

void StartingOfferCreator::OnDestroy() {
    // Disconnected first, so a late Initialized cannot build a new queue.
    _initialized.Reset();
    _offerQueue.reset();
}

void StartingOfferCreator::OnInitialized() {
    _initialized.Reset();
    // The queue is stored before it is filled, because Add may open the first willing offer at
    // once. References that give null are skipped.
    _offerQueue = std::make_unique<OfferQueue>();
    for (const Engine::Ref<OfferMaker>& offer : _queueOffers)
        if (OfferMaker* maker = offer.Get()) _offerQueue->Add(maker);
}

}  // namespace Game::Purchasing::Offers::Common
