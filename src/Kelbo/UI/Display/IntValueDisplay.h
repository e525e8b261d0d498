// Shows an observable int with its digits grouped in threes, following it.
//
// The grouping is the "#,#" pattern under the Russian culture, written out here rather than taken from the
// device: groups of three separated by a no-break space (U+00A0, as that culture writes it), a leading '-'
// for negatives, and "0" for zero.
#pragma once

#include <string>

#include "Kelbo/Common/Values/IValue.h"
#include "engine/Core/Component.h"
#include "engine/Core/Event.h"
#include "engine/Core/Ref.h"
#include "engine/UI/Text.h"

namespace Kelbo::UI::Display {

class IntValueDisplay : public Engine::Component {
public:
    static constexpr const char* GroupSeparator = "\xC2\xA0";  // U+00A0 no-break space, UTF-8

    explicit IntValueDisplay(Engine::Text* tmpValue) : _tmpValue(tmpValue) {}

    // Binds the value (not owned) and shows and follows it at once, active or not. A later Init moves to the
    // new value.
    void Init(Kelbo::Common::Values::IValue<int>* value);
    // Scene data, given before Init.
    void SetTmpValue(Engine::Text* tmpValue) { _tmpValue = tmpValue; }

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    static std::string Format(int value);

private:
    void Attach();
    void Detach();
    void Render(int value);

    Engine::Ref<Engine::Text> _tmpValue;
    Kelbo::Common::Values::IValue<int>* _valueObserver = nullptr;
    Engine::ScopedConnection<int> _valueChanged;
};

}  // namespace Kelbo::UI::Display
