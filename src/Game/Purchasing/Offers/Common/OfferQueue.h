// Shows offers one at a time: the next is tried only once the current one has closed. An offer that declines is
// dropped, not retried.
#pragma once

#include <deque>

#include "Game/Purchasing/Offers/Common/IOfferMaker.h"
#include "engine/Core/Event.h"

namespace Game::Purchasing::Offers::Common {

class OfferQueue {
public:
    OfferQueue() = default;
    ~OfferQueue();
    OfferQueue(const OfferQueue&) = delete;
    OfferQueue& operator=(const OfferQueue&) = delete;

    // Not owned; an offer must outlive the queue or close before it goes.
    void Add(IOfferMaker* offer);
    IOfferMaker* Current() const { return _current; }

private:
    bool TryActivate(IOfferMaker* offer);
    void OnClosed();

    std::deque<IOfferMaker*> _queue;
    IOfferMaker* _current = nullptr;
    Engine::ScopedConnection<> _closed;
};

}  // namespace Game::Purchasing::Offers::Common
