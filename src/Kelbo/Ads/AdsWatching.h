// The field type of every ad-paid control: an on/off state that reports how a reward was paid for.
#pragma once

#include "Kelbo/Ads/IAdsWatching.h"
#include "Kelbo/Switches/Common/State.h"

namespace Kelbo::Ads {

class AdsWatching : public Kelbo::Switches::Common::State, public IAdsWatching {
public:
    using State::State;

    Engine::Sink<bool>& Watched() override = 0;
};

}  // namespace Kelbo::Ads
