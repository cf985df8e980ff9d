#pragma once

#include <array>
#include <optional>
#include <string>

#include "engine/core/engine.h"
#include "game/ui/lobby/animal_mix/fighter_status_ui.h"
#include "game/ui/lobby/collection/item_state.h"

namespace UI::Screen::AnimalMix::Item {

// What the body-part and sword cards' button containers share: the seven action objects of the
// card, of which the one of the item's state is shown, and the stat panel they refresh. A copied
// container starts with no state.
class ItemButtonContainerBase : public engine::Component {
 public:
  engine::Ref<engine::GameObject> equipObj;
  engine::Ref<engine::GameObject> ownedObj;
  engine::Ref<engine::GameObject> adsObj;
  engine::Ref<engine::GameObject> coinObj;
  engine::Ref<engine::GameObject> diamondObj;
  engine::Ref<engine::GameObject> unlockByKillObj;
  engine::Ref<engine::GameObject> rankObj;
  engine::Ref<UI::Screen::AnimalMix::FighterStatusUI> FighterStatusUI;
  ItemState itemState = ItemState::None;

  // Hides all seven, then shows the object of itemState (None shows nothing).
  void ShowButtonByItemState();
  void HideObjAll();

 protected:
  ItemButtonContainerBase() = default;
  ItemButtonContainerBase(const ItemButtonContainerBase& other);

  // In the order equip, owned, ads, coin, diamond, kill, rank.
  std::array<engine::Ref<engine::GameObject>, 7> ActionObjects() const;
  // The state a locked item shows for its unlock condition, compared exactly; "Default" and
  // unknown conditions give none (the twins treat "Default" their own way).
  static std::optional<ItemState> LockedState(const std::string& unlockCondition);
  // Recomputes the player's status from the profile and shows it on the stat panel.
  void RefreshPlayerStatus() const;

  void RemapReferences(const engine::ReferenceMap& map) override;
};

}  // namespace UI::Screen::AnimalMix::Item
