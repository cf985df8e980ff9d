/*
 * Assembles the unlock screen in code: its elements, the sprite lists in the order
 * UnlockItemScreen indexes them, and the chest-opening timeline with the object that receives its
 * events. The timeline calls methods by name on the object bound to its track, so the track name,
 * the event names and the components on that object have to agree. The root is deactivated at the
 * end, and enabling it later resets the look before a reward is shown.
 */
#include "game/ui/lobby/unlock_reward/unlock_item_screen_templates.h"

#include <memory>
#include <string>
#include <vector>

#include <glm/vec3.hpp>

#include "engine/animation/timeline_asset.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_particle.h"
#include "game/data/atlas_loader.h"
#include "game/ui/lobby/atlas_sprite.h"
#include "game/ui/lobby/chest/chest_open_anim_event_method.h"
#include "game/ui/lobby/unlock_reward/reward_picture_reveal.h"

namespace UI::Screen::UnlockRewardScreen {

namespace {

using engine::GameObject;
using engine::Ref;
using engine::Transform;

// Used for the events' track, for the binding and as the receiving object's name; the first two
// have to be equal for events to reach that object.
constexpr const char* kOpeningTrack = "ChestOpening";

Ref<GameObject> Element(const std::string& name, const Ref<Transform>& parent) {
  return GameObject::CreateWith<engine::RectTransform>(name, parent);
}

Ref<engine::Image> ImageElement(const std::string& name, const Ref<Transform>& parent) {
  return Element(name, parent)->AddComponent<engine::Image>();
}

// Sound and smoke come at 0.3 s and the reveal at 0.4 s. The reveal's tween lasts 0.4 s, so the
// picture is full size at about 0.8 s, well before OK returns at 1.5 s.
engine::TimelineAssetPtr ChestOpenTimeline() {
  using T = UnlockItemScreenTemplates;
  return std::make_shared<const engine::TimelineAsset>(
      "ChestOpen", T::ChestOpenSeconds,
      std::vector<engine::TimelineEvent>{
          {T::OpenChestAt, kOpeningTrack, "PlayOpenChestSound"},
          {T::OpenChestAt, kOpeningTrack, "PlaySmokeVfxOnOpenChest"},
          {T::RevealRewardAt, kOpeningTrack, "ScaleUpReward"},
          {T::ChestOpenSeconds, kOpeningTrack, "ShowClaimBtn"},
      });
}

}  // namespace

Ref<UnlockItemScreen> UnlockItemScreenTemplates::BuildScreen(const Ref<Transform>& parent) {
  engine::ConstructionScope scope;
  const auto atlas = Data::AtlasLoader::LoadAtlas(Data::AtlasLoader::CollectionPanelAndIconAtlasName);
  const auto sprite = [&atlas](const char* name) { return AtlasSprite(atlas, name); };

  auto root = Element("UnlockItemScreen", parent);
  auto screen = root->AddComponent<UnlockItemScreen>();
  const auto at = root->transformRef();
  screen->imageTitle = ImageElement("Title", at);
  screen->imageSwordType = ImageElement("SwordType", at);
  screen->imageSwordType->owner().SetActive(false);
  // Siblings are drawn in creation order, so the chest base lies behind the reward and the lid,
  // created after it, in front. Reordering these lines would change that layering.
  screen->chest2Image = ImageElement("Chest2", at);
  screen->imageReward = ImageElement("Reward", at);
  screen->imageReward->transform().set_localScale(glm::vec3(UnlockItemScreen::RewardScale));
  screen->chest1Image = ImageElement("Chest1", at);
  // UnlockChest activates both; the other rewards leave them hidden.
  for (const auto& chest : {screen->chest1Image, screen->chest2Image}) chest->owner().SetActive(false);
  screen->textReward = Element("RewardText", at)->AddComponent<engine::Text>();
  screen->textReward->owner().SetActive(false);
  auto smoke = Element("Smoke", at)->AddComponent<engine::UIParticle>();
  // The button sits on the same object as its image, so hiding that object hides both.
  screen->btnOk = ImageElement("OkBtn", at)->owner().AddComponent<engine::Button>();

  // Entries 2 to 4 are not used.
  screen->spriteUnlockTitle = {sprite("title_currency"), sprite("title_item"), nullptr,
                               nullptr,                  nullptr,              sprite("badge_epic"),
                               sprite("badge_rare"),     sprite("badge_legendary"), sprite("badge_common")};
  // The order is fixed by UnlockCoin: 0 for coins, 1 for diamonds.
  screen->currencySprites = {sprite("currency_coin"), sprite("currency_diamond")};
  // Lids and bases keep the same size order, because UnlockChest reads both lists with a single
  // index.
  screen->chest1Sprites = {sprite("chest_small_lid"), sprite("chest_big_lid"), sprite("chest_giant_lid")};
  screen->chest2Sprites = {sprite("chest_small_base"), sprite("chest_big_base"), sprite("chest_giant_base")};

  // Carries both event receivers, so one binding serves the sound, smoke and button events as well
  // as the reveal.
  auto opening = Element(kOpeningTrack, at);
  auto events = opening->AddComponent<UI::Chest::ChestOpenAnimEventMethod>();
  events->smokeVfx = smoke;
  // The same object UnlockChest hides through btnOk, so the last event brings back the button the
  // player closes the screen with.
  events->claimBtn = screen->btnOk->gameObject();
  opening->AddComponent<RewardPictureReveal>()->rewardPicture = screen->imageReward->owner().transformRef();
  screen->chestOpenAnim = root->AddComponent<engine::PlayableDirector>(ChestOpenTimeline());
  // The binding needs the director, so it follows its creation; UnlockChest later plays the
  // timeline through chestOpenAnim.
  screen->chestOpenAnim->SetBinding(kOpeningTrack, opening);

  root->SetActive(false);
  return screen;
}

}  // namespace UI::Screen::UnlockRewardScreen
