// Random comparison helper.
#include "Kelbo/Common/Extensions/RandomExtension.h"

#include "engine/System/Random.h"

namespace Kelbo::Common::Extensions {

bool RandomExtension::IsRandomXYMoreZ(int x, int y, int z) { return Engine::Random::Range(x, y) > z; }

}  // namespace Kelbo::Common::Extensions
