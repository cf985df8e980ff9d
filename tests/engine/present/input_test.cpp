/*
 * Feeds hand-made SDL mouse, finger, key and wheel events to the shared game window and checks
 * what the on-screen controls and the player's input make of them. Pushing an event only queues
 * it; the next Frame() takes it in and steps the runtime, so a test pushes, runs a frame and then
 * looks. Presses are given in 1080 x 1920 screen points and turned into window coordinates on the
 * way in. The last test opens no window and checks the window-to-screen mapping with plain
 * numbers.
 */
#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include "engine/core/engine.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/joystick.h"
#include "engine/ui/pinch_axis.h"
#include "engine/ui/player_input.h"
#include "engine/ui/stick_input_bridge.h"
#include "engine/ui/touch_pad.h"
#include "engine/ui/virtual_button.h"
#include "tests/engine/present/window_fixture.h"
#include "tests/engine/ui/ui_test_scene.h"

using present_test::PushMouse;
using present_test::WindowPoint;
using ui_test::Element;

namespace {

// A player that walks where its input points (x right, y forward) and counts the frames its
// attack is held.
class Walker : public engine::Component {
 public:
  engine::Ref<engine::PlayerInput> input;
  int swingFrames = 0;

 protected:
  void Update() override {
    const glm::vec2 move = input->move();
    // The step is per frame, not per second: full deflection moves 0.1 units each frame.
    transform().Translate(glm::vec3(move.x, 0.0f, move.y) * 0.1f, engine::Space::World);
    if (input->attack()) ++swingFrames;
  }
};

// SDL gives finger positions as fractions of the window, unlike the mouse's pixels, hence the
// division by 540 x 960. Screen point (200, 600) is window point (100, 660) and goes out as about
// (0.185, 0.6875).
void PushFinger(Uint32 type, SDL_FingerID finger, glm::vec2 screen) {
  const glm::vec2 at = WindowPoint(screen);
  SDL_Event event{};
  event.type = type;
  event.tfinger.touchId = 1;
  event.tfinger.fingerId = finger;
  event.tfinger.x = at.x / 540.0f;
  event.tfinger.y = at.y / 960.0f;
  SDL_PushEvent(&event);
}

void PushKey(Uint32 type, SDL_Keycode key) {
  SDL_Event event{};
  event.type = type;
  event.key.keysym.sym = key;
  SDL_PushEvent(&event);
}

void PushWheel(float notches) {
  SDL_Event event{};
  event.type = SDL_MOUSEWHEEL;
  // The whole-number field drops any fraction of a notch; preciseY keeps it.
  event.wheel.preciseY = notches;
  event.wheel.y = static_cast<int>(notches);
  SDL_PushEvent(&event);
}

// The fight's controls: the stick over the left half, the camera's touch pad over the right
// half, the attack button in the lower-right corner over the pad, a pinch over the whole screen.
class InputTest : public ::testing::Test {
 protected:
  InputTest() {
    present_test::SharedWindow::Get();  // SDL takes events once its window is open
    // Drops events left by an earlier test or by the window's opening, which the first Frame()
    // would otherwise handle.
    SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
    // A drag of 100 screen pixels is a full deflection, so 50 pixels give 0.5.
    stick->set_handleRange(100.0f);
    auto bridge = stick->owner().AddComponent<engine::StickInputBridge>();
    bridge->set_stick(stick);
    bridge->set_playerInput(input);
    attack->set_playerInput(input);
    attack->onClick().AddListener([this] { ++clicks; });
    walker->input = input;
  }

  bool Frame() { return present_test::SharedWindow::Get().game.Frame(runtime); }

