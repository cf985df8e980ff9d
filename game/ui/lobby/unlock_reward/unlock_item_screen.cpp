/*
 * Shows one granted reward at a time, with enabling as the reset and the Unlock methods filling in
 * the pictures and text afterwards. Coins, body parts and swords are shown directly. A chest is
 * first drawn through UnlockRewardHandler, and its result then goes through those same methods
 * while the reward picture is scaled to 0, until the opening timeline reveals it. Clicking OK
 * deactivates the screen.
 */
#include "game/ui/lobby/unlock_reward/unlock_item_screen.h"

#include <exception>
#include <glm/vec3.hpp>

#include "engine/core/log.h"
#include "game/core/string_helper.h"
#include "game/data/common_data.h"
#include "game/ui/lobby/chest/chest_param.h"
#include "game/ui/lobby/chest/unlock_reward_handler.h"
#include "game/ui/lobby/popup/bind_click.h"

namespace UI::Screen::UnlockRewardScreen {

namespace {

using Reward = CommonData::ConstRewardUiTrophyRoad;
using Rarity = CommonData::ConstCategoryFromBlueprint;

// The native size comes from the sprite in place, so the sprite is set first.
void ShowSprite(engine::Image& image, const engine::SpritePtr& sprite) {
  image.set_sprite(sprite);
  image.SetNativeSize();
}

void SetScale(engine::Image& image, float scale) { image.transform().set_localScale(glm::vec3(scale)); }

// The entry at `index`, none past the end.
engine::SpritePtr EntryAt(const std::vector<engine::SpritePtr>& sprites, std::size_t index) {
  return index < sprites.size() ? sprites[index] : nullptr;
}

}  // namespace

void UnlockItemScreen::Awake() { UI::Popup::BindClick(btnOk, *this, [this] { OnClickButton(); }); }

// Runs on each enable, so the Unlock calls have to come after the screen is activated; earlier
// ones would lose their amount text, badge or chest pictures here.
void UnlockItemScreen::EnableFunc() {
  SetActiveButton(btnOk, true);
  chest1Image->owner().SetActive(false);
  chest2Image->owner().SetActive(false);
  SetScale(*imageReward, RewardScale);
  textReward->owner().SetActive(false);
  // A sword's badge would otherwise stay on every later reward.
  imageSwordType->owner().SetActive(false);
}

void UnlockItemScreen::SetActiveButton(const engine::Ref<engine::Button>& gameObjectSetActive, bool isActive) {
  gameObjectSetActive->owner().SetActive(isActive);
}

void UnlockItemScreen::SetReward(const engine::SpritePtr& titleSprite, const engine::SpritePtr& rewardSprite) {
  ShowSprite(*imageTitle, titleSprite);
  ShowSprite(*imageReward, rewardSprite);
}

void UnlockItemScreen::UnlockCoin(bool isCoin, int coin) {
  textReward->set_text(std::to_string(coin));
  textReward->owner().SetActive(true);
  // Coins take entry 0 of the currency sprites and diamonds entry 1; the title is the same for
  // both.
  SetReward(EntryAt(spriteUnlockTitle, CurrencyTitle), EntryAt(currencySprites, isCoin ? 0 : 1));
}

void UnlockItemScreen::UnlockBodyPart(const engine::SpritePtr& spriteReward) {
  SetReward(EntryAt(spriteUnlockTitle, ItemTitle), spriteReward);
}

void UnlockItemScreen::UnLockSword(const engine::SpritePtr& spriteReward, const std::string& rewardValue) {
  // Stays empty for a value that is none of the four rarities, which index 0 could not express,
  // since 0 is a real entry.
  std::optional<std::size_t> badge;
  if (rewardValue == Rarity::Epic) badge = EpicBadge;
  if (rewardValue == Rarity::Rare) badge = RareBadge;
  if (rewardValue == Rarity::Legendary) badge = LegendaryBadge;
  if (rewardValue == Rarity::Common) badge = CommonBadge;
  // "Epic" gives badge entry 5, while the title comes from entry 1, the one body parts use too.
  if (badge) {
    imageSwordType->set_sprite(EntryAt(spriteUnlockTitle, *badge));
    SetReward(EntryAt(spriteUnlockTitle, ItemTitle), spriteReward);
  }
  imageSwordType->owner().SetActive(true);
  imageSwordType->SetNativeSize();
}

void UnlockItemScreen::UnlockChest(const std::shared_ptr<const UI::Chest::ChestParam>& chestParam,
                                   const std::string& rewardValue) {
  SetActiveButton(btnOk, false);
  // Only the scale hides the picture. ShowDraw below sets its sprite and native size but not its
  // scale, so the drawn reward stays unseen until the timeline grows it.
  SetScale(*imageReward, 0.0f);
  chest1Image->owner().SetActive(true);
  chest2Image->owner().SetActive(true);
  // One index serves both lists, so the two halves belong to the same chest: index 1 takes the
  // second sprite of each. Without an index both keep their earlier sprites.
  if (const auto size = UI::Chest::ChestSizeIndex(rewardValue)) {
    chest1Image->set_sprite(EntryAt(chest1Sprites, *size));
    chest2Image->set_sprite(EntryAt(chest2Sprites, *size));
  }
  // OK comes back at the end of the opening whatever the draw does, or the screen could never
  // be closed.
  try {
    ShowDraw(chestParam, rewardValue);
  } catch (const std::exception& error) {
    // The error is logged and goes no further, so the opening below still plays.
    engine::Log::Error(std::string("Chest draw failed: ") + error.what());
  }
  // Without a timeline no event would bring OK back, so it is shown at once.
  if (chestOpenAnim) {
    chestOpenAnim->Play();
  } else {
    SetActiveButton(btnOk, true);
  }
}

// Sends the drawn item to the method for its type. Null chest parameters draw nothing, and a type
// outside the four changes no picture.
void UnlockItemScreen::ShowDraw(const std::shared_ptr<const UI::Chest::ChestParam>& chestParam,
                                const std::string& rewardValue) {
  if (!chestParam) return;
  engine::SpritePtr sprite;
  std::string itemValue;
  std::string rewardType;
  // Fills the last three arguments. What itemValue means depends on rewardType: an amount as text
  // for coins and diamonds, the rarity for a sword; a body part needs only the sprite.
  UI::Chest::UnlockRewardHandler::GetRandomItemFromChest(*chestParam, rewardValue, sprite, itemValue, rewardType);
  using ProjectUtils::StringHelper;
  if (rewardType == Reward::Coin) {
    UnlockCoin(true, StringHelper::ConvertStringToSignedNumber(itemValue));
  } else if (rewardType == Reward::Diamond) {
    UnlockCoin(false, StringHelper::ConvertStringToSignedNumber(itemValue));
  } else if (rewardType == Reward::BodyPart) {
    UnlockBodyPart(sprite);
  } else if (rewardType == Reward::Sword) {
    UnLockSword(sprite, itemValue);
  }
}

void UnlockItemScreen::OnClickButton() { owner().SetActive(false); }

void UnlockItemScreen::RemapReferences(const engine::ReferenceMap& map) {
  UIBase::RemapReferences(map);
  map.Remap(imageTitle);
  map.Remap(imageSwordType);
  map.Remap(imageReward);
  map.Remap(btnOk);
  map.Remap(textReward);
  map.Remap(chestOpenAnim);
  map.Remap(chest1Image);
  map.Remap(chest2Image);
}

}  // namespace UI::Screen::UnlockRewardScreen
