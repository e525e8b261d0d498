// Mirrors a state onto which of a list of objects are active.
#pragma once

#include <vector>

#include "Kelbo/Switches/Common/KelboToggle.h"
#include "Kelbo/Switches/Toggles/EntityData.h"

namespace Kelbo::Switches::Toggles {

class EntitiesActivityToggle : public Common::KelboToggle {
public:
    EntitiesActivityToggle(Common::State* state, std::vector<EntityData> entities, bool isReverse = false)
        : KelboToggle(state, isReverse), _entities(std::move(entities)) {}

    void SetEntities(std::vector<EntityData> entities) { _entities = std::move(entities); }
    const std::vector<EntityData>& Entities() const { return _entities; }

protected:
    // In list order: active when isOn exclusive-or the entity's own reverse flag.
    void Change(bool isOn) override {
        for (EntityData& data : _entities)
            if (Engine::GameObject* entity = data.Entity.Get()) entity->SetActive(isOn != data.IsReverse);
    }

private:
    std::vector<EntityData> _entities;
};

}  // namespace Kelbo::Switches::Toggles
