// Mirrors a state onto which localization key the formatted text on its object shows.
#pragma once

#include <string>

#include "Kelbo/Localization/Localized/FormattedLocalizedTmp.h"
#include "Kelbo/Switches/Common/KelboToggle.h"
#include "engine/Core/GameObject.h"
#include "engine/Core/Ref.h"

namespace Kelbo::Switches::Toggles {

class TextKeyToggle : public Common::KelboToggle {
public:
    // The two strings are localization keys, not finished texts; they are moved into the fields.
    TextKeyToggle(Common::State* state, std::string textOn, std::string textOff, bool isReverse = false)
        : KelboToggle(state, isReverse), _textOn(std::move(textOn)), _textOff(std::move(textOff)) {}

    void Awake() override { Target(); }

protected:
    // Hands over the key for the mirrored value, so a reversed toggle sets _textOff while its
    // state is on. Without the text component nothing is set.
    void Change(bool isOn) override {
        if (auto* text = Target()) text->SetKey(isOn ? _textOn : _textOff);
    }

private:
    Kelbo::Localization::Localized::FormattedLocalizedTmp* Target() {
        // Fills the reference on first need, whether that comes from Awake or from Change.
        if (!_text) _text = GetComponent<Kelbo::Localization::Localized::FormattedLocalizedTmp>();
        return _text.Get();
    }

    std::string _textOn;
    std::string _textOff;
    Engine::Ref<Kelbo::Localization::Localized::FormattedLocalizedTmp> _text;
};

}  // namespace Kelbo::Switches::Toggles
