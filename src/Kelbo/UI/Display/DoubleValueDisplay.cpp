// Big-number value text.
#include "Kelbo/UI/Display/DoubleValueDisplay.h"

#include "Kelbo/ScientificNotation/ScientificNotationExtension.h"
#include "engine/Core/GameObject.h"

namespace Kelbo::UI::Display {

void DoubleValueDisplay::Init(Kelbo::Common::Values::IValue<double>* value) {
    // Staying subscribed to an earlier value would leave it a handler on this display after it is gone.
    Detach();
    _valueObserver = value;
    if (gameObject().ActiveInHierarchy()) Attach();
}

void DoubleValueDisplay::OnEnable() { Attach(); }

void DoubleValueDisplay::OnDisable() { Detach(); }

void DoubleValueDisplay::OnDestroy() { Detach(); }

void DoubleValueDisplay::Attach() {
    if (!_valueObserver || _valueChanged.Connected()) return;
    Render(_valueObserver->Value());
    _valueChanged = _valueObserver->ValueChanged().Connect(this, &DoubleValueDisplay::Render);
}

void DoubleValueDisplay::Detach() { _valueChanged.Reset(); }

void DoubleValueDisplay::Render(double value) {
    if (auto* text = _tmpValue.Get())
        text->SetValue(Kelbo::ScientificNotation::ScientificNotationExtension::ToScnString(value, _rountToUp));
}

}  // namespace Kelbo::UI::Display
