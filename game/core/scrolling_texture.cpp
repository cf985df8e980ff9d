/*
 * Scrolls a texture by computing its offset afresh from total game time every frame, accumulating
 * nothing.
 */
#include "game/core/scrolling_texture.h"

namespace ProjectUtils {

void ScrollingTexture::Update() {
  if (!rend) return;
  const float time = engine::Time::time();
  rend->material()->SetTextureOffset(kScrolledTexture, {time * xAxisscrollSpeed, time * yAxisscrollSpeed});
}

}  // namespace ProjectUtils
