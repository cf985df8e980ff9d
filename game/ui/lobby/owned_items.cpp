/*
 * Answers ownership questions with a linear search of the saved profile's lists at each call, so
 * profile changes show at once and an empty list owns nothing.
 */
#include "game/ui/lobby/owned_items.h"

#include <algorithm>

#include "game/data/user_local_data.h"

namespace UI {

bool OwnsBodyPartIcon(std::string_view iconName) {
  const auto& owned = Data::UserLocalData::Instance().OwnedBodyParts;
  return std::any_of(owned.begin(), owned.end(), [&](const auto& part) { return part.IconName == iconName; });
}

bool OwnsSword(int weaponId) {
  const auto& owned = Data::UserLocalData::Instance().OwnedSwords;
  return std::any_of(owned.begin(), owned.end(), [&](const auto& sword) { return sword.WeaponID == weaponId; });
}

}  // namespace UI
