/*
 * Drives a spawned player through its on-screen controls with pushed mouse events, and checks both
 * the game state and the rendered picture. SetUp builds the arena, control screen and player,
 * starts the fight and wires the controls to that player. The test then pushes events at the
 * controls' screen positions and runs frames through the shared window between presses and checks.
 */
#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include "engine/render/camera.h"
#include "engine/render/shape_renderer.h"
#include "engine/ui/canvas.h"
#include "engine/ui/joystick.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/stick_input_bridge.h"
#include "engine/ui/virtual_button.h"
#include "game/core/observer.h"
#include "game/data/common_data.h"
#include "game/gameplay/character/weapons/melee_attack.h"
#include "game/gameplay/character/weapons/use_weapon_controller.h"
#include "engine/ui/on_screen_controls.h"
#include "engine/ui/player_input.h"
#include "game/ui/fight/ui_character_control_screen_template.h"
#include "tests/engine/present/window_fixture.h"
#include "tests/game/gameplay/character/player_arena_fixture.h"

namespace {

using CommonData::ConstSignalName;
using Utils::Pattern::Observer;

// Averages two opposite corners: (100, 200) and (300, 400) give (200, 300). The element must sit
// on a RectTransform, since the static_cast does not check it.
glm::vec2 Middle(const engine::Component& element) {
  const auto corners = static_cast<const engine::RectTransform&>(element.transform()).GetWorldCorners();
  return glm::vec2(corners[0] + corners[2]) * 0.5f;
}

// How far apart two colours' hues are, whatever their brightness.
float Chromaticity(const engine::Color& a, const engine::Color& b) {
  // Dividing by the channel sum cancels brightness: (0.2, 0.1, 0.1) and (0.8, 0.4, 0.4) both
  // become (0.5, 0.25, 0.25), at distance 0. The floor of 1e-3 keeps black from dividing by zero.
  auto shares = [](const engine::Color& c) { return glm::vec3(c.r, c.g, c.b) / std::max(c.r + c.g + c.b, 1e-3f); };
  return glm::distance(shares(a), shares(b));
}

// The player's fighter on a stage, its fight started, with the fight's control screen assigned
// to it as the fight scene assigns it; played through the window's mouse.
class PlayerControlsWindowTest : public player_testing::PlayerArenaTest {
 protected:
  void SetUp() override {
    present_test::SharedWindow::Get();
    // SDL's event queue is shared by the whole process, so events left over from an earlier test
    // could otherwise reach this one's controls.
    SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
    BuildArena();
    controls = UI::Screen::InFight::UICharacterControlScreenTemplate::Build(
        engine::Canvas::Create("Controls")->owner().transformRef());
    player = SpawnPlayer();
    Observer::Instance().Notify(ConstSignalName::StartFightSignal);
    // The practice stage has no fight scene to assign the controls: wired as that assignment does.
    controls->owner().SetActive(true);
    const auto input = player->owner().GetComponent<engine::PlayerInput>();
    controls->uiCanvasControllerInput->set_playerInput(input);
    controls->mobileDisableAutoSwitchControls->set_playerInput(input);
    // The lambda captures the fixture and reads player when the click comes, so it needs the
    // fixture to outlive the button's use.
    controls->uiVirtualButton->onClick().AddListener([this] { player->useWeaponController->Attack(); });
    Frame();
  }

  void Frame() { ASSERT_TRUE(present_test::SharedWindow::Get().game.Frame(runtime)); }

  engine::Ref<UI::Screen::InFight::UICharacterControlScreen> controls;
  engine::Ref<Gameplay::Character::Player::Player> player;
};

TEST_F(PlayerControlsWindowTest, TheStickMovesThePlayerAndTheAttackButtonSwingsItsSword) {
  const glm::vec3 start = player->transform().position();
  const glm::vec2 stick = Middle(*controls->uiCanvasControllerInput->stick());
  present_test::PushMouse(SDL_MOUSEBUTTONDOWN, stick);
  // The button stays down while the pointer is dragged 200 units along y, and the release comes
  // only after 60 frames.
  present_test::PushMouse(SDL_MOUSEMOTION, stick + glm::vec2(0.0f, 200.0f));
  for (int i = 0; i < 60; ++i) Frame();
  present_test::PushMouse(SDL_MOUSEBUTTONUP, stick + glm::vec2(0.0f, 200.0f));
  Frame();
  const engine::RgbaImage image = present_test::SharedWindow::Get().Render();
  present_test::KeepImage(image, "player-moved");
  EXPECT_GT(glm::distance(player->transform().position(), start), 1.0f) << "a second of walking";
  // The fighter's body, in its colour (shaded by the light), where the camera sees it.
  engine::Ref<engine::ShapeRenderer> body;
  for (const auto& renderer : player->owner().GetComponentsInChildren<engine::ShapeRenderer>()) {
    // rfind with position 0 matches only names that start with "Body". If several boxes match, the
    // last one is kept.
    if (renderer->shape() == engine::Shape::Box && renderer->name().rfind("Body", 0) == 0) body = renderer;
  }
  ASSERT_TRUE(body);
  const glm::vec3 torso = engine::Camera::main()->WorldToScreenPoint(body->transform().position());
  EXPECT_LT(Chromaticity(present_test::ScreenPixel(image, glm::vec2(torso)), body->color()), 0.04f);

  // Checked before the press, so that canAttack turning false afterwards can be put down to the
  // button.
  ASSERT_TRUE(player->useWeaponController->meleeAttack->canAttack);
  present_test::PushMouse(SDL_MOUSEBUTTONDOWN, Middle(*controls->uiVirtualButton));
  Frame();
  EXPECT_FALSE(player->useWeaponController->meleeAttack->canAttack) << "the sword swings";
  present_test::PushMouse(SDL_MOUSEBUTTONUP, Middle(*controls->uiVirtualButton));
  Frame();
}

}  // namespace
