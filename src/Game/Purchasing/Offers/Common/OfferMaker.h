// A start-up offer that lives in the scene.
#pragma once

#include "Game/Purchasing/Offers/Common/IOfferMaker.h"
#include "engine/Core/Component.h"

namespace Game::Purchasing::Offers::Common {

class OfferMaker : public Engine::Component, public IOfferMaker {};

}  // namespace Game::Purchasing::Offers::Common
