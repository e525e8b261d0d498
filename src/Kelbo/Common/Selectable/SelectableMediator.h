// Passes a selection on: selecting the other selectable selects this one too.
#pragma once

#include "Kelbo/Common/Selectable/SelectableBehaviour.h"
#include "engine/Core/Ref.h"

namespace Kelbo::Common::Selectable {

class SelectableMediator : public SelectableBehaviour {
public:
    explicit SelectableMediator(SelectableBehaviour* selectable) : _selectable(selectable) {}

    void Awake() override {
        if (SelectableBehaviour* other = _selectable.Get()) other->Selected().Add(this, &SelectableMediator::Select);
    }
    void OnDestroy() override {
        if (SelectableBehaviour* other = _selectable.Get()) other->Selected().Remove(this, &SelectableMediator::Select);
    }

private:
    Engine::Ref<SelectableBehaviour> _selectable;
};

}  // namespace Kelbo::Common::Selectable
