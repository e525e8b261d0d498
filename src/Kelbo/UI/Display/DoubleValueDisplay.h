// Shows an observable double as a short big-number text, following it while enabled.
#pragma once

#include "Kelbo/Common/Values/IValue.h"
#include "Kelbo/Localization/Localized/Localized.h"
#include "engine/Core/Component.h"
#include "engine/Core/Event.h"
#include "engine/Core/Ref.h"

namespace Kelbo::UI::Display {

class DoubleValueDisplay : public Engine::Component {
public:
    // rountToUp: the digits kept after the point below 1000.
    DoubleValueDisplay(Kelbo::Localization::Localized::Localized* tmpValue, int rountToUp)
        : _tmpValue(tmpValue), _rountToUp(rountToUp) {}

    // Binds the value (not owned; it must outlive the display or be unbound by a later Init). On an object
    // active in the scene the value is shown and followed at once. A later Init moves to the new value.
    void Init(Kelbo::Common::Values::IValue<double>* value);
    // Scene data, given before Init.
    void SetTmpValue(Kelbo::Localization::Localized::Localized* tmpValue) { _tmpValue = tmpValue; }
    void SetRountToUp(int rountToUp) { _rountToUp = rountToUp; }

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void Attach();
    void Detach();
    void Render(double value);

    Engine::Ref<Kelbo::Localization::Localized::Localized> _tmpValue;
    int _rountToUp;
    Kelbo::Common::Values::IValue<double>* _valueObserver = nullptr;
    Engine::ScopedConnection<double> _valueChanged;
};

}  // namespace Kelbo::UI::Display
