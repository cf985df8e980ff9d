#pragma once

#include <array>
#include <optional>

#include <glm/glm.hpp>

#include "engine/core/transform.h"
#include "engine/ui/rect.h"

namespace engine {

// The transform of a UI element: a rectangle placed against its parent's rectangle by anchors.
// Create the object with GameObject::CreateWith<RectTransform>(name, parent).
//
// Anchors are fractions of the parent's rectangle; the element's size is sizeDelta plus the
// anchors' spread of the parent's size, and its pivot (a fraction of its own rectangle) sits at
// anchoredPosition from the anchor point. A parent that is not a RectTransform counts as a
// rectangle of size zero at its origin.
//
// The local position (Transform) is the single source of the element's placement and
// anchoredPosition is read from it, so the Transform operations (position, SetParent, LookAt)
// stay exact. Changing a rectangle (size, anchors, pivot) keeps the anchored positions of the
// element and of the elements below it, as a layout would. Reparenting or instantiating keeps the
// local (or world) position; the anchored position is then read against the new parent.
class RectTransform : public Transform {
 public:
  RectTransform() = default;

  glm::vec2 anchorMin() const { return shape_.anchorMin; }
  void set_anchorMin(const glm::vec2& value);
  glm::vec2 anchorMax() const { return shape_.anchorMax; }
  void set_anchorMax(const glm::vec2& value);
  // Both anchors in one change, so the rectangle is never seen with one of them moved.
  void SetAnchors(const glm::vec2& min, const glm::vec2& max);
  glm::vec2 pivot() const { return shape_.pivot; }
  void set_pivot(const glm::vec2& value);
  glm::vec2 sizeDelta() const { return shape_.sizeDelta; }
  void set_sizeDelta(const glm::vec2& value);

  glm::vec2 anchoredPosition() const;
  void set_anchoredPosition(const glm::vec2& value);
  // The same read against the parent's rectangle as given, which a layout reads once for all of
  // its elements.
  glm::vec2 anchoredPositionWithin(const Rect& parentArea) const;
  // x, y: anchoredPosition; z: the local z.
  glm::vec3 anchoredPosition3D() const;
  void set_anchoredPosition3D(const glm::vec3& value);

  // Lower-left and upper-right corners relative to the lower-left and upper-right anchors.
  glm::vec2 offsetMin() const;
  void set_offsetMin(const glm::vec2& value);
  glm::vec2 offsetMax() const;
  void set_offsetMax(const glm::vec2& value);

  // In local space: the pivot is at the origin.
  Rect rect() const;
  // Lower-left, upper-left, upper-right, lower-right, in world space.
  std::array<glm::vec3, 4> GetWorldCorners() const;
  // Whether a world point, projected along the element's normal, falls inside its rectangle.
  bool ContainsWorldPoint(const glm::vec3& point) const { return worldArea().Contains(point); }

  // The rectangle with the world-to-local placement it is read in: many points can be tested
  // against an element that does not change between them.
  struct WorldArea {
    Rect area;
    glm::mat4 worldToLocal;
    bool Contains(const glm::vec3& point) const {
      return area.Contains(glm::vec2(glm::vec3(worldToLocal * glm::vec4(point, 1.0f))));
    }
  };
  WorldArea worldArea() const { return {rect(), worldToLocalMatrix()}; }

 private:
  // The parent's rectangle; none when the parent is not a RectTransform.
  std::optional<Rect> ParentArea() const;
  // This element's rectangle within a parent of that rectangle.
  Rect RectWithin(const std::optional<Rect>& parentArea) const;
  // The anchor point of this element's pivot, in the parent's local space.
  glm::vec2 AnchorReference() const;
  glm::vec2 AnchorReferenceWithin(const std::optional<Rect>& parentArea) const;
  // Applies a change of this element's rectangle, keeping anchored positions here and below.
  template <class Change>
  void ChangeRect(Change&& change);

  // What makes the rectangle, apart from the parent's.
  struct Shape {
    glm::vec2 anchorMin{0.5f, 0.5f};
    glm::vec2 anchorMax{0.5f, 0.5f};
    glm::vec2 pivot{0.5f, 0.5f};
    glm::vec2 sizeDelta{100.0f, 100.0f};
  };
  Shape shape_;
};

}  // namespace engine
