// A scene component with teardown work for the initializer's destroy pass.
#pragma once

namespace Kelbo::Initialization {

class IDestroyable {
public:
    virtual ~IDestroyable() = default;
    virtual void Destroy() = 0;
};

}  // namespace Kelbo::Initialization
