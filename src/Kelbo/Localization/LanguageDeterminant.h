// Scene component that decides which language the game starts in.
#pragma once

#include "engine/Core/Component.h"

namespace Kelbo::Localization {

class LanguageDeterminant : public Engine::Component {
public:
    // A language number (SystemLanguage numbering).
    virtual int GetDefaultLanguage() = 0;
};

}  // namespace Kelbo::Localization
