/*
 * Drives the lobby home screen by clicking its buttons and stepping frames, then checks the camera
 * pose, the model's turn, the shortcut button and the equip tutorial. The fixture-based tests call
 * StartLobby first, because the helpers read the screens, camera and player that it builds. The
 * expected durations are bracketed by one check just before the end of a move and one just after.
 * The last test needs no lobby and puts the drag tutorial together by hand on its own runtime.
 */
#include <cmath>
#include <string>
#include <vector>

#include <glm/glm.hpp>
#include <gtest/gtest.h>

#include "engine/core/math.h"
#include "engine/ui/joystick.h"
#include "game/data/common_data.h"
#include "game/ui/lobby/animal_mix/body_part_item.h"
#include "game/ui/lobby/animal_mix/open_animal_mix_button.h"
#include "game/ui/lobby/sword_collection/open_sword_collection_button.h"
#include "game/ui/lobby/tutorial/default_body_part_equipped_tutorial.h"
#include "game/ui/lobby/tutorial/move_tutorial.h"
#include "game/ui/lobby/tutorial/to_animal_mix_screen_button.h"
#include "tests/game/ui/lobby/lobby_fixture.h"

namespace {

using engine::GameObject;
using engine::Ref;
using UI::Screen::AnimalMix::Item::BodyPartItem;
using UI::Screen::AnimalMix::Item::BodyPartItemButtonContainer;

float Distance(const glm::vec3& a, const glm::vec3& b) { return glm::length(a - b); }

class HomeScreenTest : public lobby_testing::LobbyFixture {
 protected:
  Ref<engine::Button> AnimalMixButton() const {
    return lobby.home->owner().GetComponentInChildren<UI::Screen::AnimalMix::OpenAnimalMixButton>()->openBtn;
  }
  Ref<engine::Button> SwordButton() const {
    return lobby.home->owner().GetComponentInChildren<UI::Screen::Sword::OpenSwordCollectionButton>()->openBtn;
  }
  bool ShortcutShown() const { return lobby.home->toAnimalMixScreenButton->owner().activeSelf(); }
  // Closes the animal-mix screen before it opens the home screen, both by name through the UI
  // manager that BuildRoot adds. It steps no frame, so a caller sees the state right after the
  // switch.
  void BackHome() {
    Manager::UIManager::Instance()->CloseUI(CommonData::ConstUiName::AnimalMixScreen);
    Manager::UIManager::Instance()->OpenUI(CommonData::ConstUiName::HomeScreen);
  }
  const engine::Transform& Camera() const { return *camera->currentCamera; }
  float ModelYaw() const { return engine::math::EulerAngles(player->transform().rotation()).y; }
  // A topic that is not found counts as 0 callbacks, so a test can take a baseline at any time and
  // compare later counts with it.
  static std::size_t EquipCallbacks() {
    const auto& topics = Utils::Pattern::Observer::Instance().dictObserver();
    const auto topic = topics.find(CommonData::ConstSignalName::EquipBodyPartSignal);
    return topic == topics.end() ? 0 : topic->second.Count();
  }
};

TEST_F(HomeScreenTest, TheCameraStartsInTheFacePoseAndEachMoveStartsWhereTheLastOneStopped) {
  StartLobby();
  const glm::vec3 face = camera->targetFaceTrans->position();
  const glm::vec3 side = camera->targetSideTrans->position();
  EXPECT_LT(Distance(Camera().position(), face), 1e-4f);
  EXPECT_NEAR(ModelYaw(), 140.0f, 0.01f);

  AnimalMixButton()->Click();
  // The camera is still away from the side pose after 0.95 s and has reached it after 0.95 + 0.1 =
  // 1.05 s, so the move takes about 1 s.
  runtime.RunSeconds(0.95);
  EXPECT_GT(Distance(Camera().position(), side), 1e-3f);
  runtime.RunSeconds(0.1);
  EXPECT_LT(Distance(Camera().position(), side), 1e-4f);
  EXPECT_NEAR(ModelYaw(), 180.0f, 0.01f);

  // Half a second after the home screen is shown the player opens the animal-mix screen again.
  BackHome();
  runtime.RunSeconds(0.5);
  const glm::vec3 stopped = Camera().position();
  // Being away from both poses proves the camera was caught in the middle of the face move;
  // without that, the check after the next click would say nothing about interrupting it.
  EXPECT_GT(Distance(stopped, side), 1e-3f);
  EXPECT_GT(Distance(stopped, face), 1e-3f);
  AnimalMixButton()->Click();
  runtime.Step();
  // From where the face move stood, toward the side pose: nothing of the face move goes on.
  EXPECT_LT(Distance(Camera().position(), side), Distance(stopped, side));
  // Together with the single step above this is just over 1 s, so the interrupted camera gets no
  // more than the usual time to arrive.
  runtime.RunSeconds(0.99);
  EXPECT_LT(Distance(Camera().position(), side), 1e-4f);

  // Back home: 1.5 s to the face pose.
  BackHome();
  runtime.RunSeconds(1.45);
  EXPECT_GT(Distance(Camera().position(), face), 1e-3f);
  runtime.RunSeconds(0.1);
  EXPECT_LT(Distance(Camera().position(), face), 1e-4f);
  EXPECT_NEAR(ModelYaw(), 140.0f, 0.01f);
}

TEST_F(HomeScreenTest, TheShortcutShowsAfterTheFirstFightUntilTheAnimalMixScreenIsOpened) {
  StartLobby();
  EXPECT_FALSE(ShortcutShown());  // never in a fight

  profile.NeverInABattle = false;  // back from the first fight
  // The flag was changed directly in the profile. Switching the object off and on makes the home
  // screen read it again, and the shortcut is checked before a frame runs.
  lobby.home->owner().SetActive(false);
  lobby.home->owner().SetActive(true);
  EXPECT_TRUE(ShortcutShown());
  runtime.Step();
  lobby.home->toAnimalMixScreenButton->openBtn->Click();
  EXPECT_TRUE(lobby.animalMix->owner().activeSelf());
  runtime.RunFrames(3);
  BackHome();
  // NeverInABattle is still false here, so it is the visit to the animal-mix screen that hides the
  // shortcut.
  EXPECT_FALSE(ShortcutShown());
}

TEST_F(HomeScreenTest, TheTutorialCopyIsALiveCardTakenOffTheTopicAndItsClickEndsTheTutorialThenWearsThePart) {
  StartLobby();
  // Taken before the collection builds its cards, so the later counts measure only what the
  // animal-mix screen adds to the topic.
  const std::size_t before = EquipCallbacks();
  OpenAndBuild(AnimalMixButton(), cache.AnimalMixArr.data.size());
  lobby.animalMix->realMythButton->Click();  // the cards of a hidden tab start when first shown
  const auto tutorial = lobby.animalMix->defaultBodyPartEquippedTutorial;
  // Every card follows the topic; the copy does not.
  EXPECT_EQ(EquipCallbacks(), before + cache.AnimalMixArr.data.size());
  const auto copy = tutorial->bodyPartItemButtonContainer;
  ASSERT_TRUE(tutorial->bodyPartBtn);

  tutorial->bodyPartBtn->Click();
  EXPECT_FALSE(tutorial->owner().activeSelf());
  EXPECT_EQ(profile.CurrentBodyParts[0].IconName, "dog_head");
  // The first common card heard the signal and now shows the part as worn, while the copy, which
  // is not on the topic, keeps the state it had.
  const auto first = Under<BodyPartItem>(lobby.animalMix->commonItemContent)[0];
  EXPECT_EQ(first->bodyPartItemButtonContainer->itemState, UI::Screen::AnimalMix::Item::ItemState::Equip);
  EXPECT_EQ(copy->itemState, UI::Screen::AnimalMix::Item::ItemState::Owned);

  // Gone, the copy leaves the hub and the next signal does not reach it.
  engine::DestroyImmediate(copy->gameObject());
  EXPECT_EQ(EquipCallbacks(), before + cache.AnimalMixArr.data.size());
  Utils::Pattern::Observer::Instance().Notify(CommonData::ConstSignalName::EquipBodyPartSignal);
  // The screen going takes every card off the hub.
  engine::DestroyImmediate(lobby.animalMix->gameObject());
  EXPECT_EQ(EquipCallbacks(), before);
}

TEST(MoveTutorialTest, TheHandTracesItsPathInTurnAtItsSpeedAndGoesOnceTheStickIsHeld) {
  engine::Runtime runtime;
  std::vector<Ref<engine::Transform>> path;
  // A triangle of 1-unit sides, the hand starting on its last corner.
  for (const glm::vec3& at : {glm::vec3(1, 0, 0), glm::vec3(0.5f, std::sqrt(0.75f), 0), glm::vec3(0, 0, 0)}) {
    auto point = GameObject::Create("Point");
    point->transform().set_position(at);
    path.push_back(point->transformRef());
  }
  auto object = GameObject::Create("MoveTutorial");
  auto hand = object->AddComponent<Tutorial::TutorialPlayerMove::HandDragToMove>();
  hand->handPath = path;
  auto stick = GameObject::CreateWith<engine::RectTransform>("Stick")->AddComponent<engine::Joystick>();
  object->AddComponent<Tutorial::TutorialPlayerMove::KillOnDrag>()->floatingJoystick = stick;

  // Each leg is 1 unit: 2 s at 0.5 units a second, 120 frames.
  std::vector<int> aims;
  // Each pass waits for currentIndex to change and counts the frames. Five legs on three points
  // show the wrap from 2 back to 0, and the 200-frame cap ends the loop if the hand never arrives.
  for (int leg = 0; leg < 5; ++leg) {
    aims.push_back(hand->currentIndex);
    int frames = 0;
    while (hand->currentIndex == aims.back() && frames < 200) {
      runtime.Step();
      ++frames;
    }
    EXPECT_NEAR(frames, 120, 1) << leg;
  }
  EXPECT_EQ(aims, (std::vector<int>{0, 1, 2, 0, 1}));

  engine::PointerEvent press;
  press.pointerId = 0;
  stick->OnPointerDown(press);
  // KillOnDrag gets one frame to notice the held stick; the reference then tests false because the
  // object is gone.
  runtime.Step();
  EXPECT_FALSE(object);
}

}  // namespace
