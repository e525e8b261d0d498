// The languages the player can choose, numbered as the device languages.
#pragma once

#include <array>

#include "Kelbo/Localization/SystemLanguage.h"

namespace Kelbo::Localization {

// Ties the offered languages to plain language numbers: the enumerators convert by cast, and
// IsOfferedLanguage scans AllLanguages for a match. A new enumerator is refused until it is also
// listed in that array, whose size of 10 has to grow with it.
enum class Languages : int {
    English = 10,
    German = 15,
    Portuguese = 28,
    Russian = 30,
    Spanish = 34,
    Indonesian = 20,
    French = 14,
    Polish = 27,
    Turkish = 37,
    Italian = 21,
};

// In declaration order.
inline constexpr std::array<Languages, 10> AllLanguages{
    Languages::English, Languages::German, Languages::Portuguese, Languages::Russian, Languages::Spanish,
    Languages::Indonesian, Languages::French, Languages::Polish, Languages::Turkish, Languages::Italian,
};

constexpr bool IsOfferedLanguage(int language) {
    // 30 matches Russian and gives true; 11 matches no entry and gives false.
    for (Languages offered : AllLanguages)
        if (static_cast<int>(offered) == language) return true;
    return false;
}

}  // namespace Kelbo::Localization
