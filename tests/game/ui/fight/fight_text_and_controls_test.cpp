/*
 * Checks the fight's floating heal numbers, its kill-streak banners, the wiring of the controls to
 * the player and the rule that some screens may not have an outro. The first two groups and the
 * registration test build just the objects they need on a bare runtime, while the wiring tests use
 * the full screen fixture with a stage and a player. Most checks step the runtime between a
 * request and its result, because numbers and banners appear at the end of a frame.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/animation/playable_director.h"
#include "engine/render/camera.h"
#include "engine/ui/text.h"
#include "engine/ui/joystick.h"
#include "engine/ui/player_input.h"
#include "game/core/observer.h"
#include "game/core/signals.h"
#include "game/core/ui_manager.h"
#include "game/data/cache_in_game.h"
#include "game/gameplay/arena/camera/camera_controller.h"
#include "game/gameplay/character/player/player.h"
#include "tests/support/practice/practice_stage.h"
#include "game/gameplay/character/weapons/i_weapon.h"
#include "game/gameplay/character/weapons/use_weapon_controller.h"
#include "game/ui/fight/assign_player_to_script.h"
#include "game/ui/fight/fight_screen_templates.h"
#include "game/ui/fight/start_fight_prepare_screen_template.h"
#include "tests/game/ui/fight/fight_screens_fixture.h"
#include "tests/support/log_capture.h"

namespace fight_screens_testing {
namespace {

using engine::GameObject;
using engine::Ref;
using Manager::UIManager;
using UI::TextDisplay::StatusTxtContainer;
using Utils::Pattern::Observer;

// --- Floating numbers

// The numbers a pool shows.
std::vector<std::string> ShownNumbers(const UI::Screen::TextDisplay::FloatingTxtContainer& pool) {
  // Pool entries are reused, so only the active ones count; an entry keeps its text on its first
  // child.
  std::vector<std::string> shown;
  for (const auto& number : pool.showThenDisappearTxtList) {
    if (number->owner().activeSelf()) shown.push_back(number->GetChild(0)->GetComponent<engine::Text>()->text());
  }
  return shown;
}

// A heal can come while the text layer is hidden (a revive, under the revive offer): nothing shows
// then, and nothing is logged, where starting the number's routine on the hidden layer was an error.
TEST(FloatingNumberTest, AHealShowsAtTheEndOfItsFrameAndNotAtAllWhileTheLayerIsHidden) {
  engine::Runtime runtime;
  testing_support::LogCapture log;
  auto camera = GameObject::Create("Main Camera");
  camera->set_tag(engine::Camera::kMainCameraTag);
  camera->AddComponent<engine::Camera>();
  auto root = GameObject::CreateWith<engine::RectTransform>("UIRoot");
  auto screen = UI::Screen::TextDisplay::StartFightPrepareScreenTemplate::Build(root->transformRef());
  screen->owner().SetActive(true);
  runtime.Step();

  screen->DisplayHealthTxt({0.0f, 0.0f, 5.0f}, 30);
  // The request alone shows nothing; the number appears once the frame has run.
  EXPECT_TRUE(ShownNumbers(*screen->healthTxtContainer).empty());
  runtime.Step();
  EXPECT_EQ(ShownNumbers(*screen->healthTxtContainer), std::vector<std::string>{"+30"});

  screen->owner().SetActive(false);
  screen->DisplayHealthTxt({0.0f, 0.0f, 5.0f}, 40);
  runtime.Step();
  // Showing the layer again and running another frame proves that the heal asked for while hidden
  // was dropped, not kept for later.
  screen->owner().SetActive(true);
  runtime.Step();
  for (const auto& number : ShownNumbers(*screen->healthTxtContainer)) EXPECT_NE(number, "+40");
  EXPECT_TRUE(log.Texts(engine::LogLevel::Error).empty());
}

// --- Kill-streak banners

class KillStreakTest : public ::testing::Test {
 protected:
  // The three banners start inactive, so an active one found by Kill() was put there by a kill,
  // and its index tells which.
  KillStreakTest() {
    auto object = GameObject::Create("StatusTxt");
    banners = object->AddComponent<StatusTxtContainer>();
    for (int i = 0; i < 3; ++i) {
      auto banner = GameObject::CreateWith<engine::RectTransform>("Banner" + std::to_string(i), object->transformRef());
      banner->SetActive(false);
      banners->killStatus.push_back(banner->transformRef().As<engine::RectTransform>());
    }
  }
  // The banner a kill shows at the end of its frame, or -1.
  int Kill() {
    // Clearing first matters: a banner left from the previous kill would be found by the loop
    // below and reported as this one's.
    banners->DisableAllChild();
    banners->DisplayKillStatusTxt();
    runtime.Step();
    for (std::size_t i = 0; i < banners->killStatus.size(); ++i) {
      if (banners->killStatus[i]->owner().activeSelf()) return static_cast<int>(i);
    }
    return -1;
  }

  engine::Runtime runtime;
  Ref<StatusTxtContainer> banners;
};

TEST_F(KillStreakTest, KillsInQuickSuccessionShowTheBannersInTurnAndThenTheLastOneAgain) {
  std::vector<int> shown;
  for (int kill = 0; kill < 6; ++kill) shown.push_back(Kill());
  // The first kill shows nothing, kills two to four show banners 0 to 2, and later kills stay on
  // banner 2 instead of running past the list.
  EXPECT_EQ(shown, (std::vector<int>{-1, 0, 1, 2, 2, 2}));
  // Six kills leave the count at 4, the value at which the last of three banners is reached.
  EXPECT_EQ(banners->killCount, 4);
}

TEST_F(KillStreakTest, TheSpreeWindowOpensAtTheSecondKillAndLastsThirtySeconds) {
  EXPECT_EQ(Kill(), -1);
  runtime.RunSeconds(50.0);  // the first kill opens no window
  EXPECT_EQ(Kill(), 0);
  // One second past the thirty, so the streak is over.
  runtime.RunSeconds(31.0);
  EXPECT_EQ(Kill(), -1);  // counts as a first kill again
  EXPECT_EQ(Kill(), 0);
  // 29 s is still inside the window that banner 0 opened, so the streak moves on to banner 1.
  runtime.RunSeconds(29.0);
  EXPECT_EQ(Kill(), 1);  // every banner restarts the window
}

TEST_F(KillStreakTest, HidingTheBannersEndsTheSpree) {
  Kill();
  Kill();
  // Two kills have been made, so a third would show banner 1. Switching the object off and on,
  // with no time passing, is enough to start over.
  banners->owner().SetActive(false);
  banners->owner().SetActive(true);
  EXPECT_EQ(Kill(), -1);
}

TEST_F(KillStreakTest, KillsWhileTheBannersAreHiddenShowNoneAndStartNoRoutine) {
  testing_support::LogCapture log;
  banners->owner().SetActive(false);
  banners->DisplayKillStatusTxt();
  banners->DisplayKillStatusTxt();
  runtime.Step();
  for (const auto& banner : banners->killStatus) EXPECT_FALSE(banner->owner().activeSelf());
  // Starting a routine on an inactive object logs an error, so an empty error log shows that none
  // was started.
  EXPECT_TRUE(log.Texts(engine::LogLevel::Error).empty());
}

TEST_F(KillStreakTest, WithoutBannersNoKillShowsOne) {
  // The second and third kills would pick banners 0 and 1, and now there is no entry to pick.
  banners->killStatus.clear();
  for (int kill = 0; kill < 3; ++kill) EXPECT_EQ(Kill(), -1);
}

// --- Control wiring

// Stands in for the weapon in use: counts the attacks asked of it.
class CountingWeapon : public engine::Component, public Gameplay::Character::Player::Weapon::IWeapon {
 public:
  void Attack() override { ++attacks; }
  int attacks = 0;
};

// Adds a stage, a player with the counting weapon and a camera rig to the fight screens. The
// controls and the player stay unconnected until Assign() sends the signal, so a test can prepare
// either side beforehand.
class ControlWiringTest : public FightScreensTest {
 protected:
  void SetUp() override {
    FightScreensTest::SetUp();
    practice::BuildStage();
    player = practice::SpawnPlayer({0.0f, 0.0f, 0.0f});
    weapon = player->owner().AddComponent<CountingWeapon>();
    player->useWeaponController->currentWeapon = Ref<Gameplay::Character::Player::Weapon::IWeapon>(weapon);
    auto rig = GameObject::Create("FightCamera");
    camera = rig->AddComponent<Gameplay::Character::CameraHelper::CameraController>();
    script = rig->AddComponent<UI::AssignPlayerToScript>();
    script->cameraController = camera;
    runtime.Step();
  }
  void Assign() { Observer::Instance().Notify("AssignPlayerSignal", std::any(Signals::AssignPlayerSignal{player})); }
  Ref<engine::Joystick> Stick() const { return controls->uiCanvasControllerInput->stick(); }
  Ref<engine::PlayerInput> Input() const { return player->owner().GetComponent<engine::PlayerInput>(); }
  // Press and release share pointer 5 and one position, which makes a click. The stick test uses
  // pointer 1, so its held touch and this one stay separate.
  void PressAttack() {
    controls->uiVirtualButton->OnPointerDown({5, {900.0f, 300.0f}});
    controls->uiVirtualButton->OnPointerUp({5, {900.0f, 300.0f}});
  }

  Ref<Gameplay::Character::Player::Player> player;
  Ref<CountingWeapon> weapon;
  Ref<Gameplay::Character::CameraHelper::CameraController> camera;
  Ref<UI::AssignPlayerToScript> script;
};

TEST_F(ControlWiringTest, TheStickMovesThePlayerTheButtonAttacksAndTheCameraTakesThePadAndPinch) {
  int stale = 0;
  // This listener is added before the assignment, which must replace the button's listeners; the
  // count staying at 0 below shows that it was removed.
  controls->uiVirtualButton->onClick().AddListener([&] { ++stale; });
  Assign();
  EXPECT_TRUE(Open("UICharacterControlScreen"));
  EXPECT_EQ(camera->touchpad, controls->touchpad);
  EXPECT_EQ(camera->axisInputPinchGesture, controls->axisInputPinchGesture);
  EXPECT_FALSE(controls->bazookaCrossHairObj->activeSelf());
  EXPECT_TRUE(controls->mobileDisableAutoSwitchControls->enabled());

  Stick()->OnPointerDown({1, {300.0f, 400.0f}});
  // A drag of 100 upwards from the point of the press must give a positive y move. The pointer is
  // never released in this test.
  Stick()->OnDrag({1, {300.0f, 500.0f}});
  EXPECT_GT(Input()->move().y, 0.0f);
  PressAttack();
  EXPECT_EQ(weapon->attacks, 1);
  EXPECT_EQ(stale, 0);

  UIManager::Instance()->OpenUI("InFightScreen");
  UIManager::Instance()->OpenUI("VictoryScreen", "InFightScreen");  // "HideJoystickControlSignal"
  EXPECT_FALSE(Open("UICharacterControlScreen"));
  // The stick was still held when the controls were hidden, so hiding them has to zero the move or
  // the player would keep walking.
  EXPECT_EQ(Input()->move(), glm::vec2(0.0f));
}

TEST_F(ControlWiringTest, AnAssignmentWithoutAPlayerShowsTheControlsAndWiresOnlyTheCamera) {
  // A full assignment comes first, so that the one without a player can be seen to leave the
  // existing wiring alone.
  Assign();
  UIManager::Instance()->CloseUI("UICharacterControlScreen");
  // Emptied so that the check below proves the second signal filled it again.
  camera->touchpad = {};
  int added = 0;
  controls->uiVirtualButton->onClick().AddListener([&] { ++added; });
  auto other = GameObject::Create("Other")->AddComponent<engine::PlayerInput>();
  controls->uiCanvasControllerInput->set_playerInput(other);
  Data::CacheInGame::Instance().PlayerUseBazooka = true;

  // No payload is passed, so the receiver has no player to wire.
  Observer::Instance().Notify("AssignPlayerSignal");
  EXPECT_TRUE(Open("UICharacterControlScreen"));
  EXPECT_EQ(camera->touchpad, controls->touchpad);
  EXPECT_TRUE(controls->bazookaCrossHairObj->activeSelf());
  EXPECT_EQ(controls->uiCanvasControllerInput->playerInput(), other);
  PressAttack();
  // One press reaches both listeners: the one added after the first assignment and the attack from
  // that assignment. Neither was cleared, and the attack was not added twice.
  EXPECT_EQ(added, 1);
  EXPECT_EQ(weapon->attacks, 1);
}

TEST_F(ControlWiringTest, TheFightScenesEndHidesTheControlsAndLeavesTheButtonHarmless) {
  Assign();
  engine::Destroy(script->gameObject());
  runtime.Step();
  EXPECT_FALSE(Open("UICharacterControlScreen"));
  // The screen is shown again by hand so that the press really reaches the button; the attack
  // listener must have gone with the script.
  controls->owner().SetActive(true);
  PressAttack();
  EXPECT_EQ(weapon->attacks, 0);
}

// --- Registration

class ScreenRegistrationTest : public ::testing::Test {
 protected:
  engine::Runtime runtime;
  testing_support::LogCapture log;
};

TEST_F(ScreenRegistrationTest, AScreenThatMustCloseAtOnceIsRefusedWithAnOutro) {
  // The first three names must be refused; InFightScreen is the contrast case, which may have an
  // outro.
  for (const char* name : {"ReviveScreen", "LoadingToLobbyScreen", "StartFightPrepareScreen", "InFightScreen"}) {
    SCOPED_TRACE(name);
    log.Clear();
    Ref<UIManager> registry;
    {
      engine::ConstructionScope scope;
      auto root = GameObject::CreateWith<engine::RectTransform>("UIRoot");
      const auto screens = UI::Screen::FightScreens::Build(root->transformRef());
      auto list = screens.List();
      for (const auto& screen : list) {
        if (screen->name() != name) continue;
        // The outro is attached before the manager is added, so it is already there when the
        // manager checks its list.
        screen->outroAnimation = screen->owner().AddComponent<engine::PlayableDirector>(
            std::make_shared<engine::TimelineAsset>("outro", 0.5));
      }
      registry = root->AddComponent<UIManager>();
      registry->uiScreenAndPopupList = list;
    }
    const bool mustCloseAtOnce = std::string(name) != "InFightScreen";
    EXPECT_EQ(log.Contains(std::string("Screen ") + name + " must close without an outro animation"), mustCloseAtOnce);
    // One refused screen leaves the whole registry empty, not just without that screen.
    EXPECT_EQ(registry->uiByNameDictionary().empty(), mustCloseAtOnce);
    // The registry is destroyed and a frame run, so the next name starts without the previous
    // manager.
    engine::Destroy(registry->gameObject());
    runtime.Step();
  }
}

}  // namespace
}  // namespace fight_screens_testing
