// Static render batching of a set of scene objects (nothing to combine in our renderer).
#include "Kelbo/Tools/Batching/StaticBatchingCombiner.h"

namespace Kelbo::Tools::Batching {

void StaticBatchingCombiner::SetObjects(std::vector<Engine::GameObject*> objects) {
    _objects.assign(objects.begin(), objects.end());
}

void StaticBatchingCombiner::Awake() { _objects.clear(); }

}  // namespace Kelbo::Tools::Batching
