/*
 * Assembles the search screen and the home screen's battle button in code. BuildScreen adds each
 * slot's name and placeholder to two parallel vectors in the same pass, so that one index reaches
 * both halves of a slot. BuildButton puts the clickable button beneath a holder object that
 * carries the component, and ties it to the given money bar.
 */
#include "game/ui/fight/searching_opponent/searching_opponent_templates.h"

#include <string>

#include "game/data/common_data.h"
#include "game/ui/fight/atlas_sprites.h"
#include "game/ui/fight/ui_elements.h"

namespace UI::Screen::SearchingOpponent {

using namespace UI::Screen::Elements;
using engine::Ref;
using engine::Transform;

Ref<SearchingOpponentScreen> SearchingOpponentTemplates::BuildScreen(const Ref<Transform>& parent) {
  engine::ConstructionScope scope;
  auto root = Element(CommonData::ConstUiName::SearchingOpponentScreen, parent);
  Fill(root);
  auto screen = root->AddComponent<SearchingOpponentScreen>();
  const auto at = root->transformRef();
  Place(Label("Title", at, "SEARCHING OPPONENTS")->gameObject(), {0.5f, 0.92f}, {900.0f, 120.0f});
  screen->mapImage = Picture("MapImage", at);
  Place(screen->mapImage->gameObject(), {0.5f, 0.75f}, {640.0f, 360.0f});
  // Asked for with the same MapCount that bounds the index the battle button picks. The two have
  // to stay in step, because the screen looks up its picture by that index.
  screen->mapSprites = AtlasSprites("Atlas/ArenaMapAtlas", StartBattleButton::MapCount);
  screen->playerNameTxt = Label("PlayerName", at);
  Place(screen->playerNameTxt->gameObject(), {0.5f, 0.58f}, {600.0f, 90.0f});
  auto slots = Element("Opponents", at);
  Place(slots, {0.5f, 0.3f}, {900.0f, 600.0f});
  for (int i = 0; i < OpponentSlots; ++i) {
    auto slot = Element("Slot" + std::to_string(i), slots->transformRef());
    auto name = Label("OpponentTxt", slot->transformRef());
    // Starts hidden, so a slot shows just its placeholder until the reveal swaps the two.
    name->owner().SetActive(false);
    screen->opponentTxt.push_back(name);
    // Kept as an object rather than a text, since the screen only switches the placeholder on and
    // off.
    screen->connectingTxt.push_back(Label("ConnectingTxt", slot->transformRef(), "Connecting...")->gameObject());
  }
  // Enabling the screen starts the search, so the root is handed back inactive.
  root->SetActive(false);
  return screen;
}

Ref<StartBattleButton> SearchingOpponentTemplates::BuildButton(const Ref<Transform>& parent,
                                                             const Ref<engine::GameObject>& moneyLayer) {
  engine::ConstructionScope scope;
  auto object = Element("StartBattleButton", parent);
  Place(object, {0.5f, 0.12f}, {520.0f, 180.0f});
  auto button = object->AddComponent<StartBattleButton>();
  button->openBtn = CaptionButton("OpenBtn", object->transformRef(), "BATTLE");
  button->moneyLayer = moneyLayer;
  return button;
}

}  // namespace UI::Screen::SearchingOpponent
