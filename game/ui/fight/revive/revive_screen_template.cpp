/*
 * Assembles the revive offer in code under one root. The title is made and placed without being
 * kept, while the countdown text and both buttons go into the component's fields.
 */
#include "game/ui/fight/revive/revive_screen_template.h"

#include "game/data/common_data.h"
#include "game/ui/fight/ui_elements.h"

namespace UI::Screen::Revive {

using namespace UI::Screen::Elements;

engine::Ref<ReviveScreen> ReviveScreenTemplate::Build(const engine::Ref<engine::Transform>& parent) {
  engine::ConstructionScope scope;
  auto root = Element(CommonData::ConstUiName::ReviveScreen, parent);
  Fill(root);
  auto screen = root->AddComponent<ReviveScreen>();
  const auto at = root->transformRef();
  Place(Label("Title", at, "REVIVE?")->gameObject(), {0.5f, 0.7f}, {800.0f, 160.0f});
  screen->countDownText = Label("CountDown", at);
  Place(screen->countDownText->gameObject(), {0.5f, 0.55f}, {200.0f, 200.0f});
  // ReviveScreen::Awake binds the clicks of watchAdsBtn and noBtn, so both fields must be filled
  // by the time it runs.
  screen->watchAdsBtn = CaptionButton("WatchAdsBtn", at, "REVIVE");
  Place(screen->watchAdsBtn->gameObject(), {0.5f, 0.35f}, {500.0f, 160.0f});
  screen->noBtn = CaptionButton("NoBtn", at, "NO, THANKS");
  Place(screen->noBtn->gameObject(), {0.5f, 0.2f}, {400.0f, 100.0f});
  // Enabling the screen stops game time, so it is handed back inactive.
  root->SetActive(false);
  return screen;
}

}  // namespace UI::Screen::Revive
