#pragma once

#include <vector>

#include <glm/glm.hpp>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/ui/rect.h"

namespace engine {

class RectTransform;

// Lays its active children out in sibling order, `spacing` apart, once a frame after Update:
// each child is anchored and placed within the group's rectangle; children that do not fit run
// past its edge (there is no scrolling).
class LayoutGroup : public Component {
 public:
  float spacing() const { return spacing_; }
  void set_spacing(float spacing) { spacing_ = spacing; }

  // Active RectTransform children in sibling order.
  std::vector<Ref<RectTransform>> Elements() const;
  // Places the elements now.
  void Arrange();

 protected:
  void LateUpdate() override { Arrange(); }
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
  float spacing_ = 0.0f;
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
  void set_cellSize(glm::vec2 size) { cellSize_ = size; }
  // Cells per row; 0 fits as many as the width allows.
  int columns() const { return columns_; }
  void set_columns(int columns) { columns_ = columns; }

 protected:
  Slot SlotOf(int index, glm::vec2 next, const Rect& area) const override;
  glm::vec2 SizeOf(const RectTransform& /*element*/) const override { return cellSize_; }

 private:
  glm::vec2 cellSize_{100.0f, 100.0f};
  int columns_ = 0;
};

}  // namespace engine