  // Members are built in this order: the runtime before any object, the canvas before its root,
  // the player before its components. Keep it when adding controls, as each initializer uses the
  // ones above it.
  engine::Runtime runtime;
  engine::Ref<engine::Canvas> canvas = engine::Canvas::Create("Controls");
  engine::Ref<engine::Transform> root = canvas->owner().transformRef();
  engine::Ref<engine::TouchPad> pad =
      Element(root, "Pad", {0.5f, 0}, {1, 1}, {0, 0}).owner().AddComponent<engine::TouchPad>();
  engine::Ref<engine::Joystick> stick =
      Element(root, "Stick", {0, 0}, {0.5f, 1}, {0, 0}).owner().AddComponent<engine::Joystick>();
  // Centred 150 pixels in from the corner, the button covers x 810 to 1050 and y 30 to 270, so a
  // press at (930, 150) hits its middle.
  engine::Ref<engine::VirtualButton> attack =
      Element(root, "Attack", {1, 0}, {1, 0}, {240, 240}, {-150, 150}).owner().AddComponent<engine::VirtualButton>();
  engine::Ref<engine::PinchAxis> pinch =
      Element(root, "Pinch", {0, 0}, {1, 1}, {0, 0}).owner().AddComponent<engine::PinchAxis>();
  engine::Ref<engine::GameObject> player = engine::GameObject::Create("Player");
  engine::Ref<engine::PlayerInput> input = player->AddComponent<engine::PlayerInput>();
  engine::Ref<Walker> walker = player->AddComponent<Walker>();
  int clicks = 0;
};

TEST_F(InputTest, TheMouseDrivesTheStickAndTheAttackButton) {
  // Deflection counts from the point pressed, not from the middle of the stick's area at (270,
  // 960): 100 pixels to the right give exactly x = 1.
  PushMouse(SDL_MOUSEBUTTONDOWN, {270, 480});
  PushMouse(SDL_MOUSEMOTION, {370, 480});  // a full deflection to the right
  ASSERT_TRUE(Frame());
  EXPECT_TRUE(stick->isHeld());
  EXPECT_FLOAT_EQ(input->move().x, 1.0f);
  // With the frame above this makes ten steps of 0.1.
  for (int i = 0; i < 9; ++i) Frame();
  EXPECT_NEAR(player->transform().position().x, 1.0f, 1e-4f) << "ten frames of walking right";
  PushMouse(SDL_MOUSEBUTTONUP, {370, 480});
  Frame();
  EXPECT_FALSE(stick->isHeld());
  EXPECT_EQ(input->move(), glm::vec2(0.0f));

  PushMouse(SDL_MOUSEBUTTONDOWN, {930, 150});
  // The press is seen by the walker in the same frame, so these two frames count two swings; the
  // release is seen before the third frame's update and adds none.
  Frame();
  Frame();
  EXPECT_EQ(clicks, 1) << "the button clicks as it is pressed";
  PushMouse(SDL_MOUSEBUTTONUP, {930, 150});
  Frame();
  Frame();
  EXPECT_EQ(walker->swingFrames, 2) << "the attack is held while the button is";
  // The pad lies under the button too, but the press went to the button alone.
  EXPECT_FALSE(pad->isTouched());
}

TEST_F(InputTest, FingersDriveTheStickAndThePadAtOnceAndPinch) {
  // Both fingers go down and move within one frame. The gap between them grows from about 849
  // pixels, (600, 600), to about 986, (640, 750), which is the spread the pinch reports.
  PushFinger(SDL_FINGERDOWN, 7, {200, 600});
  PushFinger(SDL_FINGERMOTION, 7, {200, 650});
  PushFinger(SDL_FINGERDOWN, 9, {800, 1200});
  PushFinger(SDL_FINGERMOTION, 9, {840, 1400});
  Frame();
  EXPECT_FLOAT_EQ(input->move().y, 0.5f) << "the left finger walks forward";
  EXPECT_TRUE(pad->isTouched()) << "the right finger turns the camera";
  EXPECT_GT(pinch->value(), 0.0f) << "the fingers spread apart";
  PushFinger(SDL_FINGERUP, 7, {200, 650});
  PushFinger(SDL_FINGERUP, 9, {840, 1400});
  Frame();
  EXPECT_FALSE(stick->isHeld());
  EXPECT_FALSE(pad->isTouched());
}

TEST_F(InputTest, KeysMoveAndSpaceAttacksThroughTheButton) {
  struct Case {
    const char* what;
    std::vector<SDL_Keycode> keys;
    glm::vec2 move;
  };
  // Two keys at right angles give a direction of length 1, not (-1, 1), so walking diagonally is
  // no faster.
  const float diagonal = std::sqrt(0.5f);
  const Case cases[] = {
      {"W forward", {SDLK_w}, {0, 1}},
      {"down arrow back", {SDLK_DOWN}, {0, -1}},
      {"A and up arrow diagonal", {SDLK_a, SDLK_UP}, {-diagonal, diagonal}},
      {"D right", {SDLK_d}, {1, 0}},
      {"left and right cancel", {SDLK_LEFT, SDLK_RIGHT}, {0, 0}},
  };
  for (const Case& c : cases) {
    for (SDL_Keycode key : c.keys) PushKey(SDL_KEYDOWN, key);
    Frame();
    EXPECT_NEAR(input->move().x, c.move.x, 1e-5f) << c.what;
    EXPECT_NEAR(input->move().y, c.move.y, 1e-5f) << c.what;
    // Releasing the keys also leaves the next case with none held.
    for (SDL_Keycode key : c.keys) PushKey(SDL_KEYUP, key);
    Frame();
    EXPECT_EQ(input->move(), glm::vec2(0.0f)) << c.what << ": released keys stop the player";
  }

  // The key presses the on-screen button itself, so it also raises the click, and the walker
  // swings for the single frame it is held.
  PushKey(SDL_KEYDOWN, SDLK_SPACE);
  Frame();
  EXPECT_TRUE(attack->isPressed());
  EXPECT_EQ(clicks, 1);
  PushKey(SDL_KEYUP, SDLK_SPACE);
  Frame();
  EXPECT_FALSE(attack->isPressed());
  EXPECT_EQ(walker->swingFrames, 1);
}

TEST_F(InputTest, TheWheelZoomsAsAPinch) {
  pinch->set_sensitivity(0.01f);
  PushWheel(2.0f);
  Frame();
  EXPECT_FLOAT_EQ(pinch->value(), 1.2f);  // two notches of 60 pixels
  // The value is the change of one frame, so a frame without a wheel event brings it back to zero.
  Frame();
  EXPECT_EQ(pinch->value(), 0.0f);
}

TEST(ScreenFitTest, WindowPointsMapOntoTheScreenBesideItsBars) {
  struct Case {
    const char* what;
    glm::vec2 window;
    glm::vec2 point;   // in the window, from its upper-left corner
    glm::vec2 screen;  // 1080 x 1920, from its lower-left corner
  };
  // The screen is scaled to fit and centred. A 1000 x 960 window shows it at half size, 540 wide,
  // leaving bars of (1000 - 540) / 2 = 230 on each side. Points over a bar are not clamped: x =
  // 100 gives (100 - 230) / 0.5 = -260.
  const Case cases[] = {
      {"half size, upper-left corner", {540, 960}, {0, 0}, {0, 1920}},
      {"half size, centre", {540, 960}, {270, 480}, {540, 960}},
      {"wide window: bars left and right", {1000, 960}, {230, 960}, {0, 0}},
      {"tall window: bars above and below", {540, 1160}, {540, 100}, {1080, 1920}},
      {"over a bar is off the screen", {1000, 960}, {100, 480}, {-260, 960}},
  };
  for (const Case& c : cases) {
    const engine::ScreenFit fit = engine::ScreenFit::Into(c.window, {1080, 1920});
    const glm::vec2 screen = fit.WindowToScreen(c.point);
    EXPECT_NEAR(screen.x, c.screen.x, 1e-3f) << c.what;
    EXPECT_NEAR(screen.y, c.screen.y, 1e-3f) << c.what;
  }
}

}  // namespace
