// A pop-up that may want to appear at the start of a run.
#pragma once

#include "engine/Core/Event.h"

namespace Game::Purchasing::Offers::Common {

class IOfferMaker {
public:
    virtual ~IOfferMaker() = default;
    // Raised once the offer is finished, whether or not it showed anything.
    virtual Engine::Sink<>& Closed() = 0;
    // Whether the offer wants to appear now.
    virtual bool TryMakeOffer() = 0;
    virtual void Open() = 0;
};

}  // namespace Game::Purchasing::Offers::Common
