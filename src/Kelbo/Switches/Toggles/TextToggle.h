// Mirrors a state onto the value the localized text on its object shows.
#pragma once

#include <string>

#include "Kelbo/Localization/Localized/Localized.h"
#include "Kelbo/Switches/Common/KelboToggle.h"
#include "engine/Core/GameObject.h"
#include "engine/Core/Ref.h"

namespace Kelbo::Switches::Toggles {

class TextToggle : public Common::KelboToggle {
public:
    // Unlike a key toggle, this one keeps strings that are passed to the text as its value.
    TextToggle(Common::State* state, std::string textOn, std::string textOff, bool isReverse = false)
        : KelboToggle(state, isReverse), _textOn(std::move(textOn)), _textOff(std::move(textOff)) {}

    void Awake() override { Target(); }

protected:
    // With isReverse set, an on state arrives here as false and selects _textOff. A missing text
    // component makes the call do nothing.
    void Change(bool isOn) override {
        if (auto* text = Target()) text->SetValue(isOn ? _textOn : _textOff);
    }

private:
    Kelbo::Localization::Localized::Localized* Target() {
        // Once found, the component is reused; until then each call looks for it again.
        if (!_text) _text = GetComponent<Kelbo::Localization::Localized::Localized>();
        return _text.Get();
    }

    std::string _textOn;
    std::string _textOff;
    Engine::Ref<Kelbo::Localization::Localized::Localized> _text;
};

}  // namespace Kelbo::Switches::Toggles
