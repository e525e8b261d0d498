// Base of the localized text components: the text renderer's colour and values given as numbers.
#pragma once

#include <cstdint>
#include <string>

#include "Kelbo/Localization/Localized/ILocalized.h"
#include "engine/Core/Component.h"
#include "engine/Math/Math.h"

namespace Engine {
class Text;
}

namespace Kelbo::Localization::Localized {

class Localized : public Engine::Component, public ILocalized {
public:
    // The colour of the text renderer on this object (white when there is none).
    virtual Engine::Color Color() const;
    virtual void SetColor(Engine::Color color);

    void SetValue(const std::string& value) override = 0;
    // Numbers are shown in their default text (see NumberText).
    virtual void SetValue(int value);
    virtual void SetValue(std::int64_t value);
    virtual void SetValue(float value);
    virtual void SetValue(double value);
    // Text literals are texts, not numbers.
    void SetValue(const char* value) { SetValue(std::string(value ? value : "")); }

protected:
    Engine::Text* FindTextRenderer() const;
};

}  // namespace Kelbo::Localization::Localized
