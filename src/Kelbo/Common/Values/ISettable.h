// An observable value that can be written from outside.
#pragma once

#include "Kelbo/Common/Values/IValue.h"

namespace Kelbo::Common::Values {

// Interfaces extend each other virtually so that a class reaching one interface along two paths holds it once.
template <class T>
class ISettable : public virtual IValue<T> {
public:
    virtual void Set(T value) = 0;
};

}  // namespace Kelbo::Common::Values
