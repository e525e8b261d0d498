// Marks a set of scene objects for static render batching under its own object when created.
#pragma once

#include <vector>

#include "engine/Core/Component.h"
#include "engine/Core/GameObject.h"
#include "engine/Core/Ref.h"

namespace Kelbo::Tools::Batching {

class StaticBatchingCombiner : public Engine::Component {
public:
    // Scene data.
    void SetObjects(std::vector<Engine::GameObject*> objects);
    std::size_t ObjectCount() const { return _objects.size(); }

    // Our renderer draws every object on its own, so there is nothing to combine: the list is only dropped.
    void Awake() override;

private:
    std::vector<Engine::Ref<Engine::GameObject>> _objects;
};

}  // namespace Kelbo::Tools::Batching
