#pragma once

#include "engine/core/color.h"
#include "engine/core/component.h"

namespace engine {

class RectTransform;

// A drawable UI element: its colour and whether it catches pointers (raycastTarget). What is
// drawn is the subclass's; nothing is drawn headless.
class Graphic : public Component {
 public:
  Color color() const { return color_; }
  void set_color(const Color& color) { color_ = color; }
  bool raycastTarget() const { return raycastTarget_; }
  void set_raycastTarget(bool value) { raycastTarget_ = value; }

  // None when the object was not created with a RectTransform.
  RectTransform* rectTransform() const;

 private:
  Color color_ = Color::White();
  bool raycastTarget_ = true;
};

}  // namespace engine
