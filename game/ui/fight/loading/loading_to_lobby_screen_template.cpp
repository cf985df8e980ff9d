/*
 * Assembles the loading screen in code: the cover, the caption and the bar are made under one
 * root, and what the component needs later is stored in its fields.
 */
#include "game/ui/fight/loading/loading_to_lobby_screen_template.h"

#include "game/data/common_data.h"
#include "game/ui/fight/ui_elements.h"

namespace UI::Screen::Loading {

using namespace UI::Screen::Elements;

engine::Ref<LoadingToLobbyScreen> LoadingToLobbyScreenTemplate::Build(
    const engine::Ref<engine::Transform>& parent,
    const engine::Ref<UI::Screen::AnimalMix::FighterStatusUI>& fighterStatusUI) {
  engine::ConstructionScope scope;
  auto root = Element(CommonData::ConstUiName::LoadingToLobbyScreen, parent);
  Fill(root);
  auto screen = root->AddComponent<LoadingToLobbyScreen>();
  const auto at = root->transformRef();
  Fill(Picture("Cover", at)->gameObject());
  Place(Label("Loading", at, "LOADING...")->gameObject(), {0.5f, 0.3f}, {600.0f, 100.0f});
  // Must be set before the first showing, which uses the bar without a check; the stat panel below
  // is checked there and may stay empty.
  screen->fillImg = FilledBar("FillImg", at);
  Place(screen->fillImg->gameObject(), {0.5f, 0.2f}, {800.0f, 40.0f});
  screen->fighterStatusUI = fighterStatusUI;
  root->SetActive(false);
  return screen;
}

}  // namespace UI::Screen::Loading
