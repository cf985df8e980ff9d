#pragma once

#include <vector>

#include <glm/glm.hpp>

#include "engine/core/component.h"
#include "engine/core/ref.h"

namespace engine {

class RectTransform;

// Lays its children out in sibling order. Headless, only the order is kept: Elements() is what a
// window would place, and the settings say how.
class LayoutGroup : public Component {
 public:
  float spacing() const { return spacing_; }
  void set_spacing(float spacing) { spacing_ = spacing; }

  // Active RectTransform children in sibling order.
  std::vector<Ref<RectTransform>> Elements() const;

 private:
  float spacing_ = 0.0f;
};

class HorizontalLayoutGroup : public LayoutGroup {};

class VerticalLayoutGroup : public LayoutGroup {};

class GridLayoutGroup : public LayoutGroup {
 public:
  glm::vec2 cellSize() const { return cellSize_; }
  void set_cellSize(glm::vec2 size) { cellSize_ = size; }
  // Cells per row; 0 fits as many as the width allows.
  int columns() const { return columns_; }
  void set_columns(int columns) { columns_ = columns; }

 private:
  glm::vec2 cellSize_{100.0f, 100.0f};
  int columns_ = 0;
};

}  // namespace engine
