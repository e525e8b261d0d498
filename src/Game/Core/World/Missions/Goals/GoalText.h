// Texts shared by the mission goals: localized patterns and names, and the "progress/target" forms.
#pragma once

#include <initializer_list>
#include <string>

#include "Kelbo/Localization/StringFormat.h"

namespace Game::Improved {
class ImprovedState;
}
namespace Game::Core::World::Rooms {
class RoomState;
}

namespace Game::Core::World::Missions::Goals {

class GoalText {
public:
    GoalText() = delete;

    // The key's text in the current language; empty without a localization.
    static std::string Localize(const std::string& key);
    // The key's text used as a composite pattern.
    static std::string Format(const std::string& key, std::initializer_list<Kelbo::Localization::FormatArgument> args);
    // Localized names; empty for a room or item that is not there.
    static std::string RoomName(const Rooms::RoomState* room);
    static std::string ItemName(const Game::Improved::ImprovedState* item);
    // "{0}/{1}" with both numbers as doubles in the default number text ("2/3", "2.5/3").
    static std::string Fraction(double progress, double target);
    // The short big-number texts with two digits, joined by "/".
    static std::string Amounts(double progress, double target);
};

}  // namespace Game::Core::World::Missions::Goals
