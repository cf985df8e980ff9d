/*
 * Checks how anchors, pivot, size delta and offsets become a rectangle and a place on the screen.
 * The fixture builds a root canvas of 1080 x 1920, which the tests hang elements from with
 * `Element`. They change one layout property and read the result back through `rect()`,
 * `position()` or `GetWorldCorners()`, with no frame stepped in between. Local coordinates are
 * centred on the canvas, while world coordinates start at the screen's lower-left corner, so the
 * two differ by (540, 960).
 */
#include <gtest/gtest.h>

#include "tests/engine/ui/ui_test_scene.h"

using engine::Rect;
using engine::RectTransform;
using ui_test::Element;
using ui_test::RefOf;

namespace {

// The tolerance absorbs float rounding in world positions; where a test uses EXPECT_EQ instead,
// the value must match exactly.
void ExpectVec(glm::vec2 actual, glm::vec2 expected) {
  EXPECT_NEAR(actual.x, expected.x, 1e-3f);
  EXPECT_NEAR(actual.y, expected.y, 1e-3f);
}

class RectTransformTest : public ::testing::Test {
 protected:
  // Members are built in this order and destroyed in reverse: the runtime must exist before the
  // canvas, and `root` is read from the canvas.
  engine::Runtime runtime;
  engine::Ref<engine::Canvas> canvas = engine::Canvas::Create("Canvas");
  engine::Ref<engine::Transform> root = canvas->owner().transformRef();
};

TEST_F(RectTransformTest, RootCanvasCoversThePortraitScreenInPixels) {
  RectTransform& rect = canvas->rectTransform();
  // `rect()` is measured from the pivot: with the pivot in the centre, it starts at -1080/2 and
  // -1920/2.
  EXPECT_EQ(rect.rect(), (Rect{-540.0f, -960.0f, 1080.0f, 1920.0f}));
  auto corners = rect.GetWorldCorners();
  ExpectVec(glm::vec2(corners[0]), {0.0f, 0.0f});
  ExpectVec(glm::vec2(corners[2]), {1080.0f, 1920.0f});

  // The new size must show in the very next read.
  canvas->set_screenSize({720.0f, 1280.0f});
  ExpectVec(glm::vec2(rect.GetWorldCorners()[2]), {720.0f, 1280.0f});
}

TEST_F(RectTransformTest, StretchedChildTakesTheParentsRectMinusItsOffsets) {
  RectTransform& child = Element(root, "Panel", {0.0f, 0.0f}, {1.0f, 1.0f}, {0.0f, 0.0f});
  child.set_offsetMin({10.0f, 20.0f});
  child.set_offsetMax({-30.0f, -40.0f});

  // The offsets are insets from the parent's corners: 1080 - 10 - 30 = 1040 and 1920 - 20 - 40 =
  // 1860. `sizeDelta` is offsetMax - offsetMin, so (-30 - 10, -40 - 20) = (-40, -60).
  EXPECT_EQ(child.rect().size(), glm::vec2(1040.0f, 1860.0f));
  ExpectVec(child.offsetMin(), {10.0f, 20.0f});
  ExpectVec(child.offsetMax(), {-30.0f, -40.0f});
  ExpectVec(child.sizeDelta(), {-40.0f, -60.0f});
  auto corners = child.GetWorldCorners();
  ExpectVec(glm::vec2(corners[0]), {10.0f, 20.0f});
  ExpectVec(glm::vec2(corners[2]), {1050.0f, 1880.0f});

  // A grandchild stretched over half of it.
  RectTransform& half = Element(RefOf(child), "Half", {0.0f, 0.0f}, {0.5f, 1.0f}, {0.0f, 0.0f});
  // Half of the panel's 1040 is 520, and the panel starts at x = 10, so the right edge lies at
  // 530.
  EXPECT_EQ(half.rect().size(), glm::vec2(520.0f, 1860.0f));
  ExpectVec(glm::vec2(half.GetWorldCorners()[2]), {530.0f, 1880.0f});
}

TEST_F(RectTransformTest, AnchorsAndPivotPlaceTheElement) {
  struct Case {
    const char* name;
    glm::vec2 anchorMin, anchorMax, pivot, sizeDelta, anchoredPosition;
    glm::vec2 lowerLeft;  // on the screen
    glm::vec2 size;
  };
  // Size is the anchor span plus `sizeDelta`, and `anchoredPosition` runs from the anchor point to
  // the pivot. Top-right corner: the pivot lands at (1080 - 10, 1920 - 20) = (1070, 1900), and 200
  // x 100 below and left of it gives (870, 1800). Left column: the height is 1920 - 100 = 1820,
  // centred on 960, so it starts at 50.
  const Case cases[] = {
      {"centre", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {100, 50}, {0, 0}, {490, 935}, {100, 50}},
      {"top-right corner", {1, 1}, {1, 1}, {1, 1}, {200, 100}, {-10, -20}, {870, 1800}, {200, 100}},
      {"bottom-left, pivot low", {0, 0}, {0, 0}, {0, 0}, {80, 80}, {5, 5}, {5, 5}, {80, 80}},
      {"top strip", {0, 1}, {1, 1}, {0.5f, 1}, {0, 150}, {0, 0}, {0, 1770}, {1080, 150}},
      {"left column", {0, 0}, {0, 1}, {0, 0.5f}, {300, -100}, {0, 0}, {0, 50}, {300, 1820}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    RectTransform& rect = Element(root, c.name, c.anchorMin, c.anchorMax, c.sizeDelta);
    rect.set_pivot(c.pivot);
    rect.set_anchoredPosition(c.anchoredPosition);
    ExpectVec(rect.rect().size(), c.size);
    ExpectVec(glm::vec2(rect.GetWorldCorners()[0]), c.lowerLeft);
    ExpectVec(rect.anchoredPosition(), c.anchoredPosition);
  }
}

TEST_F(RectTransformTest, ResizingAParentKeepsAnchoredPositionsBelowIt) {
  RectTransform& panel = Element(root, "Panel", {0.5f, 0.5f}, {0.5f, 0.5f}, {400.0f, 400.0f});
  RectTransform& fill = Element(RefOf(panel), "Fill", {0.0f, 0.0f}, {1.0f, 1.0f}, {-20.0f, -20.0f});
  RectTransform& badge = Element(RefOf(fill), "Badge", {1.0f, 1.0f}, {1.0f, 1.0f}, {40.0f, 40.0f}, {-5.0f, -5.0f});

  panel.set_sizeDelta({600.0f, 200.0f});
  // The stretched fill is 20 smaller than its parent: 600 - 20 and 200 - 20.
  EXPECT_EQ(fill.rect().size(), glm::vec2(580.0f, 180.0f));
  ExpectVec(badge.anchoredPosition(), {-5.0f, -5.0f});
  // The badge's centre stays 5 units inside the fill's upper-right corner.
  ExpectVec(glm::vec2(badge.position()), glm::vec2(540.0f + 290.0f - 5.0f, 960.0f + 90.0f - 5.0f));

  panel.set_pivot({0.0f, 0.0f});  // the panel's corner moves to the anchor point
  ExpectVec(glm::vec2(panel.GetWorldCorners()[0]), {540.0f, 960.0f});
  // The panel now starts at (540, 960) and the fill is inset by 10 on each side, so the fill's
  // right edge is 540 + 10 + 580 = 1130 and the badge's centre is 5 less.
  ExpectVec(glm::vec2(badge.position()), glm::vec2(540.0f + 10.0f + 580.0f - 5.0f, 960.0f + 10.0f + 180.0f - 5.0f));
}

TEST_F(RectTransformTest, MovingTheAnchorsCarriesTheElementAndWhatIsBelowIt) {
  RectTransform& bar = Element(root, "Bar", {0.5f, 0.5f}, {0.5f, 0.5f}, {200.0f, 20.0f}, {10.0f, 0.0f});
  RectTransform& fill = Element(RefOf(bar), "Fill", {0.0f, 0.0f}, {1.0f, 1.0f}, {0.0f, 0.0f});
  RectTransform& tip = Element(RefOf(fill), "Tip", {1.0f, 0.5f}, {1.0f, 0.5f}, {4.0f, 4.0f});

  // Anchors moved together: the same rectangle at a new anchor point.
  bar.SetAnchors({0.25f, 0.75f}, {0.25f, 0.75f});
  ExpectVec(bar.anchoredPosition(), {10.0f, 0.0f});
  // The anchor point is (0.25 * 1080, 0.75 * 1920) = (270, 1440), plus the kept offset of 10. The
  // tip sits on the right edge, 200 / 2 = 100 further on.
  ExpectVec(glm::vec2(bar.position()), {280.0f, 1440.0f});
  ExpectVec(glm::vec2(tip.position()), {380.0f, 1440.0f});

  // Anchors spread apart: the rectangle grows by half the screen's width, and the tip stays on its edge.
  bar.SetAnchors({0.0f, 0.75f}, {0.5f, 0.75f});
  // The width is the anchor span 0.5 * 1080 = 540 plus the size delta of 200. The middle of the
  // anchors is still at 270, so the bar's centre stays at 280 and the tip moves to 280 + 370 =
  // 650.
  EXPECT_EQ(fill.rect().size(), glm::vec2(740.0f, 20.0f));
  ExpectVec(glm::vec2(bar.position()), {280.0f, 1440.0f});
  ExpectVec(glm::vec2(tip.position()), {650.0f, 1440.0f});
}

TEST_F(RectTransformTest, LocalPlacementAndAnchoredPositionAgree) {
  RectTransform& rect = Element(root, "Marker", {0.0f, 0.0f}, {0.0f, 0.0f}, {10.0f, 10.0f});
  rect.set_anchoredPosition3D({100.0f, 200.0f, -3.0f});
  // The anchor is the canvas's lower-left corner but local positions count from its centre, hence
  // the subtraction. Depth passes through unchanged.
  EXPECT_EQ(rect.localPosition(), glm::vec3(100.0f - 540.0f, 200.0f - 960.0f, -3.0f));
  rect.set_position({300.0f, 400.0f, 0.0f});  // as Transform code moves it
  // A world move must be readable as an anchored position, including the depth, which goes from -3
  // back to 0.
  EXPECT_EQ(rect.anchoredPosition3D(), glm::vec3(300.0f, 400.0f, 0.0f));
  rect.set_localScale({2.0f, 2.0f, 1.0f});
  // Scaling works about the pivot: half of 10, doubled, puts the corner 10 units from (300, 400).
  ExpectVec(glm::vec2(rect.GetWorldCorners()[0]), {290.0f, 390.0f});
}

TEST_F(RectTransformTest, InstantiatedElementKeepsItsLayout) {
  RectTransform& card = Element(root, "Card", {0.0f, 1.0f}, {1.0f, 1.0f}, {-40.0f, 200.0f}, {0.0f, -120.0f});
  // The card is stretched, so its width depends on its parent (1080 - 40); the rectangles can only
  // match because the copy goes under the same root.
  auto copy = engine::Instantiate(card.gameObject(), root);
  auto& copied = static_cast<RectTransform&>(copy->transform());
  EXPECT_EQ(copied.anchorMin(), card.anchorMin());
  EXPECT_EQ(copied.sizeDelta(), card.sizeDelta());
  EXPECT_EQ(copied.rect(), card.rect());
  ExpectVec(copied.anchoredPosition(), {0.0f, -120.0f});
}

}  // namespace
