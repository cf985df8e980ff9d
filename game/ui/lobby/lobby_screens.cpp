/*
 * Builds the lobby's screens and popups under one root and returns references to them. The order
 * follows the wiring: the fighter status panel and the upgrade popup come first because later
 * builders take them as arguments, and the home screen precedes the trophy road, which needs its
 * road button. The last object added waits for the game data and then opens the first screens.
 */
#include "game/ui/lobby/lobby_screens.h"

#include "game/ui/lobby/animal_mix/animal_mix_templates.h"
#include "game/ui/lobby/animal_mix/fighter_status_templates.h"
#include "game/ui/lobby/home/home_templates.h"
#include "game/ui/lobby/home/lobby_start.h"
#include "game/ui/lobby/sword_collection/sword_collection_templates.h"
#include "game/ui/lobby/templates/template_elements.h"
#include "game/ui/lobby/trophy_road/trophy_road_templates.h"
#include "game/ui/lobby/unlock_reward/unlock_item_screen_templates.h"
#include "game/ui/lobby/upgrade/upgrade_templates.h"

namespace UI::Screen {

namespace {

using engine::Ref;
using namespace UI::Templates;

// Both tutorial sprites are kept on the popup, while the picture itself starts with the wing one.
Ref<BodyPartTutorial::TutorialBodyPartPopup> BuildTutorialBodyPartPopup(const Ref<engine::Transform>& parent) {
  const TemplateSprites sprites;
  auto root = Element("TutorialBodyPartPopup", parent, {1080.0f, 1920.0f});
  auto popup = root->AddComponent<BodyPartTutorial::TutorialBodyPartPopup>();
  popup->imageWingTutorial = sprites.Get("tutorial_wing");
  popup->imageTailTutorial = sprites.Get("tutorial_tail");
  popup->imageTutorial = ImageElement("Picture", root->transformRef(), sprites, "tutorial_wing");
  // The popup holds the mask's whole object here, not just its image component.
  popup->maskLight = ImageElement("MaskLight", root->transformRef(), sprites, "mask_light")->gameObject();
  root->SetActive(false);
  return popup;
}

}  // namespace

LobbyScreens LobbyScreens::Build(const Ref<engine::Transform>& root) {
  LobbyScreens lobby;
  lobby.fighterStatusUI = AnimalMix::FighterStatusTemplates::BuildPanel(root);
  // Stays hidden until the lobby start opens it, just before the home screen.
  lobby.fighterStatusUI->owner().SetActive(false);
  lobby.upgradeStatus = UI::Popup::UpgradeStatus::UpgradeTemplates::BuildPopup(root);
  const auto home = Home::HomeTemplates::BuildScreen(root, lobby.upgradeStatus);
  // The popup opens over the home screen, so it is drawn after it.
  lobby.upgradeStatus->transform().SetAsLastSibling();
  lobby.home = home.screen;
  lobby.animalMix = AnimalMix::AnimalMixTemplates::BuildScreen(root, lobby.fighterStatusUI);
  lobby.swordCollection = SwordCollection::SwordCollectionTemplates::BuildScreen(root, lobby.fighterStatusUI);
  // Started by the lobby start, which builds it once the tables are read.
  lobby.trophyRoad = TrophyRoad::TrophyRoadTemplates::BuildScreen(root, home.trophyRoadButton);
  lobby.trophyRoad->owner().SetActive(false);
  lobby.tutorialBodyPart = BuildTutorialBodyPartPopup(root);
  lobby.unlockItem = UnlockRewardScreen::UnlockItemScreenTemplates::BuildScreen(root);
  // Left active, unlike the screens, so that its Start runs and begins the wait.
  Element("LobbyStart", root)->AddComponent<Home::LobbyStart>();
  return lobby;
}

// A screen added to the struct must be added to this list by hand to reach the registry.
std::vector<Ref<UI::UIBase>> LobbyScreens::Screens() const {
  return {fighterStatusUI, home, animalMix, swordCollection, trophyRoad, upgradeStatus, tutorialBodyPart, unlockItem};
}

}  // namespace UI::Screen
