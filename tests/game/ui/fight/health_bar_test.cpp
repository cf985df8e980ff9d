/*
 * Checks a single health bar's fill and text, then the screen that shows, hides and finally
 * destroys the bars of the bots. The bar tests advance frames of 1/60 s and compare the animated
 * fill with the number beside it. The screen tests place anchors and heads before a camera, so a
 * bar's visibility follows from distance to the player and from whether the head is seen.
 */
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/engine.h"
#include "engine/render/camera.h"
#include "engine/render/shape_renderer.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/gameplay/arena/bots/head_renderer_helper.h"
#include "game/ui/fight/health_bar.h"
#include "game/ui/fight/ui_health_bar_container_screen.h"

namespace {

using engine::GameObject;
using engine::Ref;
using UI::HealthBar::HealthBar;
using UI::HealthBar::UIHealthBarContainerScreen;

// One bar as a fighter's template has it: a fill image and the two texts.
Ref<HealthBar> Bar(const Ref<engine::Transform>& parent = {}) {
  auto object = GameObject::CreateWith<engine::RectTransform>("HealthBar", parent);
  auto bar = object->AddComponent<HealthBar>();
  bar->progressImage = GameObject::CreateWith<engine::RectTransform>("Fill", object->transformRef())
                           ->AddComponent<engine::Image>();
  bar->healthTxt =
      GameObject::CreateWith<engine::RectTransform>("HealthTxt", object->transformRef())->AddComponent<engine::Text>();
  bar->levelTxt =
      GameObject::CreateWith<engine::RectTransform>("LevelTxt", object->transformRef())->AddComponent<engine::Text>();
  return bar;
}

class HealthBarTest : public ::testing::Test {
 protected:
  // Frames last 1/60 s, so the frame counts in these tests convert directly: 18 frames are 0.3 s
  // and 36 are 0.6 s.
  HealthBarTest() : runtime({1.0 / 60.0, 0.02}) { bar = Bar(); }
  std::string Text() const { return bar->healthTxt->text(); }

