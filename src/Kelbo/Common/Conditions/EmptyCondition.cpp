// A condition that always holds, for places that need one but have no requirement.
#include "Kelbo/Common/Conditions/EmptyCondition.h"

namespace Kelbo::Common::Conditions {

void EmptyCondition::SetActive(bool) {}

}  // namespace Kelbo::Common::Conditions
