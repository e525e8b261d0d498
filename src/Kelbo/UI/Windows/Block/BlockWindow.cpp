// Self-closing waiting window.
#include "Kelbo/UI/Windows/Block/BlockWindow.h"

namespace Kelbo::UI::Windows::Block {

void BlockWindow::Open() {
    StopWait();
    Window::Open();
    _routine = StartRoutine(CloseLater());
}

void BlockWindow::Close() {
    StopWait();
    Window::Close();
}

Engine::Routine BlockWindow::CloseLater() {
    co_await Engine::Seconds(CloseDelay);
    _routine = {};  // done waiting: Close must not stop this routine while it runs
    Close();
}

void BlockWindow::StopWait() {
    if (_routine.IsRunning()) StopRoutine(_routine);
    _routine = {};
}

}  // namespace Kelbo::UI::Windows::Block
