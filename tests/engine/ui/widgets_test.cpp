/*
 * Checks the UI widgets: images, effects, sliders, colour parsing, layout groups and particles.
 * The fixture provides a canvas and `Widget`, which makes the 100 x 100 object that components are
 * added to. Layout results are read after `runtime.Step()`, because groups arrange their children
 * during a frame, whereas setters on images and sliders take effect at once. `Corners` and
 * `Placement` turn layouts into plain values that can be compared exactly.
 */
#include <cmath>
#include <limits>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/color.h"
#include "engine/ui/image.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/slider.h"
#include "engine/ui/ui_effect.h"
#include "engine/ui/ui_particle.h"
#include "tests/engine/ui/ui_test_scene.h"

using ui_test::Element;
using ui_test::RefOf;

namespace {

class WidgetsTest : public ::testing::Test {
 protected:
  engine::Runtime runtime;
  engine::Ref<engine::Canvas> canvas = engine::Canvas::Create("Canvas");
  engine::Ref<engine::Transform> root = canvas->owner().transformRef();

  // The widget is centred on the 1080 x 1920 screen, so it spans 490 to 590 across and 910 to 1010
  // up; the expected positions below build on this.
  engine::Ref<engine::GameObject> Widget(const char* name) {
    return Element(root, name, {0.5f, 0.5f}, {0.5f, 0.5f}, {100.0f, 100.0f}).gameObject();
  }
};

struct UnitCase {
  float in;
  float out;
};
// NaN must become 0, though it compares false with both bounds, and infinity must become 1. The
// order matters too: the slider test derives its list of reported changes from it.
const UnitCase kUnitCases[] = {
    {-0.5f, 0.0f}, {0.0f, 0.0f}, {0.3f, 0.3f}, {1.0f, 1.0f}, {1.5f, 1.0f},
    {std::numeric_limits<float>::quiet_NaN(), 0.0f}, {std::numeric_limits<float>::infinity(), 1.0f},
};

TEST_F(WidgetsTest, FractionsAreClampedToTheUnitInterval) {
  auto image = Widget("Bar")->AddComponent<engine::Image>();
  auto effect = Widget("Grey")->AddComponent<engine::UIEffect>();
  for (const UnitCase& c : kUnitCases) {
    SCOPED_TRACE(c.in);
    image->set_fillAmount(c.in);
    EXPECT_EQ(image->fillAmount(), c.out);
    effect->set_effectFactor(c.in);
    EXPECT_EQ(effect->effectFactor(), c.out);
  }
}

TEST_F(WidgetsTest, SliderClampsAndReportsOnlyChanges) {
  auto sliderObject = Widget("Slider");
  auto slider = sliderObject->AddComponent<engine::Slider>();
  auto& handle = Element(sliderObject->transformRef(), "Handle", {0.0f, 0.0f}, {0.0f, 1.0f}, {20.0f, 0.0f});
  // The handle's two anchors share one x, so moving that x slides the handle without changing its
  // width.
  slider->set_handleRect(handle.Self<engine::RectTransform>());
  std::vector<float> reported;
  slider->onValueChanged().AddListener([&](float value) { reported.push_back(value); });

  for (const UnitCase& c : kUnitCases) {
    SCOPED_TRACE(c.in);
    slider->set_value(c.in);
    EXPECT_EQ(slider->value(), c.out);
  }
  slider->set_value(0.25f);
  slider->SetValueWithoutNotify(0.75f);
  // Clamping comes before the comparison with the current value. -0.5 and 0 leave the initial 0 as
  // it is and report nothing; 0.3 and 1 report; 1.5 clamps to the 1 already held; NaN reports 0
  // and infinity 1. Then 0.25 reports, while 0.75 is set silently.
  EXPECT_EQ(reported, (std::vector<float>{0.3f, 1.0f, 0.0f, 1.0f, 0.25f}));
  // The handle's anchors follow the value across the slider.
  EXPECT_EQ(handle.anchorMin().x, 0.75f);
  // The silent change must still move the handle: left edge 490 plus 0.75 * 100.
  EXPECT_NEAR(handle.position().x, 540.0f - 50.0f + 75.0f, 1e-3f);
}

TEST_F(WidgetsTest, SliderFollowsAPointerOnlyWhenInteractable) {
  auto slider = Widget("Slider")->AddComponent<engine::Slider>();
  // The press is 20 units from the left edge of a slider 100 wide, which gives 0.2.
  slider->OnPointerDown({0, {540.0f - 50.0f + 20.0f, 960.0f}});
  EXPECT_NEAR(slider->value(), 0.2f, 1e-5f);
  // A drag far past the right edge ends at 1.
  slider->OnDrag({0, {2000.0f, 960.0f}});
  EXPECT_EQ(slider->value(), 1.0f);
  slider->set_interactable(false);
  // This point is the slider's middle and would give 0.5 if the drag were still accepted.
  slider->OnDrag({0, {540.0f, 960.0f}});
  EXPECT_EQ(slider->value(), 1.0f);
}

TEST_F(WidgetsTest, NativeSizeIsTheSpritesSize) {
  auto image = Widget("Icon")->AddComponent<engine::Image>();
  auto& rect = *image->rectTransform();
  image->SetNativeSize();  // no sprite: nothing changes
  EXPECT_EQ(rect.sizeDelta(), glm::vec2(100.0f, 100.0f));
  // The widget's anchors coincide, so its size delta is its full size and can equal the sprite's
  // 256 x 128.
  image->set_sprite(std::make_shared<engine::Sprite>(engine::Sprite{"panel_epic", "Atlas", 256.0f, 128.0f}));
  image->SetNativeSize();
  EXPECT_EQ(rect.sizeDelta(), glm::vec2(256.0f, 128.0f));

  // On an object without a RectTransform it does nothing.
  auto plain = engine::GameObject::Create("Plain")->AddComponent<engine::Image>();
  plain->set_sprite(image->sprite());
  plain->SetNativeSize();
  EXPECT_EQ(plain->rectTransform(), nullptr);
}

TEST_F(WidgetsTest, HtmlColoursParseOrGiveAllZero) {
  struct Case {
    const char* text;
    bool parsed;
    engine::Color color;
  };
  // Each pair of hex digits is one channel over 255: CB is 203 and 2B is 43. Six digits give alpha
  // 1; with eight, the last pair is alpha, so 80 is 128 / 255. The '#' is required, and a wrong
  // digit count, a non-hex digit or a trailing space is refused.
  const Case cases[] = {
      {"#FFCB2B", true, {1.0f, 203.0f / 255.0f, 43.0f / 255.0f, 1.0f}},
      {"#76ff2b80", true, {118.0f / 255.0f, 1.0f, 43.0f / 255.0f, 128.0f / 255.0f}},
      {"FFCB2B", false, engine::Color::Clear()},
      {"#FFCB2", false, engine::Color::Clear()},
      {"#GGCB2B", false, engine::Color::Clear()},
      {"", false, engine::Color::Clear()},
      {"#FFCB2B ", false, engine::Color::Clear()},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    // Starting from white shows that a failed parse overwrites the output with the clear colour
    // and does not leave it untouched.
    engine::Color color = engine::Color::White();
    EXPECT_EQ(engine::TryParseHtmlColor(c.text, color), c.parsed);
    EXPECT_EQ(color, c.color);
  }
}

TEST_F(WidgetsTest, LayoutGroupKeepsActiveChildrenInSiblingOrder) {
  auto list = Widget("List");
  auto layout = list->AddComponent<engine::VerticalLayoutGroup>();
  Element(list->transformRef(), "A", {0, 0}, {0, 0}, {10, 10});
  auto& b = Element(list->transformRef(), "B", {0, 0}, {0, 0}, {10, 10});
  auto& c = Element(list->transformRef(), "C", {0, 0}, {0, 0}, {10, 10});
  // A child without a RectTransform must not be listed as an element.
  engine::GameObject::Create("Not UI", list->transformRef());
  // Sibling order becomes C, A, B and then B is hidden, which leaves C and A.
  c.SetAsFirstSibling();
  b.owner().SetActive(false);

  std::vector<std::string> names;
  for (const auto& element : layout->Elements()) names.push_back(element->name());
  EXPECT_EQ(names, (std::vector<std::string>{"C", "A"}));
}

// Lower-left and upper-right corners of an element on screen.
std::pair<glm::vec2, glm::vec2> Corners(const engine::RectTransform& rect) {
  const auto corners = rect.GetWorldCorners();
  return {glm::vec2(corners[0]), glm::vec2(corners[2])};
}

TEST_F(WidgetsTest, LayoutGroupsPlaceTheirElementsOneAfterAnother) {
  // Lists of 100 x 100 with elements of 40 x 20 and 30 x 10, 5 apart; a grid cell is 40 x 30.
  auto vertical = Widget("Column");
  auto horizontal = Widget("Row");
  auto grid = Widget("Grid");
  vertical->AddComponent<engine::VerticalLayoutGroup>()->set_spacing(5.0f);
  horizontal->AddComponent<engine::HorizontalLayoutGroup>()->set_spacing(5.0f);
  auto cells = grid->AddComponent<engine::GridLayoutGroup>();
  cells->set_spacing(5.0f);
  cells->set_cellSize({40.0f, 30.0f});
  // Indices 0 to 2 are the column's elements, 3 to 5 the row's and 6 to 8 the grid's.
  std::vector<engine::RectTransform*> placed;
  for (const auto& list : {vertical, horizontal, grid}) {
    for (const glm::vec2 size : {glm::vec2(40.0f, 20.0f), glm::vec2(30.0f, 10.0f), glm::vec2(40.0f, 20.0f)}) {
      // Anchors away from both centre and corners make sure the groups place elements correctly
      // whatever anchors they start with.
      placed.push_back(&Element(list->transformRef(), "Item", {0.2f, 0.7f}, {0.2f, 0.7f}, size));
    }
  }
  runtime.Step();

  const glm::vec2 lower = Corners(*vertical->transformRef().As<engine::RectTransform>()).first;
  const glm::vec2 top = lower + glm::vec2(0.0f, 100.0f);
  // Down the column from its top, each centred across.
  EXPECT_EQ(Corners(*placed[0]), std::pair(top + glm::vec2(30.0f, -20.0f), top + glm::vec2(70.0f, 0.0f)));
  // The second element starts 20 + 5 = 25 below the top and is 10 high; across, (100 - 30) / 2 =
  // 35 is left on each side.
  EXPECT_EQ(Corners(*placed[1]), std::pair(top + glm::vec2(35.0f, -35.0f), top + glm::vec2(65.0f, -25.0f)));
  // Two elements and two gaps come first: 20 + 5 + 10 + 5 = 40.
  EXPECT_EQ(Corners(*placed[2]).second.y, top.y - 40.0f);
  // Along the row from its left, each centred up and down.
  EXPECT_EQ(Corners(*placed[3]), std::pair(lower + glm::vec2(0.0f, 40.0f), lower + glm::vec2(40.0f, 60.0f)));
  // It starts after 40 + 5 across, and (100 - 10) / 2 = 45 is left below it.
  EXPECT_EQ(Corners(*placed[4]), std::pair(lower + glm::vec2(45.0f, 45.0f), lower + glm::vec2(75.0f, 55.0f)));
  // Two cells fit across 100; the third starts the next row. Cells take the cell's size.
  EXPECT_EQ(Corners(*placed[6]), std::pair(top + glm::vec2(0.0f, -30.0f), top + glm::vec2(40.0f, 0.0f)));
  // The second cell starts at 40 + 5 = 45. A third would end at 130, past the width of 100, so it
  // drops by 30 + 5 = 35 to the next row.
  EXPECT_EQ(Corners(*placed[7]), std::pair(top + glm::vec2(45.0f, -30.0f), top + glm::vec2(85.0f, 0.0f)));
  EXPECT_EQ(Corners(*placed[8]), std::pair(top + glm::vec2(0.0f, -65.0f), top + glm::vec2(40.0f, -35.0f)));
}

// Every element's anchors, pivot, size and anchored position, in order.
std::vector<std::vector<glm::vec2>> Placement(const engine::Transform& list) {
  std::vector<std::vector<glm::vec2>> placement;
  for (int i = 0; i < list.childCount(); ++i) {
    // Hidden children are recorded as well, and the result is used unchecked, so each child of the
    // list must have a RectTransform.
    const auto element = list.GetChild(i).As<engine::RectTransform>();
    placement.push_back({element->anchorMin(), element->anchorMax(), element->pivot(), element->sizeDelta(),
                         element->anchoredPosition()});
  }
  return placement;
}

// A change made after a group has arranged is arranged for on the next frame: the frame leaves
// every element where an arrangement made then and there puts it.
struct RearrangeCase {
  const char* change;
  // A plain function pointer, so the lambdas in the table cannot capture; they reach the scene
  // only through these two arguments.
  void (*apply)(engine::Transform& list, engine::LayoutGroup& layout);
};
// The index counts hidden children too, and it shifts when a change reorders or removes one.
engine::RectTransform& ElementAt(engine::Transform& list, int index) {
  return *list.GetChild(index).As<engine::RectTransform>();
}
// The changes apply to three items of 40 x 20, 30 x 10 and 20 x 30, of which the one at index 1 is
// hidden.
const RearrangeCase kRearrangeCases[] = {
    {"a hidden element shown", [](engine::Transform& list, engine::LayoutGroup&) {
       ElementAt(list, 1).owner().SetActive(true);
     }},
    {"an element hidden", [](engine::Transform& list, engine::LayoutGroup&) { ElementAt(list, 0).owner().SetActive(false); }},
    {"an element resized", [](engine::Transform& list, engine::LayoutGroup&) {
       ElementAt(list, 0).set_sizeDelta({25.0f, 35.0f});
     }},
    {"an element moved by hand", [](engine::Transform& list, engine::LayoutGroup&) {
       ElementAt(list, 2).set_anchoredPosition({7.0f, 9.0f});
     }},
    {"an element re-anchored", [](engine::Transform& list, engine::LayoutGroup&) {
       ElementAt(list, 2).set_pivot({0.0f, 0.0f});
     }},
    {"an element reordered", [](engine::Transform& list, engine::LayoutGroup&) { ElementAt(list, 2).SetAsFirstSibling(); }},
    {"an element added", [](engine::Transform& list, engine::LayoutGroup&) {
       ui_test::Element(RefOf(list), "Added", {0.3f, 0.3f}, {0.3f, 0.3f}, {15.0f, 5.0f});
     }},
    {"an element taken away", [](engine::Transform& list, engine::LayoutGroup&) {
       // The element moves up beside the list, so the group has one child fewer.
       ElementAt(list, 0).SetParent(list.parent());
     }},
    {"the spacing changed", [](engine::Transform&, engine::LayoutGroup& layout) { layout.set_spacing(11.0f); }},
    {"the group resized", [](engine::Transform& list, engine::LayoutGroup&) {
       // The list is stretched over a 100 x 100 frame, so this size delta makes it 160 x 300.
       static_cast<engine::RectTransform&>(list).set_sizeDelta({60.0f, 200.0f});
     }},
    {"the group's parent resized", [](engine::Transform& list, engine::LayoutGroup&) {
       // The list itself is not touched here; its size changes only because it is stretched over
       // the frame.
       list.parent().As<engine::RectTransform>()->set_sizeDelta({300.0f, 150.0f});
     }},
};

TEST_F(WidgetsTest, LayoutGroupArrangesAgainForEveryChangeAfterItArranged) {
  for (const RearrangeCase& c : kRearrangeCases) {
    SCOPED_TRACE(c.change);
    // Each change runs against the vertical, horizontal and grid groups, each time in a newly
    // built frame.
    for (int kind = 0; kind < 3; ++kind) {
      // A group stretched across its frame, so that the frame's size is the group's.
      auto frame = Widget("Frame");
      auto& list = Element(frame->transformRef(), "List", {0.0f, 0.0f}, {1.0f, 1.0f}, {0.0f, 0.0f});
      engine::Ref<engine::LayoutGroup> layout;
      if (kind == 0) layout = list.owner().AddComponent<engine::VerticalLayoutGroup>();
      if (kind == 1) layout = list.owner().AddComponent<engine::HorizontalLayoutGroup>();
      if (kind == 2) layout = list.owner().AddComponent<engine::GridLayoutGroup>();
      layout->set_spacing(5.0f);
      for (const glm::vec2 size : {glm::vec2(40.0f, 20.0f), glm::vec2(30.0f, 10.0f), glm::vec2(20.0f, 30.0f)}) {
        Element(RefOf(list), "Item", {0.2f, 0.7f}, {0.2f, 0.7f}, size);
      }
      // Hidden before the first frame, so that the group first arranges without it and showing it
      // later is a real change.
      ElementAt(list, 1).owner().SetActive(false);
      runtime.Step();
      c.apply(list, *layout);
      runtime.Step();
      // This snapshot holds what the frame did by itself. The explicit `Arrange()` then serves as
      // the reference: if the frame had missed the change, the call would move something and the
      // two placements would differ.
      const auto arranged = Placement(list);
      layout->Arrange();
      EXPECT_EQ(Placement(list), arranged) << "group kind " << kind;
      engine::Destroy(frame);
    }
  }
}

TEST_F(WidgetsTest, NestedLayoutGroupsFollowTheOuterGroupsCells) {
  // A grid whose cells are columns: a new cell size moves each column's elements.
  auto grid = Widget("Grid");
  auto cells = grid->AddComponent<engine::GridLayoutGroup>();
  cells->set_cellSize({50.0f, 50.0f});
  auto& column = Element(grid->transformRef(), "Column", {0.5f, 0.5f}, {0.5f, 0.5f}, {10.0f, 10.0f});
  auto inner = column.owner().AddComponent<engine::VerticalLayoutGroup>();
  auto& item = Element(RefOf(column), "Item", {0.5f, 0.5f}, {0.5f, 0.5f}, {20.0f, 10.0f});
  // The grid sizes the column, and the column places its item from that size. Two frames let the
  // new size reach the item even if the inner group runs before the outer one within a frame.
  runtime.Step();
  runtime.Step();
  // The column has taken the cell's width of 50 in place of its own 10, so the item, 20 wide, is
  // (50 - 20) / 2 = 15 in from the right and flush with the top.
  EXPECT_EQ(Corners(item).second, Corners(column).second - glm::vec2(15.0f, 0.0f));

  cells->set_cellSize({80.0f, 40.0f});
  runtime.Step();
  runtime.Step();
  EXPECT_EQ(column.sizeDelta(), glm::vec2(80.0f, 40.0f));
  // The same sum with the new cell: (80 - 20) / 2 = 30.
  EXPECT_EQ(Corners(item).second, Corners(column).second - glm::vec2(30.0f, 0.0f));
  const auto arranged = Placement(column);
  inner->Arrange();
  EXPECT_EQ(Placement(column), arranged);
}

TEST_F(WidgetsTest, UiParticlePlaysForItsDurationAndStopsWhenHidden) {
  auto object = Widget("Smoke");
  auto smoke = object->AddComponent<engine::UIParticle>();
  smoke->set_duration(0.5f);
  smoke->Play();
  runtime.RunFrames(29);  // 29/60 s < 0.5 s
  EXPECT_TRUE(smoke->isPlaying());
  // The 30th frame brings the time to 0.5 s, which ends the effect.
  runtime.RunFrames(1);
  EXPECT_FALSE(smoke->isPlaying());

  smoke->set_loop(true);
  smoke->Play();
  // 120 frames are 2 s, four times the duration, so only looping can keep it playing.
  runtime.RunFrames(120);
  EXPECT_TRUE(smoke->isPlaying());
  // Hiding the object stops the effect at once, without a frame in between.
  object->SetActive(false);
  EXPECT_FALSE(smoke->isPlaying());

  smoke->set_playOnEnable(true);
  object->SetActive(true);
  EXPECT_TRUE(smoke->isPlaying());

  // A copy of a playing effect does not start playing by itself.
  smoke->set_playOnEnable(false);
  auto copy = engine::Instantiate(object, root)->GetComponent<engine::UIParticle>();
  EXPECT_TRUE(smoke->isPlaying());
  EXPECT_FALSE(copy->isPlaying());
}

}  // namespace
