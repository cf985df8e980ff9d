/*
 * Builds the victory screen's object tree in code and fills the screen component's fields with the
 * pieces as they are made. Build creates the root and the component first, then hangs each block
 * under the root and places it. BuildRewards and BuildStars each make one block and return the
 * component that runs it. The root is switched off as the last step, so the caller receives a
 * complete but hidden screen.
 */
#include "game/ui/fight/victory/victory_screen_template.h"

#include <array>
#include <string>

#include "game/data/common_data.h"
#include "game/ui/fight/atlas_sprites.h"
#include "game/ui/fight/ui_elements.h"
#include "game/ui/fight/victory/unlock_reward_by_kill_button_template.h"

namespace UI::Screen::Victory {
namespace {

using namespace UI::Screen::Elements;
using engine::Ref;
using engine::Transform;

// The order must match TrophySlot, CoinSlot and DiamondSlot, because BuildRewards fills the slot
// lists by position. The names also make the icon names: "Coin" gives "ic_Coin".
constexpr std::array<const char*, 3> kSlots = {"Trophy", "Coin", "Diamond"};
constexpr int kStars = 3;
constexpr std::size_t kRankIcons = 3;

engine::SpritePtr Placeholder(const std::string& name) {
  return std::make_shared<const engine::Sprite>(engine::Sprite{name, "Victory", 96.0f, 96.0f});
}

Ref<VictoryRewardByRank> BuildRewards(const Ref<Transform>& parent) {
  auto object = Element("VictoryRewardByRank", parent);
  Place(object, {0.5f, 0.5f}, {900.0f, 200.0f});
  auto rewards = object->AddComponent<VictoryRewardByRank>();
  // The amount text and the slot object are added in the same pass, so one index means the same
  // slot in both lists.
  for (const char* name : kSlots) {
    auto slot = Element(name, object->transformRef());
    Picture("Icon", slot->transformRef(), Placeholder(std::string("ic_") + name));
    rewards->rewardAmountTxtList.push_back(Label("Amount", slot->transformRef()));
    rewards->itemRewardObjList.push_back(slot);
  }
  return rewards;
}

Ref<StarContainer> BuildStars(const Ref<Transform>& parent) {
  auto object = Element("StarContainer", parent);
  Place(object, {0.5f, 0.85f}, {600.0f, 140.0f});
  auto stars = object->AddComponent<StarContainer>();
  // Both sprites are set before the loop, which gives each star the inactive one to start with.
  stars->activeStar = Placeholder("star_on");
  stars->notActiveStar = Placeholder("star_off");
  for (int i = 0; i < kStars; ++i) {
    stars->starList.push_back(Picture("Star" + std::to_string(i), object->transformRef(), stars->notActiveStar));
  }
  return stars;
}

}  // namespace

Ref<VictoryScreen> VictoryScreenTemplate::Build(
    const Ref<Transform>& parent, const Ref<UI::Screen::InFight::BoardRanking::BoardRankingContainer>& board) {
  // Opened before the first object is made and held until the return. VictoryScreen::Awake binds
  // noBtn and watchAdsBtn, which are filled in near the end of this method, so it must not run
  // before then.
  engine::ConstructionScope scope;
  auto root = Element(CommonData::ConstUiName::VictoryScreen, parent);
  Fill(root);
  auto screen = root->AddComponent<VictoryScreen>();
  const auto at = root->transformRef();
  Place(Label("Title", at, "VICTORY")->gameObject(), {0.5f, 0.92f}, {800.0f, 140.0f});
  screen->starContainer = BuildStars(at);
  screen->rankIconImg = Picture("RankIcon", at);
  Place(screen->rankIconImg->gameObject(), {0.5f, 0.72f}, {180.0f, 180.0f});
  // The list must be in place order, since UpdateRankStatus reads it at place minus 1. Its length
  // also decides up to which place an icon is shown.
  screen->rankIcons = AtlasSprites("Atlas/VictoryRankIconAtlas", kRankIcons);
  screen->inGameRankTxt = Label("InGameRank", at);
  Place(screen->inGameRankTxt->gameObject(), {0.5f, 0.62f}, {300.0f, 100.0f});
  screen->victoryRewardByRank = BuildRewards(at);
  auto kills = Element("Kills", at);
  Place(kills, {0.5f, 0.4f}, {500.0f, 80.0f});
  Label("Caption", kills->transformRef(), "KILLS");
  screen->killCountTxt = Label("KillCount", kills->transformRef());
  auto unlockPlace = Element(UnlockWidgetPlace, at);
  Place(unlockPlace, {0.5f, 0.3f}, {800.0f, 160.0f});
  UnlockRewardByKillButtonTemplate::Build(unlockPlace->transformRef());
  screen->watchAdsBtn = CaptionButton("WatchAdsBtn", at, "x2 REWARD");
  Place(screen->watchAdsBtn->gameObject(), {0.5f, 0.17f}, {500.0f, 150.0f});
  screen->noBtn = CaptionButton("NoBtn", at, "NO, THANKS");
  Place(screen->noBtn->gameObject(), {0.5f, 0.07f}, {400.0f, 100.0f});
  screen->boardRankingContainer = board;
  root->SetActive(false);
  return screen;
}

}  // namespace UI::Screen::Victory
