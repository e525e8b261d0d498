// Reading an enumeration value from its name, refusing a missing text.
#pragma once

#include <stdexcept>
#include <string_view>

#include "Kelbo/Common/Extensions/EnumNames.h"

namespace Kelbo::Common {

class Enums {
public:
    Enums() = delete;

    // As ConversionExtension::ToEnum: the first value whose name equals text exactly, else the zero value.
    template <Extensions::NamedEnum T>
    static T GetType(std::string_view text) {
        return Extensions::Detail::FindByName<T>(text);
    }
    template <Extensions::NamedEnum T>
    static T GetType(const char* text) {
        if (text == nullptr) throw std::invalid_argument("The value can not is null");
        return Extensions::Detail::FindByName<T>(text);
    }
};

}  // namespace Kelbo::Common
