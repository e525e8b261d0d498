// A button that opens a web address in the system's browser.
#pragma once

#include <string>

#include "engine/Core/Component.h"
#include "engine/Core/Event.h"
#include "engine/Core/Ref.h"
#include "engine/UI/Button.h"

namespace Kelbo::UI {

class UrlOpener : public Engine::Component {
public:
    Engine::Event<> Opened;

    UrlOpener(Engine::Button* button, std::string url) : _button(button), _url(std::move(url)) {}

    void Awake() override;
    void OnDestroy() override;

private:
    void OnClick();

    Engine::Ref<Engine::Button> _button;
    std::string _url;
};

}  // namespace Kelbo::UI
