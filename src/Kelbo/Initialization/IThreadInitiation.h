// A scene component initialised during the spread pass, over the frames after the scene is created.
#pragma once

namespace Kelbo::Initialization {

// Nothing runs on another thread: the work is only spread over frames on the main thread.
class IThreadInitiation {
public:
    virtual ~IThreadInitiation() = default;
    virtual void Init() = 0;
};

}  // namespace Kelbo::Initialization
