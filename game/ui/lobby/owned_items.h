#pragma once

#include <string_view>

namespace UI {

// What the rewards count as owned in the saved profile: a body part by its IconName, whatever
// the Animal of the owned row, and a sword by its WeaponID.
bool OwnsBodyPartIcon(std::string_view iconName);
bool OwnsSword(int weaponId);

}  // namespace UI
