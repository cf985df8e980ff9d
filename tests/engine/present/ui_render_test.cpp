/*
 * Lays out canvases of images, texts and a joystick, draws them through the shared window and
 * reads single pixels of the captured frame to see what landed where. Positions are points of the
 * 1080 x 1920 screen from its lower-left corner, which ScreenPixel maps onto the smaller image.
 * Colours are compared with a tolerance, and the sky colour stands for "nothing drawn here". The
 * renderer draws the current runtime, so the fixture's runtime must be alive whenever a test
 * renders.
 */
#include <functional>

#include <gtest/gtest.h>

#include "engine/core/engine.h"
#include "engine/present/name_color.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/joystick.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "tests/engine/present/window_fixture.h"
#include "tests/engine/ui/ui_test_scene.h"

using engine::Color;
using present_test::kSky;
using present_test::Near;
using present_test::ScreenPixel;
using ui_test::Element;
using ui_test::RefOf;

namespace {

const Color kRed{0.9f, 0.1f, 0.1f, 1.0f};
const Color kBlue{0.1f, 0.1f, 0.9f, 1.0f};
const Color kYellow{0.95f, 0.85f, 0.1f, 1.0f};

// Returns the image so that a test can go on to set its fill or sprite.
engine::Ref<engine::Image> AddImage(engine::RectTransform& rect, Color color) {
  auto image = rect.owner().AddComponent<engine::Image>();
  image->set_color(color);
  return image;
}

struct Case {
  const char* what;
  glm::vec2 screen;
  std::function<bool(const Color&)> expect;
};

// A wrong pixel does not stop the others from being checked, and the message gives the colour
// found there.
void Check(const engine::RgbaImage& image, const std::vector<Case>& cases) {
  for (const Case& c : cases) {
    const Color seen = ScreenPixel(image, c.screen);
    EXPECT_TRUE(c.expect(seen)) << c.what << " at (" << c.screen.x << ", " << c.screen.y << ") shows " << seen.r
                                << " " << seen.g << " " << seen.b;
  }
}

// The colour is captured by value, since the predicate is kept in a Case after this call has
// returned.
auto Is(Color expected) {
  return [expected](const Color& c) { return Near(c, expected); };
}

class UiRenderTest : public ::testing::Test {
 protected:
  // Declared first so that it exists before the canvas and goes away after it.
  engine::Runtime runtime;
  engine::Ref<engine::Canvas> canvas = engine::Canvas::Create("Screen");
  engine::Ref<engine::Transform> root = canvas->owner().transformRef();
};

TEST_F(UiRenderTest, ElementsAreDrawnInTheirRectanglesInCanvasOrder) {
  // A red panel in the upper-left corner with a blue child over its right half.
  auto& panel = Element(root, "Panel", {0, 1}, {0, 1}, {400, 200}, {200, -100});
  AddImage(panel, kRed);
  // The panel spans x 0 to 400 and y 1720 to 1920; the child's anchors start at its middle, x =
  // 200. The checks at x = 100 and x = 300 hit the centre of each half.
  AddImage(Element(RefOf(panel), "Child", {0.5f, 0}, {1, 1}, {0, 0}), kBlue);
  // A bar along the bottom filled to a quarter.
  auto bar = AddImage(Element(root, "Bar", {0, 0}, {1, 0}, {0, 100}, {0, 50}), kYellow);
  bar->set_type(engine::Image::Type::Filled);
  // A quarter of the 1080 pixels ends at x = 270, between the checks at 100 and 540.
  bar->set_fillAmount(0.25f);
  // A sprite tile in the middle, drawn as a tile of the sprite's colour with its name.
  auto icon = AddImage(Element(root, "Icon", {0.5f, 0.5f}, {0.5f, 0.5f}, {300, 300}), Color::White());
  // The tile spans x 390 to 690 and y 810 to 1110. Its plain colour is checked at (400, 1100), ten
  // pixels in from the corner, where the name does not reach.
  icon->set_sprite(std::make_shared<engine::Sprite>(engine::Sprite{"Coin", "Atlas", 64, 64}));
  // A second canvas sorted above the first covers the upper-right corner; one sorted below is hidden.
  auto over = engine::Canvas::Create("Over");
  over->set_sortingOrder(5);
  AddImage(Element(over->owner().transformRef(), "Cover", {1, 1}, {1, 1}, {200, 200}, {-100, -100}), kBlue);
  // Fills the same rectangle as the cover and is created after it, so blue can show there only
  // through the canvas order, not the order of creation.
  AddImage(Element(root, "Under", {1, 1}, {1, 1}, {200, 200}, {-100, -100}), kRed);
  // Centred at (100, 960), the very point checked for sky.
  auto hidden = AddImage(Element(root, "Hidden", {0, 0.5f}, {0, 0.5f}, {200, 200}, {100, 0}), kRed);
  hidden->owner().SetActive(false);
  runtime.Step();

  const engine::RgbaImage image = present_test::SharedWindow::Get().Render();
  present_test::KeepImage(image, "ui");
  Check(image, {
                   {"the panel's own left half", {100, 1820}, Is(kRed)},
                   {"the child over the panel's right half", {300, 1820}, Is(kBlue)},
                   {"the bar's filled quarter", {100, 50}, Is(kYellow)},
                   {"past the bar's fill", {540, 50}, Is(kSky)},
                   {"the icon tile away from its label", {540 - 140, 960 + 140}, Is(engine::NameColor("Coin"))},
                   {"the higher canvas above the lower", {980, 1820}, Is(kBlue)},
                   {"an inactive element is not drawn", {100, 960}, Is(kSky)},
               });
  // The name is written across the tile's middle.
  bool inked = false;
  // Walks along the tile's middle row, one image pixel at a time, until a pixel differs clearly
  // from the tile's colour: a stroke of a letter.
  for (float x = 420; x <= 660 && !inked; x += 2) inked = !Near(ScreenPixel(image, {x, 960}), engine::NameColor("Coin"), 0.2f);
  EXPECT_TRUE(inked) << "the sprite's name on its tile";
}

TEST_F(UiRenderTest, FillAmountsOfEachMethod) {
  struct Fill {
    const char* what;
    engine::Image::FillMethod method;
    glm::vec2 inside;   // fractions of the 400 x 400 rectangle in the screen's middle
    glm::vec2 outside;
  };
  const Fill fills[] = {
      {"horizontal from the left", engine::Image::FillMethod::Horizontal, {0.2f, 0.5f}, {0.8f, 0.5f}},
      {"vertical from the bottom", engine::Image::FillMethod::Vertical, {0.5f, 0.2f}, {0.5f, 0.8f}},
      {"radial clockwise from the top", engine::Image::FillMethod::Radial360, {0.8f, 0.6f}, {0.2f, 0.6f}},
  };
  auto& rect = Element(root, "Dial", {0.5f, 0.5f}, {0.5f, 0.5f}, {400, 400});
  auto image = AddImage(rect, kRed);
  image->set_type(engine::Image::Type::Filled);
  // At 0.4 the straight fills end between the points at 0.2 and 0.8. The radial one sweeps 144
  // degrees: (0.8, 0.6) lies about 72 degrees clockwise from the top, inside it, and (0.2, 0.6)
  // about 288, outside.
  image->set_fillAmount(0.4f);
  for (const Fill& fill : fills) {
    image->set_fillMethod(fill.method);
    const engine::RgbaImage frame = present_test::SharedWindow::Get().Render();
    // Lower-left corner of the rectangle: the middle (540, 960) less half of 400 each way.
    const glm::vec2 corner(340, 760);
    Check(frame, {{fill.what, corner + fill.inside * 400.0f, Is(kRed)},
                  {fill.what, corner + fill.outside * 400.0f, Is(kSky)}});
  }
}

TEST_F(UiRenderTest, TextsAreWrittenInTheirRectangleByAlignment) {
  // The rectangle is as wide as the screen and centred at y = 1440, so the scan from 1380 to 1500
  // covers the band around its middle.
  auto& left = Element(root, "Left", {0, 0.75f}, {1, 0.75f}, {0, 200});
  auto label = left.owner().AddComponent<engine::Text>();
  label->set_text("KILLS 12");
  label->set_fontSize(120);
  label->set_alignment(engine::TextAlignment::Left);
  label->set_color(kYellow);
  const engine::RgbaImage image = present_test::SharedWindow::Get().Render();
  present_test::KeepImage(image, "text");
  // True as soon as one pixel in the columns from "from" up to, but not including, "to" has the
  // text's colour.
  auto inkBetween = [&](float from, float to) {
    for (float x = from; x < to; x += 2) {
      for (float y = 1380; y < 1500; y += 4) {
        if (Near(ScreenPixel(image, {x, y}), kYellow, 0.2f)) return true;
      }
    }
    return false;
  };
  EXPECT_TRUE(inkBetween(0, 300)) << "left-aligned text starts at the left edge";
  EXPECT_FALSE(inkBetween(800, 1080)) << "and leaves the right side empty";
  EXPECT_EQ(present_test::SharedWindow::Get().renderer.uiCounts().texts, 1);
}

TEST_F(UiRenderTest, AHeldStickIsShownWhereTheFingerHoldsIt) {
  auto stick = Element(root, "Stick", {0, 0}, {0.5f, 0.5f}, {0, 0}).owner().AddComponent<engine::Joystick>();
  stick->set_handleRange(120);
  const glm::vec2 press(100, 850);  // away from the middle of its area
  // Calls the handler directly, so no SDL event or window frame is involved.
  stick->OnPointerDown({0, press});
  const engine::RgbaImage held = present_test::SharedWindow::Get().Render();
  EXPECT_FALSE(Near(ScreenPixel(held, press), kSky));
  // 400 pixels away is far beyond the handle's range of 120 but still inside the stick's area,
  // which must not be painted as a whole.
  EXPECT_TRUE(Near(ScreenPixel(held, press + glm::vec2(400, 0)), kSky));
  stick->OnPointerUp({0, press});
  const engine::RgbaImage released = present_test::SharedWindow::Get().Render();
  // On release the drawing leaves the pressed point and returns to the area's middle, (270, 480).
  EXPECT_TRUE(Near(ScreenPixel(released, press), kSky));
  EXPECT_FALSE(Near(ScreenPixel(released, {270, 480}), kSky)) << "a faint ring in the middle of its area";
}

}  // namespace
