// Something that can be bought and announces the purchase; IPurchase<T> also names what was bought.
#pragma once

#include "engine/Core/Event.h"

namespace Kelbo::Purchased {

template <class T = void>
class IPurchase {
public:
    virtual ~IPurchase() = default;
    virtual Engine::Sink<T>& Purchased() = 0;
};

template <>
class IPurchase<void> {
public:
    virtual ~IPurchase() = default;
    virtual Engine::Sink<>& Purchased() = 0;
};

}  // namespace Kelbo::Purchased
