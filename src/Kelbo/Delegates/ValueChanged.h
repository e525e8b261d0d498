// Handler of a change that carries the reading before and after it.
#pragma once

#include <functional>

namespace Kelbo::Delegates {

using ValueChanged = std::function<void(double last, double current)>;

}  // namespace Kelbo::Delegates
