/*
 * Checks tapping a button by the name or path of its object in a live UI. The fixture builds a
 * canvas with a button and a cover and runs one frame; the tests then change one thing at a time
 * and read the tap's result together with the shared click counter. In the tap test each change is
 * undone before the next, so a refused tap has a single cause.
 */
#include <gtest/gtest.h>

#include "app/finger.h"
#include "engine/core/engine.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"

namespace {

using engine::GameObject;
using engine::Ref;

// An overlay canvas with a button, and a panel that can be laid over it.
class FingerTest : public ::testing::Test {
 protected:
  FingerTest() {
    auto canvas = GameObject::CreateWith<engine::RectTransform>("Canvas");
    canvas->AddComponent<engine::Canvas>();
    button = Place("PlayBtn", canvas->transformRef())->AddComponent<engine::Button>();
    button->owner().AddComponent<engine::Image>();
    button->onClick().AddListener([this] { ++clicks; });
    cover = Place("Cover", canvas->transformRef());
    cover->AddComponent<engine::Image>();
    cover->SetActive(false);
    runtime.Step();
  }

  static Ref<GameObject> Place(const char* name, const Ref<engine::Transform>& parent) {
    auto object = GameObject::CreateWith<engine::RectTransform>(name, parent);
    auto rect = object->transformRef().As<engine::RectTransform>();
    // Both objects get the same centre anchors and size, so the cover lies over the whole button.
    rect->set_anchorMin({0.5f, 0.5f});
    rect->set_anchorMax({0.5f, 0.5f});
    rect->set_sizeDelta({300.0f, 120.0f});
    return object;
  }

  // Declared first, so it exists before the constructor body creates objects and is destroyed
  // after the references below.
  engine::Runtime runtime;
  Ref<engine::Button> button;
  Ref<GameObject> cover;
  int clicks = 0;
};

TEST_F(FingerTest, TapsOnlyAButtonThatIsShownEnabledAndOnTop) {
  EXPECT_TRUE(app::Finger::Tap("PlayBtn"));
  EXPECT_EQ(clicks, 1);
  EXPECT_FALSE(app::Finger::Tap("OtherBtn"));

  button->set_interactable(false);
  EXPECT_FALSE(app::Finger::Tap("PlayBtn"));
  button->set_interactable(true);

  cover->SetActive(true);  // later in the hierarchy: drawn over the button
  EXPECT_FALSE(app::Finger::Tap("PlayBtn"));
  cover->SetActive(false);

  button->owner().SetActive(false);
  EXPECT_FALSE(app::Finger::Tap("PlayBtn"));
  // Still 1 from the first tap: no refused tap reached the listener.
  EXPECT_EQ(clicks, 1);
}

TEST_F(FingerTest, APathNamesTheObjectsAboveTheButton) {
  EXPECT_TRUE(app::Finger::CanTap("Canvas/PlayBtn"));
  EXPECT_FALSE(app::Finger::CanTap("Elsewhere/PlayBtn"));
  EXPECT_FALSE(app::Finger::CanTap("PlayBtn/Canvas"));
}

}  // namespace
