/*
 * Builds the sword collection's objects in code and connects them: the card prefab, the screen and
 * the home button. BuildCard creates a card's pictures and texts, lets the container create the
 * action objects, then attaches a button component to each object that needs one. Row data comes
 * later, through SwordItem::AssignItemData, and the open and back clicks are bound when their
 * components start.
 */
#include "game/ui/lobby/sword_collection/sword_collection_templates.h"

#include <memory>
#include <string>

#include "game/ui/fight/ui_elements.h"
#include "game/ui/lobby/collection/item_button_container_templates.h"
#include "game/ui/lobby/sword_collection/item_button/sword_item_condition_buttons.h"
#include "game/ui/lobby/sword_collection/item_button/sword_item_owned_button.h"
#include "game/ui/lobby/sword_collection/item_button/sword_item_unlock_by_ads_button.h"
#include "game/ui/lobby/sword_collection/item_button/sword_item_unlock_by_currency_button.h"
#include "game/ui/lobby/sword_collection/sword_item.h"
#include "game/ui/lobby/templates/card_action_elements.h"
#include "game/ui/lobby/templates/template_elements.h"

namespace UI::Screen::SwordCollection {

namespace {

using engine::GameObject;
using engine::Ref;
using engine::Transform;
using namespace Item;
using namespace Item::ItemButton;
using namespace UI::Templates;
using UI::Screen::Elements::Place;

// Used both for the card itself and for the grid's cells, so the two sizes stay equal.
constexpr glm::vec2 kCardSize{300.0f, 420.0f};

// Runs once for each card instantiated. The panel and sword images get no sprite here, because
// both depend on the row.
Ref<GameObject> BuildCard(const Ref<Transform>& parent, const TemplateSprites& sprites) {
  auto root = Element("SwordItem", parent, kCardSize);
  auto card = root->AddComponent<SwordItem>();
  const auto at = root->transformRef();
  card->rarityPanel = ImageElement("RarityPanel", at, sprites);
  card->swordImg = ImageElement("Sword", at, sprites);
  card->swordNameTxt = TextElement("SwordName", at);
  card->atkDamage = TextElement("AtkDamage", at);

  // This has to come before the buttons: they are attached to the action objects found in the
  // returned container.
  auto container = AnimalMix::Item::ItemButtonContainerTemplates::AddSword(*root);
  card->swordItemButtonContainer = container;
  // Gives a button its way back to the card's container and passes the button on, so that the call
  // can be chained, as the ads button does to set its label.
  const auto held = [&](auto button) {
    button->swordItemButtonContainer = container;
    return button;
  };
  // A sword cannot be taken off: the equipped object is a mark.
  ImageElement("Mark", container->equipObj->transformRef(), sprites, "mark_equipped");
  held(CardActionButton<SwordItemOwnedButton>(container->ownedObj, sprites, "btn_equip"));
  held(CardActionButton<SwordItemUnlockByAdsButton>(container->adsObj, sprites, "btn_ads"))->adsTxt =
      TextElement("Count", container->adsObj->transformRef());
  held(CardPriceButton<SwordItemUnlockByCoinButton>(container->coinObj, sprites, "btn_coin", "ic_coin",
                                                    &SwordItemUnlockByCoinButton::coinTxt));
  held(CardPriceButton<SwordItemUnlockByDiamondButton>(container->diamondObj, sprites, "btn_diamond", "ic_diamond",
                                                       &SwordItemUnlockByDiamondButton::diamondTxt));
  // The two conditions skip `held`: CardConditionLabel returns nothing and binds no click, so
  // these objects only show text.
  CardConditionLabel<SwordItemUnlockByKillButton>(container->unlockByKillObj, sprites, "kill enemies");
  CardConditionLabel<SwordItemUnlockByTrophyPointButton>(container->rankObj, sprites, "trophy road");
  return root;
}

}  // namespace

engine::Prefab SwordCollectionTemplates::SwordCard() {
  // One atlas read for all the cards built from the template.
  auto sprites = std::make_shared<const TemplateSprites>();
  // The lambda shares ownership of the sprites, which therefore outlive this function for as long
  // as the prefab keeps the lambda.
  return engine::Prefab("SwordItem", [sprites](const Ref<Transform>& parent) { return BuildCard(parent, *sprites); });
}

Ref<SwordCollectionScreen> SwordCollectionTemplates::BuildScreen(
    const Ref<Transform>& parent, const Ref<AnimalMix::FighterStatusUI>& fighterStatusUI) {
  // These sprites serve only the screen's own elements and end with this call; SwordCard loads its
  // own set for the cards.
  const TemplateSprites sprites;
  auto root = Element("SwordCollectionScreen", parent, {1080.0f, 1920.0f});
  auto screen = root->AddComponent<SwordCollectionScreen>();
  const auto at = root->transformRef();
  // The template, status panel, content and back button must all be set before the screen starts,
  // since BuildCards uses them.
  screen->swordItemTemplate = SwordCard();
  screen->fighterStatusUI = fighterStatusUI;
  auto list = Element("Content", at, {1000.0f, 1300.0f});
  Place(list, {0.5f, 0.45f}, {1000.0f, 1300.0f});
  CardGrid(*list, kCardSize);
  screen->itemContent = list->transformRef();
  screen->backBtn = ButtonElement("Back", at, sprites, "btn_back");
  Place(screen->backBtn->gameObject(), {0.1f, 0.95f}, {140.0f, 140.0f});
  root->SetActive(false);
  return screen;
}

Ref<Sword::OpenSwordCollectionButton> SwordCollectionTemplates::BuildOpenButton(const Ref<Transform>& parent) {
  const TemplateSprites sprites;
  auto button = ButtonElement("OpenSwordCollectionButton", parent, sprites, "btn_sword_collection");
  // The opener sits on the button's own object. It binds the click in Start, so openBtn has to be
  // set before then.
  auto opener = button->owner().AddComponent<Sword::OpenSwordCollectionButton>();
  opener->openBtn = button;
  return opener;
}

}  // namespace UI::Screen::SwordCollection
