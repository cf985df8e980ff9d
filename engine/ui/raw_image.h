#pragma once

#include <string>

#include "engine/ui/graphic.h"
#include "engine/ui/rect.h"

namespace engine {

// A texture drawn in its rectangle through a uv rectangle (a render texture, a scrolling pattern).
class RawImage : public Graphic {
 public:
  const std::string& texture() const { return texture_; }
  void set_texture(std::string name) { texture_ = std::move(name); }
  Rect uvRect() const { return uvRect_; }
  void set_uvRect(const Rect& rect) { uvRect_ = rect; }

 private:
  std::string texture_;
  Rect uvRect_{0.0f, 0.0f, 1.0f, 1.0f};
};

}  // namespace engine
