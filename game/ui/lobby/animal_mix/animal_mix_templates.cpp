/*
 * Builds the body-part collection in code: the card prefab, the screen with its two tabs, and the
 * button that opens it. BodyPartCard wraps BuildCard in a prefab that the screen instantiates
 * later for each table row, so BuildScreen itself creates no cards. Tab hands its button and its
 * list back through reference parameters, which writes them straight into the screen's fields.
 * Inside a card, one container links the action objects, and the five buttons that act on the part
 * get a reference back to it.
 */
#include "game/ui/lobby/animal_mix/animal_mix_templates.h"

#include "game/ui/fight/ui_elements.h"
#include "game/ui/lobby/animal_mix/body_part_item.h"
#include "game/ui/lobby/animal_mix/item_button/body_part_item_condition_buttons.h"
#include "game/ui/lobby/animal_mix/item_button/body_part_item_equipped_button.h"
#include "game/ui/lobby/animal_mix/item_button/body_part_item_owned_button.h"
#include "game/ui/lobby/animal_mix/item_button/body_part_item_unlock_by_ads_button.h"
#include "game/ui/lobby/animal_mix/item_button/body_part_item_unlock_by_currency_button.h"
#include "game/ui/lobby/collection/item_button_container_templates.h"
#include "game/ui/lobby/templates/card_action_elements.h"
#include "game/ui/lobby/templates/template_elements.h"
#include "game/ui/lobby/tutorial/default_body_part_equipped_tutorial.h"