  engine::Runtime runtime;
  Ref<HealthBar> bar;
};

TEST_F(HealthBarTest, AHitCountsTheNumberDownWithTheFillAndEndsOnTheExactHealth) {
  // The first argument is the health lost, not the health left, so 0 of 100 means a full bar.
  bar->SetProgress(0.0f, 100.0f, 1);
  // 40 frames are about 0.67 s, enough for a 0.6 s fill to finish.
  runtime.RunFrames(40);
  EXPECT_EQ(Text(), "100/100");
  bar->SetProgress(40.0f, 100.0f, 2);
  EXPECT_EQ(bar->levelTxt->text(), "Lv .2");
  runtime.RunFrames(18);  // 0.3 s of 0.6
  // Losing 40 of 100 takes the fill from 1.0 to 0.6, so halfway through it stands near 0.8.
  EXPECT_NEAR(bar->progressImage->fillAmount(), 0.8f, 0.02f);
  // The number is worked out from the fill on display, not from the final health, which keeps the
  // two in step while the bar moves.
  EXPECT_EQ(Text(), std::to_string(static_cast<int>(std::nearbyint(bar->progressImage->fillAmount() * 100.0f))) + "/100");
  runtime.RunFrames(18);
  EXPECT_FLOAT_EQ(bar->progressImage->fillAmount(), 0.6f);
  EXPECT_EQ(Text(), "60/100");
}

TEST_F(HealthBarTest, ASecondHitDuringTheFillStartsFromWhereTheBarStands) {
  bar->SetProgress(0.0f, 100.0f, 1);
  runtime.RunFrames(40);
  bar->SetProgress(40.0f, 100.0f, 1);
  runtime.RunFrames(18);
  const float halfway = bar->progressImage->fillAmount();
  bar->SetProgress(50.0f, 100.0f, 1);
  runtime.Step();
  // The bar stood near 0.8 and now heads for 0.5. After one frame it must be a little lower,
  // having neither jumped back to full nor straight to the goal.
  EXPECT_LT(bar->progressImage->fillAmount(), halfway);
  EXPECT_GT(bar->progressImage->fillAmount(), 0.5f);
  runtime.RunFrames(36);
  EXPECT_EQ(Text(), "50/100");
}

TEST_F(HealthBarTest, TheFillIsClampedWhileTheTextShowsTheHealthAsItIs) {
  struct Case {
    float lost;
    float fill;
    const char* text;
  };
  // Losing 130 of 100 leaves -30, and losing -20 leaves 120. The fill stops at 0 and 1 while the
  // text keeps the real figure.
  for (const Case c : {Case{130.0f, 0.0f, "-30/100"}, Case{-20.0f, 1.0f, "120/100"}}) {
    SCOPED_TRACE(c.text);
    bar->SetProgress(c.lost, 100.0f, 1);
    runtime.RunFrames(40);
    EXPECT_EQ(bar->progress, c.fill);
    EXPECT_FLOAT_EQ(bar->progressImage->fillAmount(), c.fill);
    EXPECT_EQ(Text(), c.text);
  }
}

TEST_F(HealthBarTest, HalvesRoundToTheEvenNeighbour) {
  // 59.5 goes up to 60 but 58.5 goes down to 58, where rounding halves up would give 59. The text
  // is set directly, so no fill has to run.
  for (const auto& [health, text] : std::vector<std::pair<float, std::string>>{
           {59.5f, "60/100"}, {58.5f, "58/100"}, {60.4f, "60/100"}, {60.6f, "61/100"}}) {
    bar->UpdateHealthTxt(health, 100.0f);
    EXPECT_EQ(Text(), text) << health;
  }
}

// The screen over a camera looking down +z from 60 units back; the player's anchor at z = 10.
class HealthBarScreenTest : public ::testing::Test {
 protected:
  HealthBarScreenTest() : runtime({1.0 / 60.0, 0.02}) {
    // The scope stays open to the end of the constructor, so the player's anchor and bar are
    // assigned before it closes.
    engine::ConstructionScope scope;
    auto camera = GameObject::Create("Main Camera");
    camera->set_tag(engine::Camera::kMainCameraTag);
    camera->transform().set_position({0.0f, 0.0f, -60.0f});
    camera->AddComponent<engine::Camera>();
    screen = UIHealthBarContainerScreen::Build(GameObject::CreateWith<engine::RectTransform>("UIRoot")->transformRef());
    playerAnchor = GameObject::Create("PlayerAnchor")->transformRef();
    playerAnchor->set_position({0.0f, 0.0f, 10.0f});
    screen->playerHpAnchor = playerAnchor;
    screen->playerHPBar = Bar()->owner().transformRef().As<engine::RectTransform>();
  }

  // A bot's bar with its anchor and a head seen by the camera at `at`.
  std::size_t AddBot(const glm::vec3& at, bool headOnScreen = true) {
    auto anchor = GameObject::Create("Anchor");
    anchor->transform().set_position(at);
    auto head = GameObject::Create("Head");
    // The camera stands at z = -60 and looks towards +z, so a head at z = -100 is behind it and
    // unseen, while the bot's anchor stays where it was asked for.
    head->transform().set_position(headOnScreen ? at : glm::vec3(0.0f, 0.0f, -100.0f));
    auto helper = std::make_shared<Gameplay::Enemy::Body::HeadRendererHelper>();
    helper->AssignHeadRenderer(head->AddComponent<engine::MeshRenderer>(engine::Shape::Sphere, glm::vec3(0.5f)));
    auto bar = Bar(screen->owner().transformRef());
    // Bar, anchor and helper are matched by index, so the three lists must grow together; the
    // index returned works for all of them.
    screen->enemyHPBars.push_back(bar->owner().transformRef().As<engine::RectTransform>());
    screen->enemyHpAnchors.push_back(anchor->transformRef());
    screen->headRendererHelpers.push_back(helper);
    return screen->enemyHPBars.size() - 1;
  }
  bool Shown(std::size_t i) const { return screen->enemyHPBars[i]->owner().activeSelf(); }

