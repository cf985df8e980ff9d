/*
 * Builds the trophy road's interface in code: a prefab per milestone kind, the road screen and the
 * home button. BuildMilestone creates the element tree the kinds share and AddKindParts adds the
 * amount text where a kind has one; the chest prefab also fills in its pictures and odds. The
 * prefabs go into the screen's fields, from which TrophyRoadScreen::Start spawns the rows, so the
 * fields must be set before Start runs. The screen receives its button here, while the button
 * looks up its screen in its own Awake.
 */
#include "game/ui/lobby/trophy_road/trophy_road_templates.h"

#include <array>
#include <memory>
#include <string>

#include "engine/ui/layout_group.h"
#include "engine/ui/rect_transform.h"
#include "game/data/atlas_loader.h"
#include "game/ui/fight/ui_elements.h"
#include "game/ui/lobby/atlas_sprite.h"
#include "game/ui/lobby/chest/chest_param.h"
#include "game/ui/lobby/trophy_road/milestone_body_part.h"
#include "game/ui/lobby/trophy_road/milestone_chest.h"
#include "game/ui/lobby/trophy_road/milestone_coin.h"
#include "game/ui/lobby/trophy_road/milestone_diamond.h"
#include "game/ui/lobby/trophy_road/milestone_sword.h"

