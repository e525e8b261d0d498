// Something that can be bought and announces the purchase; IPurchase<T> also names what was bought.
#pragma once

#include "engine/Core/Event.h"

namespace Kelbo::Purchased {

template <class T = void>
class IPurchase {
public:
    virtual ~IPurchase() = default;
    virtual Engine::Event<T>& Purchased() = 0;
};

template <>
class IPurchase<void> {
public:
    virtual ~IPurchase() = default;
    virtual Engine::Event<>& Purchased() = 0;
};

}  // namespace Kelbo::Purchased
