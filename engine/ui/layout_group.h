#pragma once

#include <vector>

#include <glm/glm.hpp>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/ui/rect.h"

namespace engine {

class RectTransform;

// Lays its active children out in sibling order, `spacing` apart, after Update: each child is
// anchored and placed within the group's rectangle; children that do not fit run past its edge
// (there is no scrolling). A frame arranges again only when something the arrangement reads is
// not as the last arrangement left it: the group's rectangle or settings, the children (added,
// removed, reordered, shown or hidden), or a child's anchors, pivot, size or place.
class LayoutGroup : public Component {
 public:
  float spacing() const { return spacing_; }
  void set_spacing(float spacing) {
    spacing_ = spacing;
    SettingsChanged();
  }

  // Active RectTransform children in sibling order.
  std::vector<Ref<RectTransform>> Elements() const;
  // Places the elements now.
  void Arrange();

 protected:
  void LateUpdate() override;
  // A setting the slots or sizes depend on changed: the next frame arranges.
  void SettingsChanged() { settled_ = false; }
  // Where element `index` goes in the group's rectangle `area`: its anchor (and pivot), and its
  // offset from that corner.
  struct Slot {
    glm::vec2 anchor;
    glm::vec2 position;
  };
  virtual Slot SlotOf(int index, glm::vec2 next, const Rect& area) const = 0;
  // The size the group gives an element; by default its own.
  virtual glm::vec2 SizeOf(const RectTransform& element) const;

 private:
  // A child as the last arrangement left it (a child that is not shown or not a RectTransform
  // only holds its place in the order).
  struct Placed {
    Ref<Transform> child;  // kept, so that no other object can take its address
    const RectTransform* element;
    bool active;
    glm::vec2 anchorMin, anchorMax, pivot, sizeDelta, position;
  };
  // Takes down the group's rectangle and every child as the arrangement left them.
  void Remember(const Rect& area);
  // Whether the group's rectangle and every child are as the last arrangement left them.
  bool Settled(const Rect& area) const;

  float spacing_ = 0.0f;
  bool settled_ = false;
  Rect arrangedArea_{};
  std::vector<Placed> placed_;
};

// Left to right, centred vertically.
class HorizontalLayoutGroup : public LayoutGroup {
 protected:
  Slot SlotOf(int index, glm::vec2 next, const Rect& area) const override;
};

// Top to bottom, centred horizontally.
class VerticalLayoutGroup : public LayoutGroup {
 protected:
  Slot SlotOf(int index, glm::vec2 next, const Rect& area) const override;
};

// Cells of `cellSize`, row by row from the top left.
class GridLayoutGroup : public LayoutGroup {
 public:
  glm::vec2 cellSize() const { return cellSize_; }
  void set_cellSize(glm::vec2 size) {
    cellSize_ = size;
    SettingsChanged();
  }
  // Cells per row; 0 fits as many as the width allows.
  int columns() const { return columns_; }
  void set_columns(int columns) {
    columns_ = columns;
    SettingsChanged();
  }

 protected:
  Slot SlotOf(int index, glm::vec2 next, const Rect& area) const override;
  glm::vec2 SizeOf(const RectTransform& /*element*/) const override { return cellSize_; }

 private:
  glm::vec2 cellSize_{100.0f, 100.0f};
  int columns_ = 0;
};

}  // namespace engine
