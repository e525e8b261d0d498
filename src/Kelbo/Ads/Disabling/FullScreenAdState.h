// Whether full-screen ads may appear: on until ad removal is bought.
#pragma once

#include "engine/Core/Event.h"

namespace Kelbo::Ads::Disabling {

class FullScreenAdState {
public:
    // Raised with the new value, only on a change.
    Engine::Event<bool> ActiveChanged;

    bool IsActive() const { return _isActive; }
    void SetIsActive(bool isActive) {
        if (_isActive == isActive) return;
        _isActive = isActive;
        ActiveChanged.Raise(isActive);
    }

private:
    bool _isActive = true;
};

}  // namespace Kelbo::Ads::Disabling
