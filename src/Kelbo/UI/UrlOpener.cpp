// Link button.
#include "Kelbo/UI/UrlOpener.h"

#include "engine/Core/Application.h"

namespace Kelbo::UI {

// Listens to the button from Awake until OnDestroy; each click asks the system to open the address
// and then raises Opened, without checking whether the opening worked.
void UrlOpener::Awake() {
    if (Engine::Button* button = _button.Get()) button->onClick.Add(this, &UrlOpener::OnClick);
}

void UrlOpener::OnDestroy() {
    if (Engine::Button* button = _button.Get()) button->onClick.Remove(this, &UrlOpener::OnClick);
}

void UrlOpener::OnClick() {
    Engine::Application::OpenURL(_url);
    Opened.Raise();
}

}  // namespace Kelbo::UI
