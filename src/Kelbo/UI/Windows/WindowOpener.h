// Wires buttons to the windows they open.
#pragma once

#include <vector>

#include "Kelbo/UI/Windows/WindowData.h"
#include "engine/Core/Component.h"
#include "engine/Core/Event.h"

namespace Kelbo::UI::Windows {

class WindowOpener : public Engine::Component {
public:
    explicit WindowOpener(std::vector<WindowData> windows) : _windows(std::move(windows)) {}

    // Scene data, given before the creation step.
    void SetWindows(std::vector<WindowData> windows) { _windows = std::move(windows); }

    void Awake() override;
    void OnDestroy() override;

private:
    std::vector<WindowData> _windows;
    std::vector<Engine::EventToken> _tokens;  // one per record, in record order
};

}  // namespace Kelbo::UI::Windows
