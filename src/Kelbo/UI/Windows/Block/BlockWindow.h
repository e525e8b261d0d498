// The waiting window shown over a pending action: it closes itself after a few seconds unless closed first.
#pragma once

#include "Kelbo/UI/Windows/Window.h"
#include "engine/Core/Routine.h"

namespace Kelbo::UI::Windows::Block {

class BlockWindow : public Window {
public:
    static constexpr double CloseDelay = 5.0;  // seconds of game time

    // Opening again restarts the wait: the earlier wait is stopped so that it cannot close the new opening.
    void Open() override;
    // Stops a pending wait, then closes (still nothing while locked).
    void Close() override;

    bool IsWaiting() const { return _routine.IsRunning(); }

private:
    Engine::Routine CloseLater();
    void StopWait();

    Engine::RoutineHandle _routine;
};

}  // namespace Kelbo::UI::Windows::Block
