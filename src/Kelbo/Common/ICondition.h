// A requirement that holds or not; buttons and windows gate on it.
#pragma once

#include "engine/Core/Event.h"

namespace Kelbo::Common {

class ICondition {
public:
    virtual ~ICondition() = default;
    virtual Engine::Sink<bool>& CorrectChanged() = 0;
    virtual bool IsCorrect() const = 0;
    virtual void SetActive(bool isActive) = 0;
};

}  // namespace Kelbo::Common
