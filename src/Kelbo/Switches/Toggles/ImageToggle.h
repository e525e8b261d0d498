// Mirrors a state onto the picture shown by the image on its object.
#pragma once

#include <string>

#include "Kelbo/Switches/Common/KelboToggle.h"
#include "engine/Core/GameObject.h"
#include "engine/Core/Ref.h"
#include "engine/UI/Image.h"

namespace Kelbo::Switches::Toggles {

class ImageToggle : public Common::KelboToggle {
public:
    // Both names are taken by value and moved into the fields, so a caller passing temporaries
    // pays for no extra copy.
    ImageToggle(Common::State* state, std::string onSprite, std::string offSprite, bool isReverse = false)
        : KelboToggle(state, isReverse), _onSprite(std::move(onSprite)), _offSprite(std::move(offSprite)) {}

    void Awake() override { Target(); }

protected:
    // Chooses by the mirrored value: a reversed toggle shows _offSprite while its state is on.
    void Change(bool isOn) override {
        if (Engine::Image* image = Target()) image->SetSprite(isOn ? _onSprite : _offSprite);
    }

private:
    Engine::Image* Target() {
        // A found image is kept for later calls; a failed search is repeated on the next one.
        if (!_image) _image = GetComponent<Engine::Image>();
        return _image.Get();
    }

    std::string _onSprite;
    std::string _offSprite;
    Engine::Ref<Engine::Image> _image;
};

}  // namespace Kelbo::Switches::Toggles
