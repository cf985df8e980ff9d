/*
 * Drives the on-screen controls and checks what they report and what reaches the player input.
 * Some tests call a control's pointer handlers directly; others go through PointerInput, which
 * picks the control by position, sorting order and hierarchy. Stick and button act within the
 * call, while pad and pinch collect motion and publish it on the next runtime step. Hiding or
 * disabling a control has to release whatever it held.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/errors.h"
#include "engine/ui/image.h"
#include "engine/ui/joystick.h"
#include "engine/ui/on_screen_controls.h"
#include "engine/ui/pinch_axis.h"
#include "engine/ui/player_input.h"
#include "engine/ui/pointer_input.h"
#include "engine/ui/stick_input_bridge.h"
#include "engine/ui/touch_pad.h"
#include "engine/ui/virtual_button.h"
#include "tests/engine/ui/ui_test_scene.h"

using engine::PointerEvent;
using engine::PointerInput;
using ui_test::Element;

namespace {

// Compares with a small tolerance, since a direction comes from float division and rarely lands on
// the exact decimal.
void ExpectVec(glm::vec2 actual, glm::vec2 expected) {
  EXPECT_NEAR(actual.x, expected.x, 1e-5f);
  EXPECT_NEAR(actual.y, expected.y, 1e-5f);
}

// The fight's control screen: the stick over the lower half, the touch pad over the upper half,
// an attack button in the lower-right corner and a pinch over the whole screen.
class ControlsTest : public ::testing::Test {
 protected:
  // Members are built in this order and destroyed in reverse, so the runtime comes first:
  // everything below is created in it, and the controls need root.
  engine::Runtime runtime;
  engine::Ref<engine::Canvas> canvas = engine::Canvas::Create("Controls");
  engine::Ref<engine::Transform> root = canvas->owner().transformRef();
  engine::Ref<engine::Joystick> stick =
      Element(root, "Stick", {0, 0}, {1, 0.5f}, {0, 0}).owner().AddComponent<engine::Joystick>();
  engine::Ref<engine::TouchPad> pad =
      Element(root, "Pad", {0, 0.5f}, {1, 1}, {0, 0}).owner().AddComponent<engine::TouchPad>();
  // Anchored to the lower-right corner and shifted by (-150, 150). On a 1080 by 1920 canvas its
  // centre is (930, 150), the point the tests press.
  engine::Ref<engine::VirtualButton> attack =
      Element(root, "Attack", {1, 0}, {1, 0}, {200, 200}, {-150, 150}).owner().AddComponent<engine::VirtualButton>();
  // Covers the whole screen and is created last, yet it must not take touches away from the
  // controls beneath it.
  engine::Ref<engine::PinchAxis> pinch =
      Element(root, "Pinch", {0, 0}, {1, 1}, {0, 0}).owner().AddComponent<engine::PinchAxis>();
  engine::Ref<engine::PlayerInput> input = engine::GameObject::Create("Player")->AddComponent<engine::PlayerInput>();
};

TEST_F(ControlsTest, StickDirectionAndHeld) {
  // The dead zone is measured against the 100-unit range: a drag of (5, -5) has length 7.07, or
  // 0.07, and reads as zero.
  stick->set_deadZone(0.1f);
  struct Case {
    const char* name;
    glm::vec2 drag;  // from the press point
    glm::vec2 direction;
  };
  // Past the range only the direction counts: (300, 400) has length 500 and gives (0.6, 0.8).
  // Beyond the dead zone the value is not rescaled, so (-30, -40) is plainly (-0.3, -0.4).
  const Case cases[] = {
      {"half right", {50, 0}, {0.5f, 0}},
      {"full up", {0, 100}, {0, 1}},
      {"beyond the range is length 1", {300, 400}, {0.6f, 0.8f}},
      {"inside the dead zone", {5, -5}, {0, 0}},
      {"diagonal down-left", {-30, -40}, {-0.3f, -0.4f}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    glm::vec2 press{300, 400};
    stick->OnPointerDown({0, press});
    EXPECT_TRUE(stick->isHeld());
    // The stick centres itself where the finger lands, so a drag is measured from the press point
    // and not from the middle of its area.
    EXPECT_EQ(stick->center(), press);
    stick->OnDrag({0, press + c.drag});
    ExpectVec(stick->direction(), c.direction);
    EXPECT_FLOAT_EQ(stick->horizontal(), stick->direction().x);
    EXPECT_FLOAT_EQ(stick->vertical(), stick->direction().y);
    stick->OnPointerUp({0, press + c.drag});
    EXPECT_FALSE(stick->isHeld());
    // Exact zero, no tolerance: release resets the direction, it does not fade out.
    EXPECT_EQ(stick->direction(), glm::vec2(0.0f));
  }
}

TEST_F(ControlsTest, StickFollowsItsFirstPointerAndLetsGoWhenHidden) {
  stick->OnPointerDown({1, {300, 400}});
  stick->OnPointerDown({2, {800, 300}});  // a second finger does not take it over
  stick->OnDrag({2, {900, 300}});
  EXPECT_EQ(stick->direction(), glm::vec2(0.0f));
  stick->OnDrag({1, {300, 450}});
  ExpectVec(stick->direction(), {0, 0.5f});
  stick->OnPointerUp({2, {900, 300}});
  // Lifting the second finger must not release the stick, which is still held by pointer 1.
  EXPECT_TRUE(stick->isHeld());

  // Hidden with no OnPointerUp sent, so the stick has to drop its pointer itself or it would stay
  // held.
  stick->owner().SetActive(false);
  EXPECT_FALSE(stick->isHeld());
  EXPECT_EQ(stick->direction(), glm::vec2(0.0f));
  stick->OnPointerDown({1, {300, 400}});  // hidden: ignored
  EXPECT_FALSE(stick->isHeld());
}

TEST_F(ControlsTest, BridgeFeedsTheStickIntoThePlayersMoveInput) {
  auto bridge = canvas->owner().AddComponent<engine::StickInputBridge>();
  bridge->set_stick(stick);
  bridge->set_playerInput(input);
  stick->OnPointerDown({0, {300, 400}});
  stick->OnDrag({0, {360, 480}});
  // No runtime step in between: the drag reaches the player within the call. (60, 80) is exactly
  // 100 long, giving (0.6, 0.8).
  ExpectVec(input->move(), {0.6f, 0.8f});

  // Re-targeted at another player (a revive): the old one stops, the new one moves at once.
  auto other = engine::GameObject::Create("Revived")->AddComponent<engine::PlayerInput>();
  bridge->set_playerInput(other);
  // Had the old player kept its last move, it would go on walking with nothing left to stop it.
  EXPECT_EQ(input->move(), glm::vec2(0.0f));
  ExpectVec(other->move(), {0.6f, 0.8f});

  bridge->set_enabled(false);
  // Disabling clears the player's move at once, and the drag below must not bring it back.
  EXPECT_EQ(other->move(), glm::vec2(0.0f));
  stick->OnDrag({0, {400, 400}});
  EXPECT_EQ(other->move(), glm::vec2(0.0f));

  // A copy of the bridge does not listen to the stick through the original's listener.
  bridge->set_enabled(true);
  // One listener, not two: enabling again must not add to a subscription left over from before.
  EXPECT_EQ(stick->onDirectionChanged().listenerCount(), 1);
  auto copy = engine::Instantiate(canvas->gameObject());
  // The copied bridge listens to the copied stick, and the original stick gains no listener from
  // the copy.
  EXPECT_EQ(copy->GetComponentInChildren<engine::Joystick>()->onDirectionChanged().listenerCount(), 1);
  EXPECT_EQ(stick->onDirectionChanged().listenerCount(), 1);
}

TEST_F(ControlsTest, SwitchingTheControlsOffHidesThemAndStopsThePlayer) {
  auto bridge = canvas->owner().AddComponent<engine::StickInputBridge>();
  bridge->set_stick(stick);
  bridge->set_playerInput(input);
  auto controls = canvas->owner().AddComponent<engine::OnScreenControls>();
  controls->set_controls({stick->gameObject(), attack->gameObject()});
  controls->set_playerInput(input);
  attack->set_playerInput(input);

  stick->OnPointerDown({0, {300, 400}});
  stick->OnDrag({0, {300, 500}});
  attack->OnPointerDown({1, {930, 150}});
  // Asserted, because the checks after the switch-off mean nothing unless attack was held before
  // it.
  ASSERT_TRUE(input->attack());

  controls->set_enabled(false);
  EXPECT_FALSE(stick->owner().activeSelf());
  EXPECT_FALSE(attack->owner().activeSelf());
  // Neither finger was lifted; move and attack are cleared by the switch-off alone.
  EXPECT_EQ(input->move(), glm::vec2(0.0f));
  EXPECT_FALSE(input->attack());

  controls->set_enabled(true);
  EXPECT_TRUE(stick->owner().activeSelf());
  // Shown again, the stick waits for a new press and does not resume the old one.
  EXPECT_FALSE(stick->isHeld());
}

TEST_F(ControlsTest, VirtualButtonClicksOnPressAndHoldsAttack) {
  attack->set_playerInput(input);
  int clicks = 0;
  attack->onClick().AddListener([&] { ++clicks; });
  attack->OnPointerDown({3, {930, 150}});
  attack->OnPointerDown({4, {930, 150}});  // already pressed
  // The click comes on the press, not on the release, and a second finger on a pressed button adds
  // none.
  EXPECT_EQ(clicks, 1);
  EXPECT_TRUE(attack->isPressed());
  EXPECT_TRUE(input->attack());
  attack->OnPointerUp({3, {930, 150}});
  EXPECT_FALSE(input->attack());
  EXPECT_EQ(clicks, 1);

  attack->set_interactable(false);
  attack->OnPointerDown({3, {930, 150}});
  // A button that is not interactable neither clicks nor sets attack, so the count stays at 1.
  EXPECT_EQ(clicks, 1);
  EXPECT_FALSE(input->attack());
}

TEST_F(ControlsTest, TouchPadAxesAreTheLastFramesMotion) {
  pad->set_sensitivity(0.5f);
  pad->OnPointerDown({0, {500, 1500}});
  pad->OnDrag({0, {510, 1500}});
  pad->OnDrag({0, {530, 1496}});
  EXPECT_EQ(pad->value(), glm::vec2(0.0f));  // this frame's motion counts in the next frame
  runtime.Step();
  // Two drags add up within a frame: x moves 10 + 20 = 30 and y moves -4, then both are halved by
  // the sensitivity.
  EXPECT_FLOAT_EQ(pad->Axis("X"), 15.0f);
  EXPECT_FLOAT_EQ(pad->Axis("Y"), -2.0f);
  runtime.Step();  // no motion in the frame before
  EXPECT_EQ(pad->value(), glm::vec2(0.0f));
  EXPECT_TRUE(pad->isTouched());

  pad->OnDrag({0, {520, 1496}});
  runtime.Step();
  pad->OnDrag({0, {500, 1496}});  // during the frame: for the next one
  // Still the motion from before the step, -10 * 0.5; the drag just made is held back.
  EXPECT_FLOAT_EQ(pad->Axis("X"), -5.0f);
  runtime.Step();
  // Now the held-back drag of -20 counts, giving -10.
  EXPECT_FLOAT_EQ(pad->Axis("X"), -10.0f);
  // An unknown axis name is an error and not a silent zero, so a misspelt name shows up at once.
  EXPECT_THROW(pad->Axis("Mouse X"), engine::KeyNotFoundError);

  pad->OnPointerUp({0, {500, 1496}});
  // The pointer has been lifted, so this drag belongs to no touch and must add no motion.
  pad->OnDrag({0, {600, 1496}});
  runtime.Step();
  EXPECT_FALSE(pad->isTouched());
  EXPECT_EQ(pad->value(), glm::vec2(0.0f));
}

TEST_F(ControlsTest, PinchIsZeroUnlessTwoPointersMoveApartOrTogether) {
  pinch->set_sensitivity(0.01f);
  pinch->OnPointerDown({0, {400, 1000}});
  pinch->OnDrag({0, {300, 1000}});
  runtime.Step();
  EXPECT_EQ(pinch->value(), 0.0f);  // one finger is no pinch
  EXPECT_FALSE(pinch->isPinching());

  pinch->OnPointerDown({1, {500, 1000}});  // 200 apart
  runtime.Step();
  // Putting the second finger down sets the starting distance and is not itself a change of
  // spread.
  EXPECT_EQ(pinch->value(), 0.0f);
  pinch->OnDrag({1, {600, 1000}});  // 300 apart
  pinch->OnDrag({0, {250, 1000}});  // 350 apart
  runtime.Step();
  // Drags of either finger add up over the frame: from 200 to 350 apart is +150, times 0.01.
  EXPECT_FLOAT_EQ(pinch->value(), 1.5f);
  pinch->OnDrag({0, {450, 1000}});  // 150 apart
  runtime.Step();
  // From 350 to 150 apart is -200, so closing the fingers gives a negative value.
  EXPECT_FLOAT_EQ(pinch->value(), -2.0f);
  runtime.Step();
  EXPECT_EQ(pinch->value(), 0.0f);

  pinch->OnDrag({0, {350, 1000}});
  // Lifting one finger in the same frame drops the spread the drag above had gathered, so the next
  // step reads zero.
  pinch->OnPointerUp({1, {600, 1000}});
  runtime.Step();
  EXPECT_EQ(pinch->value(), 0.0f);
}

TEST_F(ControlsTest, AWheelStepReadsAsAPinchForOneFrame) {
  pinch->set_sensitivity(0.01f);
  pinch->AddSpread(120.0f);
  pinch->AddSpread(-20.0f);
  runtime.Step();
  // Both wheel steps fall in one frame and add up: (120 - 20) * 0.01 = 1.
  EXPECT_FLOAT_EQ(pinch->value(), 1.0f);
  runtime.Step();
  EXPECT_EQ(pinch->value(), 0.0f);

  pinch->owner().SetActive(false);
  // Dropped, not stored: showing the pinch again must not bring this spread back.
  pinch->AddSpread(120.0f);
  pinch->owner().SetActive(true);
  runtime.Step();
  EXPECT_EQ(pinch->value(), 0.0f);  // a hidden pinch ignores the wheel
}

TEST_F(ControlsTest, PointerInputRoutesTouchesToTheControlUnderThem) {
  int clicks = 0;
  attack->onClick().AddListener([&] { ++clicks; });

  PointerInput::Down(0, {300, 400});  // lower half: the stick
  PointerInput::Move(0, {300, 450});
  ExpectVec(stick->direction(), {0, 0.5f});
  EXPECT_FALSE(pad->isTouched());

  PointerInput::Down(1, {500, 1500});  // upper half: the pad
  PointerInput::Move(1, {520, 1500});
  runtime.Step();
  // Scaled by the pad's own sensitivity, so the check does not depend on its default.
  EXPECT_FLOAT_EQ(pad->Axis("X"), 20.0f * pad->sensitivity());

  // Both fingers are also the pinch's: spreading them zooms while they drive their controls.
  PointerInput::Move(1, {520, 1600});
  runtime.Step();
  EXPECT_TRUE(pinch->isPinching());
  // Only the sign is checked: moving the upper finger from 1500 to 1600 widens the distance to the
  // one at 450.
  EXPECT_GT(pinch->value(), 0.0f);

  PointerInput::Up(0, {300, 450});
  PointerInput::Up(1, {520, 1600});
  EXPECT_FALSE(stick->isHeld());
  EXPECT_FALSE(pinch->isPinching());

  // The attack button lies over the stick's area and is drawn above it.
  PointerInput::Down(2, {930, 150});
  // A virtual button clicks on Down; the Up below must leave the count at 1.
  EXPECT_EQ(clicks, 1);
  EXPECT_FALSE(stick->isHeld());
  PointerInput::Up(2, {930, 150});
  EXPECT_EQ(clicks, 1);
}

TEST_F(ControlsTest, PointerInputClicksAButtonReleasedOverIt) {
  auto button = Element(root, "Menu", {0.5f, 0.5f}, {0.5f, 0.5f}, {200, 100}).owner().AddComponent<engine::Button>();
  int clicks = 0;
  button->onClick().AddListener([&] { ++clicks; });
  EXPECT_TRUE(PointerInput::HitTest({540, 960}) == button);

  PointerInput::Down(0, {540, 960});
  // A few units of slip are allowed: (560, 970) is still inside the 200 by 100 button around (540,
  // 960).
  PointerInput::Up(0, {560, 970});
  EXPECT_EQ(clicks, 1);
  PointerInput::Down(0, {540, 960});
  PointerInput::Up(0, {540, 1200});  // slid off before lifting
  // This kind of button clicks on release, and only if the pointer is still over it.
  EXPECT_EQ(clicks, 1);

  // A raycast-target image above the button blocks it; without raycastTarget it lets it through.
  auto cover = Element(root, "Cover", {0, 0}, {1, 1}, {0, 0}).owner().AddComponent<engine::Image>();
  // The image handles no clicks, so the hit is empty instead of falling through to the button.
  EXPECT_FALSE(PointerInput::HitTest({540, 960}));
  PointerInput::Down(0, {540, 960});
  PointerInput::Up(0, {540, 960});
  EXPECT_EQ(clicks, 1);
  cover->set_raycastTarget(false);
  EXPECT_TRUE(PointerInput::HitTest({540, 960}) == button);

  // A canvas of a higher sorting order is above, whatever its creation order.
  auto low = engine::Canvas::Create("Behind");
  // Created last but sorted lower, so its full-screen image must not block the button.
  low->set_sortingOrder(-1);
  Element(low->owner().transformRef(), "Back", {0, 0}, {1, 1}, {0, 0}).owner().AddComponent<engine::Image>();
  EXPECT_TRUE(PointerInput::HitTest({540, 960}) == button);
}

}  // namespace

TEST(PointerDrawOrderTest, CanvasesOfOneSortingOrderStackInHierarchyOrderWhicheverWasShownLast) {
  engine::Runtime runtime;
  auto fullScreenButton = [](const engine::Ref<engine::Canvas>& canvas) {
    return Element(canvas->owner().transformRef(), "Button", {0, 0}, {1, 1}, {0, 0}).owner().AddComponent<engine::Button>();
  };
  auto first = engine::Canvas::Create("First");
  auto second = engine::Canvas::Create("Second");
  fullScreenButton(first);
  auto secondButton = fullScreenButton(second);
  // A canvas below another only groups: its own sorting order does not lift it over the second.
  auto nested = engine::Canvas::Create("Nested", engine::Canvas::DefaultScreenSize(), first->owner().transformRef());
  nested->set_sortingOrder(10);
  auto nestedButton = Element(nested->owner().transformRef(), "Small", {0.5f, 0.5f}, {0.5f, 0.5f}, {100, 100})
                          .owner()
                          .AddComponent<engine::Button>();
  const glm::vec2 centre{540, 960};
  // The second canvas covers the first and also the canvas nested in it, despite the nested order
  // of 10.
  EXPECT_TRUE(PointerInput::HitTest(centre) == secondButton);

  first->owner().SetActive(false);
  first->owner().SetActive(true);  // shown again after the second: still below it
  EXPECT_TRUE(PointerInput::HitTest(centre) == secondButton);

  second->set_enabled(false);
  // With the second canvas out of the way, the nested button wins over the full-screen one of its
  // parent canvas.
  EXPECT_TRUE(PointerInput::HitTest(centre) == nestedButton);
  nested->set_enabled(false);
  EXPECT_TRUE(PointerInput::HitTest(centre) == nestedButton);  // still drawn by the first
  second->set_enabled(true);
  // Enabled again but now sorted below the first canvas, so the nested button stays on top.
  second->set_sortingOrder(-1);
  EXPECT_TRUE(PointerInput::HitTest(centre) == nestedButton);

  // Takes the nested canvas and its button along, which leaves only the second canvas to hit.
  engine::DestroyImmediate(first->gameObject());
  EXPECT_TRUE(PointerInput::HitTest(centre) == secondButton);
  second->owner().SetActive(false);
  EXPECT_FALSE(PointerInput::HitTest(centre));
}

TEST_F(ControlsTest, SeveralPointsAtOneLookHitWhatEachWouldHitAlone) {
  // Includes one point twice and one off the screen: results come back one per point in the same
  // order, empty where nothing was hit.
  const std::vector<glm::vec2> points{{930, 150}, {300, 400}, {500, 1500}, {930, 150}, {-10, -10}};
  const auto hits = PointerInput::HitTest(points);
  ASSERT_EQ(hits.size(), points.size());
  EXPECT_TRUE(hits[0] == attack);
  EXPECT_TRUE(hits[1] == stick);
  EXPECT_TRUE(hits[2] == pad);
  EXPECT_TRUE(hits[3] == attack);
  EXPECT_FALSE(hits[4]);
  EXPECT_TRUE(PointerInput::HitTest(std::vector<glm::vec2>{}).empty());
}

namespace {

// A gesture that writes its object's name into a shared log on every press it sees.
class RecordingGesture : public engine::Component, public engine::PointerHandler {
 public:
  // Must be set before the first press, since OnPointerDown uses it without a check; the gesture
  // helper below does so right after adding the component.
  std::vector<std::string>* log = nullptr;
  void OnPointerDown(const PointerEvent& /*event*/) override { log->push_back(owner().name()); }
  // Makes the gesture an observer: it sees a press without claiming it, so several overlapping
  // gestures can log the same one.
  bool observesAllPointers() const override { return true; }
};

}  // namespace

