// Open flag that tells listeners when it changes; rooms and improvable objects build on it.
#pragma once

#include "Kelbo/Common/IOpenable.h"

namespace Kelbo::Common {

class Openable : public virtual IOpenable<> {
public:
    // Starts closed.
    Openable() = default;

    Engine::Sink<bool>& OpenChanged() override { return _openChanged; }
    bool IsOpen() const override { return _isOpen; }

protected:
    void SetIsOpen(bool isOpen);

private:
    Engine::Event<bool> _openChanged;
    bool _isOpen = false;
};

}  // namespace Kelbo::Common
