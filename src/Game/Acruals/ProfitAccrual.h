// A periodic income of the station paid into money, telling each amount it paid (the profit pop-out shows it).
#pragma once

#include "engine/Core/Component.h"
#include "engine/Core/Event.h"

namespace Game::Acruals {

class ProfitAccrual : public Engine::Component {
public:
    virtual Engine::Sink<double>& Accrued() = 0;
};

}  // namespace Game::Acruals
