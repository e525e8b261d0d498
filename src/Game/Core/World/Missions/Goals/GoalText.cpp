// Texts shared by the mission goals.
#include "Game/Core/World/Missions/Goals/GoalText.h"

#include "Game/Core/World/Rooms/RoomState.h"
#include "Game/Improved/ImprovedState.h"
#include "Kelbo/Localization/Localization.h"
#include "Kelbo/ScientificNotation/ScientificNotationExtension.h"

namespace Game::Core::World::Missions::Goals {

using Kelbo::Localization::StringFormat;
using Kelbo::ScientificNotation::ScientificNotationExtension;

// Builds the strings the goals return as description and progress. Format looks up a pattern by
// key and fills in arguments, which may themselves come from RoomName or ItemName; Fraction and
// Amounts need no localization. The class keeps no state, so a text is looked up anew on each
// call.
std::string GoalText::Localize(const std::string& key) {
    Kelbo::Localization::Localization* localization = Kelbo::Localization::Localization::Instance();
    return localization ? localization->GetValue(key) : std::string();
}

std::string GoalText::Format(const std::string& key,
                             std::initializer_list<Kelbo::Localization::FormatArgument> args) {
    // Without a localization the pattern is empty, so the arguments have no placeholder to land
    // in.
    return StringFormat::Format(Localize(key), args);
}

std::string GoalText::RoomName(const Rooms::RoomState* room) {
    // The configured name is a localization key, not the text to show.
    return room ? Localize(room->Config().Name) : std::string();
}

std::string GoalText::ItemName(const Game::Improved::ImprovedState* item) {
    return item ? Localize(item->Config().Name) : std::string();
}

std::string GoalText::Fraction(double progress, double target) {
    return StringFormat::Format("{0}/{1}", {progress, target});
}

std::string GoalText::Amounts(double progress, double target) {
    // Used for money and visitor goals, while item, room and prestige goals show plain numbers
    // through Fraction.
    return ScientificNotationExtension::ToScnString(progress, 2) + "/" +
           ScientificNotationExtension::ToScnString(target, 2);
}

}  // namespace Game::Core::World::Missions::Goals
