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
    if (!_valueObserver || _isAttached) return;
    Render(_valueObserver->Value());
    _valueObserver->ValueChanged().Add(this, &DoubleValueDisplay::Render);
    _isAttached = true;
}

void DoubleValueDisplay::Detach() {
    if (!_isAttached) return;
    _valueObserver->ValueChanged().Remove(this, &DoubleValueDisplay::Render);
    _isAttached = false;
}

void DoubleValueDisplay::Render(double value) {
    if (auto* text = _tmpValue.Get())
        text->SetValue(Kelbo::ScientificNotation::ScientificNotationExtension::ToScnString(value, _rountToUp));
}

}  // namespace Kelbo::UI::Display
