/*
 * Derives each rectangle on demand from anchors, pivot and size, climbing the chain of rect
 * parents, and converts between the stored local position and positions measured from the anchor
 * point. Since anchored positions are not stored, a change of shape would shift the ones read here
 * and below. The setters of anchors, pivot and size therefore go through ChangeRect, which reads
 * those positions first and writes them back afterwards.
 */
#include "engine/ui/rect_transform.h"

#include <optional>
#include <utility>
#include <vector>

namespace engine {

namespace {

const RectTransform* AsRect(const Ref<Transform>& transform) {
  return transform ? dynamic_cast<const RectTransform*>(transform.get()) : nullptr;
}

// This element and the rect elements below it through rect parents: the ones whose placement
// depends on this element's rectangle.
void CollectRectSubtree(RectTransform& root, std::vector<std::pair<RectTransform*, glm::vec2>>& out) {
  out.emplace_back(&root, root.anchoredPosition());
  for (int i = 0; i < root.childCount(); ++i) {
    Ref<Transform> child = root.GetChild(i);
    // A child with a plain Transform ends the walk: rect elements under it find no parent
    // rectangle, so this change cannot reach them.
    if (auto* rect = dynamic_cast<RectTransform*>(child.get())) CollectRectSubtree(*rect, out);
  }
}

}  // namespace

template <class Change>
void RectTransform::ChangeRect(Change&& change) {
  // The parent's rectangle holds still while this one changes: read once.
  const std::optional<Rect> parentArea = ParentArea();
  // Must be read before change(), while the local position and the shape still belong together.
  const glm::vec2 anchored = glm::vec2(localPosition()) - AnchorReferenceWithin(parentArea);
  const Rect before = RectWithin(parentArea);
  const Shape kept = shape_;
  change();
  // The same rectangle (only the anchor point moved): the elements below keep their places.
  if (RectWithin(parentArea) == before) {
    // With a parent 200 wide, moving both x anchors from 0.5 to 1 shifts the local x by 100 and
    // leaves the anchored x as it was.
    set_localPosition(glm::vec3(AnchorReferenceWithin(parentArea) + anchored, localPosition().z));
    return;
  }
  const Shape changed = shape_;
  // The old shape is put back for the walk, because anchored positions are computed from the
  // current rectangles and would otherwise already reflect the change.
  shape_ = kept;
  std::vector<std::pair<RectTransform*, glm::vec2>> placed;
  CollectRectSubtree(*this, placed);
  shape_ = changed;
  for (auto& [element, anchoredBefore] : placed) element->set_anchoredPosition(anchoredBefore);
}

void RectTransform::set_anchorMin(const glm::vec2& value) {
  ChangeRect([&] { shape_.anchorMin = value; });
}
void RectTransform::set_anchorMax(const glm::vec2& value) {
  ChangeRect([&] { shape_.anchorMax = value; });
}
void RectTransform::SetAnchors(const glm::vec2& min, const glm::vec2& max) {
  ChangeRect([&] {
    shape_.anchorMin = min;
    shape_.anchorMax = max;
  });
}
void RectTransform::set_pivot(const glm::vec2& value) {
  ChangeRect([&] { shape_.pivot = value; });
}
void RectTransform::set_sizeDelta(const glm::vec2& value) {
  ChangeRect([&] { shape_.sizeDelta = value; });
}

std::optional<Rect> RectTransform::ParentArea() const {
  const RectTransform* parentRect = AsRect(parent());
  if (parentRect == nullptr) return std::nullopt;
  return parentRect->rect();
}

glm::vec2 RectTransform::AnchorReferenceWithin(const std::optional<Rect>& parentArea) const {
  if (!parentArea) return glm::vec2(0.0f);
  // Spread anchors are blended by the pivot: anchors 0 and 1 with pivot 0.25 give 0.25 of the
  // parent's size, counted from its lower-left corner.
  glm::vec2 anchor = glm::mix(shape_.anchorMin, shape_.anchorMax, shape_.pivot);
  return parentArea->min() + parentArea->size() * anchor;
}

glm::vec2 RectTransform::AnchorReference() const { return AnchorReferenceWithin(ParentArea()); }

glm::vec2 RectTransform::anchoredPosition() const {
  return glm::vec2(localPosition()) - AnchorReference();
}

glm::vec2 RectTransform::anchoredPositionWithin(const Rect& parentArea) const {
  return glm::vec2(localPosition()) - AnchorReferenceWithin(parentArea);
}

void RectTransform::set_anchoredPosition(const glm::vec2& value) {
  glm::vec2 local = AnchorReference() + value;
  set_localPosition(glm::vec3(local, localPosition().z));
}

glm::vec3 RectTransform::anchoredPosition3D() const {
  return glm::vec3(anchoredPosition(), localPosition().z);
}

void RectTransform::set_anchoredPosition3D(const glm::vec3& value) {
  set_localPosition(glm::vec3(AnchorReference() + glm::vec2(value), value.z));
}

glm::vec2 RectTransform::offsetMin() const { return anchoredPosition() - shape_.sizeDelta * shape_.pivot; }

glm::vec2 RectTransform::offsetMax() const {
  return anchoredPosition() + shape_.sizeDelta * (glm::vec2(1.0f) - shape_.pivot);
}

void RectTransform::set_offsetMin(const glm::vec2& value) {
  // The opposite corner is read first, since the resize below alters it. With offsetMax (50, 50)
  // and pivot 0.5, a value of (-20, -10) gives size (70, 60) and anchored position (15, 20).
  glm::vec2 keptMax = offsetMax();
  glm::vec2 size = keptMax - value;
  set_sizeDelta(size);
  set_anchoredPosition(value + size * shape_.pivot);
}

void RectTransform::set_offsetMax(const glm::vec2& value) {
  glm::vec2 keptMin = offsetMin();
  glm::vec2 size = value - keptMin;
  set_sizeDelta(size);
  set_anchoredPosition(keptMin + size * shape_.pivot);
}

Rect RectTransform::rect() const { return RectWithin(ParentArea()); }

Rect RectTransform::RectWithin(const std::optional<Rect>& parentArea) const {
  const glm::vec2 parentSize = parentArea ? parentArea->size() : glm::vec2(0.0f);
  // Anchors 0 to 1 in a parent 200 by 100 with sizeDelta (-20, -20) give 180 by 80, and pivot 0.5
  // puts the corner at (-90, -40).
  glm::vec2 size = shape_.sizeDelta + (shape_.anchorMax - shape_.anchorMin) * parentSize;
  glm::vec2 corner = -shape_.pivot * size;
  return Rect{corner.x, corner.y, size.x, size.y};
}

std::array<glm::vec3, 4> RectTransform::GetWorldCorners() const {
  Rect area = rect();
  glm::mat4 toWorld = localToWorldMatrix();
  auto corner = [&](float x, float y) { return glm::vec3(toWorld * glm::vec4(x, y, 0.0f, 1.0f)); };
  glm::vec2 low = area.min(), high = area.max();
  return {corner(low.x, low.y), corner(low.x, high.y), corner(high.x, high.y), corner(high.x, low.y)};
}

}  // namespace engine
