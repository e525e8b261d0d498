// A condition that always holds, for places that need one but have no requirement.
#pragma once

#include "Kelbo/Common/ICondition.h"

namespace Kelbo::Common::Conditions {

class EmptyCondition : public virtual ICondition {
public:
    EmptyCondition() = default;

    // Never raised.
    Engine::Sink<bool>& CorrectChanged() override { return _correctChanged; }
    bool IsCorrect() const override { return true; }
    void SetActive(bool isActive) override;

private:
    Engine::Event<bool> _correctChanged;
};

}  // namespace Kelbo::Common::Conditions
