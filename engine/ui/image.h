#pragma once

#include "engine/resources/sprite.h"
#include "engine/ui/graphic.h"

namespace engine {

// A sprite drawn in its rectangle; a filled image shows the fillAmount fraction of it (bars).
class Image : public Graphic {
 public:
  enum class Type { Simple, Sliced, Tiled, Filled };
  enum class FillMethod { Horizontal, Vertical, Radial360 };

  const SpritePtr& sprite() const { return sprite_; }
  void set_sprite(SpritePtr sprite) { sprite_ = std::move(sprite); }
  Type type() const { return type_; }
  void set_type(Type type) { type_ = type; }
  FillMethod fillMethod() const { return fillMethod_; }
  void set_fillMethod(FillMethod method) { fillMethod_ = method; }
  // 0..1; values outside are clamped, not-a-number is 0.
  float fillAmount() const { return fillAmount_; }
  void set_fillAmount(float amount);

  // The rectangle takes the sprite's own size; nothing happens without a sprite or a RectTransform.
  void SetNativeSize();

 private:
  SpritePtr sprite_;
  Type type_ = Type::Simple;
  FillMethod fillMethod_ = FillMethod::Horizontal;
  float fillAmount_ = 1.0f;
};

}  // namespace engine
