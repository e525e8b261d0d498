// Observable flag that tells listeners only when it actually changes.
#pragma once

#include "Kelbo/Common/Values/ObservableValue.h"

namespace Kelbo::Common::Values {

class BoolValue : public ObservableValue<bool, Announce::OnChange> {
public:
    explicit BoolValue(bool value) : ObservableValue<bool, Announce::OnChange>(value) {}
};

}  // namespace Kelbo::Common::Values
