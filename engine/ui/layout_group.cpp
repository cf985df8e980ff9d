/*
 * Places a group's active child rectangles one after another, and does so again only when
 * something has changed. Each LateUpdate asks Settled whether the area and children still match
 * the snapshot from the last pass; if not, Arrange places every element and Remember takes a new
 * snapshot. Arrange holds the common loop, while SlotOf in each kind of group supplies the anchor
 * and position.
 */
#include "engine/ui/layout_group.h"

#include "engine/core/game_object.h"
#include "engine/ui/rect_transform.h"

namespace engine {

std::vector<Ref<RectTransform>> LayoutGroup::Elements() const {
  std::vector<Ref<RectTransform>> elements;
  Transform& self = transform();
  for (int i = 0; i < self.childCount(); ++i) {
    Ref<Transform> child = self.GetChild(i);
    // Skipped children use up no index and no space, so hiding one closes the gap it left.
    if (!child->owner().activeSelf()) continue;
    if (auto rect = child.As<RectTransform>()) elements.push_back(rect);
  }
  return elements;
}

void LayoutGroup::LateUpdate() {
  const auto* self = dynamic_cast<const RectTransform*>(&transform());
  if (self == nullptr || Settled(self->rect())) return;
  Arrange();
}

void LayoutGroup::Arrange() {
  const auto self = owner().transformRef().As<RectTransform>();
  if (!self) return;
  // The group's rectangle holds still while its elements are placed: read once.
  const Rect area = self->rect();
  // `next` runs along the elements: the offset past the last one placed, spacing included.
  glm::vec2 next(0.0f);
  int index = 0;
  for (const auto& element : Elements()) {
    const glm::vec2 size = SizeOf(*element);
    const Slot slot = SlotOf(index++, next, area);
    // Each property is written only when it differs. The position comes last, once the anchors and
    // pivot it is measured from are in place.
    if (element->anchorMin() != slot.anchor) element->set_anchorMin(slot.anchor);
    if (element->anchorMax() != slot.anchor) element->set_anchorMax(slot.anchor);
    if (element->pivot() != slot.anchor) element->set_pivot(slot.anchor);
    if (element->sizeDelta() != size) element->set_sizeDelta(size);
    if (element->anchoredPositionWithin(area) != slot.position) element->set_anchoredPosition(slot.position);
    // abs is needed because vertical slots run to negative y. In a row with spacing 10, a first
    // element 100 wide puts the second at x 110; if that is 50 wide, the third goes at 170.
    next = glm::abs(slot.position) + size + glm::vec2(spacing());
  }
  Remember(area);
}

// Must run after the elements are placed, since it reads back their resulting values. It records
// every child, hidden ones and non-elements too, so that Settled can compare by child index.
void LayoutGroup::Remember(const Rect& area) {
  arrangedArea_ = area;
  placed_.clear();
  const Transform& self = transform();
  for (int i = 0; i < self.childCount(); ++i) {
    Ref<Transform> child = self.GetChild(i);
    const auto* element = dynamic_cast<const RectTransform*>(child.get());
    Placed placed{std::move(child), element, false, {}, {}, {}, {}, {}};
    placed.active = placed.child->owner().activeSelf();
    if (element != nullptr) {
      placed.anchorMin = element->anchorMin();
      placed.anchorMax = element->anchorMax();
      placed.pivot = element->pivot();
      placed.sizeDelta = element->sizeDelta();
      placed.position = glm::vec2(element->localPosition());
    }
    placed_.push_back(std::move(placed));
  }
  settled_ = true;
}

bool LayoutGroup::Settled(const Rect& area) const {
  if (!settled_ || area != arrangedArea_) return false;
  const Transform& self = transform();
  // Equal counts are what make indexing placed_ by child index valid in the loop below.
  if (self.childCount() != static_cast<int>(placed_.size())) return false;
  for (int i = 0; i < self.childCount(); ++i) {
    const Placed& placed = placed_[static_cast<std::size_t>(i)];
    // Checking identity first catches reordered or replaced children, and means the stored element
    // pointer is read only for a child that is still in its place.
    if (self.GetChild(i).get() != placed.child.get()) return false;
    if (placed.child->owner().activeSelf() != placed.active) return false;
    // A hidden child or one that is not an element is not placed: only its place in the order counts.
    if (!placed.active || placed.element == nullptr) continue;
    const RectTransform& element = *placed.element;
    if (element.anchorMin() != placed.anchorMin || element.anchorMax() != placed.anchorMax ||
        element.pivot() != placed.pivot || element.sizeDelta() != placed.sizeDelta ||
        glm::vec2(element.localPosition()) != placed.position) {
      return false;
    }
  }
  return true;
}

// Gives back the size the element already has, so with this rule Arrange has no size to write.
glm::vec2 LayoutGroup::SizeOf(const RectTransform& element) const { return element.sizeDelta(); }

LayoutGroup::Slot HorizontalLayoutGroup::SlotOf(int /*index*/, glm::vec2 next, const Rect& /*area*/) const {
  return {{0.0f, 0.5f}, {next.x, 0.0f}};
}

// Anchored at the top centre; y is negated because the elements run downwards while `next` grows.
LayoutGroup::Slot VerticalLayoutGroup::SlotOf(int /*index*/, glm::vec2 next, const Rect& /*area*/) const {
  return {{0.5f, 1.0f}, {0.0f, -next.y}};
}

LayoutGroup::Slot GridLayoutGroup::SlotOf(int index, glm::vec2 /*next*/, const Rect& area) const {
  const glm::vec2 step = cellSize_ + glm::vec2(spacing());
  // A row of n cells has only n - 1 gaps, so one spacing is added to the width. Width 320 with
  // cells of 100 and spacing 10 gives 330 / 110 = 3; without it the result would be 2.
  const int fit = static_cast<int>((area.width + spacing()) / step.x);
  // A set column count wins over the fit. An area too narrow for one cell still gets one per row,
  // which keeps the divisor below from being zero.
  const int perRow = columns_ > 0 ? columns_ : (fit > 0 ? fit : 1);
  // With 3 per row and steps of 110, index 4 is column 1, row 1, at (110, -110).
  return {{0.0f, 1.0f}, {static_cast<float>(index % perRow) * step.x, -static_cast<float>(index / perRow) * step.y}};
}

}  // namespace engine
