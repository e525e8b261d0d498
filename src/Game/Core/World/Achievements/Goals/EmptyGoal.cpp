// The goal of an achievement kind that has none.
#include "Game/Core/World/Achievements/Goals/EmptyGoal.h"

#include "Kelbo/Localization/Localization.h"
#include "Kelbo/Localization/StringFormat.h"

namespace Game::Core::World::Achievements::Goals {

// Looks the pattern up anew on each call and fills {0} with empty text, so "Open {0}" becomes
// "Open ". Without a localization instance the pattern itself is empty.
std::string EmptyGoal::GetDescription() {
    Kelbo::Localization::Localization* localization = Kelbo::Localization::Localization::Instance();
    const std::string pattern = localization ? localization->GetValue(_description) : std::string();
    return Kelbo::Localization::StringFormat::Format(pattern, {std::string()});
}

}  // namespace Game::Core::World::Achievements::Goals