TEST(PointerGestureTest, APressReachesTheShownEnabledGesturesUnderItInDrawingOrder) {
  engine::Runtime runtime;
  std::vector<std::string> log;
  auto gesture = [&](const engine::Ref<engine::Transform>& parent, const std::string& name, glm::vec2 anchorMin,
                     glm::vec2 anchorMax) {
    auto& rect = Element(parent, name, anchorMin, anchorMax, {0, 0});
    auto added = rect.owner().AddComponent<RecordingGesture>();
    added->log = &log;
    return added;
  };
  auto top = engine::Canvas::Create("Top");
  // Created first but sorted above, so "TopWhole" has to come last in the log.
  top->set_sortingOrder(1);
  auto bottom = engine::Canvas::Create("Bottom");
  gesture(top->owner().transformRef(), "TopWhole", {0, 0}, {1, 1});
  auto parent = gesture(bottom->owner().transformRef(), "Parent", {0, 0}, {1, 1});
  gesture(parent->owner().transformRef(), "Child", {0, 0}, {1, 1});
  gesture(parent->owner().transformRef(), "LeftHalf", {0, 0}, {0.5f, 1});
  auto hidden = gesture(bottom->owner().transformRef(), "Hidden", {0, 0}, {1, 1});
  hidden->owner().SetActive(false);
  // Active itself but under a hidden parent, so it must stay silent too.
  gesture(hidden->owner().transformRef(), "UnderHidden", {0, 0}, {1, 1});
  gesture(bottom->owner().transformRef(), "Disabled", {0, 0}, {1, 1})->set_enabled(false);
  gesture(bottom->owner().transformRef(), "Last", {0, 0}, {1, 1});

  // x = 200 lies in the left half of the 1080-wide canvas and x = 900 does not, so only the first
  // press reaches "LeftHalf"; x = -10 is outside everything.
  const struct {
    glm::vec2 at;
    std::vector<std::string> seen;
  } cases[] = {
      {{200, 960}, {"Parent", "Child", "LeftHalf", "Last", "TopWhole"}},
      {{900, 960}, {"Parent", "Child", "Last", "TopWhole"}},
      {{-10, 960}, {}},
  };
  for (const auto& press : cases) {
    log.clear();
    PointerInput::Down(0, press.at);
    // Ends the press so that the next case can use pointer 0 afresh.
    PointerInput::Up(0, press.at);
    EXPECT_EQ(log, press.seen) << press.at.x;
  }
}
