// Grouped-digits value text.
#include "Kelbo/UI/Display/IntValueDisplay.h"

#include <cstdint>

namespace Kelbo::UI::Display {

void IntValueDisplay::Init(Kelbo::Common::Values::IValue<int>* value) {
    Detach();
    _valueObserver = value;
    Attach();
}

// Subscribing once only: an Init made while inactive already follows the value, and the enable that comes
// later must not add a second handler (one of them would outlive the display).
void IntValueDisplay::OnEnable() { Attach(); }

void IntValueDisplay::OnDisable() { Detach(); }

void IntValueDisplay::OnDestroy() { Detach(); }

void IntValueDisplay::Attach() {
    if (!_valueObserver || _valueChanged.Connected()) return;
    Render(_valueObserver->Value());
    _valueChanged = _valueObserver->ValueChanged().Connect(this, &IntValueDisplay::Render);
}

void IntValueDisplay::Detach() { _valueChanged.Reset(); }

void IntValueDisplay::Render(int value) {
    if (Engine::Text* text = _tmpValue.Get()) text->SetText(Format(value));
}

std::string IntValueDisplay::Format(int value) {
    if (value == 0) return "0";
    const std::int64_t wide = value;
    const std::string digits = std::to_string(wide < 0 ? -wide : wide);
    std::string text = wide < 0 ? "-" : "";
    for (std::size_t i = 0; i < digits.size(); ++i) {
        if (i > 0 && (digits.size() - i) % 3 == 0) text += GroupSeparator;
        text += digits[i];
    }
    return text;
}

}  // namespace Kelbo::UI::Display
