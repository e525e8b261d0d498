// A switchable observable number: IBooster<> reads a double, IBooster<T> any number type.
#pragma once

#include "Kelbo/Common/IActivatable.h"
#include "Kelbo/Common/Values/IValue.h"

namespace Kelbo::Boosters::Common {

template <class T = void>
class IBooster : public virtual Kelbo::Common::IActivatable, public virtual Kelbo::Common::Values::IValue<T> {};

template <>
class IBooster<void> : public virtual Kelbo::Common::IActivatable,
                       public virtual Kelbo::Common::Values::IValue<double> {};

}  // namespace Kelbo::Boosters::Common
