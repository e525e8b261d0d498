// A world object made of several selectable parts: selecting any part selects the group.
#pragma once

#include <vector>

#include "Kelbo/Common/Selectable/SelectableBehaviour.h"
#include "engine/Core/Component.h"
#include "engine/Core/Event.h"
#include "engine/Core/Ref.h"

namespace Kelbo::Common::Selectable {

class SelectableGroup : public Engine::Component {
public:
    Engine::Event<> Selected;
    Engine::Event<> Deselected;

    explicit SelectableGroup(const std::vector<SelectableBehaviour*>& selectableCollection = {}) {
        for (SelectableBehaviour* selectable : selectableCollection) _selectableCollection.emplace_back(selectable);
    }

    // Scene data: the members, given before the creation step.
    void SetSelectableCollection(const std::vector<SelectableBehaviour*>& selectableCollection) {
        _selectableCollection.clear();
        for (SelectableBehaviour* selectable : selectableCollection) _selectableCollection.emplace_back(selectable);
    }

    // The creation step: follows every member's Selected, in list order. Subclasses that override it call it.
    void Awake() override {
        for (auto& selectable : _selectableCollection)
            if (selectable) selectable->Selected().Add(this, &SelectableGroup::Select);
    }
    void OnDestroy() override {
        for (auto& selectable : _selectableCollection)
            if (selectable) selectable->Selected().Remove(this, &SelectableGroup::Select);
    }

    virtual void Select() = 0;

protected:
    void OnSelected() { Selected.Raise(); }
    void OnDeselected() { Deselected.Raise(); }

private:
    std::vector<Engine::Ref<SelectableBehaviour>> _selectableCollection;
};

}  // namespace Kelbo::Common::Selectable
