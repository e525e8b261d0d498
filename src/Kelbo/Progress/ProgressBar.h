// A bar showing a share 0..1; SetValue may animate, ResetValue jumps.
#pragma once

#include "engine/Core/Component.h"

namespace Kelbo::Progress {

class ProgressBar : public Engine::Component {
public:
    explicit ProgressBar(bool isReverse = false) : _isReverse(isReverse) {}

    virtual void SetValue(float value) = 0;
    virtual void ResetValue(float value) = 0;

protected:
    bool _isReverse;
};

}  // namespace Kelbo::Progress
