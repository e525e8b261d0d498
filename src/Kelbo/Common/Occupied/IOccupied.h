// A place that can be open or closed and busy or free.
#pragma once

#include "Kelbo/Common/IBusy.h"
#include "Kelbo/Common/IOpenable.h"

namespace Kelbo::Common::Occupied {

class IOccupied : public virtual IOpenable<>, public virtual IBusy {};

}  // namespace Kelbo::Common::Occupied