namespace UI::Screen::AnimalMix {

namespace {

using engine::GameObject;
using engine::Ref;
using engine::Transform;
using namespace Item;
using namespace Item::ItemButton;
using namespace UI::Templates;
using UI::Screen::Elements::Place;

// Used for the card's root and for the grid in Tab, so a change here keeps cards and cells the
// same size.
constexpr glm::vec2 kCardSize{300.0f, 380.0f};

// Makes an empty card. The three images get no sprite name and the animal text no words, because
// BodyPartItem::AssignItemData sets them from the row.
Ref<GameObject> BuildCard(const Ref<Transform>& parent, const TemplateSprites& sprites) {
  auto root = Element("BodyPartItem", parent, kCardSize);
  auto card = root->AddComponent<BodyPartItem>();
  const auto at = root->transformRef();
  card->rarityPanel = ImageElement("RarityPanel", at, sprites);
  card->bodyPartImg = ImageElement("BodyPart", at, sprites);
  card->bodyPartTypeImg = ImageElement("BodyPartType", at, sprites);
  card->animalTxt = TextElement("Animal", at);

  // Must come before the buttons: the container's action objects, such as equipObj and coinObj,
  // are the parents they are built under.
  auto container = ItemButtonContainerTemplates::AddBodyPart(*root);
  card->bodyPartItemButtonContainer = container;
  // Gives a button its container and the card's transform, then returns it, so that a caller can
  // go on setting fields in the same expression, as the ads button does with its count text.
  const auto held = [&](auto button) {
    button->bodyPartItemButtonContainer = container;
    button->transformItem = root->transformRef();
    return button;
  };
  held(CardActionButton<BodyPartItemEquippedButton>(container->equipObj, sprites, "btn_equipped"));
  // The put-on button hooks its own click when it starts.
  held(CardActionButton<BodyPartItemOwnedButton>(container->ownedObj, sprites, "btn_equip", false));
  held(CardActionButton<BodyPartItemUnlockByAdsButton>(container->adsObj, sprites, "btn_ads"))->adsTxt =
      TextElement("Count", container->adsObj->transformRef());
  // The pointer to member tells the shared helper which field takes the price text, since the coin
  // and diamond buttons name theirs differently.
  held(CardPriceButton<BodyPartItemUnlockByCoinButton>(container->coinObj, sprites, "btn_coin", "ic_coin",
                                                       &BodyPartItemUnlockByCoinButton::coinTxt));
  held(CardPriceButton<BodyPartItemUnlockByDiamondButton>(container->diamondObj, sprites, "btn_diamond", "ic_diamond",
                                                          &BodyPartItemUnlockByDiamondButton::diamondTxt));
  // These two show a condition as a label, so they do not go through `held` and get neither the
  // container nor the card's transform from here.
  CardConditionLabel<BodyPartItemUnlockByKillButton>(container->unlockByKillObj, sprites, "kill enemies");
  CardConditionLabel<BodyPartItemUnlockByTrophyPointButton>(container->rankObj, sprites, "trophy road");
  return root;
}

// A tab: its button and its page with the scrolled list of cards.
Ref<GameObject> Tab(const char* name, const char* sprite, float across, const Ref<Transform>& parent,
                    const TemplateSprites& sprites, Ref<engine::Button>& button, Ref<Transform>& content) {
  // `across` moves the tab button alone: 0.3 and 0.7 put the two buttons on either side of the
  // middle. Both pages are placed at the same spot, so they overlap and one of them has to be
  // inactive, which the screen's tab handlers see to.
  button = ButtonElement(std::string(name) + "TabButton", parent, sprites, sprite);
  Place(button->gameObject(), {across, 0.85f}, {300.0f, 120.0f});
  auto page = Element(std::string(name) + "Tab", parent, {1000.0f, 1100.0f});
  Place(page, {0.5f, 0.45f}, {1000.0f, 1100.0f});
  auto list = Element("Content", page->transformRef(), {1000.0f, 1100.0f});
  CardGrid(*list, kCardSize);
  // The screen parents its cards to this list, not to the page, so that the grid arranges them.
  content = list->transformRef();
  return page;
}

}  // namespace

engine::Prefab AnimalMixTemplates::BodyPartCard() {
  // One atlas read for all the cards built from the template.
  auto sprites = std::make_shared<const TemplateSprites>();
  // The lambda holds its own share of the sprites, so they live as long as the prefab does.
  // Capturing a local by reference would leave it dangling once this method returns.
  return engine::Prefab("BodyPartItem", [sprites](const Ref<Transform>& parent) { return BuildCard(parent, *sprites); });
}

Ref<AnimalMixScreen> AnimalMixTemplates::BuildScreen(const Ref<Transform>& parent,
                                                     const Ref<FighterStatusUI>& fighterStatusUI) {
  // This set serves the building of the screen and ends with the method; the card prefab loads and
  // keeps its own.
  const TemplateSprites sprites;
  auto root = Element("AnimalMixScreen", parent, {1080.0f, 1920.0f});
  auto screen = root->AddComponent<AnimalMixScreen>();
  const auto at = root->transformRef();
  screen->bodyPartItemTemplate = BodyPartCard();
  screen->fighterStatusUI = fighterStatusUI;
  // Neither page is hidden here. EnableFunc picks the common one whenever the screen opens.
  screen->commonTabObj = Tab("Common", "tab_common", 0.3f, at, sprites, screen->realCommonBtn, screen->commonItemContent);
  screen->mythTabObj = Tab("Myth", "tab_myth", 0.7f, at, sprites, screen->realMythButton, screen->mythItemContent);
  screen->backBtn = ButtonElement("Back", at, sprites, "btn_back");
  Place(screen->backBtn->gameObject(), {0.1f, 0.95f}, {140.0f, 140.0f});

  auto tutorialObject = Element("DefaultBodyPartEquippedTutorial", at, {1080.0f, 1920.0f});
  auto tutorial = tutorialObject->AddComponent<Tutorial::TutorialToAnimalMixScreen::DefaultBodyPartEquippedTutorial>();
  tutorial->handTut = ImageElement("Hand", tutorialObject->transformRef(), sprites, "hand")->gameObject();
  tutorialObject->SetActive(false);
  // The screen keeps the component itself, so BuildCards can reach the tutorial while its object
  // is switched off.
  screen->defaultBodyPartEquippedTutorial = tutorial;
  root->SetActive(false);
  return screen;
}

Ref<OpenAnimalMixButton> AnimalMixTemplates::BuildOpenButton(const Ref<Transform>& parent) {
  const TemplateSprites sprites;
  auto button = ButtonElement("OpenAnimalMixButton", parent, sprites, "btn_animal_mix");
  // The opener sits on the button's own object, so the two are shown, hidden and destroyed
  // together.
  auto opener = button->owner().AddComponent<OpenAnimalMixButton>();
  opener->openBtn = button;
  return opener;
}

}  // namespace UI::Screen::AnimalMix
