/*
 * Fills the status panel from a lobby fighter's status and checks its texts, the health bar's
 * colour and its fill. The test writes the status fields itself before each UpdatePlayerStatus
 * call, so the expected values depend on the case rows alone.
 */
#include <string>

#include <gtest/gtest.h>

#include "engine/core/color.h"
#include "engine/core/engine.h"
#include "game/gameplay/character/player/player.h"
#include "game/gameplay/character/player/player_templates.h"
#include "game/gameplay/character/status/character_status.h"
#include "game/ui/lobby/animal_mix/fighter_status_ui.h"

namespace {

using engine::GameObject;
using engine::Ref;
using UI::Screen::AnimalMix::FighterStatusUI;

engine::Color Html(const char* code) {
  engine::Color color;
  engine::TryParseHtmlColor(code, color);
  return color;
}

TEST(FighterStatusUITest, BarsShowTheStatusWithTheSpeedRoundedHalfToEven) {
  engine::Runtime runtime;
  auto object = GameObject::Create("FighterStatusUI");
  auto panel = object->AddComponent<FighterStatusUI>();
  // Looping over the addresses of the panel's fields gives each one its own child object; they
  // have to be set before the panel is updated.
  for (auto* bar : {&panel->hpBar, &panel->attackBar, &panel->speedBar}) {
    *bar = GameObject::Create("Bar", object->transformRef())->AddComponent<engine::Image>();
  }
  for (auto* text : {&panel->hpTxt, &panel->attackTxt, &panel->speedTxt}) {
    *text = GameObject::Create("Txt", object->transformRef())->AddComponent<engine::Text>();
  }
  // The lobby's display model, whose status the panel shows.
  auto status = engine::Instantiate(Gameplay::Character::Player::PlayerTemplates::Lobby())
                    ->GetComponent<Gameplay::Character::Player::Player>()
                    ->characterStatus;

  struct Case {
    int health;
    float speed;
    const char* hpText;
    const char* speedText;
    const char* hpColor;
    float hpFill;
  };
  // Ties go to the even number: 150.5 gives 150 and 151.5 gives 152, while 151.4 simply rounds
  // down. Health 199 and 200 lie on either side of the colour change, and 450 / 300 = 1.5 is held
  // at a full bar.
  const Case cases[] = {
      {199, 150.5f, "199", "150%", "#FFCB2B", 199.0f / 300.0f},
      {200, 151.5f, "200", "152%", "#76FF2B", 200.0f / 300.0f},
      {450, 151.4f, "450", "151%", "#76FF2B", 1.0f},
  };
  for (const Case& c : cases) {
    status->Health = c.health;
    status->Damage = 35;
    status->Speed = c.speed;
    panel->UpdatePlayerStatus(*status);
    EXPECT_EQ(panel->hpTxt->text(), c.hpText);
    EXPECT_EQ(panel->speedTxt->text(), c.speedText);
    EXPECT_EQ(panel->attackTxt->text(), "35");
    EXPECT_EQ(panel->hpBar->color(), Html(c.hpColor)) << c.health;
    EXPECT_FLOAT_EQ(panel->hpBar->fillAmount(), c.hpFill);
  }
}

}  // namespace
