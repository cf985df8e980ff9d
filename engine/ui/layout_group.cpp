#include "engine/ui/layout_group.h"

#include "engine/core/game_object.h"
#include "engine/ui/rect_transform.h"

namespace engine {

std::vector<Ref<RectTransform>> LayoutGroup::Elements() const {
  std::vector<Ref<RectTransform>> elements;
  Transform& self = transform();
  for (int i = 0; i < self.childCount(); ++i) {
    Ref<Transform> child = self.GetChild(i);
    if (!child->owner().activeSelf()) continue;
    if (auto rect = child.As<RectTransform>()) elements.push_back(rect);
  }
  return elements;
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
    if (element->anchorMin() != slot.anchor) element->set_anchorMin(slot.anchor);
    if (element->anchorMax() != slot.anchor) element->set_anchorMax(slot.anchor);
    if (element->pivot() != slot.anchor) element->set_pivot(slot.anchor);
    if (element->sizeDelta() != size) element->set_sizeDelta(size);
    if (element->anchoredPositionWithin(area) != slot.position) element->set_anchoredPosition(slot.position);
    next = glm::abs(slot.position) + size + glm::vec2(spacing());
  }
}

glm::vec2 LayoutGroup::SizeOf(const RectTransform& element) const { return element.sizeDelta(); }

LayoutGroup::Slot HorizontalLayoutGroup::SlotOf(int /*index*/, glm::vec2 next, const Rect& /*area*/) const {
  return {{0.0f, 0.5f}, {next.x, 0.0f}};
}

LayoutGroup::Slot VerticalLayoutGroup::SlotOf(int /*index*/, glm::vec2 next, const Rect& /*area*/) const {
  return {{0.5f, 1.0f}, {0.0f, -next.y}};
}

LayoutGroup::Slot GridLayoutGroup::SlotOf(int index, glm::vec2 /*next*/, const Rect& area) const {
  const glm::vec2 step = cellSize_ + glm::vec2(spacing());
  const int fit = static_cast<int>((area.width + spacing()) / step.x);
  const int perRow = columns_ > 0 ? columns_ : (fit > 0 ? fit : 1);
  return {{0.0f, 1.0f}, {static_cast<float>(index % perRow) * step.x, -static_cast<float>(index / perRow) * step.y}};
}

}  // namespace engine
