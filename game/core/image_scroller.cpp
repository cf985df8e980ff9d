/*
 * Moves the image's uv offset each frame on a copy of the rectangle, then writes it back.
 */
#include "game/core/image_scroller.h"

namespace Utils {

void ImageScroller::Update() {
  if (!_img) return;
  engine::Rect rect = _img->uvRect();
  const float step = engine::Time::deltaTime();
  rect.x += _x * step;
  rect.y += _y * step;
  _img->set_uvRect(rect);
}

}  // namespace Utils
