// Open and busy flags of a place, each announced when it changes.
#pragma once

#include "Kelbo/Common/Occupied/IOccupied.h"

namespace Kelbo::Common::Occupied {

class Occupied : public virtual IOccupied {
public:
    // Closed and not busy.
    Occupied() = default;

    Engine::Sink<bool>& OpenChanged() override { return _openChanged; }
    bool IsOpen() const override { return _isOpen; }
    Engine::Sink<bool>& BusyChanged() override { return _busyChanged; }
    bool IsBusy() const override { return _isBusy; }

protected:
    void SetIsOpen(bool isOpen);
    void SetIsBusy(bool isBusy);

private:
    Engine::Event<bool> _openChanged;
    Engine::Event<bool> _busyChanged;
    bool _isOpen = false;
    bool _isBusy = false;
};

}  // namespace Kelbo::Common::Occupied
