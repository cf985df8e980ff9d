#pragma once

namespace UI::Screen::AnimalMix::Item {

// What a collection card offers, shared by the body-part and sword cards: the action object it
// shows. None before the first validation and for an unknown unlock condition.
enum class ItemState {
  None = 0,
  Equip = 1,
  Owned = 2,
  UnlockByKill = 3,
  TrophyPoint = 4,
  Ads = 5,
  Coin = 6,
  Diamond = 7,
};

}  // namespace UI::Screen::AnimalMix::Item
