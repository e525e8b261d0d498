// Process-wide running integer id.
#include "Kelbo/UniqueIdGenerator.h"

#include "Kelbo/Common/WrappingMath.h"

namespace Kelbo {

// Sets one counter shared by all instances; GenerateUniqueId returns its value and then advances
// it, so 7 leaves 8.
UniqueIdGenerator::UniqueIdGenerator(int lastUniqueId) { SetLastUniqueId(lastUniqueId == 0 ? 1 : lastUniqueId); }

int UniqueIdGenerator::GenerateUniqueId() {
    const int id = _lastUniqueId;
    SetLastUniqueId(Common::WrapAdd(id, 1));
    return id;
}

}  // namespace Kelbo