  engine::Runtime runtime;
  Ref<UIHealthBarContainerScreen> screen;
  Ref<engine::Transform> playerAnchor;
};

TEST_F(HealthBarScreenTest, ABotsBarShowsWithinFourteenUnitsOfThePlayerWhileItsHeadIsSeen) {
  // The player is at x = 0, so the bots are 14.0, 14.2 and 1.0 units away. Exactly 14 still shows,
  // and being close does not help when the head is unseen.
  const auto near = AddBot({14.0f, 0.0f, 10.0f});
  const auto far = AddBot({14.2f, 0.0f, 10.0f});
  const auto unseen = AddBot({1.0f, 0.0f, 10.0f}, false);
  screen->owner().SetActive(true);
  runtime.RunFrames(2);
  EXPECT_TRUE(Shown(near));
  EXPECT_FALSE(Shown(far));
  EXPECT_FALSE(Shown(unseen));

  // Once the player's anchor is gone, bots are judged against where it was last seen.
  playerAnchor->set_position({14.0f, 0.0f, 10.0f});
  // The screen needs a frame to take in the new place before the anchor is destroyed. From x = 14
  // the far bot is only 0.2 away.
  runtime.Step();
  engine::Destroy(playerAnchor->gameObject());
  runtime.RunFrames(2);
  EXPECT_TRUE(Shown(far));
  EXPECT_TRUE(Shown(near));
}

TEST_F(HealthBarScreenTest, ThePlayersPlaceIsTakenInWheneverABotsHeadIsSeenEvenWhenTheBotIsTooFar) {
  const auto bot = AddBot({-14.2f, 0.0f, 10.0f});
  screen->owner().SetActive(true);
  runtime.Step();
  EXPECT_FALSE(Shown(bot));

  // The player walks away; the bot, still seen, is still too far to show its bar.
  playerAnchor->set_position({10.0f, 0.0f, 10.0f});
  runtime.Step();
  EXPECT_FALSE(Shown(bot));

  // The player is gone: the bot is judged against where it was last seen, not where it started.
  engine::Destroy(playerAnchor->gameObject());
  runtime.Step();
  ASSERT_FALSE(screen->playerHpAnchor);
  // From the player's last place, x = 10, the bot is 8 units away and shows. From the starting
  // place it would be 18 away and hidden, so this tells the two apart.
  screen->enemyHpAnchors[bot]->set_position({18.0f, 0.0f, 10.0f});
  runtime.Step();
  EXPECT_TRUE(Shown(bot));
}

TEST_F(HealthBarScreenTest, ClosingDestroysTheBotsBarsOnePerFrameThenEmptiesTheLists) {
  for (int i = 0; i < 15; ++i) AddBot({static_cast<float>(i), 0.0f, 10.0f});
  screen->owner().SetActive(true);
  runtime.Step();
  // A copy is kept because the screen empties its own list when it is done.
  const auto bars = screen->enemyHPBars;
  screen->owner().SetActive(false);
  EXPECT_FALSE(screen->playerHPBar);
  int frames = 0;
  int gone = 0;
  // The limit of 40 frames ends the loop even if the bars stop disappearing.
  while (gone < 15 && frames < 40) {
    runtime.Step();
    ++frames;
    int now = 0;
    // A reference to a destroyed object tests false, so this counts the bars gone so far.
    for (const auto& bar : bars) now += bar ? 0 : 1;
    EXPECT_LE(now - gone, frames == 1 ? 2 : 1) << "frame " << frames;
    gone = now;
  }
  // With at most two bars in the first frame and one in each later frame, 15 bars need at least 1
  // + 13 = 14 frames.
  EXPECT_GE(frames, 14);
  runtime.RunFrames(2);
  EXPECT_TRUE(screen->enemyHPBars.empty());
  EXPECT_TRUE(screen->enemyHpAnchors.empty());
  EXPECT_TRUE(screen->headRendererHelpers.empty());
}

}  // namespace
