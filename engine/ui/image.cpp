/*
 * Clamps the fill fraction when it is set, and sizes the rectangle from the sprite's width and
 * height.
 */
#include "engine/ui/image.h"

#include "engine/ui/rect_transform.h"
#include "engine/ui/unit_interval.h"

namespace engine {

void Image::set_fillAmount(float amount) { fillAmount_ = ClampUnit(amount); }

void Image::SetNativeSize() {
  RectTransform* rect = rectTransform();
  if (!sprite_ || rect == nullptr) return;
  rect->set_sizeDelta({sprite_->width, sprite_->height});
}

}  // namespace engine