namespace UI::Screen::TrophyRoad {

namespace {

using engine::GameObject;
using engine::Ref;
using engine::RectTransform;
using engine::Transform;
using UI::Screen::Elements::Fill;
using UI::Screen::Elements::Place;

// Makes a new sprite at each call, so two placeholders of the same name are equal in content but
// are not the same pointer.
engine::SpritePtr Placeholder(const std::string& name) {
  return std::make_shared<const engine::Sprite>(engine::Sprite{name, "TrophyRoad", 120.0f, 120.0f});
}

Ref<GameObject> Element(const std::string& name, const Ref<Transform>& parent) {
  return GameObject::CreateWith<RectTransform>(name, parent);
}

Ref<engine::Image> ImageElement(const std::string& name, const Ref<Transform>& parent, const std::string& sprite) {
  auto image = Element(name, parent)->AddComponent<engine::Image>();
  image->set_sprite(Placeholder(sprite));
  return image;
}

Ref<engine::Text> TextElement(const std::string& name, const Ref<Transform>& parent) {
  return Element(name, parent)->AddComponent<engine::Text>();
}

// Returns the slider and, through handle, its handle object, which a milestone keeps as the parent
// for the points bubble.
Ref<engine::Slider> SliderElement(const Ref<Transform>& parent, Ref<GameObject>& handle) {
  auto object = Element("Slider", parent);
  auto slider = object->AddComponent<engine::Slider>();
  // The bar only shows progress; code sets its value, and the player must not drag it.
  slider->set_interactable(false);
  slider->set_fillRect(Element("Fill", object->transformRef())->transformRef().As<RectTransform>());
  handle = Element("Handle", object->transformRef());
  slider->set_handleRect(handle->transformRef().As<RectTransform>());
  return slider;
}

// The amount text of coins and diamonds.
void AddKindParts(Milestone& /*milestone*/) {}
Ref<engine::Text> AmountText(const Milestone& milestone) {
  auto text = TextElement("RewardText", milestone.gift->transformRef());
  // Under the gift, clear of the claim button's centre.
  Place(text->gameObject(), {0.5f, 0.0f}, {160.0f, 30.0f});
  return text;
}
// BuildMilestone passes the concrete kind, and an exact match beats the conversion to Milestone&:
// coins and diamonds get a text, while the other kinds fall to the empty overload.
void AddKindParts(MilestoneCoin& milestone) { milestone.textReward = AmountText(milestone); }
void AddKindParts(MilestoneDiamond& milestone) { milestone.textReward = AmountText(milestone); }

// Closed and opened chest pictures come from this one atlas: ChestMilestone takes the opened ones,
// BuildScreen the closed ones.
std::shared_ptr<const engine::SpriteAtlas> RewardAtlas() {
  return Data::AtlasLoader::LoadAtlas(Data::AtlasLoader::CollectionPanelAndIconAtlasName);
}

// Kind must be a concrete class derived from Milestone. Hiding SliderBg or Gift hides everything
// built beneath it, so the slider goes with the first, and the reward, tick and any amount text go
// with the second.
template <class Kind>
Ref<GameObject> BuildMilestone(const Ref<Transform>& parent, const std::string& kindName) {
  auto root = Element("Milestone" + kindName, parent);
  root->transformRef().As<RectTransform>()->set_sizeDelta({1000.0f, 180.0f});
  auto milestone = root->AddComponent<Kind>();

  milestone->sliderBg = Element("SliderBg", root->transformRef());
  milestone->sliderExp = SliderElement(milestone->sliderBg->transformRef(), milestone->handle);

  milestone->gift = Element("Gift", root->transformRef());
  milestone->imageBgGift = ImageElement("BgGift", milestone->gift->transformRef(), "bg_gift");
  GameObject& bgGift = milestone->imageBgGift->owner();
  milestone->btnReward = bgGift.AddComponent<engine::Button>();
  milestone->btnReward->set_interactable(false);
  // Reward and tick are children of the background, so TrophyRoadScreen::ScaleGift enlarges them
  // with it; the amount text hangs on Gift instead and keeps its size.
  const auto giftTransform = bgGift.transformRef();
  milestone->imageReward = ImageElement("Reward", giftTransform, "reward_" + kindName);
  milestone->imageComplete = ImageElement("Complete", giftTransform, "tick");
  milestone->imageComplete->owner().SetActive(false);
  milestone->imageBgDone = Placeholder("bg_gift_done");

  milestone->textTrophyPoint = TextElement("TrophyPoint", root->transformRef());
  Place(milestone->textTrophyPoint->gameObject(), {0.25f, 0.5f}, {200.0f, 60.0f});
  milestone->imageIconsRank = ImageElement("IconRank", root->transformRef(), "");
  Place(milestone->imageIconsRank->gameObject(), {0.08f, 0.5f}, {120.0f, 120.0f});
  AddKindParts(*milestone);
  return root;
}

template <class Kind>
engine::Prefab MilestonePrefab(const std::string& kindName) {
  // kindName is captured by value because the prefab runs this function later, when the parameter
  // reference may no longer be valid.
  return engine::Prefab("Milestone" + kindName,
                        [kindName](const Ref<Transform>& parent) { return BuildMilestone<Kind>(parent, kindName); });
}

}  // namespace

engine::Prefab TrophyRoadTemplates::CoinMilestone() { return MilestonePrefab<MilestoneCoin>("Coin"); }
engine::Prefab TrophyRoadTemplates::ChestMilestone() {
  // Read once for every chest the template makes: the opened-chest pictures and the chest odds.
  const auto atlas = RewardAtlas();
  // Order follows ChestSizeIndex (0 small, 1 big, 2 giant), by which MilestoneChest picks its
  // opened picture.
  const std::array<engine::SpritePtr, 3> opened = {AtlasSprite(atlas, "chest_small_open"),
                                                   AtlasSprite(atlas, "chest_big_open"),
                                                   AtlasSprite(atlas, "chest_giant_open")};
  const auto odds = UI::Chest::ChestParam::Load();
  // The captures are copies of shared pointers, so the sprites and odds outlive this call and each
  // chest shares the same ones.
  return engine::Prefab("MilestoneChest", [opened, odds](const Ref<Transform>& parent) {
    auto root = BuildMilestone<MilestoneChest>(parent, "Chest");
    auto chest = root->GetComponent<MilestoneChest>();
    chest->spriteUnlockReward = opened;
    chest->chestParam = odds;
    return root;
  });
}
engine::Prefab TrophyRoadTemplates::BodyPartMilestone() { return MilestonePrefab<MilestoneBodyPart>("BodyPart"); }
engine::Prefab TrophyRoadTemplates::SwordMilestone() { return MilestonePrefab<MilestoneSword>("Sword"); }
engine::Prefab TrophyRoadTemplates::DiamondMilestone() { return MilestonePrefab<MilestoneDiamond>("Diamond"); }

Ref<TrophyRoadScreen> TrophyRoadTemplates::BuildScreen(const Ref<Transform>& parent,
                                                      const Ref<TrophyRoadButton>& button) {
  auto root = Element("TrophyRoadScreen", parent);
  Fill(root);
  auto screen = root->AddComponent<TrophyRoadScreen>();
  screen->milestoneCoin = CoinMilestone();
  screen->milestoneChest = ChestMilestone();
  screen->milestoneBodyPart = BodyPartMilestone();
  screen->milestoneSword = SwordMilestone();
  screen->milestoneDiamond = DiamondMilestone();

  auto column = Element("Milestones", root->transformRef());
  Place(column, {0.5f, 0.45f}, {1000.0f, 1600.0f});
  column->AddComponent<engine::VerticalLayoutGroup>();
  // Spawned milestones become children of the column, whose layout group arranges them;
  // SpawnMilestone sets no position itself.
  screen->posSpawnParent = column->transformRef();
  screen->expStatus = Element("ExpStatus", root->transformRef());
  // The text is a child of the bubble, so it travels along when SetUpExpStatus moves the bubble to
  // a handle.
  screen->textRank = TextElement("TextRank", screen->expStatus->transformRef());
  screen->trophyRoadButton = button;
  const auto atlas = RewardAtlas();
  screen->imageChessSmall = AtlasSprite(atlas, "chest_small");
  screen->imageChessBig = AtlasSprite(atlas, "chest_big");
  screen->imageChessGiant = AtlasSprite(atlas, "chest_giant");
  screen->imageBgGiftGold = Placeholder("bg_gift_gold");

  auto closeObject = Element("CloseBtn", root->transformRef());
  Place(closeObject, {0.9f, 0.95f}, {120.0f, 120.0f});
  auto close = closeObject->AddComponent<engine::Button>();
  close->onClick().AddPersistentListener(screen, &TrophyRoadScreen::CloseTrophyRoadScreen);
  return screen;
}

Ref<TrophyRoadButton> TrophyRoadTemplates::BuildButton(const Ref<Transform>& parent) {
  auto root = Element("TrophyRoadButton", parent);
  auto button = root->AddComponent<TrophyRoadButton>();
  const auto at = root->transformRef();
  // The panel is the button; the badge, points, bar and next reward sit on it, clear of its centre.
  button->panelImg = ImageElement("Panel", at, "panel_waiting");
  Fill(button->panelImg->gameObject());
  button->openBtn = button->panelImg->owner().AddComponent<engine::Button>();
  button->giftPanelImg = ImageElement("GiftPanel", at, "gift_panel_waiting");
  Place(button->giftPanelImg->gameObject(), {0.9f, 0.5f}, {150.0f, 150.0f});
  // Reward hangs under the gift panel, so SetLevelEnd can hide the picture through objReward and
  // leave the panel visible.
  button->objReward = Element("Reward", button->giftPanelImg->owner().transformRef());
  button->imageReward = ImageElement("RewardImage", button->objReward->transformRef(), "");
  button->imageRank = ImageElement("Rank", at, "");
  Place(button->imageRank->gameObject(), {0.1f, 0.5f}, {120.0f, 120.0f});
  button->textTrophyPoint = TextElement("TrophyPoint", at);
  Place(button->textTrophyPoint->gameObject(), {0.5f, 0.8f}, {300.0f, 50.0f});
  // SliderElement needs somewhere to put the handle; the home bar has no bubble, so it is dropped.
  Ref<GameObject> handle;
  button->slider = SliderElement(at, handle);
  Place(button->slider->gameObject(), {0.5f, 0.2f}, {400.0f, 30.0f});
  button->notiIcon = Element("Noti", at);
  button->notiIcon->SetActive(false);
  // Element 0 is the waiting look, as CheckIfShowNotiTrophyRoad expects. The mark starts hidden
  // and is set when the button is enabled.
  button->panelSprites = {Placeholder("panel_waiting"), Placeholder("panel")};
  button->giftPanelSprites = {Placeholder("gift_panel_waiting"), Placeholder("gift_panel")};
  return button;
}

}  // namespace UI::Screen::TrophyRoad
