// How a window appears and disappears; the callback runs once the animation has finished.
#pragma once

#include <functional>

namespace Kelbo::UI::Windows::Animations::Common {

class IWindowAnimation {
public:
    virtual ~IWindowAnimation() = default;
    // An empty callback is simply not called.
    virtual void Open(std::function<void()> callback) = 0;
    virtual void Close(std::function<void()> callback) = 0;
};

}  // namespace Kelbo::UI::Windows::Animations::Common
