/*
 * Runs the fight screens in a real window and checks the pixels they draw and the input they
 * produce. The window is shared by the whole test program, while each test has its own runtime,
 * canvas, screens and player input. Pushed mouse events wait in SDL's queue until the next
 * Window().Frame, so a check on input has to follow a frame.
 */
#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include "engine/core/engine.h"
#include "engine/ui/canvas.h"
#include "engine/ui/joystick.h"
#include "engine/ui/player_input.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/stick_input_bridge.h"
#include "engine/ui/virtual_button.h"
#include "game/ui/fight/count_down_txt.h"
#include "game/ui/fight/fight_screen_templates.h"
#include "game/ui/fight/kill_count_txt.h"
#include "tests/engine/present/window_fixture.h"

namespace {

// The test program's one window.
engine::GameWindow& Window() { return present_test::SharedWindow::Get().game; }

// The middle of an element's rectangle, in screen pixels.
glm::vec2 Middle(const engine::Component& element) {
  // Corners 0 and 2 lie diagonally opposite each other, so their average is the middle.
  const auto corners = static_cast<const engine::RectTransform&>(element.transform()).GetWorldCorners();
  return glm::vec2(corners[0] + corners[2]) * 0.5f;
}

// How many pixels of the element's rectangle differ between two images of the screen.
int ChangedPixels(const engine::RgbaImage& a, const engine::RgbaImage& b, const engine::Component& element) {
  const auto corners = static_cast<const engine::RectTransform&>(element.transform()).GetWorldCorners();
  // Corners are in a 1080 by 1920 space with y pointing up, while image rows count downwards,
  // hence the scale and the flip. In an image 540 wide the scale is 0.5, and a top edge at y =
  // 1800 becomes row (1920 - 1800) * 0.5 = 60.
  const float scale = static_cast<float>(a.width) / 1080.0f;
  int changed = 0;
  for (int y = static_cast<int>((1920.0f - corners[2].y) * scale); y < static_cast<int>((1920.0f - corners[0].y) * scale); ++y) {
    for (int x = static_cast<int>(corners[0].x * scale); x < static_cast<int>(corners[2].x * scale); ++x) {
      // An element may reach past the screen's edge, and those pixels are left out of the count.
      if (x < 0 || y < 0 || x >= a.width || y >= a.height) continue;
      const engine::Color p = a.At(x, y), q = b.At(x, y);
      // The three channel differences are summed first, and the comparison then adds 1 or 0. The
      // threshold keeps tiny colour differences from counting.
      changed += std::abs(p.r - q.r) + std::abs(p.g - q.g) + std::abs(p.b - q.b) > 0.1f;
    }
  }
  return changed;
}

// The fight's HUD and control screens from their templates, shown, with the controls wired to
// a player's input as the fight wires them.
class FightHudWindowTest : public ::testing::Test {
 protected:
  FightHudWindowTest() {
    // The window has to exist before the flush, so that events from its opening, or left by an
    // earlier test, do not reach this one.
    Window();
    SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
    screens.inFight->owner().SetActive(true);
    screens.characterControl->owner().SetActive(true);
    screens.characterControl->uiCanvasControllerInput->set_playerInput(input);
    screens.characterControl->mobileDisableAutoSwitchControls->set_playerInput(input);
    screens.characterControl->uiVirtualButton->set_playerInput(input);
    runtime.Step();
  }

  // Members are built in this order, and it matters: the screens are built under the canvas, so
  // the canvas must come before them.
  engine::Runtime runtime;
  engine::Ref<engine::Canvas> canvas = engine::Canvas::Create("Screens");
  UI::Screen::FightScreens screens = UI::Screen::FightScreens::Build(canvas->owner().transformRef());
  engine::Ref<engine::PlayerInput> input = engine::GameObject::Create("Player")->AddComponent<engine::PlayerInput>();
};

TEST_F(FightHudWindowTest, TheClockAndTheKillCounterAreDrawnInTheirPlaces) {
  screens.inFight->countDownTxt->CountDownOnStartFight({});  // as the fight's start signal does
  // At 60 frames a second, 180 frames are 3 seconds, which fits a one-minute clock showing 00:57.
  for (int frame = 0; frame < 180; ++frame) ASSERT_TRUE(Window().Frame(runtime));
  EXPECT_EQ(screens.inFight->countDownTxt->countDownTxt->text(), "00:57");
  const engine::RgbaImage hud = present_test::SharedWindow::Get().Render();
  present_test::KeepImage(hud, "fight-hud");
  const engine::Component& clock = *screens.inFight->countDownTxt->countDownTxt;
  const engine::Component& kills = *screens.inFight->killCountTxt->killCountTxt;
  // With both texts hidden, a second image shows what lies behind them. A text that was never
  // drawn, or drawn outside its rectangle, would leave its region unchanged and fail the check.
  clock.owner().SetActive(false);
  kills.owner().SetActive(false);
  const engine::RgbaImage bare = present_test::SharedWindow::Get().Render();
  EXPECT_GT(ChangedPixels(hud, bare, clock), 20) << "the clock's region shows the clock";
  EXPECT_GT(ChangedPixels(hud, bare, kills), 20) << "the kill counter's region shows it";
}

TEST_F(FightHudWindowTest, TheMouseDrivesTheStickAndTheAttackButton) {
  const glm::vec2 stick = Middle(*screens.characterControl->uiCanvasControllerInput->stick());
  present_test::PushMouse(SDL_MOUSEBUTTONDOWN, stick);
  // Positive y is up in these coordinates, so the drag gives a positive move().y. The press and
  // the motion are both handled in the one frame below.
  present_test::PushMouse(SDL_MOUSEMOTION, stick + glm::vec2(0.0f, 200.0f));
  ASSERT_TRUE(Window().Frame(runtime));
  EXPECT_GT(input->move().y, 0.5f) << "dragging up walks forward";
  // This release stays queued until the next frame, which handles it together with the press on
  // the button. That is why the stick is checked for zero only after that frame.
  present_test::PushMouse(SDL_MOUSEBUTTONUP, stick + glm::vec2(0.0f, 200.0f));

  int attacks = 0;
  screens.characterControl->uiVirtualButton->onClick().AddListener([&] { ++attacks; });
  present_test::PushMouse(SDL_MOUSEBUTTONDOWN, Middle(*screens.characterControl->uiVirtualButton));
  ASSERT_TRUE(Window().Frame(runtime));
  EXPECT_EQ(input->move(), glm::vec2(0.0f));
  // The click is counted on the press, before any release, while attack() stays true until the
  // frame that handles the release.
  EXPECT_EQ(attacks, 1);
  EXPECT_TRUE(input->attack());
  present_test::PushMouse(SDL_MOUSEBUTTONUP, Middle(*screens.characterControl->uiVirtualButton));
  ASSERT_TRUE(Window().Frame(runtime));
  EXPECT_FALSE(input->attack());
}

}  // namespace
