// Observable double; every write is announced, also when the number stays the same.
#pragma once

#include "Kelbo/Common/Values/ObservableValue.h"

namespace Kelbo::Common::Values {

class DoubleValue : public ObservableValue<double> {
public:
    explicit DoubleValue(double value) : ObservableValue<double>(value) {}
};

}  // namespace Kelbo::Common::Values
