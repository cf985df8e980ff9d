#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/animation/playable_director.h"
#include "engine/core/engine.h"
#include "engine/resources/sprite.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/core/ui_base.h"

namespace UI::Chest {
struct ChestParam;
}

namespace UI::Screen::UnlockRewardScreen {

// The popup that reveals a reward just granted: an amount of coins or diamonds, a body part, a
// sword with its rarity badge, or a chest, which it opens with a timeline and whose draw and
// grant it starts itself. Every other grant is done by its callers. Each enable resets what a
// reward changes, so a reward shown after another starts from the same look.
class UnlockItemScreen : public UI::UIBase {
 public:
  // The reward picture's scale while shown; a chest starts it at 0 for the timeline to reveal.
  static constexpr float RewardScale = 2.4f;
  // Entries of spriteUnlockTitle.
  static constexpr std::size_t CurrencyTitle = 0;
  static constexpr std::size_t ItemTitle = 1;
  static constexpr std::size_t EpicBadge = 5;
  static constexpr std::size_t RareBadge = 6;
  static constexpr std::size_t LegendaryBadge = 7;
  static constexpr std::size_t CommonBadge = 8;

  engine::Ref<engine::Image> imageTitle;
  engine::Ref<engine::Image> imageSwordType;
  engine::Ref<engine::Image> imageReward;
  engine::Ref<engine::Button> btnOk;
  std::vector<engine::SpritePtr> spriteUnlockTitle;  // at least 9 entries
  std::vector<engine::SpritePtr> currencySprites;    // 0 coin, 1 diamond
  engine::Ref<engine::Text> textReward;
  engine::Ref<engine::PlayableDirector> chestOpenAnim;
  engine::Ref<engine::Image> chest1Image;
  engine::Ref<engine::Image> chest2Image;
  // By chest size: 0 "Small", 1 "Big", 2 "Giant".
  std::vector<engine::SpritePtr> chest1Sprites;
  std::vector<engine::SpritePtr> chest2Sprites;

  void SetActiveButton(const engine::Ref<engine::Button>& gameObjectSetActive, bool isActive);
  void SetReward(const engine::SpritePtr& titleSprite, const engine::SpritePtr& rewardSprite);
  void UnlockCoin(bool isCoin, int coin);
  void UnlockBodyPart(const engine::SpritePtr& spriteReward);
  // The badge of "Epic", "Rare", "Legendary" or "Common" with the sword's picture; another value
  // changes no picture. The badge is shown either way.
  void UnLockSword(const engine::SpritePtr& spriteReward, const std::string& rewardValue);
  // Hides OK, shows the chest of that size, draws and grants its content, shows it and plays the
  // opening, which brings OK back at its end.
  void UnlockChest(const std::shared_ptr<const UI::Chest::ChestParam>& chestParam, const std::string& rewardValue);
  // Hides the screen at once, without an outro.
  void OnClickButton();

 protected:
  void Awake() override;
  void EnableFunc() override;
  void RemapReferences(const engine::ReferenceMap& map) override;

 private:
  void ShowDraw(const std::shared_ptr<const UI::Chest::ChestParam>& chestParam, const std::string& rewardValue);
};

}  // namespace UI::Screen::UnlockRewardScreen
