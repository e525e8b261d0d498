// An amount the player earns and spends; a spend it cannot cover is reported, not thrown.
#pragma once

#include "Kelbo/Common/IAdditive.h"
#include "Kelbo/Common/Values/ISettable.h"

namespace Kelbo::Common::Currency {

template <class T>
class ICurrency : public virtual Values::ISettable<T>, public virtual IAdditive<T> {
public:
    // Carries the positive shortfall of a refused spend.
    virtual Engine::Sink<T>& FailedSpend() = 0;
    virtual void AddSilent(T value) = 0;
    virtual bool TrySpend(T value) = 0;
    virtual bool CheckSpend(T value) = 0;
};

}  // namespace Kelbo::Common::Currency
