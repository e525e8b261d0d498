// The start-up offers, in turn.
#include "Game/Purchasing/Offers/Common/OfferQueue.h"

namespace Game::Purchasing::Offers::Common {

OfferQueue::~OfferQueue() {
    _closed.Reset();
}

void OfferQueue::Add(IOfferMaker* offer) {
    if (!offer) return;
    if (_current) {
        _queue.push_back(offer);
        return;
    }
    TryActivate(offer);
}

bool OfferQueue::TryActivate(IOfferMaker* offer) {
    if (!offer->TryMakeOffer()) return false;
    // Current before Open, so an offer that closes inside Open hands over at once.
    _current = offer;
    _closed = Engine::ScopedConnection<>(offer->Closed(), this, &OfferQueue::OnClosed);
    offer->Open();
    return true;
}

void OfferQueue::OnClosed() {
    _closed.Reset();
    _current = nullptr;
    while (!_queue.empty()) {
        IOfferMaker* next = _queue.front();
        _queue.pop_front();
        if (TryActivate(next)) return;
    }
}

}  // namespace Game::Purchasing::Offers::Common
